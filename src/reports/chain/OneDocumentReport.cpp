#include "reports/chain/OneDocumentReport.h"

#include "reports/frame/ReportContext.h"
#include "reports/frame/SectionChain.h"
#include "reports/text/OverallEvaluation.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/CombinedReport.h"
#include "reports/textchart/CombinedSection.h"
#include "reports/textchart/FinancingNeedSection.h"

namespace {

ReportOutcome writeClosing(ReportContext& rc, const OneDocumentRequest& request, bool group) {
    if (request.family == OneDocumentFamily::Text) {
        const QString font = request.choices.layout().fontName;
        group ? WriteGroupOverallEvaluation(rc, font) : WriteOverallEvaluation(rc, font);
        return ReportOutcome::Completed;
    }
    // The financing-need section shows its own failure; the evaluation follows either way.
    if (request.financingNeed) AppendTwFinancingNeedSection(rc, request.choices);
    CloseTwCombinedReport(rc, group, request.choices);
    return ReportOutcome::Completed;
}

} // namespace

ReportOutcome WriteOneDocumentSection(ReportContext& rc, OneDocumentFamily family, const AnalysisTopic& topic,
                                      const CombinedChoices& choices) {
    if (family == OneDocumentFamily::Text) return TextReportSection(rc, topic, choices.layout());
    if (topic.id == TopicId::Profit) return StartTwReportProfitSection(rc, choices);
    return AppendTwSection(rc, topic.id, choices);
}

ReportOutcome OneDocumentReport(ReportContext& rc, const OneDocumentRequest& request) {
    SectionChain chain;
    chain.section = [&request](ReportContext& c, const AnalysisTopic& topic) {
        // The profit section always runs: it checks the data and opens the document.
        if (topic.id != TopicId::Profit && request.chosen && !request.chosen->contains(topic.id))
            return ReportOutcome::Completed;
        return WriteOneDocumentSection(c, request.family, topic, request.choices);
    };
    chain.close = [&request](ReportContext& c, bool group) { return writeClosing(c, request, group); };
    return runSectionChain(rc, chain);
}

QString oneDocumentProgressLabel(OneDocumentFamily family) {
    return family == OneDocumentFamily::Text ? QStringLiteral("正在生成文字综合分析报告……")
                                             : QStringLiteral("正在生成图文综合分析报告……");
}
