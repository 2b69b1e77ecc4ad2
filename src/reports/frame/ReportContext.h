#pragma once

#include "common/AppContext.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/frame/ReportProgress.h"

#include <QString>
#include <memory>

// What a report routine works on: the program's context, the document being written, the scratch worksheet
// "sheet1" that carries computed values between the report's parts, and its progress callback. The routine
// returns when the document is complete; the handler then delivers it.
struct ReportContext {
    explicit ReportContext(AppContext& app, ReportProgress progress = {})
        : app(app), sheet(std::make_unique<Worksheet>()), progress(std::move(progress)) {}
    ReportContext(const ReportContext&) = delete;
    ReportContext& operator=(const ReportContext&) = delete;

    AppContext& app;
    Document document;
    std::unique_ptr<Worksheet> sheet;
    // True when the scratch worksheet is to be delivered beside the report (the "不导出EXCEL" option off).
    bool deliverSheet = false;
    // The name the delivered file starts with, set by the frame from the title and heading.
    QString fileTitle;
    ReportProgress progress;
};
