// The block that holds a report run's amounts: every number written reads back, whatever the block's size,
// and a block of megabytes starts on a 2 MB boundary, where its stretches can be huge pages.
#include "model/NumberBlock.h"

#include <gtest/gtest.h>
#include <limits>

TEST(NumberBlock, EveryNumberWrittenReadsBackAndALargeBlockStartsOnAHugePage) {
    constexpr std::size_t mb = std::size_t(1) << 20;
    // Below the huge page, at it, just past it, and several with a partial stretch at the end.
    const std::size_t sizes[] = {8, 64 * 1024 + 8, 2 * mb - 8, 2 * mb, 2 * mb + 8, 5 * mb + 4096 + 8};
    for (const std::size_t bytes : sizes) {
        SCOPED_TRACE(bytes);
        const std::size_t count = bytes / sizeof(std::int64_t);
        const std::shared_ptr<std::int64_t[]> block = numberBlock(count);
        ASSERT_TRUE(block);
        if (bytes >= 2 * mb) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.get()) % (2 * mb), 0u);
        }
        for (std::size_t i = 0; i < count; ++i)
            block[i] = std::int64_t(i * 2654435761u) - std::int64_t(count);
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(block[i], std::int64_t(i * 2654435761u) - std::int64_t(count)) << i;
        // A copy shares the block: it stays while any copy does.
        std::shared_ptr<const std::int64_t[]> kept = block;
        EXPECT_EQ(kept[count - 1], block[count - 1]);
    }
}

TEST(NumberBlock, ABlockBeyondAnyMemoryIsRefused) {
    EXPECT_THROW(numberBlock(std::numeric_limits<std::size_t>::max() / 4), std::bad_alloc);
    EXPECT_THROW(numberBlock(std::size_t(1) << 58), std::bad_alloc); // 2 EiB: no mapping takes it
}
