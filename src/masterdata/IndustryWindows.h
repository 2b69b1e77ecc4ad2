#pragma once

#include "common/AppContext.h"
#include "masterdata/FormParts.h"
#include "widgets/GridWindow.h"

#include <QDialog>

class QLineEdit;

// The industry windows: add, query, modify (grid + editor) and delete.

class frmAddIndustry : public QDialog {
    Q_OBJECT
  public:
    explicit frmAddIndustry(AppContext& ctx, QWidget* parent = nullptr);
    void onOk();

  private:
    AppContext& ctx_;
    QLineEdit* industryName_;
};

// The editor of one industry's name, opened by frmModifyIndustry for its current row.
class frmModIndustry : public QDialog {
    Q_OBJECT
  public:
    frmModIndustry(AppContext& ctx, int industryId, const QString& oldName, QWidget* parent = nullptr);
    void onOk();

  private:
    AppContext& ctx_;
    int industryId_;
    QString oldName_;
    QLineEdit* industryName_;
};

GridSetup industryGridSetup(const QString& windowName, const QString& windowCaption,
                            const QString& gridCaption, const QString& messageTitle);

// "查询行业": the industries, read-only.
GridWindow* makeQueryIndustry(AppContext& ctx, QWidget* parent = nullptr);

class frmModifyIndustry : public GridWindow {
    Q_OBJECT
  public:
    explicit frmModifyIndustry(AppContext& ctx, QWidget* parent = nullptr);
    void onModify();
    FormParts::DialogRunner runDialog = FormParts::execRunner();
};

class frmDeleteIndustry : public GridWindow {
    Q_OBJECT
  public:
    explicit frmDeleteIndustry(AppContext& ctx, QWidget* parent = nullptr);
    void onDelete();
};
