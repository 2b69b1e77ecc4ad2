#pragma once

#include "common/AppContext.h"
#include "masterdata/FormParts.h"
#include "widgets/GridWindow.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// The analysis unit windows: add, query, modify (grid + editor) and delete.

class frmAddCorp : public QDialog {
    Q_OBJECT
  public:
    explicit frmAddCorp(AppContext& ctx, QWidget* parent = nullptr);
    void onOk();

  private:
    AppContext& ctx_;
    QLineEdit* txtCorpName_;
    QComboBox* cmbCorpTrade_;
};

// The editor of one unit, opened by frmModifyCorp for its current row.
class frmModCorp : public QDialog {
    Q_OBJECT
  public:
    frmModCorp(AppContext& ctx, int corpId, QWidget* parent = nullptr);
    void onOk();

  private:
    AppContext& ctx_;
    int corpId_;
    QLineEdit* txtCorpName_;
    QComboBox* cmbCorpTrade_;
};

GridSetup corpGridSetup(const QString& windowName, const QString& windowCaption, const QString& gridCaption,
                        const QString& messageTitle);

// "查询分析单位": the units, read-only.
GridWindow* makeQueryCorp(AppContext& ctx, QWidget* parent = nullptr);

class frmModifyCorp : public GridWindow {
    Q_OBJECT
  public:
    explicit frmModifyCorp(AppContext& ctx, QWidget* parent = nullptr);
    void onModify();
    FormParts::DialogRunner runDialog = FormParts::execRunner();
};

class frmDeleteCorp : public GridWindow {
    Q_OBJECT
  public:
    explicit frmDeleteCorp(AppContext& ctx, QWidget* parent = nullptr);
    void onDelete();
};
