#include "model/NumberBlock.h"

#include <limits>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::size_t roundedUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

} // namespace

std::shared_ptr<std::int64_t[]> numberBlock(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(std::int64_t) / 2) throw std::bad_alloc();
    const std::size_t bytes = count * sizeof(std::int64_t);
    if (bytes < kHugePage) return std::make_shared_for_overwrite<std::int64_t[]>(count);

    const std::size_t length = roundedUp(bytes, std::size_t(sysconf(_SC_PAGESIZE)));
    // Mapped with room to start on a 2 MB boundary; the room not used is given back at once.
    void* mapped =
        mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* const base = static_cast<char*>(mapped);
    char* const start = base + (roundedUp(reinterpret_cast<std::uintptr_t>(base), kHugePage) -
                                reinterpret_cast<std::uintptr_t>(base));
    if (start > base) munmap(base, std::size_t(start - base));
    if (char* const end = start + length; base + length + kHugePage > end)
        munmap(end, std::size_t(base + length + kHugePage - end));
    // Without huge pages the block works the same, only slower to fill: a refusal is no failure.
    madvise(start, length / kHugePage * kHugePage, MADV_HUGEPAGE);
    return std::shared_ptr<std::int64_t[]>(reinterpret_cast<std::int64_t*>(start),
                                           [length](std::int64_t* block) { munmap(block, length); });
}
