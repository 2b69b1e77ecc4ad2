#pragma once

#include <QString>
#include <QStringList>

class Database;
class clsBS;
class clsIncome;
class clsCashflow;

// One of the fifteen basic indices, computed from the statement objects of the current and the previous
// period: ActValue is the number, DisValue the text a report shows. DisValue "" means a statement was
// missing (or the name is unknown), "/0" that the divisor rule holds; both mean the index has no value.
// The formulas are the indicator catalogue's (IndicatorCatalogue::basicIndex), evaluated by its engine over
// the amounts the statement objects hold.
class clsIndex {
  public:
    QString NameCN;    // the name as passed, blanks kept
    QString NameENG;   // never set
    QString IndexType; // index_type of the basicindex row
    QString DisValue;
    double ActValue = 0;
    bool IsAbsValue = false;
    int IDInAll = 0;
    int IDInType = 0;

    // Looks the name up in basicindex (trimmed), then computes. A null pointer stands for a statement that
    // is not there; a reset (unloaded) object is a statement of zeros. The previous balance sheet only
    // enters the averages; the cash-flow objects and the previous income statement are not read.
    // A failed look-up query throws DbError and leaves the object reset.
    void CalculateIndexValue(Database& db, const QString& strIndexName, const clsBS* clsCurBS,
                             const clsIncome* clsCurIncome, const clsCashflow* clsCurCashflow,
                             const clsBS* clsPreBS, const clsIncome* clsPreIncome,
                             const clsCashflow* clsPreCashflow);
    void Class_Initialize();

    // True when the last calculation gave a value: DisValue then shows ActValue (neither "" nor "/0").
    bool hasValue() const { return valid_; }

    // The fifteen names this class computes, in their table order.
    static QStringList indexNames();

  private:
    bool valid_ = false;
    bool LoadIndexInfo(Database& db, const QString& name);
};
