#include "xlsreader/ReaderSandbox.h"

#include "statements/SanitizerBuild.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <link.h>
#include <optional>
#include <seccomp.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Layer { Held, Unavailable, Failed };

// Landlock's interface as the kernel defines it: the C library has no wrappers, and the installed kernel
// headers may predate the rights of newer kernels, which are asked for only where the kernel reports them.
struct RulesetAttr {
    std::uint64_t handledAccessFs;
    std::uint64_t handledAccessNet; // from ABI 4
    std::uint64_t scoped;           // from ABI 6
};
struct PathBeneathAttr {
    std::uint64_t allowedAccess;
    std::int32_t parentFd;
} __attribute__((packed));

constexpr unsigned CreateRulesetVersion = 1U << 0;
constexpr int RulePathBeneath = 1;
constexpr std::uint64_t FsExecuteToMakeSym = (1ULL << 13) - 1; // every file right of ABI 1
constexpr std::uint64_t FsReadFile = 1ULL << 2;
constexpr std::uint64_t FsReadDir = 1ULL << 3;
constexpr std::uint64_t FsRefer = 1ULL << 13;    // ABI 2
constexpr std::uint64_t FsTruncate = 1ULL << 14; // ABI 3
constexpr std::uint64_t FsIoctlDev = 1ULL << 15; // ABI 5
constexpr std::uint64_t NetBindTcp = 1ULL << 0;  // ABI 4
constexpr std::uint64_t NetConnectTcp = 1ULL << 1;
constexpr std::uint64_t ScopeAbstractUnixSocket = 1ULL << 0; // ABI 6
constexpr std::uint64_t ScopeSignal = 1ULL << 1;

// FreeXL converts texts with iconv, and the C library loads a conversion module from its folder the first
// time a conversion is asked for, in the middle of the parse. The folder is found from the module that
// the conversion every workbook needs (UTF-16) loads.
int findConversionModule(dl_phdr_info* info, size_t, void* folder) {
    const char* name = info->dlpi_name;
    const char* gconv = name ? std::strstr(name, "/gconv/") : nullptr;
    if (!gconv) return 0;
    *static_cast<std::string*>(folder) = std::string(name, gconv + std::strlen("/gconv"));
    return 1;
}

std::string conversionModuleFolder() {
    const iconv_t conversion = iconv_open("UTF-8", "UTF-16LE");
    std::string folder;
    dl_iterate_phdr(findConversionModule, &folder);
    if (conversion != reinterpret_cast<iconv_t>(-1)) iconv_close(conversion);
    return folder;
}

// Lets the sandbox read below path (or the file at path). A path that does not open needs no right: the
// parse fails on its own when it is the input.
bool allowReading(int ruleset, const char* path, std::uint64_t rights) {
    const int fd = ::open(path, O_PATH | O_CLOEXEC);
    if (fd < 0) return true;
    const PathBeneathAttr rule{rights, fd};
    const bool added = syscall(SYS_landlock_add_rule, ruleset, RulePathBeneath, &rule, 0) == 0;
    ::close(fd);
    return added;
}

Layer restrictFiles(const char* input) {
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, CreateRulesetVersion);
    if (abi < 1) return errno == ENOSYS || errno == EOPNOTSUPP ? Layer::Unavailable : Layer::Failed;

    // Every right the kernel knows is handled, so every one not granted below is refused.
    RulesetAttr attr{FsExecuteToMakeSym, 0, 0};
    if (abi >= 2) attr.handledAccessFs |= FsRefer;
    if (abi >= 3) attr.handledAccessFs |= FsTruncate;
    if (abi >= 5) attr.handledAccessFs |= FsIoctlDev;
    if (abi >= 4) attr.handledAccessNet = NetBindTcp | NetConnectTcp;
    if (abi >= 6) attr.scoped = ScopeAbstractUnixSocket | ScopeSignal;
    const size_t size = abi >= 6 ? sizeof attr : abi >= 4 ? offsetof(RulesetAttr, scoped)
                                                          : offsetof(RulesetAttr, handledAccessNet);
    const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attr, size, 0));
    if (ruleset < 0) return Layer::Failed;

    const std::string modules = conversionModuleFolder();
    bool held = allowReading(ruleset, input, FsReadFile);
    if (!modules.empty()) held = allowReading(ruleset, modules.c_str(), FsReadFile | FsReadDir) && held;
    held = held && syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    ::close(ruleset);
    return held ? Layer::Held : Layer::Failed;
}

