/*
 * Catches fatal signals, hands the crash to a registered filter, announces it and then lets the
 * default action end the process. Constructing the first MiniDumper installs the handlers;
 * PrepareNames should run beforehand in normal operation, because the handler takes names, nation
 * and clock offset from g_names instead of working them out. WriteDump creates the report and
 * leaves its name in g_lastReport, from which the crash line quotes it. Code reached from the
 * handler works with stack buffers and direct system calls, since the crashed thread may hold the
 * heap's or the C library's locks.
 */
#include "core/MiniDumper.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <string>

#include "core/CLog.h"
#include "core/LocalePath.h"
#include "core/SafeNamePart.h"
#include "platform/FileSystem.h"
#include "platform/Thread.h"

MiniDumper* g_pMiniDumper = nullptr;
// Its constructor runs during static initialisation, so the handlers are in place before main
// starts.
MiniDumper g_MiniDumper;

namespace {
// Read inside the signal handler: a lock-free load.
std::atomic<CrashFilter> g_pfnCrashFilter{nullptr};
static_assert(std::atomic<CrashFilter>::is_always_lock_free);
}  // namespace

void SetCrashFilter(CrashFilter filter) { g_pfnCrashFilter.store(filter); }

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kAltStackBytes = 64 * 1024;
// Indexed by the nation number; BuildDumpName uses entry 0 for a number outside 0-5.
constexpr const char kNationCodes[6][5] = {"KR", "QTR", "CN", "TH", "TW", "VN"};
constexpr const char kFolder[] = "UserData";

// What the handler reads; written only before a crash, by the main thread.
struct PreparedNames {
    char token[kSafeNamePartBytes + 1] = {};
    char account[kSafeNamePartBytes + 1] = {};
    std::atomic<int> nation{0};
    std::atomic<long> utcOffset{0};  // seconds to add to UTC for local time
};
PreparedNames g_names;
char g_lastReport[MiniDumper::kNameBytes] = {};
// 0 means no crash yet. It is not reset, because the first crash ends the process.
std::atomic<int> g_crashOwner{0};  // the thread id let in
std::atomic<bool> g_installed{false};
// Signal stacks belong to single threads, so each thread keeps its own mapping here; null means
// none was set up.
thread_local void* t_altStack = nullptr;

int ThreadId() { return static_cast<int>(syscall(SYS_gettid)); }

// Small async-signal-safe text building.
struct Out {
    char* buf;
    size_t cap;
    size_t len = 0;
    bool full = false;
    void Add(const char* s, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            // One byte stays reserved for the terminator. Text that does not fit is cut and sets
            // full, so a caller can tell a cut name from a whole one.
            if (len + 1 >= cap) {
                full = true;
                break;
            }
            buf[len++] = s[i];
        }
        if (cap) buf[len < cap ? len : cap - 1] = '\0';
    }
    void Add(const char* s) { Add(s, std::strlen(s)); }
    void Dec(long long v, int width = 0) {
        char tmp[24];
        size_t pos = sizeof tmp;
        // Negating in unsigned arithmetic also handles the smallest long long, whose positive
        // value does not fit the signed type.
        unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        do {
            tmp[--pos] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u && pos > 1);
        while (pos > 1 && static_cast<int>(sizeof tmp - pos) < width) tmp[--pos] = '0';
        // The loops above stop at position 1, which keeps a byte for the sign. Width counts digits
        // only: -5 with width 2 gives -05.
        if (v < 0) tmp[--pos] = '-';
        Add(tmp + pos, sizeof tmp - pos);
    }
    void Hex(unsigned long long v) {
        static constexpr char kHex[] = "0123456789abcdef";
        char tmp[20];
        size_t pos = sizeof tmp;
        do {
            tmp[--pos] = kHex[v & 15];
            v >>= 4;
        } while (v && pos > 2);
        tmp[--pos] = 'x';
        tmp[--pos] = '0';
        Add(tmp + pos, sizeof tmp - pos);
    }
};

