/*
 * Walks the window's layouts depth first to list the widgets that take Tab, then links each to the
 * next. collect goes through a layout's items and collectItem decides what each item is, calling
 * collect again for a nested layout or a widget with its own.
 */
#include "widgets/TabOrder.h"

#include <QGridLayout>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

void collect(QLayout* layout, QList<QWidget*>& inputs);

void collectItem(QLayoutItem* item, QList<QWidget*>& inputs) {
    if (QLayout* inner = item->layout()) return collect(inner, inputs);
    QWidget* widget = item->widget();
    // A spacer has neither a layout nor a widget.
    if (!widget) return;
    // StrongFocus and WheelFocus contain the TabFocus bit and pass; ClickFocus and NoFocus do not.
    if (widget->focusPolicy() & Qt::TabFocus) inputs.append(widget);
    // A frame or a panel holds inputs of its own in its layout.
    if (widget->layout()) collect(widget->layout(), inputs);
}

// A grid's items in reading order: by row, then by column.
std::vector<QLayoutItem*> readingOrder(QGridLayout* grid) {
    struct Placed {
        int row;
        int column;
        QLayoutItem* item;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        placed.push_back({row, column, grid->itemAt(i)});
    }
    // Items at (1,0), (0,1) come out as (0,1), (1,0), even if added the other way; items that
    // start in the same cell keep the grid's own order.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    std::vector<QLayoutItem*> items;
    for (const Placed& p : placed)
        items.push_back(p.item);
    return items;
}

void collect(QLayout* layout, QList<QWidget*>& inputs) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        for (QLayoutItem* item : readingOrder(grid))
            collectItem(item, inputs);
        return;
    }
    for (int i = 0; i < layout->count(); ++i)
        collectItem(layout->itemAt(i), inputs);
}

} // namespace

QList<QWidget*> inputsInLayoutOrder(QWidget* window) {
    QList<QWidget*> inputs;
    if (window->layout()) collect(window->layout(), inputs);
    return inputs;
}

void followLayoutTabOrder(QWidget* window) {
    const QList<QWidget*> inputs = inputsInLayoutOrder(window);
    // Going forwards, A, B, C links A to B, then B to C, so each step extends the chain. Fewer
    // than two inputs change nothing.
    for (qsizetype i = 1; i < inputs.size(); ++i)
        QWidget::setTabOrder(inputs[i - 1], inputs[i]);
}
