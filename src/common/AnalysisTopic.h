#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

// The eleven analysis topics in report order. Every report family runs them in this order.
// A topic is named by its constant (TopicId::CashFlow) in the recipe tables' entries only
// (scripts/check-topic-switches). It converts to no number and from none, and is no enumeration: outside
// the topic table nothing picks a topic by its number, makes one from a number or switches over it.
class TopicId {
  public:
    static const TopicId Profit, Profitability, Solvency, Operations, AssetStructure, CapitalStructure,
        Income, CostExpense, CashFlow, Risk, Growth;

    // The first topic, as a value-initialized enumeration was.
    constexpr TopicId() = default;

    friend constexpr bool operator==(TopicId, TopicId) = default;
    // Report order.
    friend constexpr auto operator<=>(TopicId, TopicId) = default;
    friend size_t qHash(TopicId id, size_t seed = 0) noexcept { return ::qHash(id.place_, seed); }

  private:
    constexpr explicit TopicId(int place) : place_(place) {}

    int place_ = 0;
    // The topic table turns a topic into its place in report order.
    friend struct AnalysisTopic;
};

inline constexpr TopicId TopicId::Profit{0};
inline constexpr TopicId TopicId::Profitability{1};
inline constexpr TopicId TopicId::Solvency{2};
inline constexpr TopicId TopicId::Operations{3};
inline constexpr TopicId TopicId::AssetStructure{4};
inline constexpr TopicId TopicId::CapitalStructure{5};
inline constexpr TopicId TopicId::Income{6};
inline constexpr TopicId TopicId::CostExpense{7};
inline constexpr TopicId TopicId::CashFlow{8};
inline constexpr TopicId TopicId::Risk{9};
inline constexpr TopicId TopicId::Growth{10};

// The four report families that have one report per topic, each under its own analysis menu.
enum class ReportFamily {
    Indicator, // "指标分析"
    Chart,     // "图形分析"
    Text,      // "文字分析"
    TextChart, // "图文分析"
};

// What tells the families apart for every topic: where their items sit, how their message boxes are titled
// and how their reports' topic heading reads.
struct ReportFamilyRules {
    ReportFamily family;
    QString menu;        // the analysis submenu: "mnuZb", "mnuTx", "mnuWz", "mnuZh"
    QString titlePrefix; // before the topic text in message-box titles: "指标", "图形", "文字", "图文"
    QString headingSuffix; // after the topic text in the report's heading: "结论" for text reports
};

struct AnalysisTopic {
    TopicId id;
    QString suffix; // menu suffix: "lr", "hl", ...
    QString text; // heading of its reports and `index_type` of its self-defined indices: "利润分析", ...
    QString menuCaption; // caption of its item in the analysis menus: "利润分析(&F)", ...
    // Its indicators (numbers within the topic, from 1) compared with period 1's budget: the rows that carry
    // the three budget cells in the text and text-and-chart reports. Empty for a topic without a budget.
    QList<int> budgetRows = {};
    // Its indicators read the cash-flow statements of the periods: without them every report leaves the
    // topic out (only the cash-flow topic does).
    bool readsCashFlow = false;
    // The two hidden comprehensive reports (and their hidden menu items) carry the topic's block: all but
    // risk and growth.
    bool inComprehensive = true;
    // A hidden item the analysis menus carry after the topic's own: its suffix and caption (cost and
    // expense: "fymx", "费用明细分析(&Y)"); empty for none.
    QString detailSuffix = {};
    QString detailCaption = {};
    // Its caption in the auxiliary text-and-chart menu where that differs from the text (profitability keeps
    // a trailing blank there).
    QString auxiliaryTextChartCaption = {};

    // 1 for the profit topic, ..., 11 for growth.
    int order() const { return id.place_ + 1; }
    // The first topic in report order opens every one-document report: its section runs the data check and
    // opens the document, so it is written whatever topics were chosen.
    bool opensReport() const;
    QString textChartAuxiliaryCaption() const {
        return auxiliaryTextChartCaption.isEmpty() ? text : auxiliaryTextChartCaption;
    }
    bool needsCashFlow() const { return readsCashFlow; }
    bool hasBudget() const { return !budgetRows.isEmpty(); }

    // The item of its report in the family's menu: "mnuZb_lr", "mnuWz_cz", ...
    QString menuItem(ReportFamily family) const;
    // The title of the report's message boxes: "指标利润分析", "图文偿债分析", ...
    QString messageTitle(ReportFamily family) const;
    // The topic heading of the report: the topic text, for text reports followed by "结论".
    QString heading(ReportFamily family) const;

    QString indicatorMenuItem() const { return menuItem(ReportFamily::Indicator); }
    QString indicatorTitle() const { return messageTitle(ReportFamily::Indicator); }
};

namespace AnalysisTopics {

const QList<AnalysisTopic>& all();
const AnalysisTopic& topic(TopicId id);
// The topic whose section opens a one-document report (the first in report order).
const AnalysisTopic& opening();
// The topic of a menu suffix or topic text; nullptr when there is none.
const AnalysisTopic* bySuffix(const QString& suffix);
const AnalysisTopic* byText(const QString& text);
// The topic texts in report order: what a self-defined index may be stored under.
QStringList texts();

const QList<ReportFamilyRules>& families();
const ReportFamilyRules& family(ReportFamily family);

} // namespace AnalysisTopics
