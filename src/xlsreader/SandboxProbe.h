#pragma once

#include "xlsreader/ReaderSandbox.h"

// For the tests: enters the reader's sandbox for input exactly as a parse does, then tries what a crafted
// workbook's code would: read the input, read, write and create other files, open a socket, start a
// process, run a program. Writes one line per attempt to stdout ("what: allowed" or "what: refused") after
// a first line naming the layers that hold. Returns 1 when the sandbox could not be entered.
int trySandboxEscape(const char* input, const char* otherFile, SandboxFiles files);
