#pragma once

#include <thread>

// Starts reading the system's font list (fontconfig's configuration and the families it knows) on a thread
// of its own, so that the first window's first text does not wait for it on the main thread. The font
// database is shared by all threads and safe to fill from any; the thread ends when the list is read, and
// the returned handle joins it, so keep it only until the first window is shown.
[[nodiscard]] std::jthread loadFontDatabaseMeanwhile();
