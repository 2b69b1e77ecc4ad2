#pragma once

// Where the cells of an indicator table (and of the scratch sheet laid out like it) lie. Row 1 is the header.
// One unit: the label in column 1, period k in column k + 1, the standard after the periods, indicator j in
// row j + 1. A group: unit names in column 2, period k in column k + 2, and per indicator a block of one
// row per unit, in list order.
struct IndicatorLayout {
    int indicators = 0; // fixed and self-defined rows per unit
    int units = 1;
    bool group = false;
    int periods = 0;
    bool standard = false; // a "行业标准" column after the periods

    static constexpr int labelColumn = 1;
    static constexpr int unitColumn = 2; // a group's only

    int rowCount() const { return 1 + indicators * (group ? units : 1); }
    int columnCount() const { return firstPeriodColumn() + periods + (standard ? 1 : 0) - 1; }
    int firstPeriodColumn() const { return group ? 3 : 2; }
    // Indicator j (1-based) of unit u (1-based, in list order).
    int row(int indicator, int unit = 1) const {
        return group ? 1 + (indicator - 1) * units + unit : 1 + indicator;
    }
    int periodColumn(int period) const { return firstPeriodColumn() + period - 1; }
    int standardColumn() const { return firstPeriodColumn() + periods; }
};
