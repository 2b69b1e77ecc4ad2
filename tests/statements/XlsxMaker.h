#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Writes small .xlsx workbooks for the tests through libxlsxwriter. Cells are given 1-based, as the
// import counts them; a QVariant string is written as text, a double or int as a number, a bool as a
// truth value.
class XlsxMaker {
  public:
    struct Cell {
        int row;
        int column;
        QVariant value;
        QString numberFormat; // e.g. "#,##0.00" or "yyyy-mm-dd"
    };
    struct Sheet {
        QString name;
        QList<Cell> cells;
        bool chart = false; // a chart sheet instead of a worksheet
    };

    Sheet& sheet(const QString& name);
    void addChartSheet(const QString& name);
    void set(const QString& sheetName, int row, int column, const QVariant& value,
             const QString& format = {});
    // Column A captions from firstRow down, and per period column (B, C, ...) the amounts of each caption.
    void statement(const QString& sheetName, int firstRow, const QStringList& captions,
                   const QList<QList<double>>& columns);

    // Writes the file; shared strings by default, inline strings with inlineStrings.
    void save(const QString& path, bool inlineStrings = false) const;

  private:
    QList<Sheet> sheets_;
};

// The amount the tests put at account k (1-based) for period p (1 for column B): exact in binary and
// negative for every seventh account, as in the committed .xls fixture.
double fixtureAmount(int k, int p);

// Writes a package from raw parts, for the cell kinds and layouts that libxlsxwriter never writes.
void writePackage(const QString& path, const QList<QPair<QString, QByteArray>>& parts);
// The package relationships naming xl/workbook.xml as the workbook.
extern const QByteArray rootRels;
