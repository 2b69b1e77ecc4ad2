#pragma once

// Whether a shared library whose file name starts so is mapped into this process: for tests of what the
// program opens late, and when.
bool libraryMapped(const char* fileNameStart);
