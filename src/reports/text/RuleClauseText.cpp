#include "reports/text/RuleClauseText.h"

#include "reports/text/RuleClauses.h"

QString ruleClauseText(RuleClause clause, const ClauseIndices& indices, const PeriodStatements& s) {
    switch (clause) {
    case RuleClause::None:
        return {};
    case RuleClause::Dupont:
        return GetDupontClause(indices);
    case RuleClause::EquityRatioVsRoe:
        return GetEquityRatioVsRoeClause(indices);
    case RuleClause::CashCoverage:
        return GetCashCoverageClause(indices);
    case RuleClause::AssetTurnover:
        return GetAssetTurnoverClause(indices, s);
    case RuleClause::CurrentAssetTurnover:
        return GetCurrentAssetTurnoverClause(indices);
    case RuleClause::AssetLayout:
        return GetAssetLayoutClause(indices);
    case RuleClause::CapitalStructure:
        return GetCapitalStructureClause(indices);
    case RuleClause::CashFlowBalance:
        return GetCashFlowBalanceClause(indices);
    case RuleClause::ProfitSource:
        return GetProfitSourceClause(s);
    case RuleClause::ProfitGrowth:
        return GetProfitGrowthClause(s);
    case RuleClause::EarningsQuality:
        return GetEarningsQualityClause(indices, s);
    }
    return {};
}
