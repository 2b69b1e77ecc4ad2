#pragma once

#include "statements/ImportPlan.h"
#include "statements/ImportRun.h"
#include "statements/WorkbookOpening.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <memory>

struct AppContext;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class Workbook;

// "导入数据": brings statements and user-defined table rows from an Excel workbook into the database.
// "检查" tests the conditions and the workbook and keeps what it read; "导入" writes exactly that, and only
// while every condition and the workbook are still as the check saw them.
class frmLoadInfo2 : public QDialog {
    Q_OBJECT
  public:
    explicit frmLoadInfo2(AppContext& ctx, QWidget* parent = nullptr);
    ~frmLoadInfo2() override;

    // The open-file dialog; returns the chosen path or an empty text. Tests replace it.
    std::function<QString()> chooseFile;
    // Shows the matching dialog for one target. Tests replace it.
    ImportMatcher matcher;
    // Reads the chosen workbook, on a worker thread while the window stays usable. Tests replace it.
    WorkbookOpening::Reader readWorkbook = WorkbookOpening::defaultReader();

    // A workbook is being read ("打开" was clicked and neither the result nor a cancel has come yet).
    bool isOpeningWorkbook() const { return opening_->isRunning(); }

    // ImportReady: a check passed and nothing it tested has changed since.
    bool importReady() const;
    ImportConditions currentConditions() const;

  public slots:
    void done(int result) override; // an opening still running is cancelled

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct TargetControls {
        QListWidget* list = nullptr;
        std::array<QCheckBox*, ImportColumnCount> checks{};
        std::array<QLineEdit*, ImportColumnCount> years{};
        std::array<QComboBox*, ImportColumnCount> months{};
        std::array<QComboBox*, ImportColumnCount> days{}; // null without a day
    };

    void buildControls();
    QWidget* buildTargetFrames(ImportTarget target, const QString& title);
    void watchConditions();
    void loadLists();
    void openDataSource();
    void workbookOpened();
    // readerFault: the line saying that the program's .xls reader failed, not the file; else empty.
    void workbookFailed(const QString& readerFault = {});
    void cancelOpening();
    void showOpening(bool opening);
    void checkData();
    void importData();
    void showProgress(ImportStage stage, int k, int n);
    void notReady() { importReady_ = false; }
    void focusControl(const QString& objectName);
    TargetControls& controls(ImportTarget t) { return targets_[static_cast<int>(t)]; }
    static QString listText(const QListWidget* list);

    AppContext& ctx_;
    std::unique_ptr<Workbook> workbook_;
    WorkbookOpening* opening_ = nullptr;
    int workbookGeneration_ = 0;

    bool importReady_ = false;
    ImportConditions checkedConditions_;
    int checkedGeneration_ = -1;
    std::array<QString, ImportTargetCount> checkedSheets_;
    ImportPlan plan_;
    QHash<QObject*, QString> focusTexts_; // the text a watched list held when it got the focus

    QLineEdit* txtDataSource_ = nullptr;
    QPushButton* cmdOpenDataSource_ = nullptr;
    QComboBox* cmbCorpName_ = nullptr;
    QComboBox* cmbYsorsj_ = nullptr;
    QComboBox* period_ = nullptr;
    QCheckBox* Chk_ = nullptr;
    QComboBox* Combo11_ = nullptr;
    std::array<TargetControls, ImportTargetCount> targets_;
    QProgressBar* ProBar_ = nullptr;
    QPushButton* cmdCheckData_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdCancelOpen_ = nullptr; // shown while a workbook is being read
};
