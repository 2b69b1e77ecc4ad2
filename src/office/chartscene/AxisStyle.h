#pragma once

#include <QString>

class QAbstractAxis;

// The scene's axes in the charts' looks: the CJK font, whole period labels, light grid lines.
void styleAxis(QAbstractAxis* axis, const QString& title, double scale);
