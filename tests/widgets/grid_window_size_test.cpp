/*
 * Checks the two ways a grid window sizes itself, using one setup that differs only in its
 * statementSize flag. With the flag the window opens tall, can be resized and keeps its columns as
 * wide as the viewport. Without it the window has a fixed opening size and the columns take their
 * plain shares of the width. Sizes are read only after the window is exposed, when its layout has
 * been applied.
 */
#include "support/TestProgram.h"
#include "widgets/GridWindow.h"

#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The balance sheet's 60 lines with the name column and one value column, as the data grids show them.
GridSetup statementSetup(bool statementSize) {
    GridSetup s;
    s.windowName = "frmTestStatement";
    s.gridName = "dtgrdTest";
    s.query = "SELECT field_id, field_name_cn, field_tmp_value FROM fieldsattribute "
              "WHERE statement_name = 'BS' ORDER BY field_id";
    // The shares 0.5 and 0.43 add up to 0.93, so filling the whole width takes more than applying
    // them.
    s.columns = {
        {"field_id", {}, 0, true}, {"field_name_cn", "项目名称", 0.5}, {"field_tmp_value", "期末数", 0.43}};
    s.statementSize = statementSize;
    return s;
}

int visibleWidth(const QTableView* grid) {
    int sum = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) sum += grid->columnWidth(c);
    return sum;
}

} // namespace

TEST(GridWindowSize, AStatementGridOpensTallResizableAndFillsItsWidth) {
    TestProgram p;
    GridWindow w(p.ctx, statementSetup(true));
    ASSERT_TRUE(p.messages.empty()) << p.messages.last().text.toStdString();
    EXPECT_EQ(w.rowCount(), 60);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect area = w.screen()->availableGeometry();
    // Integer arithmetic: an available height of 1000 asks for at least 800.
    EXPECT_GE(w.height(), area.height() * 4 / 5);
    EXPECT_LE(w.frameGeometry().height(), area.height());
    EXPECT_LE(w.width(), area.width());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // A window of fixed size has equal minimum and maximum sizes.
    EXPECT_NE(w.minimumSize(), w.maximumSize());
    EXPECT_NEAR(visibleWidth(w.grid()), w.grid()->viewport()->width(), 2);

    // Made wider by the user, the columns follow.
    w.resize(w.width() + 200, w.height());
    // Lets pending layout and resize events run before the columns are measured again.
    QCoreApplication::processEvents();
    EXPECT_NEAR(visibleWidth(w.grid()), w.grid()->viewport()->width(), 2);
}

TEST(GridWindowSize, OtherGridsKeepTheirSizeAndWidths) {
    TestProgram p;
    GridWindow w(p.ctx, statementSetup(false));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.size(), QSize(720, 420));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    const int nameColumn = w.columnIndex("field_name_cn");
    // The cast drops the fraction: a viewport of 655 gives 327.
    EXPECT_EQ(w.grid()->columnWidth(nameColumn), static_cast<int>(w.grid()->viewport()->width() * 0.5));
}
