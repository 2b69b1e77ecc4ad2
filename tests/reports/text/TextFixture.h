#pragma once

#include "common/RunState.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/text/ConclusionRun.h"
#include "support/TestProgram.h"

#include <QStringList>

// A unit (or a group) with statements of 2013 and 2012 analysed newest first, a scratch sheet the test
// fills by hand, and a document holding the caller's heading and the empty paragraph below it.
struct TextFixture {
    TestProgram p;
    ReportFixture f{p};
    Worksheet sheet;
    Document doc;

    TextFixture() {
        p.loginDemo();
        f.analyse({"2013", "2012"});
        doc.appendParagraph(QStringLiteral("结论"));
    }

    ConclusionRun run(const QString& font = {}) { return {p.db, p.state, doc, sheet, font}; }

    // A one-unit row: label, period 1, period 2 and the standard (column 4 with two periods).
    void row(int row, const QString& label, const QString& current, const QString& previous,
             const QString& standard = {}) {
        sheet.setCell(row, 1, label);
        sheet.setCell(row, 2, current);
        sheet.setCell(row, 3, previous);
        if (!standard.isEmpty()) sheet.setCell(row, 4, standard);
    }
    // A group row: label, unit name, period 1, period 2 and the standard (column 5).
    void groupRow(int row, const QString& label, const QString& unit, const QString& current,
                  const QString& previous, const QString& standard = {}) {
        sheet.setCell(row, 1, label);
        sheet.setCell(row, 2, unit);
        sheet.setCell(row, 3, current);
        sheet.setCell(row, 4, previous);
        if (!standard.isEmpty()) sheet.setCell(row, 5, standard);
    }

    // The texts of the paragraphs after the heading.
    QStringList body() const {
        QStringList list;
        for (int i = 2; i <= doc.paragraphCount(); ++i)
            list << doc.paragraph(i).text();
        return list;
    }
};
