#pragma once

class QComboBox;
class QLineEdit;

// The day lists of the date inputs (a year box, a month list and a day list).

// Refills the day list from the year box and the month list (common/InputChecks' DaysOfMonth); nothing is
// selected afterwards.
void FillDayCombo(const QLineEdit* year, const QComboBox* month, QComboBox* day);

// The month list clears the day when the focus moves to it; the day list is rebuilt from year and month
// when the focus moves to it. A day picked from the list's popup stays picked: the focus the closing popup
// hands back is no move (widgets/FocusHooks).
void wireDayList(QLineEdit* year, QComboBox* month, QComboBox* day);
