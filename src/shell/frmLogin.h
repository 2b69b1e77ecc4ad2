#pragma once

#include <QDialog>
#include <functional>
#include <memory>

struct AppContext;
class QComboBox;
class QLineEdit;
class QPushButton;
class frmMain;

// The login window: the unit to work on, user name and password. After a successful login it stays loaded
// but hidden; its closing (its own cancel, or the main window's closing) releases the database connection.
class frmLogin : public QDialog {
    Q_OBJECT
  public:
    explicit frmLogin(AppContext& ctx, QWidget* parent = nullptr);
    ~frmLogin() override;

    // Fills the unit list and prefills the administrator. Shows the loading failure and returns false when
    // the units cannot be read or none exists; the program then ends.
    bool loadUnits();

    // Runs on the new main window before it shows (the program connects every area's windows here).
    std::function<void(QWidget* mainWindow)> setupMainWindow;

    frmMain* mainWindow() const { return main_.get(); }

  public slots:
    void reject() override;

  signals:
    void loggedIn();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void login();

    AppContext& ctx_;
    QComboBox* cmbCorp_;
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    std::unique_ptr<frmMain> main_;
};
