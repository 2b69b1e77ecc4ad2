#pragma once

#include "reports/values/CellTable.h"

#include <QList>

class ValueMatrix;
struct ComparedBudget;
struct HeadlineRow;

// Where the cells of a section's Word table lie: the label column (and a group's "单位名称"), the periods
// (with "增长额" and "增长率" after every period but the oldest when growth is shown), "行业标准" when
// standards are compared, then the three budget columns when the budget is compared. Headline h of unit j:
// one unit row h + 1; a group one block of rows per headline.
struct SectionTableLayout {
    int headlines = 1;
    int units = 1;
    bool group = false;
    int periods = 2;
    bool growth = false;
    bool standard = false;
    bool budget = false;

    int firstPeriodColumn() const { return group ? 3 : 2; }
    int periodColumn(int period) const {
        return growth ? firstPeriodColumn() + 3 * (period - 1) : firstPeriodColumn() + period - 1;
    }
    int periodAreaColumns() const { return growth ? 3 * periods - 2 : periods; }
    int standardColumn() const { return firstPeriodColumn() + periodAreaColumns(); }
    int budgetColumn() const { return standardColumn() + (standard ? 1 : 0); }
    int columns() const { return budgetColumn() - 1 + (budget ? 3 : 0); }
    int rows() const { return 1 + headlines * (group ? units : 1); }
    int row(int headline, int unit) const { return group ? 1 + (headline - 1) * units + unit : 1 + headline; }
};

// The growth of a period's value over the next older period's: the amount (newer - older) in the value's own
// format and the rate, the amount over |older| as a percentage. Both "/0" when either value is "/0", the rate
// alone when older is 0; both empty under a newer "/0" when the row leaves them empty.
struct GrowthCells {
    TableCell amount;
    TableCell rate;
};
GrowthCells growthCells(const MatrixValue& newer, const MatrixValue& older, bool emptyWhenInvalid);

// The cells of a section's Word table: the header row (period headers from the headline matrix, the budget
// header "全年预算" or "本期预算"), then per headline row and unit its label, a group's unit name, each
// period's value with the growth cells, the standard, and the budget cells of the figures compared on the
// row. `headlines` holds the rows' values, labels, unit names and standards in the table's row order.
CellTable sectionTable(const SectionTableLayout& layout, const QList<HeadlineRow>& rows,
                       const ValueMatrix& headlines, bool fullYearBudget,
                       const QList<ComparedBudget>& budgets);
