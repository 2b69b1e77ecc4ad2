#pragma once

#include "common/AppContext.h"
#include "widgets/GridWindow.h"

// The industry standards windows: the read-only query grid and the editable revision grid of the rows in
// force (isdefault 0), one row per industry.

GridSetup tradeIndexGridSetup(const QString& windowName, const QString& windowCaption,
                              const QString& gridCaption, bool editable);

// "查询行业标准": read-only.
GridWindow* makeQueryTradeIndex(AppContext& ctx, QWidget* parent = nullptr);

// "行业标准修订": edit, save, restore one industry's or every industry's defaults. Leaving with an unsaved
// edit asks first; confirming drops the edit pending in the current row.
class frmModifyTradeIndex : public GridWindow {
    Q_OBJECT
  public:
    explicit frmModifyTradeIndex(AppContext& ctx, QWidget* parent = nullptr);

    void onSave();
    void onBack();
    void onBackAll();
    void onQuit();

    bool standardsEdited() const { return StandardsEdited; }
    bool leaveConfirmed() const { return LeaveConfirmed; }

  public slots:
    // Closing by the user (the close box, Esc): asks when there is an unsaved edit.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

  private:
    // The leave question; true when the window may close.
    bool confirmLeave();
    // What happens to the current row's pending edit when the window closes.
    void settlePending();

    bool StandardsEdited = false;
    bool LeaveConfirmed = false;
    bool closingByProgram_ = false;
};
