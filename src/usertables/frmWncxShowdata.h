#pragma once

#include "usertables/UserTableQuery.h"
#include "widgets/GridWindow.h"

// "万能查询" result: one unit's rows of a user-defined table in the chosen date range, read-only, with the
// date keys and the picked items.
class frmWncxShowdata : public GridWindow {
    Q_OBJECT
  public:
    frmWncxShowdata(AppContext& ctx, const UserTableQuery::Statement& rows, const QString& unitName,
                    QWidget* parent = nullptr);

    // The message of a query whose rows cannot be read (title "查询数据").
    static const QString& failureMessage();
};
