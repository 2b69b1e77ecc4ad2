#pragma once

#include <QStringList>

// The families of a list of preferred faces that this machine has, in the list's order. Qt asks fontconfig
// for substitutes of every family it lacks before it tries the next one, which costs a first window about a
// millisecond for each missing family. When the machine has none of them, the whole list is kept, so that
// Qt's own substitution still chooses a face.
QStringList installedFamilies(const QStringList& preferred);
