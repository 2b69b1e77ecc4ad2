#pragma once

#include "office/TextPieces.h"

#include <QStringView>
#include <cmath>

// Estimated width in twips one line of text at the font size (points) needs to stay on one line, without
// cell margins: the sum of its pieces as the table layout measures them.
inline int textWidthTwips(QStringView line, double fontSize) {
    double twips = 0;
    forEachTextPiece(line, fontSize, [&twips](const TextPiece& p) { twips += p.twips; });
    return int(std::ceil(twips));
}
