#pragma once

#include "office/ChartDefinition.h"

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

// One chart picture of the scratch sheet: which rows, what kind of chart, how it is named and labelled.
struct ChartPictureInput {
    int row = 0;              // the indicator's row; a group's block begins here
    int units = 1;            // rows of the block: 1 for one unit, the unit count for a group
    bool group = false;       // group layout: unit names in column B, periods from column C
    bool fromColumnB = false; // one unit without the label column: the range starts in column B
    std::optional<ChartType> kind = ChartType::LineMarkers; // nothing: a new chart's default type
    QString valueAxisTitle;                                 // empty: no axis titles (pies and doughnuts)
    bool withStandard = false;         // the 行业标准 column joins the range (when row 1 names it)
    std::optional<QString> seriesName; // the one series' name, blanks kept; nothing: names from the sheet
    bool columnFill = false;           // one-colour gradient on every series (scheme colours by place)
    bool plainPlotArea = true;         // the plot area without fill
    // Chart sheet number: the sheet counter's rule, or this number while the counter is 0.
    bool isFirstInSet = false;
    int sheetNumberWithoutCounter = 0;
    CaptionOpening opening = CaptionOpening::Formatted;
    bool markAfterSentence = false; // a paragraph mark follows the no-chart sentence
    bool lineBreakAfter = false;    // CR LF follows the picture or the sentence
    bool captionAfterMark = false;  // the caption is the label's text after its first "、"
    bool hideRowsAbove = true;      // group: rows 2 to the row above the block are hidden first
    bool groupRectangle = false;    // group: the range is one rectangle from B1 (the hidden rows drop out)
};

// A chart picture worked out from the sheet, not yet written: its caption and its chart, or nothing when
// the sentence stands in its place.
struct PlannedChartPicture {
    QString caption;
    CaptionOpening opening = CaptionOpening::Formatted;
    bool firstOfSet = false;
    std::optional<ChartDefinition> chart;
    bool markAfterSentence = false;
    bool lineBreakAfter = false;
};

// The range text of a chart: header row and the indicator's row (or block), up to the last period column
// or the standard column, e.g. "A1:D1,A5:D5" or, for a group, "B1:E1,B5:E7".
QString chartRangeText(const ChartPictureInput& input, int periodCount);

// Works out one chart picture: the caption, the all-"/0" test, the chart with its range, titles, labels,
// series name and fill, kept on a chart sheet of the scratch workbook named "sheet" and its number. A
// group's rows above the block are hidden first, drawn or not. The sheet counter advances as the sets'
// frame says: a first chart takes it as it is, every later drawn chart adds one first; 0 stays 0.
PlannedChartPicture planChartPicture(Worksheet& sheet, int periodCount, const ChartPictureInput& input,
                                     int& sheetCounter);

// Appends the planned pictures to the end of the document: per picture the caption paragraph and the
// picture (centred) or the sentence (left-aligned). The pictures are made in the program's chart queue while
// the report goes on; the document's writer waits for their bytes.
void writeChartPictures(Document& document, const QList<PlannedChartPicture>& pictures);

// One chart picture, planned and written at once.
void AppendChartPicture(Document& document, Worksheet& sheet, int periodCount, const ChartPictureInput& input,
                        int& sheetCounter);
