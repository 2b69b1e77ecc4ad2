#pragma once

#include "statements/PeriodQuery.h"
#include "widgets/GridWindow.h"

// The result of a period query ("查询数据"): the item dictionary rows of the table with one read-only value
// column per query time, filled beforehand by FillFieldsAttributeTmpValues.
class frmShowData : public GridWindow {
    Q_OBJECT
  public:
    frmShowData(AppContext& ctx, const PeriodQuery::Input& input, QWidget* parent = nullptr);

    // "编制单位：" + unit name + blanks + the amount unit (none for a user-defined table).
    static QString titleLine(const StatementData::DataTable& table, const QString& unitName, bool unitIsYuan);
};
