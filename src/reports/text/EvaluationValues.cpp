/*
 * Answers lookups by topic and indicator name from computed values. The layout turns the name into
 * an indicator number, and value and standard are read under that number.
 */
#include "reports/text/EvaluationValues.h"

#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/text/ConclusionRun.h"

EvaluationValues::EvaluationValues(const ValueMatrix& values, const ComprehensiveLayout& layout)
    : layout_(layout), values_(values) {}

int EvaluationValues::number(TopicId topic, const QString& name) const {
    const IndicatorDef* def = IndicatorCatalogue::find(topic, name);
    const int n = def ? layout_.number(*def) : 0;
    if (n == 0) throw ConclusionError(QStringLiteral("the comprehensive values have no row ") + name);
    return n;
}

CellReading EvaluationValues::current(TopicId topic, const QString& name, int unit) const {
    return readValue(values_, number(topic, name), unit, 1);
}

double EvaluationValues::standard(TopicId topic, const QString& name, int unit) const {
    const int n = number(topic, name);
    // Unlike current(), a value missing here is no error and its standard counts as 0; a name
    // without a row still throws.
    if (!values_.contains(n, unit, 1)) return 0.0;
    return values_.standard(n, unit).value_or(0.0);
}
