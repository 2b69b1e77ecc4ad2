/*
 * Answers lookups by topic and indicator name from the cells of the comprehensive sheet. The
 * catalogue turns the name into a definition and the layout turns that into a row number, which
 * then addresses the cell or its standard.
 */
#include "reports/text/EvaluationSheet.h"

#include "numbers/NumberFormat.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/text/ConclusionRun.h"

EvaluationSheet::EvaluationSheet(Worksheet& sheet, const ComprehensiveLayout& layout)
    : layout_(layout), sheet_(sheet, layout.grid()) {}

int EvaluationSheet::number(TopicId topic, const QString& name) const {
    const IndicatorDef* def = IndicatorCatalogue::find(topic, name);
    // 0 stands for no row, whether the catalogue lacks the name or the layout has no place for the
    // indicator; both throw.
    const int n = def ? layout_.number(*def) : 0;
    if (n == 0) throw ConclusionError(QStringLiteral("the comprehensive sheet has no row ") + name);
    return n;
}

CellReading EvaluationSheet::current(TopicId topic, const QString& name, int unit) const {
    const int n = number(topic, name);
    const CellValue v = sheet_.cell(n, unit, 1);
    // Trimming lets the mark be recognised with blanks around it.
    if (v.isText() && v.text.trimmed() == InvalidValueMark) return CellReading::mark();
    if (v.isNumber()) return CellReading::of(v.number);
    throw ConclusionError(QStringLiteral("indicator %1 of unit %2 holds no number").arg(n).arg(unit));
}

double EvaluationSheet::standard(TopicId topic, const QString& name, int unit) const {
    return sheet_.standard(number(topic, name), unit).value_or(0.0);
}
