#pragma once

#include <QString>

// Golden files: the whole plain text of a report kept under tests/fixtures/golden/ and compared in a test.
// After an intended change of a report, run the tests once with FA_UPDATE_GOLDEN=1 in the environment: every
// golden file compared is rewritten from the current output (and the check passes); review the diff like
// code.
//
// Compares `actual` with the file at `relativePath` below tests/fixtures/golden/. Fails the current test with
// the first differing line when they differ or the file is missing.
void expectGoldenText(const QString& relativePath, const QString& actual);

// True when FA_UPDATE_GOLDEN asks for the golden files to be rewritten.
bool updatingGoldenFiles();