void WriteAll(int fd, const char* s, size_t n) {
    while (n > 0) {
        // A write may take only part of the text, so the loop goes on with the rest; an error or a
        // zero result drops what remains.
        ssize_t w = write(fd, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}

// Civil date of a day count since 1970 (Howard Hinnant's algorithm), without the C library.
void CivilFromDays(long long z, int& month, int& day) {
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
}

struct Clock {
    int month, day, hour, minute, second;
};
// Adds the offset that PrepareNames stored, because localtime_r may take locks and is not allowed
// in a signal handler. Before PrepareNames has run the result is UTC.
Clock LocalNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    long long t = static_cast<long long>(ts.tv_sec) + g_names.utcOffset.load();
    // Rounds down for negative times too: t = -1 gives day -1 and second 86399, not day 0 with a
    // negative second.
    long long days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    long long secs = t - days * 86400;
    Clock c{};
    CivilFromDays(days, c.month, c.day);
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>(secs / 60 % 60);
    c.second = static_cast<int>(secs % 60);
    return c;
}

void WriteRegisters(int fd, const void* context) {
#if defined(__x86_64__)
    if (!context) return;
    const auto* uc = static_cast<const ucontext_t*>(context);
    static constexpr struct {
        const char* name;
        int reg;
    } kRegs[] = {{"rax", REG_RAX}, {"rbx", REG_RBX}, {"rcx", REG_RCX}, {"rdx", REG_RDX}, {"rsi", REG_RSI},
                 {"rdi", REG_RDI}, {"rbp", REG_RBP}, {"rsp", REG_RSP}, {"r8", REG_R8},   {"r9", REG_R9},
                 {"r10", REG_R10}, {"r11", REG_R11}, {"r12", REG_R12}, {"r13", REG_R13}, {"r14", REG_R14},
                 {"r15", REG_R15}, {"rip", REG_RIP}, {"eflags", REG_EFL}};
    char line[64];
    for (const auto& r : kRegs) {
        Out o{line, sizeof line};
        o.Add("  ");
        o.Add(r.name);
        o.Add(" ");
        o.Hex(static_cast<unsigned long long>(uc->uc_mcontext.gregs[r.reg]));
        o.Add("\n");
        WriteAll(fd, line, o.len);
    }
#else
    (void)fd;
    (void)context;
#endif
}

// Returns 0 without a context or on other processors; the handler then uses the fault address
// instead.
uintptr_t InstructionOf(const void* context) {
#if defined(__x86_64__)
    if (context) return static_cast<uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#endif
    return 0;
}

void RestoreDefault(int sig) {
    struct sigaction sa{};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

void AnnounceCrash(const CrashInfo& info) {
    char line[512];
    Out o{line, sizeof line};
    o.Add("crash: signal ");
    o.Dec(info.signal);
    o.Add(" at ");
    o.Hex(info.address);
    if (g_lastReport[0]) {
        o.Add(", report ");
        o.Add(kFolder);
        o.Add("/");
        o.Add(g_lastReport);
    }
    WriteAll(2, line, o.len);
    WriteAll(2, "\n", 1);
    // The log file is opened and appended to directly, without going through CLog, and only while
    // logging is enabled.
    if (!g_Log.IsEnabled()) return;
    int fd = open("Vesk.log", O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return;
    Clock c = LocalNow();
    char head[16];
    Out h{head, sizeof head};
    h.Add("[");
    h.Dec(c.hour, 2);
    h.Add(":");
    h.Dec(c.minute, 2);
    h.Add(":");
    h.Dec(c.second, 2);
    h.Add("] ");
    WriteAll(fd, head, h.len);
    WriteAll(fd, line, o.len);
    WriteAll(fd, "\r\n", 2);
    close(fd);
}

void OnCrashSignal(int sig, siginfo_t* si, void* context) {
    const int tid = ThreadId();
    int expected = 0;
    // On failure the exchange puts the owner's thread id into expected, which tells a nested crash
    // of this thread from one on another thread.
    if (!g_crashOwner.compare_exchange_strong(expected, tid)) {
        if (expected == tid) {  // a crash inside the handler itself
            RestoreDefault(sig);
            raise(sig);
            return;
        }
        // Returning would run the faulting instruction again, so other threads wait here while the
        // owner finishes its report.
        for (;;) pause();  // the first crash ends the process
    }
    CrashInfo info;
    info.signal = sig;
    info.code = si ? si->si_code : 0;
    info.faultAddress = si ? reinterpret_cast<uintptr_t>(si->si_addr) : 0;
    info.context = context;
    info.address = InstructionOf(context);
    if (!info.address) info.address = info.faultAddress;
    info.thread = tid;
    // The crash line names the report of this crash only, never one written before it.
    g_lastReport[0] = '\0';
    // The filter runs before the announcement, so that a report it writes through WriteDump is
    // named in the crash line.
    if (CrashFilter filter = g_pfnCrashFilter.load()) filter(&info);
    AnnounceCrash(info);
    RestoreDefault(sig);
    raise(sig);  // delivered with the default action once the handler returns
}

void Install() {
    MiniDumper::PrepareThread();
    void* frames[4];
    backtrace(frames, 4);  // loads the unwinder now, not inside the handler
    struct sigaction sa{};
    sa.sa_sigaction = OnCrashSignal;
    // SA_ONSTACK runs the handler on the alternate stack, without which an overflowed thread stack
    // would leave it no room.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals) sigaction(sig, &sa, nullptr);
    // Install prepares only the calling thread; the hooks are there to give other threads their
    // signal stack and take it back.
    plat::thread::SetThreadHooks(&MiniDumper::PrepareThread, &MiniDumper::ReleaseThread);
    g_installed.store(true);
}

}  // namespace

MiniDumper::MiniDumper() {
    // Only the first object installs the handlers; a later one changes nothing.
    if (g_pMiniDumper) return;
    g_pMiniDumper = this;
    Install();
}

MiniDumper::~MiniDumper() = default;

bool MiniDumper::IsInstalled() { return g_installed.load(); }

// Calling it again on a prepared thread does nothing. If a step fails, t_altStack stays null and
// the thread goes without an alternate stack from here.
void MiniDumper::PrepareThread() {
    if (t_altStack) return;
    void* mem = mmap(nullptr, kAltStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) return;
    stack_t st{};
    st.ss_sp = mem;
    st.ss_size = kAltStackBytes;
    if (sigaltstack(&st, nullptr) != 0) {
        munmap(mem, kAltStackBytes);
        return;
    }
    t_altStack = mem;
}

void MiniDumper::ReleaseThread() {
    if (!t_altStack) return;
    stack_t st{};
    // The stack is disabled before it is unmapped; otherwise a later signal would be delivered
    // onto memory that is gone.
    st.ss_flags = SS_DISABLE;
    sigaltstack(&st, nullptr);
    munmap(t_altStack, kAltStackBytes);
    t_altStack = nullptr;
}

// Does the file reading and time zone work ahead of a crash, as neither belongs in a signal
// handler. A missing file leaves an empty line, so the token is made from no bytes. Call it again
// when the account or nation changes.
void MiniDumper::PrepareNames(const char16_t* account) {
    char line[256] = {};
    plat::fs::File f;
    size_t got = 0;
    if (f.Open(std::u16string_view(u".\\DATA\\common.dat"), plat::fs::Mode::ReadBin)) {
        int n = f.Read(line, sizeof line - 1);
        got = n > 0 ? static_cast<size_t>(n) : 0;
    }
    // The first line only; its end is trimmed by the safe copy.
    size_t end = 0;
    while (end < got && line[end] != '\n') ++end;
    if (end < got) ++end;
    CopySafeNamePart(g_names.token, sizeof g_names.token, line, end);
    std::string acc = SafeAccountPart(account);
    CopySafeNamePart(g_names.account, sizeof g_names.account, acc.data(), acc.size());
    g_names.nation.store(g_nNation);
    time_t now = time(nullptr);
    tm local{}, utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    local.tm_isdst = 0;
    utc.tm_isdst = 0;
    // timegm reads both broken-down times as UTC, so their difference is the local offset: nine
    // hours ahead gives 32400. The value stays fixed until the next call, even across a
    // daylight-saving change.
    g_names.utcOffset.store(static_cast<long>(timegm(&local) - timegm(&utc)));
}

// Nation 0, address 4096, token tok, March 7 at 09:05 and account abc give
// KR_4096_tok_03070905_abc.dmp, provided the safe copy keeps both parts as they are. The address
// is decimal and signed.
size_t MiniDumper::BuildDumpName(char* out, size_t cap, int nation, intptr_t address, const char* token,
                                 size_t tokenLen, int month, int day, int hour, int minute, const char* account,
                                 size_t accountLen) {
    if (!out || cap == 0) return 0;
    char safeToken[kSafeNamePartBytes + 1], safeAccount[kSafeNamePartBytes + 1];
    CopySafeNamePart(safeToken, sizeof safeToken, token, token ? tokenLen : 0);
    CopySafeNamePart(safeAccount, sizeof safeAccount, account, account ? accountLen : 0);
    Out o{out, cap};
    o.Add(kNationCodes[nation >= 0 && nation < 6 ? nation : 0]);
    o.Add("_");
    o.Dec(static_cast<long long>(address));
    o.Add("_");
    o.Add(safeToken);
    o.Add("_");
    o.Dec(month, 2);
    o.Dec(day, 2);
    o.Dec(hour, 2);
    o.Dec(minute, 2);
    o.Add("_");
    o.Add(safeAccount);
    o.Add(".dmp");
    // A cut name is refused as a whole, since it could lack its ending or match another report's
    // name.
    if (o.full) {
        out[0] = '\0';
        return 0;
    }
    return o.len;
}

const char* MiniDumper::LastReportName() { return g_lastReport; }

int MiniDumper::WriteDump(const CrashInfo* info) {
    // Cleared first, so that each failure below leaves no report name behind.
    g_lastReport[0] = '\0';
    if (!info) return 0;
    Clock c = LocalNow();
    char name[kNameBytes];
    if (!BuildDumpName(name, sizeof name, g_names.nation.load(), static_cast<intptr_t>(info->address), g_names.token,
                       std::strlen(g_names.token), c.month, c.day, c.hour, c.minute, g_names.account,
                       std::strlen(g_names.account)))
        return 0;
    // The result is not checked: the folder usually exists already, and if it is unusable the open
    // below fails.
    mkdir(kFolder, 0700);
    char path[kNameBytes + sizeof kFolder + 1];
    Out p{path, sizeof path};
    p.Add(kFolder);
    p.Add("/");
    p.Add(name);
    // O_NOFOLLOW refuses a symbolic link in place of the file, and mode 0600 keeps the report to
    // its owner. A report of the same name, such as the same crash within one minute, is
    // overwritten.
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return 0;

    char text[512];
    Out o{text, sizeof text};
    o.Add("Vardelune crash report\nsignal ");
    o.Dec(info->signal);
    o.Add(" code ");
    o.Dec(info->code);
    o.Add("\naddress ");
    o.Hex(info->address);
    o.Add("\nfault address ");
    o.Hex(info->faultAddress);
    o.Add("\nthread ");
    o.Dec(info->thread);
    o.Add("\nregisters\n");
    WriteAll(fd, text, o.len);
    WriteRegisters(fd, info->context);
    WriteAll(fd, "backtrace\n", 10);
    void* frames[64];
    int n = backtrace(frames, 64);
    // This variant writes straight to the descriptor, whereas backtrace_symbols would allocate its
    // result with malloc.
    if (n > 0) backtrace_symbols_fd(frames, n, fd);

    struct stat st{};
    // WriteAll reports no errors, so the file size shows whether anything arrived; an empty report
    // is deleted and counts as failed.
    bool ok = fstat(fd, &st) == 0 && st.st_size >= 1;
    close(fd);
    if (!ok) {
        unlink(path);
        return 0;
    }
    // The name is published only once the report is known to hold data.
    Out l{g_lastReport, sizeof g_lastReport};
    l.Add(name);
    return 1;
}
