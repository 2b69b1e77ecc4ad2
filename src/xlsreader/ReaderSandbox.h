#pragma once

// The reader process parses workbooks from outside with a library that has had memory errors on crafted
// files. Before it parses, it gives up every right a parse does not need, so that code smuggled in by a
// workbook cannot reach the user's files, the network or other programs.

// Which layers hold. A layer the kernel does not offer is skipped; the other still holds.
struct SandboxLayers {
    // Landlock: no file can be opened but the input (read only) and the system's character conversion
    // modules that the C library loads on demand; no TCP connection or bind where the kernel can refuse it.
    bool files = false;
    // seccomp: no new process, no program run, no socket, no file opened for writing or created, writes
    // only to the standard output and error.
    bool calls = false;
};

enum class SandboxFiles { Restrict, Skip }; // Skip stands for a kernel without Landlock (tests)

// Enters the sandbox for a parse of the file at input. Returns false when a layer the kernel offers could
// not be put in place (the reader then refuses to parse); layers says which hold.
bool enterReaderSandbox(const char* input, SandboxLayers* layers, SandboxFiles files = SandboxFiles::Restrict);

// Ends the process at once, without exit handlers: a sanitizer build's leak check at exit needs a new task
// and /proc, which the sandbox has taken. The caller has flushed its output.
[[noreturn]] void leaveSandboxedProcess(int status);
