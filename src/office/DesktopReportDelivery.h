#pragma once

#include "office/ReportDelivery.h"

#include <QDateTime>
#include <QUrl>
#include <functional>

class UserNotifier;

// Saves reports as .docx (and the workbook as .xlsx, the slides as .pptx beside it) in a folder, named by
// title and time without ever replacing a file, and opens each with the desktop's default application.
// When nothing can open a file, or saving fails, the user is told through the notifier; during a
// DeliveryBatch both are told once, when the batch ends.
class DesktopReportDelivery : public ReportDelivery {
  public:
    using Opener = std::function<bool(const QUrl&)>;
    using Clock = std::function<QDateTime()>;

    // opener defaults to openWithDesktop, clock to the current local time.
    DesktopReportDelivery(QString folder, UserNotifier& notifier, Opener opener = {}, Clock clock = {});

    DeliveryResult deliver(const DeliveryRequest& request) override;

    const QString& folder() const { return folder_; }

  private:
    DeliveredFile open(const QString& path, const QString& what);
    // Tells (or, in a batch, keeps) a file that could not be saved.
    void tellUnsaved(const QString& what, const QString& title, const QString& why);

    QString folder_;
    UserNotifier& notifier_;
    Opener opener_;
    Clock clock_;
};

// "分析报告" in the user's documents folder: where the program delivers reports.
QString documentsReportFolder();
