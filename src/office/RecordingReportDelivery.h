#pragma once

#include "office/ReportDelivery.h"
#include "office/SlideDeck.h"

#include <QList>
#include <QStringList>

// A delivery for tests: keeps what each report handed over (as plain text and counts, since the report's
// objects end with it) and saves nothing.
class RecordingReportDelivery : public ReportDelivery {
  public:
    struct Delivered {
        QString title;
        QString documentText; // documentPlainText of the report
        int tableCount = 0;
        int pictureCount = 0;
        bool withWorkbook = false;
        QStringList chartSheets; // names of the workbook's chart sheets
        bool withSlides = false;
        QList<SlideDeck::Slide> slides;
    };

    DeliveryResult deliver(const DeliveryRequest& request) override;

    QList<Delivered> delivered;
};
