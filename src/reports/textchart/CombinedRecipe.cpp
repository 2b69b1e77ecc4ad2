#include "reports/textchart/CombinedRecipe.h"

#include "reports/textchart/TextChartRecipes.h"

#include <QHash>

namespace {

using K = StatementKind;

ItemSum items(std::initializer_list<const char16_t*> columns) {
    ItemSum s;
    for (const char16_t* c : columns)
        s.terms.append({K::Income, QString::fromUtf16(c), 1});
    return s;
}

// Net profit over the cost-and-expense total, income tax included: a headline of the profitability
// section only, not on the sheet.
const IndicatorDef& netProfitToCost() {
    static const IndicatorDef def = [] {
        IndicatorDef d;
        d.topic = TopicId::Profitability;
        d.name = QStringLiteral("成本费用净利率");
        d.kind = IndicatorKind::Ratio;
        d.formula.kind = FormulaKind::Quotient;
        d.formula.numerator = items({u"四、净利润"});
        d.formula.denominator = items(
            {u"减：营业成本", u"管理费用", u"销售费用", u"财务费用", u"营业税金及附加", u"减：所得税费用"});
        d.tradeColumn = d.name;
        d.standard = StandardShown::Percent;
        return d;
    }();
    return def;
}

// Equity of the period over equity of the period before: a headline of the growth section only.
const IndicatorDef& capitalMaintenance() {
    static const IndicatorDef def = [] {
        IndicatorDef d;
        d.topic = TopicId::Growth;
        d.name = QStringLiteral("资本保值增值率");
        d.kind = IndicatorKind::Ratio;
        d.tradeColumn = d.name;
        d.standard = StandardShown::Percent;
        return d;
    }();
    return def;
}

IndicatorValue capitalMaintenanceValue(StatementSource& source) {
    if (!source.hasPrevious()) return IndicatorValue::invalid();
    const QString equity = QStringLiteral("所有者权益（或股东权益）合计");
    const Amount previous = source.amount(K::BalanceSheet, equity, PeriodSlot::Previous);
    if (previous.isZero()) return IndicatorValue::invalid();
    return IndicatorValue::of(source.amount(K::BalanceSheet, equity, PeriodSlot::Current).toDouble() /
                              previous.toDouble());
}

// A headline row that shows fixed sheet row n.
HeadlineRow sheetHeadline(const TextChartRecipe& r, int n) {
    HeadlineRow h;
    h.def = r.fixed[n - 1];
    h.label = h.def->name;
    h.sheetRow = n;
    return h;
}

int sheetRowOf(const TextChartRecipe& r, const QString& name) {
    for (int n = 1; n <= r.fixedCount(); ++n)
        if (r.fixed[n - 1]->name == name) return n;
    return 0;
}

CombinedSectionRecipe build(const TextChartRecipe& r) {
    CombinedSectionRecipe c;
    c.topic = r.topic;
    c.sheet = &r;
    for (int n : r.headline)
        c.headlines.append(sheetHeadline(r, n));
    // The rows the section's table shows beyond the topic report's.
    const auto addSheetHeadline = [&](const char16_t* name) {
        c.headlines.append(sheetHeadline(r, sheetRowOf(r, QString::fromUtf16(name))));
    };
    switch (r.topic) {
    case TopicId::Profit:
        addSheetHeadline(u"净利润");
        break;
    case TopicId::CostExpense:
        addSheetHeadline(u"财务费用");
        break;
    case TopicId::Profitability: {
        HeadlineRow h{netProfitToCost().name, &netProfitToCost(), 0, {}, true, false};
        h.compute = [](StatementSource& s) { return evaluateIndicator(netProfitToCost(), s, 0, {}); };
        c.headlines.append(h);
        break;
    }
    case TopicId::Growth:
        c.headlines.append(
            {capitalMaintenance().name, &capitalMaintenance(), 0, capitalMaintenanceValue, true, false});
        // The growth of a growth rate is left blank under a rate that cannot be computed.
        for (HeadlineRow& h : c.headlines)
            h.growthEmptyWhenInvalid = true;
        break;
    default:
        break;
    }

    // The budget figures: the topic report's budget rows, each also on its headline row, then the amounts
    // the section compares in its table only (净利润) or on the sheet as well (财务费用).
    const auto headlineOf = [&](int n) {
        for (int h = 1; h <= c.headlines.size(); ++h)
            if (c.headlines[h - 1].sheetRow == n) return h;
        return 0;
    };
    for (int n : r.budgetRows)
        c.budget.append({r.fixed[n - 1], headlineOf(n), n});
    if (r.topic == TopicId::Profit) {
        const int n = sheetRowOf(r, QStringLiteral("净利润"));
        c.budget.append({r.fixed[n - 1], headlineOf(n), 0});
    }
    if (r.topic == TopicId::CostExpense) {
        const int n = sheetRowOf(r, QStringLiteral("财务费用"));
        c.budget.append({r.fixed[n - 1], headlineOf(n), n});
    }
    return c;
}

} // namespace

const CombinedSectionRecipe& combinedSectionRecipe(TopicId topic) {
    static const QHash<int, CombinedSectionRecipe> recipes = [] {
        QHash<int, CombinedSectionRecipe> all;
        for (const TextChartRecipe& r : TextChartRecipes::all())
            all.insert(int(r.topic), build(r));
        return all;
    }();
    return *recipes.find(int(topic));
}
