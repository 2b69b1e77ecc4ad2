#pragma once

#include <QByteArray>
#include <QSizeF>

// An inline picture: PNG bytes shown at a size in points.
struct Picture {
    QByteArray png;
    QSizeF size;
};
