/*
 * Decides which table and item names are refused, comparing identifiers with ASCII letters folded.
 * Both refusal checks turn away blank names and control characters, then look for a clash: a table
 * name against the reserved names and the "sqlite_" prefix, an item name against the key columns
 * and the items before it.
 */
#include "usertables/UserTableNames.h"

#include "common/StandardAccounts.h"
#include "common/UserTables.h"

namespace UserTableNames {

namespace {

QString foldAscii(const QString& name) {
    QString folded = name;
    for (QChar& c : folded)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

// The control category leaves out the Unicode line and paragraph separators, so these two are
// tested by themselves.
bool blankOrControl(const QString& name) {
    if (name.trimmed().isEmpty()) return true;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    return false;
}

bool containsIdentifier(const QStringList& names, const QString& name) {
    for (const QString& n : names)
        if (sameIdentifier(n, name)) return true;
    return false;
}

} // namespace

const QStringList& statementCodes() {
    static const QStringList codes = {"BS", "IC", "CF", "RZ"};
    return codes;
}

QString trimBlanks(const QString& name) {
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name[first] == QLatin1Char(' '))
        ++first;
    while (last > first && name[last - 1] == QLatin1Char(' '))
        --last;
    return name.mid(first, last - first);
}

bool hasOuterBlanks(const QString& name) {
    return !name.isEmpty() && (name.front().isSpace() || name.back().isSpace());
}

bool sameIdentifier(const QString& a, const QString& b) {
    return foldAscii(a) == foldAscii(b);
}

bool isRefusedTableName(const QString& name) {
    if (blankOrControl(name)) return true;
    // This comparison is exact: "BS" is refused here while "bs" passes on to the folded
    // comparisons below.
    if (statementCodes().contains(name)) return true;
    if (containsIdentifier(SystemTableNames(), name)) return true;
    if (containsIdentifier(StandardAccounts::builtInUniversalTables(), name)) return true;
    return foldAscii(name).startsWith(QLatin1String("sqlite_"));
}

QStringList refusedItemNames(const QStringList& items) {
    QStringList refused;
    // Starting with the key columns lets one search catch both clashes: of "A", "b", "a" only the
    // last is refused, as a repeat of the first.
    QStringList seen = StandardAccounts::universalTableKeyColumns();
    for (const QString& item : items) {
        if (blankOrControl(item) || hasOuterBlanks(item) || containsIdentifier(seen, item))
            refused.append(item);
        seen.append(item);
    }
    return refused;
}

} // namespace UserTableNames
