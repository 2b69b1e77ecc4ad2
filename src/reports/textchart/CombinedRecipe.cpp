#include "reports/textchart/CombinedRecipe.h"

#include "reports/textchart/TextChartRecipes.h"

#include <QHash>

namespace {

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
    c.headlines = headlineRows(r);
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
    default:
        break;
    }
    // Then the topic's indicators beyond its rows (成本费用净利率, 资本保值增值率).
    for (const IndicatorDef* def : IndicatorCatalogue::beyondRows(r.topic))
        c.headlines.append({def->name, def, 0, false});
    // The growth of a growth rate is left blank under a rate that cannot be computed.
    if (r.topic == TopicId::Growth)
        for (HeadlineRow& h : c.headlines)
            h.growthEmptyWhenInvalid = true;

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

QList<HeadlineRow> headlineRows(const TextChartRecipe& recipe) {
    QList<HeadlineRow> rows;
    for (int n : recipe.headline)
        rows.append(sheetHeadline(recipe, n));
    return rows;
}

QList<BudgetItem> budgetItems(const TextChartRecipe& recipe) {
    QList<BudgetItem> items;
    for (int n : recipe.budgetRows)
        items.append({recipe.fixed[n - 1], 0, n});
    return items;
}

const CombinedSectionRecipe& combinedSectionRecipe(TopicId topic) {
    static const QHash<int, CombinedSectionRecipe> recipes = [] {
        QHash<int, CombinedSectionRecipe> all;
        for (const TextChartRecipe& r : TextChartRecipes::all())
            all.insert(int(r.topic), build(r));
        return all;
    }();
    return *recipes.find(int(topic));
}
