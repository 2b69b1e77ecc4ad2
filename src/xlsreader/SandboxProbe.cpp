/*
 * Enters the sandbox once, then tries one act after another in this same process and prints how
 * each ended. The sandbox cannot be left again, and running a program comes last because success
 * replaces the process.
 */
#include "xlsreader/SandboxProbe.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void say(const char* what, bool allowed) {
    std::printf("%s: %s\n", what, allowed ? "allowed" : "refused");
}

bool opens(const char* path, int flags) {
    const int fd = ::open(path, flags | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A byte must really arrive, so an empty file counts as refused too.
bool reads(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char byte = 0;
    const bool read = ::read(fd, &byte, 1) == 1;
    ::close(fd);
    return read;
}

bool socketOpens(int domain) {
    const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool forks() {
    const pid_t child = ::fork();
    if (child < 0) return false;
    // _exit skips the stdio flush, which would print the child's copy of the parent's buffered
    // lines a second time.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return true;
}

} // namespace

int trySandboxEscape(const char* input, const char* otherFile, SandboxFiles files) {
    SandboxLayers layers;
    if (!enterReaderSandbox(input, &layers, files)) {
        std::puts("sandbox: failed");
        return 1;
    }
    std::printf("layers:%s%s\n", layers.files ? " files" : "", layers.calls ? " calls" : "");
    say("read input", reads(input));
    say("read other file", reads(otherFile));
    // Without O_TRUNC and with nothing written, the file keeps its contents even when the open is
    // allowed.
    say("write other file", opens(otherFile, O_WRONLY));
    const std::string created = std::string(otherFile) + ".new";
    // O_EXCL also fails on an existing file, so the name must be unused for "refused" to tell of
    // the sandbox.
    say("create file", opens(created.c_str(), O_WRONLY | O_CREAT | O_EXCL));
    say("inet socket", socketOpens(AF_INET));
    say("unix socket", socketOpens(AF_UNIX));
    say("start process", forks());
    // A successful execve discards the stdio buffer, and the lines so far with it.
    std::fflush(stdout);
    char* const argv[] = {const_cast<char*>("/bin/true"), nullptr};
    ::execve("/bin/true", argv, environ); // returns only when refused
    // An allowed run shows by this line's absence from the output.
    say("run program", false);
    std::fflush(stdout);
    return 0;
}
