#pragma once

#include <thread>

// What the program does while the user logs in, so that its first report waits for none of it: the chart
// workers load their fonts, and a thread of its own opens the libraries that only reports and logins use
// (the zip, workbook, password and checksum libraries, and the chart scene's Qt Charts), which the
// program's start leaves out. Returns at once; the handle joins the opening thread, so keep it no longer
// than the application object.
[[nodiscard]] std::jthread warmUpForFirstReport();
