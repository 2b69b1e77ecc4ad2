#include "common/MemoryReuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void keepFreedMemoryForReuse() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // Blocks up to 32 MiB come from the heap instead of a mapping of their own, and up to 256 MiB freed at
    // the heap's end stay mapped. The peak a report needs is unchanged; it is only not paid for again.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
