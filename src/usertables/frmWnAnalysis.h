#pragma once

#include "common/AppContext.h"
#include "usertables/UserTableAnalyses.h"

#include <QDialog>
#include <functional>

class QComboBox;

// The four analysis dialogs of a user-defined table, one window driven by its kind: frmWnzbfx
// "万能指标分析" (the table only), frmWntxfx "万能图形分析" (and the chart kind), frmWnwzfx "万能文字分析"
// (and the font), frmWntwfx "万能图文分析" (chart kind and font). OK checks that every box is filled and
// hands the request to the runner; the dialog stays open during and after the run. Cancel closes it.
class frmWnAnalysis : public QDialog {
    Q_OBJECT
  public:
    using Runner = std::function<void(const UserTableRequest&)>;

    frmWnAnalysis(AppContext& ctx, UserTableAnalysisKind kind, Runner runner, QWidget* parent = nullptr);

    // The window name of a kind's dialog ("frmWnzbfx", ...).
    static QString windowName(UserTableAnalysisKind kind);

  private:
    void onOk();
    bool filled(QComboBox* box, const QString& message);

    AppContext& ctx_;
    UserTableAnalysisKind kind_;
    Runner runner_;
    QComboBox* Combo1_ = nullptr;
    QComboBox* chartKind_ = nullptr;
    QComboBox* font_ = nullptr;
};
