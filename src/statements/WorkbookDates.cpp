#include "statements/WorkbookDates.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace {
// The serial of 9999-12-31 in the 1900 date system, the larger of the two.
constexpr double LastDateSerial = 2'958'465;
} // namespace

bool isWorkbookDateSerial(double serial) {
    // Also false for NaN; an infinity or 1e308 would overflow the count of days.
    return std::fabs(serial) < LastDateSerial + 1;
}

QString workbookDateText(double serial, bool date1904) {
    if (!isWorkbookDateSerial(serial)) return {};
    double days = std::floor(serial);
    qint64 seconds = std::llround((serial - days) * 86400.0);
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    const QString time = QTime(0, 0).addSecs(static_cast<int>(seconds)).toString("hh:mm:ss");
    if (days == 0 && !date1904) return time;
    QString date;
    if (date1904) {
        date = QDate(1904, 1, 1).addDays(static_cast<qint64>(days)).toString("yyyy-MM-dd");
    } else if (days == 60) {
        date = QStringLiteral("1900-02-29"); // the day the 1900 system counts although it never was
    } else {
        // Serials up to 59 count from 1899-12-31; later ones are shifted by the phantom 1900-02-29.
        const QDate base = days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
        date = base.addDays(static_cast<qint64>(days)).toString("yyyy-MM-dd");
    }
    return seconds == 0 ? date : date + ' ' + time;
}

bool isBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool isDateFormatCode(const QString& code) {
    // Only the first section decides (positive numbers).
    bool quoted = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i; // an escaped or padding character
        } else if (c == ';') {
            return false;
        } else if (c == '[') {
            const int end = code.indexOf(']', i);
            if (end < 0) return false;
            const QString inner = code.mid(i + 1, end - i - 1).toLower();
            // [h], [mm], [ss]: elapsed time; anything else is a colour, condition or locale.
            if (!inner.isEmpty() && inner.count('h') + inner.count('m') + inner.count('s') == inner.size())
                return true;
            i = end;
        } else {
            const QChar l = c.toLower();
            if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 's') return true;
        }
    }
    return false;
}

QVector<bool> workbookDateStyles(const QList<int>& styleFormats, const QHash<int, bool>& customIsDate) {
    QVector<bool> out;
    out.reserve(styleFormats.size());
    for (int id : styleFormats)
        out.append(customIsDate.contains(id) ? customIsDate.value(id) : isBuiltInDateFormat(id));
    return out;
}

WorkbookCell styledNumberCell(double number, const QVector<bool>& dateStyles, qint64 style, bool date1904) {
    if (style >= 0 && style < dateStyles.size() && dateStyles[style] && isWorkbookDateSerial(number))
        return WorkbookCell::fromDate(number, workbookDateText(number, date1904));
    return WorkbookCell::fromNumber(number);
}
