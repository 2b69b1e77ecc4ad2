/*
 * Walks the objects loaded into the process and compares the start of each file name, with its
 * directory cut off.
 */
#include "support/LoadedLibraries.h"

#include <cstring>
#include <link.h>

bool libraryMapped(const char* fileNameStart) {
    struct Search {
        const char* start;
        bool found = false;
    } search{fileNameStart};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            const char* slash = std::strrchr(info->dlpi_name, '/');
            const char* file = slash ? slash + 1 : info->dlpi_name;
            s->found = std::strncmp(file, s->start, std::strlen(s->start)) == 0;
            // A nonzero result ends the walk; going on would let the next object overwrite found.
            return s->found ? 1 : 0;
        },
        &search);
    return search.found;
}
