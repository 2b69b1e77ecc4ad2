/*
 * Maps the clause named in a topic's recipe to the routine that writes it, passing the result on
 * unchanged. Most routines need only the indices; the statements are fetched inside the branches
 * that use them.
 */
#include "reports/text/RuleClauseText.h"

#include "reports/text/RuleClauses.h"

// A new RuleClause value needs a branch here, or it falls through to the empty text at the end.
QString ruleClauseText(RuleClause clause, const ClauseIndices& indices, const UnitStatements& s) {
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
        // Calling s.get() here rather than before the switch spares the clauses based on indices
        // alone from building statements.
        return GetAssetTurnoverClause(indices, s.get());
    case RuleClause::CurrentAssetTurnover:
        return GetCurrentAssetTurnoverClause(indices);
    case RuleClause::AssetLayout:
        return GetAssetLayoutClause(indices);
    case RuleClause::CapitalStructure:
        return GetCapitalStructureClause(indices);
    case RuleClause::CashFlowBalance:
        return GetCashFlowBalanceClause(indices);
    case RuleClause::ProfitSource:
        return GetProfitSourceClause(s.get());
    case RuleClause::ProfitGrowth:
        return GetProfitGrowthClause(s.get());
    case RuleClause::EarningsQuality:
        return GetEarningsQualityClause(indices, s.get());
    }
    return {};
}
