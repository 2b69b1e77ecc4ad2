#pragma once

#include "office/ChartDefinition.h"
#include "reports/values/ValueMatrix.h"

#include <QList>
#include <QString>
#include <optional>

class Document;
class Worksheet;

// The sentence that stands in place of a chart whose period values are all "/0".
inline const QString kNoChartSentence = QStringLiteral("此指标比较系列中全部为非法值，不能生成相应图表！");

// How a chart's caption paragraph begins.
enum class CaptionOpening {
    // A new paragraph in "宋体" 12 points, centred: every chart set's usual caption.
    Formatted,
    // Two paragraph marks and no formatting: the caption keeps what is in force at the document's end.
    TwoMarksUnformatted,
    // Two paragraph marks before every caption but a set's first; the caption paragraph and the one after
    // it are centred, with no font set.
    SeparatedCentred,
};

// What a report's charts are drawn from: its computed values, in the order the charts run, and whether its
// table has the "行业标准" column a chart may take.
struct ChartValues {
    const ValueMatrix& matrix;
    bool oldestFirst = true;     // categories from the oldest period to the newest; else newest first
    bool standardColumn = false; // the table carries the standards under a "行业标准" header
};

// One chart picture of an indicator of the values: what kind of chart, how it is named and labelled.
struct ChartPictureInput {
    int indicator = 1;  // the indicator's number in the matrix
    bool group = false; // one series per unit, named by the unit; otherwise unit 1's series, named by the label
    std::optional<ChartType> kind = ChartType::LineMarkers; // nothing: a new chart's default type
    QString valueAxisTitle;                                 // empty: no axis titles (pies and doughnuts)
    bool withStandard = false;         // the standard joins the categories (when the table has the column)
    std::optional<QString> seriesName; // the one series' name, blanks kept; nothing: the label or unit name
    bool columnFill = false;           // one-colour gradient on every series (scheme colours by place)
    bool plainPlotArea = true;         // the plot area without fill
    // Chart sheet number: the sheet counter's rule, or this number while the counter is 0.
    bool isFirstInSet = false;
    int sheetNumberWithoutCounter = 0;
    CaptionOpening opening = CaptionOpening::Formatted;
    bool markAfterSentence = false; // a paragraph mark follows the no-chart sentence
    bool lineBreakAfter = false;    // CR LF follows the picture or the sentence
    bool captionAfterMark = false;  // the caption is the label's text after its first "、"
};

// A chart picture worked out from the values, not yet written: its caption and its chart with the name of
// the chart sheet that keeps it, or nothing when the sentence stands in its place.
struct PlannedChartPicture {
    QString caption;
    CaptionOpening opening = CaptionOpening::Formatted;
    bool firstOfSet = false;
    std::optional<ChartDefinition> chart;
    QString sheetName;
    bool markAfterSentence = false;
    bool lineBreakAfter = false;
};

// The chart of one indicator: categories the period headers in the chart's order (and "行业标准"), one
// series per unit charted, its points the values as the sheet keeps them (rounded to what is shown; "/0" a
// gap). No formatting beyond that.
ChartDefinition chartOfIndicator(const ChartValues& values, int indicator, bool group, bool withStandard);

// Works out one chart picture: the caption, the all-"/0" test, the chart with its titles, labels, series
// name and fill, and the name "sheet" and its number of the chart sheet that keeps it. The sheet counter
// advances as the sets' frame says: a first chart takes it as it is, every later drawn chart adds one first;
// 0 stays 0.
PlannedChartPicture planChartPicture(const ChartValues& values, const ChartPictureInput& input,
                                     int& sheetCounter);

// Appends the planned pictures to the end of the document: per picture the caption paragraph and the
// picture (centred) or the sentence (left-aligned). The pictures are made in the program's chart queue while
// the report goes on; the document's writer waits for their bytes.
void writeChartPictures(Document& document, const QList<PlannedChartPicture>& pictures);

// The workbook's part: every drawn chart on a chart sheet of its own, in plan order.
void keepChartSheets(Worksheet& sheet, const QList<PlannedChartPicture>& pictures);

// A group's charts hide the sheet's rows above the block charted last (rows 2 to the row above it), as the
// delivered workbook shows them.
void hideRowsAboveBlock(Worksheet& sheet, int blockRow);
