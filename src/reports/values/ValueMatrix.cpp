/*
 * Keeps an indicator table in packed form and moves it in and out cell by cell. The constructor
 * sizes labels and standards at once, while the values get their memory from the first setValue.
 * Values and standards share pack and unpack, with exact amounts held aside in exacts_.
 * writeMatrixFrame and writeMatrixValues push the content to a CellWriter by layout position, and
 * matrixCellWriter goes the other way, turning row and column back into indicator, unit and
 * period.
 */
#include "reports/values/ValueMatrix.h"

ValueMatrix::ValueMatrix(const IndicatorLayout& layout, const QStringList& periodHeaders,
                         const QStringList& unitNames)
    : layout_(layout), periodHeaders_(periodHeaders), unitNames_(unitNames) {
    labels_.resize(layout.indicators);
    standards_.resize(std::size_t(layout.indicators) * std::size_t(layout.units));
}

// Overwrites a slot in place. IsFigure survives because it belongs to setStandard, while HasNumber
// is worked out afresh, so a missing number stays distinct from a real 0.
void ValueMatrix::pack(Packed& kept, const MatrixValue& value) {
    kept.number = value.number.value_or(0);
    kept.flags = (kept.flags & IsFigure) | (value.number ? HasNumber : 0);
    kept.format = std::uint8_t(value.format);
    kept.decimals = std::int16_t(value.decimals);
    Q_ASSERT(kept.decimals == value.decimals);
    // kept.exact is a place plus 1, so the first amount stored gives 1 and is read back from
    // exacts_[0]. A slot that already has a place reuses it; places are not removed from exacts_,
    // since that would shift the ones other slots refer to.
    if (!value.exact) {
        kept.exact = 0;
    } else if (kept.exact > 0) {
        exacts_[kept.exact - 1] = *value.exact;
    } else {
        exacts_.push_back(*value.exact);
        kept.exact = std::uint32_t(exacts_.size());
    }
}

MatrixValue ValueMatrix::unpack(const Packed& kept) const {
    MatrixValue value(kept.flags & HasNumber ? std::optional<double>(kept.number) : std::nullopt,
                      ValueFormat(kept.format),
                      kept.exact > 0 ? std::optional<Amount>(exacts_[kept.exact - 1]) : std::nullopt);
    value.decimals = kept.decimals;
    return value;
}

// Zero-based place of an indicator and unit, shared by standards_, storedStandards_ and, times the
// periods, values_. With 4 units and 3 periods, indicator 2, unit 3 gives 1 * 4 + 2 = 6, and its
// period 2 lies at 6 * 3 + 1 = 19.
int ValueMatrix::index(int indicator, int unit) const {
    Q_ASSERT(indicator >= 1 && indicator <= layout_.indicators && unit >= 1 && unit <= layout_.units);
    return (indicator - 1) * layout_.units + unit - 1;
}

void ValueMatrix::setLabel(int indicator, const QString& label) {
    labels_[indicator - 1] = label;
}

void ValueMatrix::setValue(int indicator, int unit, int period, const MatrixValue& value) {
    Q_ASSERT(period >= 1 && period <= layout_.periods);
    // Made at the first value: a matrix that only frames a table never touches the memory of its values.
    if (values_.empty())
        values_.resize(std::size_t(layout_.indicators) * std::size_t(layout_.units) *
                       std::size_t(layout_.periods));
    pack(values_[std::size_t(index(indicator, unit)) * std::size_t(layout_.periods) + std::size_t(period - 1)],
         value);
}

MatrixValue ValueMatrix::value(int indicator, int unit, int period) const {
    Q_ASSERT(period >= 1 && period <= layout_.periods);
    // Before the first setValue there is nothing to index, so a default slot is unpacked: no
    // number, no exact amount, 2 decimals.
    if (values_.empty()) return unpack(Packed{});
    return unpack(
        values_[std::size_t(index(indicator, unit)) * std::size_t(layout_.periods) + std::size_t(period - 1)]);
}

// Works on values already stored: it does nothing before the first setValue, and a later setValue
// brings its own format again. Standards keep theirs.
void ValueMatrix::setFormat(int indicator, ValueFormat format) {
    if (values_.empty()) return;
    // An indicator's values lie together, unit by unit and period by period.
    const std::size_t periods = std::size_t(layout_.periods);
    const std::size_t first = std::size_t(index(indicator, 1)) * periods;
    for (std::size_t i = first; i < first + std::size_t(layout_.units) * periods; ++i)
        values_[i].format = std::uint8_t(format);
}

