/*
 * Appends one record per call, drawn from the request's report, workbook and slides while they
 * still exist, and answers without writing a file.
 */
#include "office/RecordingReportDelivery.h"

#include "office/Document.h"
#include "office/DocumentText.h"
#include "office/Worksheet.h"

DeliveryResult RecordingReportDelivery::deliver(const DeliveryRequest& request) {
    Delivered d;
    d.title = request.title;
    // A null pointer leaves that part of the record at its defaults.
    if (request.report) {
        d.documentText = documentPlainText(*request.report);
        d.tableCount = int(request.report->tables().size());
        d.pictureCount = int(request.report->pictures().size());
    }
    if (request.workbook) {
        d.withWorkbook = true;
        for (const Worksheet::ChartSheet& c : request.workbook->chartSheets())
            d.chartSheets.append(c.name);
    }
    if (request.slides) {
        d.withSlides = true;
        for (int i = 1; i <= request.slides->slideCount(); ++i)
            d.slides.append(request.slides->slide(i));
    }
    delivered.append(d);
    DeliveryResult result;
    // Saved only when there was a report, although the file name is filled in either way.
    result.saved = request.report != nullptr;
    result.report = DeliveredFile{request.title + QStringLiteral(".docx"), true};
    return result;
}
