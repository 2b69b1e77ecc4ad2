#pragma once

#include "reports/frame/ReportRunner.h"
#include "reports/frame/TextChartFrame.h"

#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;
class ReportDelivery;
struct AppContext;
struct ReportContext;

// The one document that the sections of a chain (the text report or the text-and-chart report of all
// topics) write one after another through their hidden items, from the first section's opening to the
// closing evaluation, under one progress dialog, delivered once at the close.
//
// The first section opens it; when that section stops (the data check, or an opening that failed after
// showing its message) or is cancelled, nothing is open, so the later items of the same run do nothing and
// show nothing. A later section that stops after its message leaves the document open for the next one; a
// cancelled one drops it.
class OneDocumentRun {
  public:
    using Step = std::function<ReportOutcome(ReportContext&)>;

    OneDocumentRun(AppContext& app, ReportDelivery& delivery, QWidget* parent);
    ~OneDocumentRun();
    OneDocumentRun(const OneDocumentRun&) = delete;
    OneDocumentRun& operator=(const OneDocumentRun&) = delete;

    // Drops any document left open and runs the first section into a new one, with the layout the run's
    // sections and closing follow.
    ReportOutcome open(const QString& progressLabel, const TextChartLayout& layout, const Step& section);
    // Runs a later section into the open document; Stopped without running when none is open.
    ReportOutcome append(const Step& section);
    // Runs the closing into the open document, then delivers the document; Stopped without running when
    // none is open.
    ReportOutcome close(const Step& closing);

    bool isOpen() const { return rc_ != nullptr; }
    // The layout of the open document's run (the dialog's choices, or the start values).
    const TextChartLayout& layout() const { return layout_; }

  private:
    ReportOutcome run(const Step& step, bool first);
    void drop();

    AppContext& app_;
    ReportDelivery& delivery_;
    QWidget* parent_;
    TextChartLayout layout_;
    std::unique_ptr<QProgressDialog> dialog_;
    std::unique_ptr<ReportContext> rc_;
};
