/*
 * Keeps sheet names and cells in two lists that share one index, filled through addSheet and then
 * set, and read through the Workbook interface.
 */
#pragma once

#include "statements/Workbook.h"

#include <QHash>
#include <QList>
#include <QPair>

// A workbook held in memory, for the rules that need no file.
class MemoryWorkbook : public Workbook {
  public:
    int addSheet(const QString& name) {
        names_.append(name);
        cells_.append(QHash<QPair<int, int>, WorkbookCell>());
        return static_cast<int>(names_.size()) - 1;
    }
    void set(int sheet, int row, int column, const WorkbookCell& v) {
        // The sheet must be an index addSheet returned. A second value for the same cell replaces
        // the first.
        cells_[sheet].insert({row, column}, v);
    }
    void text(int sheet, int row, int column, const QString& t) {
        set(sheet, row, column, WorkbookCell::fromText(t));
    }
    void number(int sheet, int row, int column, double v) {
        set(sheet, row, column, WorkbookCell::fromNumber(v));
    }

    QStringList sheetNames() const override { return names_; }
    WorkbookCell cell(int sheet, int row, int column) const override {
        if (sheet < 0 || sheet >= cells_.size()) throw WorkbookError("no such sheet");
        // A cell never set comes back as a default WorkbookCell, not as an error.
        return cells_[sheet].value({row, column});
    }

  private:
    QStringList names_;
    QList<QHash<QPair<int, int>, WorkbookCell>> cells_;
};
