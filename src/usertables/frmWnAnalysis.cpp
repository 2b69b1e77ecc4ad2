/*
 * Drives four dialogs from one table of rules. The kind given to the constructor selects a row,
 * which sets the window's name and texts and decides whether a chart box and a font box are
 * created; a box that is not created stays a null pointer. filled() and onOk rely on those null
 * pointers, so the checks and the request follow the boxes that exist.
 */
#include "usertables/frmWnAnalysis.h"

#include "common/MessageService.h"
#include "common/UserTables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

const QString NoTable = QStringLiteral("没有选择要分析的报表，请选择");

// One kind's row. The two flags decide which boxes the constructor adds; emptyTable is the message
// for an empty table box.
struct DialogRules {
    UserTableAnalysisKind kind;
    const char* name;
    QString caption;
    QString emptyTable;
    bool chartKind;
    bool font;
};

const QList<DialogRules>& dialogRules() {
    static const QList<DialogRules> rules = {
        {UserTableAnalysisKind::Indicator, "frmWnzbfx", QStringLiteral("万能指标分析"),
         QStringLiteral("要分析的自定义报表不能为空，请选择要分析的报表"), false, false},
        {UserTableAnalysisKind::Chart, "frmWntxfx", QStringLiteral("万能图形分析"), NoTable, true, false},
        {UserTableAnalysisKind::Text, "frmWnwzfx", QStringLiteral("万能文字分析"), NoTable, false, true},
        {UserTableAnalysisKind::TextChart, "frmWntwfx", QStringLiteral("万能图文分析"), NoTable, true, true},
    };
    return rules;
}

const DialogRules& rulesOf(UserTableAnalysisKind kind) {
    // A kind without a row falls through to the first one, the indicator dialog, so a new kind
    // needs its own row.
    for (const DialogRules& r : dialogRules())
        if (r.kind == kind) return r;
    return dialogRules().first();
}

// A box the user may pick from or type into, opening empty.
QComboBox* choiceBox(QWidget* parent, const QString& name, const QStringList& entries) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(240);
    box->addItems(entries);
    // Adding entries selects the first one; without this reset filled() would accept a box the
    // user never touched.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

} // namespace

QString frmWnAnalysis::windowName(UserTableAnalysisKind kind) {
    return QString::fromLatin1(rulesOf(kind).name);
}

frmWnAnalysis::frmWnAnalysis(AppContext& ctx, UserTableAnalysisKind kind, Runner runner, QWidget* parent)
    : QDialog(parent), ctx_(ctx), kind_(kind), runner_(std::move(runner)) {
    const DialogRules& rules = rulesOf(kind);
    setObjectName(rules.name);
    setWindowTitle(rules.caption);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    auto* grid = new QGridLayout;
    int row = 0;
    // row is captured by reference, so label numbers and grid rows advance with each box added:
    // Label1 for the table, Label2 for the next.
    const auto addChoice = [&](const QString& label, QComboBox* box) {
        auto* text = new QLabel(label, this);
        text->setObjectName(QStringLiteral("Label%1").arg(row + 1));
        text->setBuddy(box);
        grid->addWidget(text, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };
    // The table list is built anew at every opening, so tables created or deleted meanwhile show.
    QStringList tables;
    // A failing read leaves the list empty but the dialog usable, since a table name can be typed.
    try {
        tables = UserDefinedTables(ctx_.db);
    } catch (const std::exception&) {
        ctx_.messages.info(QStringLiteral("数据库错误"), QString());
    }
    Combo1_ = choiceBox(this, "Combo1", tables);
    addChoice(QStringLiteral("选择要进行分析的自定义报表："), Combo1_);
    if (rules.chartKind) {
        chartKind_ = choiceBox(this, "Combo2",
                               {QStringLiteral("折线图"), QStringLiteral("柱形图"), QStringLiteral("饼图"),
                                QStringLiteral("圆柱图"), QStringLiteral("圆锥图"), QStringLiteral("棱锥图"),
                                QStringLiteral("条形图")});
        addChoice(QStringLiteral("请选择图形："), chartKind_);
    }
    if (rules.font) {
        // The font box takes the next free number: Combo2 without a chart box, Combo3 after one.
        font_ = choiceBox(this, rules.chartKind ? "Combo3" : "Combo2",
                          {QStringLiteral("宋体"), QStringLiteral("楷体"), QStringLiteral("隶书")});
        addChoice(QStringLiteral("请选择字体："), font_);
    }

    auto* ok = new QPushButton(QStringLiteral("确   定"), this);
    ok->setObjectName("Command1");
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("取   消"), this);
    cancel->setObjectName("Command2");
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch();
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &frmWnAnalysis::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmWnAnalysis::filled(QComboBox* box, const QString& message) {
    // A null box belongs to a kind that does not ask for it and counts as filled.
    if (!box || !box->currentText().isEmpty()) return true;
    ctx_.messages.info(message, QString());
    box->setFocus();
    return false;
}

void frmWnAnalysis::onOk() {
    const DialogRules& rules = rulesOf(kind_);
    // The tests stop at the first empty box, so the user gets one message and the focus lands
    // there.
    if (!filled(Combo1_, rules.emptyTable) || !filled(chartKind_, QStringLiteral("没有选择图形，请选择")) ||
        !filled(font_, QStringLiteral("没有选择字体，请选择")))
        return;
    UserTableRequest request;
    request.kind = kind_;
    request.table = Combo1_->currentText();
    if (chartKind_) request.chartKind = chartKind_->currentText();
    if (font_) request.font = font_->currentText();
    // The runner must hold a function, as calling an empty std::function throws.
    runner_(request);
}
