// The one topic table: eleven topics in report order and, per family, the menu item, the message-box title
// and the report heading.
#include "common/AnalysisTopic.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalysisTopics, ElevenTopicsInReportOrder) {
    const QList<AnalysisTopic>& topics = AnalysisTopics::all();
    ASSERT_EQ(topics.size(), 11);
    // order() counts from 1, so index 0 must report 1 and index 10 must report 11.
    for (int i = 0; i < topics.size(); ++i) {
        EXPECT_EQ(topics[i].order(), i + 1);
        // Addresses are compared, not contents: the lookups by id, suffix and text must return the
        // element inside all() itself. A lookup that returned an equal copy would fail here.
        EXPECT_EQ(&AnalysisTopics::topic(topics[i].id), &topics[i]);
        EXPECT_EQ(AnalysisTopics::bySuffix(topics[i].suffix), &topics[i]);
        EXPECT_EQ(AnalysisTopics::byText(topics[i].text), &topics[i]);
        EXPECT_TRUE(topics[i].menuCaption.startsWith(topics[i].text)) << topics[i].menuCaption.toStdString();
    }
    EXPECT_EQ(
        AnalysisTopics::texts().join(' '),
        "利润分析 获利分析 偿债分析 营运分析 资产结构分析 资本结构分析 收入分析 成本费用分析 现金流量分析 "
        "风险分析 成长分析");
    // An unknown suffix or text gives a null pointer, so callers have to test the result before
    // they use it.
    EXPECT_EQ(AnalysisTopics::bySuffix("fymx"), nullptr);
    EXPECT_EQ(AnalysisTopics::byText("综合分析"), nullptr);
    int cashFlowTopics = 0;
    for (const AnalysisTopic& t : topics)
        cashFlowTopics += t.needsCashFlow() ? 1 : 0;
    EXPECT_EQ(cashFlowTopics, 1);
    EXPECT_TRUE(AnalysisTopics::topic(TopicId::CashFlow).needsCashFlow());
}

TEST(AnalysisTopics, EachFamilyNamesItsItemsTitlesAndHeadings) {
    struct Case {
        ReportFamily family;
        TopicId topic;
        const char* item;
        const char* title;
        const char* heading;
    };
    const Case cases[] = {
        {ReportFamily::Indicator, TopicId::Profit, "mnuZb_lr", "指标利润分析", "利润分析"},
        {ReportFamily::Chart, TopicId::Solvency, "mnuTx_cz", "图形偿债分析", "偿债分析"},
        {ReportFamily::Text, TopicId::Operations, "mnuWz_yy", "文字营运分析", "营运分析结论"},
        {ReportFamily::TextChart, TopicId::Growth, "mnuZh_chengz", "图文成长分析", "成长分析"},
        {ReportFamily::Indicator, TopicId::CashFlow, "mnuZb_xjll", "指标现金流量分析", "现金流量分析"},
    };
    for (const Case& c : cases) {
        const AnalysisTopic& t = AnalysisTopics::topic(c.topic);
        EXPECT_EQ(t.menuItem(c.family), QString::fromUtf8(c.item));
        // A title is the family's prefix followed by the topic text: 图形 and 偿债分析 give 图形偿债分析.
        EXPECT_EQ(t.messageTitle(c.family), QString::fromUtf8(c.title));
        // Headings normally repeat the topic text. The Text case differs: it adds 结论, so
        // Operations gives 营运分析结论.
        EXPECT_EQ(t.heading(c.family), QString::fromUtf8(c.heading));
    }
    ASSERT_EQ(AnalysisTopics::families().size(), 4);
    // family() must find the entry for the same enum value; the menu text serves as proof of the
    // match.
    for (const ReportFamilyRules& f : AnalysisTopics::families())
        EXPECT_EQ(AnalysisTopics::family(f.family).menu, f.menu);
}

} // namespace
