/*
 * Checks how a day list follows its year and month boxes, and the focus hook that tells a move
 * between controls from other focus changes. Focus entering the day list refills it for the chosen
 * year and month, while focus entering the month list clears the day. Both must ignore the focus
 * changes of a closing popup or a reactivated window, or a day just picked would be lost. Most
 * cases send single focus events to an unshown window, and one drives a shown window with the
 * mouse.
 */
#include "support/ComboPopup.h"
#include "widgets/DayList.h"
#include "widgets/FocusHooks.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A year box, a month list and a day list, wired as the data dialogs wire them.
struct DateInputs {
    QDialog window;
    // The three widgets are children of the window, which deletes them, so the window has to be
    // declared before them.
    QLineEdit* year = new QLineEdit("2012", &window);
    QComboBox* month = new QComboBox(&window);
    QComboBox* day = new QComboBox(&window);

    DateInputs() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(year);
        layout->addWidget(month);
        layout->addWidget(day);
        for (int m = 1; m <= 12; ++m)
            month->addItem(QString::number(m));
        // February of 2012 is the starting month, so a refill gives 29 days. The day list itself
        // starts empty.
        month->setCurrentText("2");
        wireDayList(year, month, day);
    }
};

// Delivers the event straight to the widget before returning. The real keyboard focus does not
// move, so the reason can be chosen freely and no window has to be shown.
void sendFocus(QWidget* widget, QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent event(type, reason);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(DayList, FillDayComboRefillsWithoutSelection) {
    QLineEdit year("2012");
    QComboBox month, day;
    month.addItems({"1", "2"});
    month.setCurrentText("2");
    day.addItems({"x", "y"});
    FillDayCombo(&year, &month, &day);
    EXPECT_EQ(day.count(), 29);
    // A combo box selects the first item added to it when empty, so -1 requires the selection to
    // be dropped after filling.
    EXPECT_EQ(day.currentIndex(), -1);
}

TEST(DayList, OnlyAMoveBetweenControlsRefillsTheDays) {
    struct Case {
        const char* what;
        Qt::FocusReason reason;
        bool refilled;
    };
    const Case cases[] = {
        {"tabbed to", Qt::TabFocusReason, true},
        {"tabbed back to", Qt::BacktabFocusReason, true},
        {"clicked", Qt::MouseFocusReason, true},
        {"reached by its shortcut", Qt::ShortcutFocusReason, true},
        {"its popup closed", Qt::PopupFocusReason, false},
        {"the window activated again", Qt::ActiveWindowFocusReason, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DateInputs in;
        // Two entries tell the outcomes apart: a refill gives 29 and drops the selection, although
        // 28 is still a valid day, while an ignored event leaves both entries and the 28.
        in.day->addItems({"27", "28"});
        in.day->setCurrentText("28");
        sendFocus(in.day, QEvent::FocusIn, c.reason);
        if (c.refilled) {
            EXPECT_EQ(in.day->count(), 29);
            EXPECT_EQ(in.day->currentText(), "");
        } else {
            EXPECT_EQ(in.day->count(), 2);
            EXPECT_EQ(in.day->currentText(), "28");
        }
    }
}

TEST(DayList, OnlyAMoveToTheMonthClearsTheDay) {
    // The first entry is spelled out as std::pair so that the element type can be deduced; the
    // plain braces after it could not supply it.
    for (const auto& [reason, cleared] : {std::pair{Qt::TabFocusReason, true},
                                          {Qt::MouseFocusReason, true},
                                          {Qt::PopupFocusReason, false},
                                          {Qt::ActiveWindowFocusReason, false}}) {
        SCOPED_TRACE(static_cast<int>(reason));
        DateInputs in;
        in.day->addItems({"27", "28"});
        in.day->setCurrentText("28");
        sendFocus(in.month, QEvent::FocusIn, reason);
        EXPECT_EQ(in.day->currentText(), cleared ? "" : "28");
    }
}

TEST(DayList, ADayPickedWithTheMouseStaysPicked) {
    DateInputs in;
    ASSERT_TRUE(showActive(&in.window));
    // Starting in the year box makes the click on the day list a real move between controls, which
    // is what fills the list.
    in.year->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(pickWithMouse(in.day, "29"));
    // Closing the popup returns the focus to the day list. A refill at that point would wipe out
    // the 29 just picked.
    EXPECT_TRUE(in.day->hasFocus());
    EXPECT_EQ(in.day->count(), 29); // filled for February of a leap year when clicked
    EXPECT_EQ(in.day->currentText(), "29");

    // A new month picked with the mouse asks for the day again.
    ASSERT_TRUE(pickWithMouse(in.month, "4"));
    EXPECT_EQ(in.day->currentText(), "");
    ASSERT_TRUE(pickWithMouse(in.day, "30"));
    // The list now follows April, so it has 30 entries instead of the 29 of February.
    EXPECT_EQ(in.day->count(), 30);
    EXPECT_EQ(in.day->currentText(), "30");
}

TEST(FocusHooks, LeavingRunsOnlyWhenTheFocusMovesToAnotherControl) {
    for (const auto& [reason, runs] : {std::pair{Qt::TabFocusReason, true},
                                       {Qt::MouseFocusReason, true},
                                       {Qt::PopupFocusReason, false},
                                       {Qt::ActiveWindowFocusReason, false}}) {
        SCOPED_TRACE(static_cast<int>(reason));
        QComboBox box;
        int left = 0;
        // The counter is captured by reference, so it shows how often the hook ran: once for a
        // move, not at all for a popup or a window activation.
        onFocusOut(&box, [&left] { ++left; });
        sendFocus(&box, QEvent::FocusOut, reason);
        sendFocus(&box, QEvent::FocusIn, reason); // a focus-in is no leaving
        EXPECT_EQ(left, runs ? 1 : 0);
    }
}
