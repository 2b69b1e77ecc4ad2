// The tab order of a window follows its layout, whatever order the inputs were made in.
#include "support/ComboPopup.h"
#include "support/QtPrinters.h"
#include "widgets/TabOrder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QStringList names(const QList<QWidget*>& widgets) {
    QStringList list;
    for (const QWidget* w : widgets)
        list << w->objectName();
    return list;
}

template <typename T> T* made(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// A frame of two options on top, a grid of two rows below it, then the buttons; made bottom-up and the
// grid column by column, so that the order of making is not the order on the screen.
struct ScrambledWindow {
    QDialog window;
    ScrambledWindow() {
        auto* ok = made<QPushButton>(&window, "ok");
        auto* cancel = made<QPushButton>(&window, "cancel");
        auto* rightBottom = made<QComboBox>(&window, "rightBottom");
        auto* rightTop = made<QComboBox>(&window, "rightTop");
        auto* leftBottom = made<QLineEdit>(&window, "leftBottom");
        auto* leftTop = made<QLineEdit>(&window, "leftTop");
        auto* frame = new QGroupBox(&window);
        auto* second = made<QRadioButton>(frame, "second");
        auto* first = made<QRadioButton>(frame, "first");
        auto* options = new QVBoxLayout(frame);
        options->addWidget(first);
        options->addWidget(second);
        auto* grid = new QGridLayout;
        grid->addWidget(rightBottom, 1, 1);
        grid->addWidget(leftBottom, 1, 0);
        grid->addWidget(rightTop, 0, 1);
        grid->addWidget(leftTop, 0, 0);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(frame);
        column->addLayout(grid);
        column->addLayout(buttons);
    }
};

const QStringList ScreenOrder{"first",      "second",      "leftTop", "rightTop",
                              "leftBottom", "rightBottom", "ok",      "cancel"};
// Tab enters a group of options once (the arrows move within it), so it passes over "second".
const QStringList TabStops{"first", "leftTop", "rightTop", "leftBottom", "rightBottom", "ok", "cancel"};

TEST(TabOrder, TheLayoutGivesTheReadingOrder) {
    ScrambledWindow w;
    EXPECT_EQ(names(inputsInLayoutOrder(&w.window)), ScreenOrder);
}

TEST(TabOrder, TabWalksTheInputsInTheLayoutsOrder) {
    ScrambledWindow w;
    followLayoutTabOrder(&w.window);
    ASSERT_TRUE(showActive(&w.window));
    w.window.findChild<QWidget*>("first")->setFocus();
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < TabStops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, TabStops);
}

} // namespace
