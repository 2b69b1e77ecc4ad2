/*
 * Computes the DuPont ratios from averaged balances and lays them out as a tree of text lines,
 * with the return on equity at the top. Fixed runs of blanks place each figure under its caption,
 * so a changed caption needs its blanks adjusted too.
 */
#include "reports/text/DupontDiagram.h"

#include "numbers/NumberFormat.h"

namespace {

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

} // namespace

QString dupontDiagram(const DupontInputs& in) {
    // Revenue and the two averages are the divisors below, so a zero in any of them would leave a
    // ratio undefined.
    if (in.revenue == 0 || in.assets1 + in.assets2 == 0 || in.equity1 + in.equity2 == 0) return {};
    const double ata = (in.assets1 + in.assets2) / 2;
    const double aeq = (in.equity1 + in.equity2) / 2;
    // The ratios multiply up the tree: roe = roa × em and roa = npm × ato. With net profit 10,
    // revenue 100, average assets 200 and average equity 80, npm is 10%, ato 0.5, roa 5%, em 2.5
    // and roe 12.5%.
    const double roe = in.netProfit / aeq;
    const double roa = in.netProfit / ata;
    const double em = ata / aeq;
    const double npm = in.netProfit / in.revenue;
    const double ato = in.revenue / ata;

    // The layout rests on the blanks alone: the diagram is plain text in the body font.
    const QStringList lines = {
        QStringLiteral("    杜邦分析图如下："),
        blanks(30) + QStringLiteral("权益净利率"),
        blanks(32) + formatGroupedPercent(roe),
        blanks(24) + QStringLiteral("┏━━━━┻━━━━┓"),
        blanks(19) + QStringLiteral("总资产净利率") + blanks(3) + QStringLiteral("×") + blanks(5) +
            QStringLiteral("权益乘数"),
        blanks(22) + formatGroupedPercent(roa) + blanks(16) + formatNumber(em),
        blanks(15) + QStringLiteral("┏━━┻━━┓") + blanks(12) + QStringLiteral("┏━━┻━━┓"),
        blanks(11) + QStringLiteral("营业净利率×总资产周转率") + blanks(2) +
            QStringLiteral("平均总资产/平均所有者权益"),
        blanks(13) + formatGroupedPercent(npm) + blanks(8) + formatNumber(ato) + blanks(5) +
            formatNumber(ata, 0) + blanks(2) + formatNumber(aeq, 0),
        blanks(5) + QStringLiteral("┏━━┻━━┓") + blanks(7) + QStringLiteral("┏━━┻━━┓"),
        blanks(3) + QStringLiteral("净利润  /  营业收入 营业收入 / 平均总资产"),
        formatNumber(in.netProfit, 0) + blanks(2) + formatNumber(in.revenue, 0),
    };
    QString s = QStringLiteral("\r\n");
    for (const QString& line : lines)
        s += line + QLatin1Char('\r');
    return s;
}
