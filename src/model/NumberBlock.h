#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A block of `count` whole numbers, not initialised, for the amounts of a report run's rows: megabytes that
// are written once, right after they are made. A block of 2 MB or more is mapped on its own, starting on a
// 2 MB boundary, and its whole 2 MB stretches are asked for as transparent huge pages (a no-op where the
// system offers none): the first write then takes one page fault per 2 MB instead of one per 4 KB, and on a
// virtual machine each fault costs tens of microseconds. The last partial stretch keeps small pages, so the
// block never holds more memory than its size. Throws std::bad_alloc when there is no memory.
std::shared_ptr<std::int64_t[]> numberBlock(std::size_t count);
