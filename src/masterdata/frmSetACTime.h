#pragma once

#include "common/AppContext.h"
#include "masterdata/AnalysisPeriods.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

// "设定分析时间": the number and kind of the analysis periods and the dates of each period. Writes the period
// state only when every check of "确定" passes; the caller then makes the analysis menus usable.
class frmSetACTime : public QDialog {
    Q_OBJECT
  public:
    explicit frmSetACTime(AppContext& ctx, QWidget* parent = nullptr);

    // The texts of the controls, as the checks read them.
    PeriodSettingsInput input() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Series {
        QLineEdit* zcfzYear = nullptr;
        QComboBox* zcfzMonth = nullptr;
        QComboBox* zcfzDate = nullptr;
        QLineEdit* sxYear = nullptr;
        QComboBox* sxMonth = nullptr;
        QComboBox* figureKind = nullptr; // hidden: every period is of actual figures
    };

    QWidget* buildSettingsFrame();
    QWidget* buildSeriesFrame(int k);
    void setSeriesEnabled(int k, bool enabled);
    void countLeft();
    void yearLeft(int k);
    QWidget* widgetOf(PeriodField field, int series) const;
    void confirm();

    AppContext& ctx_;
    QComboBox* cmbACNum_ = nullptr;
    QComboBox* cmbACType_ = nullptr;
    QComboBox* ljts_ = nullptr;
    std::array<Series, RunState::MaxPeriods> series_{};
    QPushButton* cmdCancel_ = nullptr;
};
