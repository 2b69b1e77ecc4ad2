// Names with markup are shown as typed in the real windows: the main window's line of the unit and user, a
// data window's heading and caption, and the message boxes a window shows with a name in them.
#include "shell/frmMain.h"
#include "statements/DataDialogDriver.h"
#include "statements/frmDeleteData.h"
#include "statements/frmShowData.h"
#include "support/ShownMessageBoxes.h"
#include "support/TestProgram.h"
#include "usertables/UserTableCreation.h"
#include "widgets/GridWindow.h"
#include "widgets/QtMessageService.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Each name reads differently once markup is applied: tags would vanish into formatting,
// "&lt;公司&gt;" would turn into "<公司>", the double blank would collapse into one, and a single "&"
// could be taken as a shortcut mark. "1 < 2 > 0" has the brackets without being a tag.
const QString Names[] = {
    QStringLiteral("<b>粗</b>&amp;"),   QStringLiteral("A&B 集团"),     QStringLiteral("<i>斜</i>  两空格"),
    QStringLiteral("1 < 2 > 0"),        QStringLiteral("&lt;公司&gt;"), QStringLiteral("<font color=red>红</font>"),
    QStringLiteral("<img src=\"x\">图"), QStringLiteral("<br>北方<p>重工"),
};

TEST(NamesAsTyped, TheMainWindowsLineOfUnitAndUser) {
    for (const QString& name : Names) {
        SCOPED_TRACE(name.toStdString());
        TestProgram p;
        // The user's name is the unit's name with "用户" added, so the two differ and a line that
        // swapped them would fail.
        p.state.applyLogin(name + QStringLiteral("用户"), "1", name, QStringLiteral("制造业"));
        frmMain w(p.ctx);
        auto* line = w.findChild<QLabel*>("lblUserAndCorp");
        ASSERT_TRUE(line);
        // A label's text() returns the string as it was set even when it is drawn as rich text, so
        // the format has to be checked as well as the text.
        EXPECT_EQ(line->textFormat(), Qt::PlainText);
        EXPECT_EQ(line->text(), QStringLiteral("当前公司：") + name + QStringLiteral("    当前用户：") + name +
                                    QStringLiteral("用户"));
    }
}

TEST(NamesAsTyped, ADataWindowsHeadingAndCaption) {
    for (const QString& name : Names) {
        SCOPED_TRACE(name.toStdString());
        TestProgram p;
        UserTableCreation::createTable(p.db, name, {QStringLiteral("收入")});
        PeriodQuery::Input input;
        // The entry is the unit's number, a blank and its name; the caption is expected to show
        // the name without the "1 ".
        input.unitEntry = QStringLiteral("1 ") + name;
        input.table = name;
        input.periodCount = "1";
        input.period = QStringLiteral("年");
        input.ysorsj = QStringLiteral("实际数");
        frmShowData w(p.ctx, input);
        auto* heading = w.findChild<QLabel*>("lblStatementName");
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->textFormat(), Qt::PlainText);
        EXPECT_EQ(heading->text(), name);
        QLabel* caption = w.captionLabel();
        EXPECT_EQ(caption->textFormat(), Qt::PlainText);
        EXPECT_TRUE(caption->text().startsWith(QStringLiteral("编制单位：") + name)) << caption->text().toStdString();
        EXPECT_EQ(caption->buddy(), nullptr); // an "&" in the name is no shortcut key
    }
}

TEST(NamesAsTyped, AMessageBoxOfAWindowWithAName) {
    using namespace DataDialogDriver;
    for (const QString& name : Names) {
        SCOPED_TRACE(name.toStdString());
        TestProgram p;
        UserTableCreation::createTable(p.db, name, {QStringLiteral("收入")});
        // Real message boxes take the place of the recording messages of p here, while folder,
        // database and state are still p's. Both boxes and ctx are declared before the dialog, so
        // they outlive it.
        QtMessageService boxes;
        AppContext ctx{p.folder, p.db, p.state, boxes};
        frmDeleteData dialog(ctx);
        ASSERT_TRUE(dialog.loaded());
        pick(dialog, "cmbCorp", QStringLiteral("1 演示公司"));
        pickTable(dialog, name);
        // The table was created without rows, so no date can match: after the question the
        // deletion fails, and the notice of that carries the table's name.
        setTime(dialog, "2013", "12", "31");
        pick(dialog, "period", QStringLiteral("年"));
        const QList<ShownMessageBox> shown = messageBoxesShownBy([&] { click(dialog, "cmdOk"); });
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].text, QStringLiteral("是否确定删除？"));
        EXPECT_EQ(shown[1].text,
                  QStringLiteral("记录中没有找到符合删除条件的唯一") + name + QStringLiteral("数据，删除失败！"));
        for (const ShownMessageBox& box : shown) {
            EXPECT_EQ(box.format, Qt::PlainText);
            EXPECT_EQ(box.labelFormat, Qt::PlainText);
            // The label inside the box is compared too, since it is what the user reads.
            EXPECT_EQ(box.labelText, box.text);
        }
    }
}

} // namespace
