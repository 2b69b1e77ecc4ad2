#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class UserNotifier;

// A run that delivers several reports one after another (one document per topic). While a batch is open,
// a delivery does not tell the user about each saved file that nothing could open, nor about each file
// that could not be saved; the batch keeps them and, when it ends, tells the user once where they are and
// which documents could not be saved. A single report outside a batch is told at once.
//
// The batch is open for the code run on this thread during its lifetime, so the routine that runs the
// reports opens it and the reports' deliveries, wherever they are wired, take part. A batch opened inside
// another adds nothing: the outermost one tells.
class DeliveryBatch {
  public:
    DeliveryBatch();
    ~DeliveryBatch();
    DeliveryBatch(const DeliveryBatch&) = delete;
    DeliveryBatch& operator=(const DeliveryBatch&) = delete;

    // The batch open on this thread, or nullptr.
    static DeliveryBatch* current();

    // Keeps a saved file that nothing could open (what: "分析报告", "辅助表格", ...), to be told through
    // notifier when the batch ends.
    void keepUnopened(UserNotifier& notifier, const QString& path, const QString& what);

    // Keeps a file that could not be saved in folder (title: the document's title; why: the reason), to be
    // told through notifier when the batch ends.
    void keepUnsaved(UserNotifier& notifier, const QString& folder, const QString& what, const QString& title,
                     const QString& why);

  private:
    void tellUnopened();
    void tellUnsaved();

    struct Unsaved {
        UserNotifier* notifier;
        QString folder;
        QString what;
        QString title;
        QString why;
    };
    QList<Unsaved> unsaved_;
    struct Unopened {
        UserNotifier* notifier;
        QString path;
        QString what;
    };
    QList<Unopened> unopened_;
    bool outermost_;
};

// The notices about saved files that nothing could open, under the title "分析报告": one file, or count files
// in one folder.
QString unopenedFileNotice(const QString& what, const QString& path);
QString unopenedFilesNotice(int count, const QString& folder);
const QString& deliveryNoticeTitle();
// The error about a file that could not be saved in folder (what: "分析报告", "辅助表格", ...), and about
// several: one line per document, its title, what it is and why.
QString unsavedFileNotice(const QString& what, const QString& folder, const QString& why);
QString unsavedFilesNotice(const QString& folder, const QStringList& lines);
