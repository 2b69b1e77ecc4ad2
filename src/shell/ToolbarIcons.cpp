/*
 * Draws the toolbar pictures with QPainter and sets up the toolbar that shows them. toolbarIcon
 * makes one pixmap per size and scales the painter, so draw and its helpers work in the same
 * 64-unit coordinates whatever the size, with y growing downwards. The helpers leave their own pen
 * and brush set on the painter, so code that draws after them must set both again. Later shapes
 * cover earlier ones, which makes the order of the calls part of the picture.
 */
#include "shell/ToolbarIcons.h"

#include "shell/MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor ink(40, 62, 96);
const QColor blue(52, 120, 200);
const QColor green(46, 160, 80);
const QColor orange(232, 140, 30);
const QColor red(210, 60, 50);
const QColor paper(250, 250, 246);

// Pictures are drawn on a 64 x 64 canvas.
void plusBadge(QPainter& p) {
    // The disc spans 38 to 62 both ways, the lower right corner, so the badge is drawn after the
    // picture it marks.
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawEllipse(QPointF(50, 50), 12, 12);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(43, 50), QPointF(57, 50));
    p.drawLine(QPointF(50, 43), QPointF(50, 57));
}

void documentShape(QPainter& p, const QRectF& r) {
    // The outline leaves out the top right corner, 12 units along each edge, and closeSubpath adds
    // the left side.
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 12, r.top());
    path.lineTo(r.right(), r.top() + 12);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(ink, 2.5));
    p.setBrush(paper);
    p.drawPath(path);
}

void textLines(QPainter& p, qreal left, qreal right, qreal top, int count) {
    // Lines are 8 units apart and every second one ends 6 units short, like ragged text: with left
    // 18, right 44, top 20 and count 5 they lie at y 20, 28, 36, 44 and 52, and those at 28 and 44
    // end at x 38.
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 8), QPointF(right - (i % 2) * 6, top + i * 8));
}

// Bars stand on base and grow upwards, 3 units apart. For left 13, base 54 and width 9 they start
// at x 13, 25, 37 and 49, and a height of 22 puts the top at y 32.
void bars(QPainter& p, qreal left, qreal base, qreal width, const std::initializer_list<qreal>& heights) {
    const QColor colours[] = {blue, orange, green, red};
    int i = 0;
    p.setPen(Qt::NoPen);
    for (qreal h : heights) {
        p.setBrush(colours[i % 4]);
        p.drawRect(QRectF(left + i * (width + 3), base - h, width, h));
        ++i;
    }
}

