#pragma once

#include <QList>

class QWidget;

// The inputs a user reaches with Tab, in the order the window's layout places them: top to bottom, a grid
// row by row and each row left to right, a framed group's inputs where the frame stands. Inputs not in a
// layout are left out.
QList<QWidget*> inputsInLayoutOrder(QWidget* window);

// Sets the tab order of the window's inputs to their layout order, whatever order they were made in.
void followLayoutTabOrder(QWidget* window);