// A call allowed always, or only when one of its arguments passes a comparison.
struct Allowed {
    const char* call;
    std::optional<scmp_arg_cmp> when;
};

scmp_arg_cmp argumentIs(unsigned argument, scmp_datum_t value) {
    return {argument, SCMP_CMP_EQ, value, 0};
}

scmp_arg_cmp argumentHasNone(unsigned argument, scmp_datum_t bits) {
    return {argument, SCMP_CMP_MASKED_EQ, bits, 0};
}

constexpr scmp_datum_t OpenWriting = O_ACCMODE | O_CREAT | O_TRUNC; // read only: O_RDONLY is 0

// What a parse calls once the input is known (seen with strace on workbooks of every shape the tests
// hold): reading, memory, the C library's locks and signals, and the end of the process. Everything else
// fails with EPERM. The sanitizer builds' background thread reads its own resident size and sleeps.
std::vector<Allowed> allowedCalls() {
    const auto self = static_cast<scmp_datum_t>(getpid());
    std::vector<Allowed> calls;
    for (const char* call :
         {"read", "pread64", "readv", "lseek", "close", "fstat", "newfstatat", "statx", "getdents64", "fcntl",
          "mmap", "munmap", "mremap", "mprotect", "brk", "madvise", "futex", "getrandom", "rt_sigaction",
          "rt_sigprocmask", "rt_sigreturn", "sigaltstack", "clock_gettime", "clock_nanosleep", "nanosleep",
          "sched_yield", "getpid", "gettid", "exit", "exit_group"})
        calls.push_back({call, std::nullopt});
    if (AddressSanitizerBuild) {
        // The undefined-behaviour checks test whether memory can be read by writing it into a pipe of their
        // own; a pipe reaches nothing outside the process.
        for (const char* call : {"pipe", "pipe2", "write", "writev"})
            calls.push_back({call, std::nullopt});
        // The sanitizer's background thread may first run after the filter is in place, and the C library
        // ends the process when that thread cannot register its restartable sequences.
        calls.push_back({"rseq", std::nullopt});
    } else {
        for (const char* call : {"write", "writev"}) {
            calls.push_back({call, argumentIs(0, STDOUT_FILENO)});
            calls.push_back({call, argumentIs(0, STDERR_FILENO)});
        }
    }
    calls.push_back({"openat", argumentHasNone(2, OpenWriting)});
    calls.push_back({"open", argumentHasNone(1, OpenWriting)});
    calls.push_back({"ioctl", argumentIs(1, TCGETS)}); // is the output a terminal
    calls.push_back({"tgkill", argumentIs(0, self)});  // abort() signals itself
    calls.push_back({"kill", argumentIs(0, self)});
    calls.push_back({"prlimit64", argumentIs(2, 0)}); // reading a limit, never setting one
    return calls;
}

Layer restrictCalls() {
    if (prctl(PR_GET_SECCOMP, 0, 0, 0, 0) < 0 && errno == EINVAL) return Layer::Unavailable;
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (!filter) return Layer::Failed;
    // Every thread, also one a sanitizer started before main().
    bool held = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0;
    for (const Allowed& a : allowedCalls()) {
        const int call = seccomp_syscall_resolve_name(a.call);
        if (call == __NR_SCMP_ERROR) continue; // not a call of this architecture
        const int rc = a.when ? seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1, *a.when)
                              : seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0);
        held = held && rc == 0;
    }
    held = held && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return held ? Layer::Held : Layer::Failed;
}

} // namespace

bool enterReaderSandbox(const char* input, SandboxLayers* layers, SandboxFiles files) {
    *layers = {};
    // Neither layer can be undone, nor escaped through a program that gains rights when it starts.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    const Layer filesLayer = files == SandboxFiles::Restrict ? restrictFiles(input) : Layer::Unavailable;
    if (filesLayer == Layer::Failed) return false;
    const Layer callsLayer = restrictCalls();
    if (callsLayer == Layer::Failed) return false;
    layers->files = filesLayer == Layer::Held;
    layers->calls = callsLayer == Layer::Held;
    return true;
}

void leaveSandboxedProcess(int status) {
    ::_exit(status);
}
