// The font list read while the program starts: the first window waits for it, and a start that ends before
// its application object is ready still ends.
#include "widgets/FontDatabaseLoad.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(FontDatabaseLoad, TheFirstWindowWaitsUntilTheListIsReadAndNoLonger) {
    FontDatabaseLoad load;
    load.applicationReady();
    auto waited = std::async(std::launch::async, [&load] { load.waitUntilLoaded(); });
    ASSERT_EQ(waited.wait_for(60s), std::future_status::ready);
    // Waiting again, as a later window might, returns at once.
    auto again = std::async(std::launch::async, [&load] { load.waitUntilLoaded(); });
    EXPECT_EQ(again.wait_for(10s), std::future_status::ready);
}

TEST(FontDatabaseLoad, AStartEndingBeforeItsApplicationIsReadyDoesNotHang) {
    auto ended = std::async(std::launch::async, [] { FontDatabaseLoad load; });
    EXPECT_EQ(ended.wait_for(60s), std::future_status::ready);
}

} // namespace
