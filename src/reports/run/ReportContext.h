#pragma once

#include "common/AppContext.h"
#include "model/StatementStore.h"
#include "office/Document.h"
#include "office/SlideDeck.h"
#include "office/Worksheet.h"
#include "reports/run/ReportProgress.h"
#include "reports/run/SelfDefIndices.h"

#include <QString>
#include <memory>

// What a report routine works on: the program's context, the statements of the run, the document being
// written, the scratch worksheet "sheet1" that keeps the report's values typed for the workbook delivered
// beside it (a sink: nothing reads it back), the slide deck of its conclusions and its progress callback. A
// routine (or a chain of sections) returns when the document is complete; the handler then delivers it once,
// unless a step of the run failed.
struct ReportContext {
    explicit ReportContext(AppContext& app, ReportProgress progress = {})
        : app(app), statements(app.db, app.state), selfDefs(app.db), sheet(std::make_unique<Worksheet>()),
          progress(std::move(progress)) {}
    ReportContext(const ReportContext&) = delete;
    ReportContext& operator=(const ReportContext&) = delete;

    AppContext& app;
    // Every unit's statements of the analysis periods, read once for the whole run: each section, indicator,
    // rule and writer of the run (a chain's sections too) takes them from here.
    StatementStore statements;
    // The stored self-defined indices, read once for the whole run.
    RunSelfDefIndices selfDefs;
    Document document;
    std::unique_ptr<Worksheet> sheet;
    // True when the scratch worksheet is to be delivered beside the report (the "不导出EXCEL" option off).
    bool deliverSheet = false;
    // The slides the conclusion writers add; delivered beside the report when the "不生成PPT" option is off
    // (GeneratePpt on) and the deck has slides.
    SlideDeck slides;
    // The name the delivered file starts with, set by the frame from the title and heading.
    QString fileTitle;
    ReportProgress progress;
    // Set when a step of the run showed its failure (showStepFailure): whatever the routine returns, such a
    // run is not delivered, and a chain of sections ends after the step.
    bool failureShown = false;
};
