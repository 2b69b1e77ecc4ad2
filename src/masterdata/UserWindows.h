#pragma once

#include "common/AppContext.h"
#include "masterdata/FormParts.h"
#include "widgets/GridWindow.h"

#include <QDialog>

class QLineEdit;

// The user windows: add, query, modify (grid + editor) and delete. The grids never load the passwords.

class frmAddUser : public QDialog {
    Q_OBJECT
  public:
    explicit frmAddUser(AppContext& ctx, QWidget* parent = nullptr);
    void onOk();

  private:
    AppContext& ctx_;
    QLineEdit* txtUserName_;
    QLineEdit* txtPwd1_;
    QLineEdit* txtPwd2_;
};

// The editor of one user, opened by frmModUser1 for its current row.
class frmModUser2 : public QDialog {
    Q_OBJECT
  public:
    frmModUser2(AppContext& ctx, int userId, const QString& userName, QWidget* parent = nullptr);
    void onOk();
    const QString& loadedUserName() const { return LoadedUserName; }

  private:
    AppContext& ctx_;
    int userId_;
    QString LoadedUserName;
    QLineEdit* txtUserName_;
    QLineEdit* txtOriPwd_;
    QLineEdit* txtNewPwd1_;
    QLineEdit* txtNewPwd2_;
};

GridSetup userGridSetup(const QString& windowName, const QString& windowCaption, const QString& gridCaption,
                        const QString& messageTitle);

// "查询用户": the users, read-only.
GridWindow* makeQueryUser(AppContext& ctx, QWidget* parent = nullptr);

class frmModUser1 : public GridWindow {
    Q_OBJECT
  public:
    explicit frmModUser1(AppContext& ctx, QWidget* parent = nullptr);
    void onModify();
    FormParts::DialogRunner runDialog = FormParts::execRunner();

  protected:
    void changeEvent(QEvent* event) override;
};

class frmDeleteUser : public GridWindow {
    Q_OBJECT
  public:
    explicit frmDeleteUser(AppContext& ctx, QWidget* parent = nullptr);
    void onDelete();
};
