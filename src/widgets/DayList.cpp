/*
 * Keeps a day list in step with its year and month by emptying it on entry to the month and
 * refilling it, with nothing selected, on entry to the day.
 */
#include "widgets/DayList.h"

#include "common/InputChecks.h"
#include "widgets/FocusHooks.h"

#include <QComboBox>
#include <QLineEdit>

void FillDayCombo(const QLineEdit* year, const QComboBox* month, QComboBox* day) {
    day->clear();
    day->addItems(DaysOfMonth(year->text(), month->currentText()));
    day->setCurrentIndex(-1);
}

void wireDayList(QLineEdit* year, QComboBox* month, QComboBox* day) {
    onFocusIn(month, [day] {
        day->clear();
        day->setCurrentIndex(-1);
    });
    onFocusIn(day, [year, month, day] { FillDayCombo(year, month, day); });
}
