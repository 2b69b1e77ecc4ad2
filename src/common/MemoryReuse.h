#pragma once

// Keeps the memory a finished report frees in the process for the next one. By default the C library hands
// every large block back to the system as soon as it is freed, so each report touches fresh pages again, and
// on a virtual machine a fresh page costs tens of microseconds: reading a 1,000-unit group's statements took
// four times as long as the read itself. Call once at the start, before any thread is started.
void keepFreedMemoryForReuse();
