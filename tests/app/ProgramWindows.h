#pragma once

#include "common/AnalysisTopic.h"
#include "office/ChartDefinition.h"
#include "office/ReportDelivery.h"
#include "office/TextFormat.h"
#include "reports/indicators/ReportFixture.h"
#include "support/TestProgram.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

class QAction;
class QDialog;
class QWidget;
class frmLogin;
class frmMain;

// A document as it was handed over, read before the report's objects end: what the user would see of the
// layout choices and the charts.
struct DeliveredDocument {
    QString title;
    QString text;                               // documentPlainText
    QList<std::optional<LineSpacing>> spacings; // the line spacings the paragraphs have, each once
    QSet<QString> fonts;                        // the font names the runs set
    QList<ChartType> charts; // the workbook's charts in order (kept with "不导出EXCEL" off)
    QStringList headings;    // paragraphs that are a topic's text, or "企业整体评价"
};

// Saves nothing and opens nothing: keeps what every report handed over.
class ReadingDelivery : public ReportDelivery {
  public:
    DeliveryResult deliver(const DeliveryRequest& request) override;
    QList<DeliveredDocument> delivered;
};

// The program as a user starts it: a fresh database in a temporary folder, the login window with the
// program's real wiring of every area, the demonstration administrator logged in (three periods set), and
// the main window it opened. Reports are delivered to the reading deliveries.
class ProgramWindows : public ::testing::Test {
  protected:
    ProgramWindows();
    ~ProgramWindows() override;
    void SetUp() override;

    // Runs action; every modal dialog (not a progress dialog) that opens meanwhile is handed to answer once,
    // as the user's hands in it. Returns the object names of those dialogs in the order they opened.
    QStringList whileModal(const std::function<void()>& action, const std::function<void(QDialog*)>& answer);

    TestProgram p;
    ReportFixture f{p};
    ReadingDelivery reports;
    ReadingDelivery documents;
    // How the login window's main window is wired: by default to the reading deliveries above.
    std::function<void(QWidget*)> wiring;
    std::unique_ptr<frmLogin> login;
    frmMain* main = nullptr;
};

// The main window's item or toolbar action of that name.
QAction* itemOf(QWidget* window, const QString& name);