// A new button needs its own case: the switch has no default, and a value without a case would
// give a transparent icon.
void draw(QPainter& p, ToolbarButton button) {
    switch (button) {
    case ToolbarButton::AddUnit: { // a building
        p.setPen(QPen(ink, 2.5));
        p.setBrush(QColor(200, 215, 235));
        p.drawRect(QRectF(8, 12, 30, 46));
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        // Windows in two columns at x 13 and 25 and four rows from y 18 to 45, inside the walls
        // drawn before.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c)
                p.drawRect(QRectF(13 + c * 12, 18 + r * 9, 7, 5));
        plusBadge(p);
        break;
    }
    case ToolbarButton::AddUser: { // a person
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QPointF(26, 20), 10, 10);
        QPainterPath body;
        body.moveTo(6, 58);
        // The control points at y 36 only pull the curve: its top, halfway along, is at y 41.5,
        // clear of the head, which ends at y 30.
        body.cubicTo(6, 36, 46, 36, 46, 58);
        body.closeSubpath();
        p.drawPath(body);
        plusBadge(p);
        break;
    }
    case ToolbarButton::ImportData: { // a sheet with an arrow going in
        p.setPen(QPen(ink, 2.5));
        p.setBrush(paper);
        p.drawRect(QRectF(10, 26, 44, 32));
        p.setPen(QPen(green.darker(120), 1.5));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(10, 26 + i * 8), QPointF(54, 26 + i * 8));
        p.drawLine(QPointF(26, 26), QPointF(26, 58));
        p.setPen(QPen(orange, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 4), QPointF(32, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(orange);
        // The tip at y 28 reaches 2 units into the sheet, whose top edge is at y 26, and the head
        // hides the end of the shaft.
        p.drawPolygon(QPolygonF({QPointF(22, 16), QPointF(42, 16), QPointF(32, 28)}));
        break;
    }
    case ToolbarButton::SetPeriods: { // a calendar
        p.setPen(QPen(ink, 2.5));
        p.setBrush(paper);
        p.drawRoundedRect(QRectF(8, 12, 48, 44), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        // The band is inset by 1.5 units because the 2.5 unit outline reaches 1.25 units inwards;
        // a full-size band would paint over it.
        p.drawRect(QRectF(9.5, 13.5, 45, 10));
        p.setBrush(ink);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                p.drawRect(QRectF(14 + c * 10, 29 + r * 8, 5, 4));
        // Paints over one day in blue: column 2, row 1 of the grid above, at x 14 + 20 = 34 and y
        // 29 + 8 = 37. It must move along if the grid's spacing changes.
        p.setBrush(blue);
        p.drawRect(QRectF(34, 37, 5, 4));
        break;
    }
    case ToolbarButton::GroupSettings: { // a group: one unit over three
        p.setPen(QPen(ink, 2.5));
        p.drawLine(QPointF(32, 20), QPointF(32, 32));
        p.drawLine(QPointF(12, 32), QPointF(52, 32));
        for (qreal x : {12.0, 32.0, 52.0})
            p.drawLine(QPointF(x, 32), QPointF(x, 40));
        // The ink pen set for the connecting lines is still active and outlines the boxes. They
        // come after the lines, so they cover the line ends.
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(22, 6, 20, 14), 3, 3);
        p.setBrush(QColor(200, 215, 235));
        for (qreal x : {12.0, 32.0, 52.0})
            p.drawRoundedRect(QRectF(x - 9, 40, 18, 14), 3, 3);
        break;
    }
    case ToolbarButton::IndicatorReports: { // an indicator table
        p.setPen(QPen(ink, 2.5));
        p.setBrush(paper);
        p.drawRect(QRectF(6, 10, 52, 44));
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawRect(QRectF(7.5, 11.5, 49, 9));
        p.setPen(QPen(ink, 1.5));
        // Row lines at y 28.5, 37 and 45.5, below the blue heading that ends at y 20.5.
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(6, 20 + i * 8.5), QPointF(58, 20 + i * 8.5));
        p.drawLine(QPointF(24, 10), QPointF(24, 54));
        p.drawLine(QPointF(41, 10), QPointF(41, 54));
        break;
    }
    case ToolbarButton::ChartReports: { // a bar chart
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 6), QPointF(8, 56));
        p.drawLine(QPointF(8, 56), QPointF(58, 56));
        // The base is 54, not the axis height 56, because the 3 unit wide axis begins at y 54.5
        // and the bars should not cover it.
        bars(p, 13, 54, 9, {22, 36, 28, 44});
        break;
    }
    case ToolbarButton::TextReports: { // a written document
        documentShape(p, QRectF(12, 6, 40, 52));
        textLines(p, 18, 44, 20, 5);
        break;
    }
    case ToolbarButton::TextChartReports: { // a document with a chart
        documentShape(p, QRectF(12, 6, 40, 52));
        // Only two lines, at y 18 and 26, so that the tallest bar, 18 units up from 52, ends at y
        // 34 below them.
        textLines(p, 18, 44, 18, 2);
        bars(p, 19, 52, 5, {8, 14, 10, 18});
        break;
    }
    case ToolbarButton::DefineIndex: { // a self-made ratio: a over b
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 215, 235));
        p.drawRoundedRect(QRectF(6, 6, 52, 52), 8, 8);
        p.setBrush(blue);
        p.drawEllipse(QPointF(32, 19), 6, 6);
        p.drawEllipse(QPointF(32, 45), 6, 6);
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 32), QPointF(50, 32));
        break;
    }
    case ToolbarButton::Help: { // a question mark
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QPointF(32, 32), 26, 26);
        QFont f;
        f.setBold(true);
        // A pixel size counts in canvas units and scales with the painter; a point size would also
        // depend on the resolution of the device.
        f.setPixelSize(38);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(6, 6, 52, 52), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case ToolbarButton::Exit: { // a door with an arrow leaving it
        p.setPen(QPen(ink, 2.5));
        p.setBrush(QColor(205, 170, 125));
        p.drawRect(QRectF(10, 6, 28, 52));
        p.setBrush(ink);
        p.drawEllipse(QPointF(32, 33), 2.5, 2.5);
        p.setPen(QPen(red, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(30, 32), QPointF(52, 32));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPolygon(QPolygonF({QPointF(50, 22), QPointF(62, 32), QPointF(50, 42)}));
        break;
    }
    }
}

} // namespace

QIcon toolbarIcon(ToolbarButton button) {
    QIcon icon;
    // Each size is drawn afresh instead of shrinking one picture, and QIcon picks the fitting one.
    // At 16 pixels the scale is 0.25, so a 2.5 unit pen is 0.625 pixels wide.
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined until filled, and the pictures leave parts of the
        // canvas bare.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 64.0, size / 64.0);
        draw(p, button);
        // Painting ends before the pixmap is handed to the icon, so that no painter is still
        // active on it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QToolBar* addFixedToolbar(QMainWindow* window) {
    QToolBar* toolbar = window->addToolBar(QString());
    toolbar->setObjectName("Toolbar1");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(32, 32));
    // The toggle action could hide the toolbar wherever it is offered. Disabling it closes that
    // way, and the policy below suppresses the main window's own popup menu, which lists such
    // actions.
    toolbar->toggleViewAction()->setEnabled(false);
    window->setContextMenuPolicy(Qt::NoContextMenu);
    return toolbar;
}
