/*
 * Writes a matrix to the scratch sheet through one typed cell writer, the frame first and then the
 * values.
 */
#include "reports/values/AuxIndicatorSheet.h"

#include "reports/values/ValueMatrix.h"

void AuxIndicatorSheet::write(const ValueMatrix& matrix, const QString& labelHeader,
                              const QString& unitHeader) {
    // Compares the row and column counts only.
    Q_ASSERT(matrix.layout().rowCount() == layout_.rowCount() &&
             matrix.layout().columnCount() == layout_.columnCount());
    const CellWriter cell = sheetCellWriter(sheet_);
    writeMatrixFrame(matrix, cell, labelHeader, unitHeader);
    writeMatrixValues(matrix, cell);
}
