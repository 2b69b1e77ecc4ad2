#include "support/ComboPopup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool pickWithMouse(QComboBox* list, const QString& text) {
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) return false;
    const int row = list->findText(text);
    if (row < 0) return false;
    const QModelIndex index = list->model()->index(row, list->modelColumn(), list->rootModelIndex());
    view->scrollTo(index);
    // The popup ignores a release that comes as quickly as a double click after it opened; on a loaded
    // machine it may open late, so a click it ignored is given again, as a user would.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        if (QTest::qWaitFor([view] { return !view->isVisible(); }, 2000)) return true;
    }
    return false;
}
