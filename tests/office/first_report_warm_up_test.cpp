// While the user logs in, the program opens what its start left out, so the first report does not wait for
// the loader.
#include "lazylib/DelayedLibraries.h"
#include "office/FirstReportWarmUp.h"
#include "support/LoadedLibraries.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The libraries the program's start leaves out.
std::vector<std::string> lateLibraries() {
    return {DelayedLibraries::zip().soname(), DelayedLibraries::xlsxWriter().soname(),
            DelayedLibraries::sodium().soname(), DelayedLibraries::deflate().soname(), "libQt6Charts.so"};
}

TEST(FirstReportWarmUp, OpensTheLibrariesTheStartLeftOut) {
    // In a fresh copy of the test program, where nothing has opened them yet.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::vector<std::string> late = lateLibraries();
            for (const std::string& library : late)
                if (libraryMapped(library.c_str())) std::_Exit(1); // open already: nothing would be shown
            warmUpForFirstReport().join();
            for (const std::string& library : late)
                if (!libraryMapped(library.c_str())) std::_Exit(2);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace
