// The name lists keep their window's width whatever the names: a long name is cut short in the box and
// shown whole in the list and the tooltip.
#include "widgets/NameList.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QString LongName = QStringLiteral("1 ") + QString(100, QChar(0x957f)); // "1 长长长…", 100 characters

struct NameWindow {
    QDialog window;
    NameList* list = new NameList(&window);
    explicit NameWindow(const QStringList& names) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        list->addItems(names);
        window.adjustSize();
    }
};

TEST(NameList, ItsWidthDoesNotFollowTheLongestName) {
    NameWindow shortNames({QStringLiteral("1 演示公司")});
    NameWindow longNames({QStringLiteral("1 演示公司"), LongName});
    EXPECT_EQ(longNames.list->sizeHint().width(), shortNames.list->sizeHint().width());
    EXPECT_EQ(longNames.window.sizeHint().width(), shortNames.window.sizeHint().width());
    // Room for a usual name still: a short one is shown whole.
    EXPECT_EQ(shortNames.list->shownText(), QStringLiteral("1 演示公司"));
    EXPECT_LT(longNames.list->fontMetrics().horizontalAdvance(QStringLiteral("1 演示公司")),
              longNames.list->width());
}

TEST(NameList, ALongNameIsCutShortInTheBoxAndWholeInTheTooltipAndTheList) {
    NameWindow w({QStringLiteral("1 演示公司"), LongName});
    w.window.show();
    w.list->setCurrentIndex(1);
    const QString shown = w.list->shownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(LongName.startsWith(shown.chopped(1)));
    EXPECT_LE(w.list->fontMetrics().horizontalAdvance(shown), w.list->width());
    EXPECT_EQ(w.list->toolTip(), LongName);
    w.list->setCurrentIndex(0);
    EXPECT_EQ(w.list->toolTip(), QStringLiteral("1 演示公司"));

    // The popup is as wide as the longest name, within the screen.
    w.list->showPopup();
    QWidget* popup = w.list->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const int needed = w.list->fontMetrics().horizontalAdvance(LongName);
    const QRect screen = w.list->screen()->availableGeometry();
    EXPECT_GE(popup->width(), std::min(needed, screen.width()));
    EXPECT_LE(popup->width(), screen.width());
    w.list->hidePopup();
}

TEST(NameList, AnEditableListKeepsItsWidthToo) {
    NameWindow w({LongName});
    w.list->setEditable(true);
    NameWindow shortNames({QStringLiteral("1 演示公司")});
    shortNames.list->setEditable(true);
    EXPECT_EQ(w.list->sizeHint().width(), shortNames.list->sizeHint().width());
    EXPECT_EQ(w.list->shownText(), LongName); // the line edit scrolls its text
    EXPECT_EQ(w.list->toolTip(), LongName);
}

} // namespace