void ValueMatrix::setStandard(int indicator, int unit, const StandardValue& standard) {
    const int i = index(indicator, unit);
    Packed& kept = standards_[std::size_t(i)];
    // The flag is set after pack, which carries over the old one but never sets it. Without a
    // figure just the flag is cleared; the old content stays in the slot unread.
    if (standard.figure) {
        pack(kept, *standard.figure);
        kept.flags |= IsFigure;
    } else {
        kept.flags = std::uint8_t(kept.flags & ~IsFigure);
    }
    // The text is kept independently of the figure. An empty one drops the entry, and
    // standardValue then gets an empty string from the hash.
    if (standard.stored.isEmpty())
        storedStandards_.remove(i);
    else
        storedStandards_.insert(i, standard.stored);
}

StandardValue ValueMatrix::standardValue(int indicator, int unit) const {
    const int i = index(indicator, unit);
    const Packed& kept = standards_[std::size_t(i)];
    StandardValue standard;
    if (kept.flags & IsFigure) standard.figure = unpack(kept);
    standard.stored = storedStandards_.value(i);
    return standard;
}

void writeMatrixFrame(const ValueMatrix& matrix, const CellWriter& write, const QString& labelHeader,
                      const QString& unitHeader) {
    const IndicatorLayout& layout = matrix.layout();
    write(1, IndicatorLayout::labelColumn, labelHeader);
    if (layout.group) write(1, IndicatorLayout::unitColumn, unitHeader);
    for (int k = 1; k <= layout.periods; ++k)
        write(1, layout.periodColumn(k), matrix.periodHeaders().value(k - 1));
    if (layout.standard) write(1, layout.standardColumn(), QStringLiteral("行业标准"));

    // Without a group an indicator has one row, and its standard is that of unit 1. In a group the
    // label is repeated on each unit's row.
    const int rowsPerIndicator = layout.group ? layout.units : 1;
    for (int j = 1; j <= layout.indicators; ++j) {
        for (int u = 1; u <= rowsPerIndicator; ++u) {
            const int row = layout.row(j, u);
            write(row, IndicatorLayout::labelColumn, matrix.label(j));
            if (layout.standard) write(row, layout.standardColumn(), matrix.standardValue(j, u));
        }
    }
    if (layout.group)
        for (int j = 1; j <= layout.indicators; ++j)
            for (int u = 1; u <= layout.units; ++u)
                write(layout.row(j, u), IndicatorLayout::unitColumn, matrix.unitName(u));
}

void writeMatrixValues(const ValueMatrix& matrix, const CellWriter& write) {
    const IndicatorLayout& layout = matrix.layout();
    for (int k = 1; k <= layout.periods; ++k)
        for (int u = 1; u <= layout.units; ++u)
            for (int j = 1; j <= layout.indicators; ++j)
                write(layout.row(j, u), layout.periodColumn(k), matrix.value(j, u, k));
}

// The writer holds a reference, so the matrix must outlive it.
CellWriter matrixCellWriter(ValueMatrix& matrix) {
    return [&matrix](int row, int column, const TableCell& cell) {
        const IndicatorLayout& layout = matrix.layout();
        const int perIndicator = layout.group ? layout.units : 1;
        // Keeps the header out: in a group of 3, row 1 would give (1 - 2) / 3 = 0, hence indicator
        // 1, and the header text would replace that indicator's label.
        if (row < 2 || row > layout.rowCount()) return;
        // Undoes the row order of the layout. In a group of 3, row 6 gives 1 + 4 / 3 = 2 and 1 + 4
        // % 3 = 2: indicator 2, unit 2.
        const int indicator = 1 + (row - 2) / perIndicator;
        const int unit = 1 + (row - 2) % perIndicator;
        if (column == IndicatorLayout::labelColumn) {
            if (const QString* label = cell.text()) matrix.setLabel(indicator, *label);
        } else if (layout.standard && column == layout.standardColumn()) {
            if (const StandardValue* standard = cell.standard())
                matrix.setStandard(indicator, unit, *standard);
            else if (const QString* stored = cell.text())
                matrix.setStandard(indicator, unit, StandardValue::text(*stored));
        } else if (column >= layout.firstPeriodColumn() && column < layout.firstPeriodColumn() + layout.periods) {
            if (const MatrixValue* value = cell.value())
                matrix.setValue(indicator, unit, column - layout.firstPeriodColumn() + 1, *value);
        }
    };
}
