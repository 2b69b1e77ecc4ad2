#include "reports/textchart/CombinedRecipe.h"

#include "reports/textchart/TextChartRecipes.h"

#include <QHash>

#include <algorithm>
#include <iterator>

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

// What a topic's combined section shows beyond its text-and-chart recipe: a sheet row added to its table
// and compared with the budget there (profit: 净利润, in the table only; cost and expense: 财务费用, on the
// sheet as well), and a growth left blank under a rate that cannot be computed (growth).
struct CombinedExtras {
    TopicId topic;
    const char16_t* budgetRow = nullptr;
    bool budgetRowOnSheet = false;
    bool growthEmptyWhenInvalid = false;
};

const CombinedExtras kExtras[] = {
    {.topic = TopicId::Profit, .budgetRow = u"净利润"},
    {.topic = TopicId::CostExpense, .budgetRow = u"财务费用", .budgetRowOnSheet = true},
    {.topic = TopicId::Growth, .growthEmptyWhenInvalid = true},
};

const CombinedExtras& extrasOf(TopicId topic) {
    static const CombinedExtras none{};
    const auto* found = std::find_if(std::begin(kExtras), std::end(kExtras),
                                     [topic](const CombinedExtras& e) { return e.topic == topic; });
    return found == std::end(kExtras) ? none : *found;
}

CombinedSectionRecipe build(const TextChartRecipe& r) {
    const CombinedExtras& extras = extrasOf(r.topic);
    CombinedSectionRecipe c;
    c.topic = r.topic;
    c.sheet = &r;
    c.headlines = headlineRows(r);
    // The rows the section's table shows beyond the topic report's.
    const int extraRow = extras.budgetRow ? sheetRowOf(r, QString::fromUtf16(extras.budgetRow)) : 0;
    if (extraRow) c.headlines.append(sheetHeadline(r, extraRow));
    // Then the topic's indicators beyond its rows (成本费用净利率, 资本保值增值率).
    for (const IndicatorDef* def : IndicatorCatalogue::beyondRows(r.topic))
        c.headlines.append({def->name, def, 0, false});
    if (extras.growthEmptyWhenInvalid)
        for (HeadlineRow& h : c.headlines)
            h.growthEmptyWhenInvalid = true;

    // The budget figures: the topic report's budget rows, each also on its headline row, then the extra
    // row's.
    const auto headlineOf = [&](int n) {
        for (int h = 1; h <= c.headlines.size(); ++h)
            if (c.headlines[h - 1].sheetRow == n) return h;
        return 0;
    };
    for (int n : r.budgetRows)
        c.budget.append({r.fixed[n - 1], headlineOf(n), n});
    if (extraRow)
        c.budget.append(
            {r.fixed[extraRow - 1], headlineOf(extraRow), extras.budgetRowOnSheet ? extraRow : 0});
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
    static const QHash<TopicId, CombinedSectionRecipe> recipes = [] {
        QHash<TopicId, CombinedSectionRecipe> all;
        for (const TextChartRecipe& r : TextChartRecipes::all())
            all.insert(r.topic, build(r));
        return all;
    }();
    return *recipes.find(topic);
}
