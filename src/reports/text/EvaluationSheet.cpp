#include "reports/text/EvaluationSheet.h"

#include "common/NumberFormat.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/text/SheetCells.h"

EvaluationSheet::EvaluationSheet(Worksheet& sheet, const ComprehensiveLayout& layout)
    : layout_(layout), sheet_(sheet, layout.grid()) {}

int EvaluationSheet::number(TopicId topic, const QString& name) const {
    const IndicatorDef* def = IndicatorCatalogue::find(topic, name);
    const int n = def ? layout_.number(*def) : 0;
    if (n == 0) throw ConclusionError(QStringLiteral("the comprehensive sheet has no row ") + name);
    return n;
}

CellReading EvaluationSheet::current(TopicId topic, const QString& name, int unit) const {
    const int n = number(topic, name);
    const QString shown = sheet_.shown(n, unit, 1).trimmed();
    if (shown == InvalidValueMark) return CellReading::mark();
    if (const std::optional<double> v = sheet_.value(n, unit, 1)) return CellReading::of(*v);
    throw ConclusionError(QStringLiteral("the comprehensive sheet's %1 of unit %2 holds no number: \"%3\"")
                              .arg(name)
                              .arg(unit)
                              .arg(shown));
}

double EvaluationSheet::standard(TopicId topic, const QString& name, int unit) const {
    return sheet_.standard(number(topic, name), unit).value_or(0.0);
}
