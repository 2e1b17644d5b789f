#include "app/Housekeeping.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "app/CRegistry.h"
#include "app/FrameMove.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

const char16_t* const kFirewallListKey =
    u"SYSTEM\\ControlSet001\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\StandardProfile\\AuthorizedApplications\\List";

namespace {

constexpr const char16_t* kProgramName = u"Vardelune";
constexpr size_t kFirewallValueBytes = 260;
constexpr uint32_t kSwapRetryMs = 100;
constexpr int kSwapTries = 30;  // about 3 s
constexpr const char16_t* kAttFolder = u"./data/obj/object/att";

std::string RealPath(const std::string& p) {
    char buf[PATH_MAX];
    return realpath(p.c_str(), buf) ? std::string(buf) : std::string();
}

bool ReadListFile(const char16_t* path, std::vector<uint8_t>& out) {
    if (!plat::fs::Exists(std::u16string_view(path))) return false;
    // A list is read whole or not at all: a cut list could end in part of a name.
    int64_t size = plat::fs::FileSize(path);
    if (size < 0 || static_cast<uint64_t>(size) > kMaxListFile) {
        g_Log.Write("Deletion list %s refused: %lld bytes (at most %d)", plat::fs::PathToUtf8(path).c_str(),
                    static_cast<long long>(size), static_cast<int>(kMaxListFile));
        return false;
    }
    return plat::fs::ReadAll(path, out);
}

// Runs remove on each accepted entry of one list file, then deletes the list itself.
template <typename RemoveFn>
void RunList(const char16_t* listPath, RemoveFn remove) {
    std::vector<uint8_t> bytes;
    if (!ReadListFile(listPath, bytes)) return;
    for (const std::string& entry : ParseDeletionList(bytes.data(), bytes.size())) {
        std::string path = ListedPathInside(entry);
        if (path.empty()) {
            g_Log.Write("Deletion list entry refused (outside the client folder): %s", entry.c_str());
            continue;
        }
        remove(path);
    }
    plat::fs::Remove(listPath);
}

}  // namespace

std::u16string ProgramPath() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::u16string() : plat::fs::PathFromUtf8(p.string());
}

std::u16string FirewallValueText(const std::u16string& programPath) {
    return programPath + u":*:Enabled:" + kProgramName;
}

void AddFirewallException() {
    const std::u16string path = ProgramPath();
    if (path.empty()) return;
    // No command is started here: the firewall tool of the original system does not exist,
    // and an unquoted, path-searched command line would run whatever lies first in the path.
    size_t slash = path.rfind(u'/');
    g_szWorkDir = slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);

    CRegistry reg;
    if (!reg.Open(plat::reg::Root::LocalMachine, kFirewallListKey)) return;
    const std::u16string text = FirewallValueText(path);
    char16_t current[kFirewallValueBytes / 2] = {};
    size_t size = kFirewallValueBytes;
    bool have = reg.QueryValue(path.c_str(), current, &size);
    if (!have || std::u16string_view(current).find(u"Disabled") != std::u16string_view::npos)
        reg.SetString(path.c_str(), text.c_str());  // a failure (no rights) is ignored
    reg.Close();
}

bool ApplySelfUpdate() {
    plat::fs::File program, update;
    if (!program.Open(std::u16string_view(u"Vardelune.exe"), plat::fs::Mode::ReadBin)) return false;
    if (!update.Open(std::u16string_view(u"Vardelune.new"), plat::fs::Mode::ReadBin)) return false;
    program.Close();
    update.Close();
    // One atomic rename puts the update in place of the old file; there is never a moment
    // without a program file. It is retried for a while, then the update is left for later.
    for (int i = 0; i < kSwapTries; ++i) {
        if (plat::fs::Rename(u"Vardelune.new", u"Vardelune.exe")) return true;
        plat::clock::Sleep(kSwapRetryMs);
    }
    g_Log.Write("Self-update: Vardelune.new could not replace Vardelune.exe (error %d); update skipped", errno);
    return false;
}

std::vector<std::string> ParseDeletionList(const uint8_t* data, size_t size) {
    std::vector<std::string> out;
    if (!data) return out;
    if (size > kMaxListFile) size = kMaxListFile;
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && data[end] != '\n') ++end;
        size_t len = end - at;
        if (len > 0 && data[at + len - 1] == '\r') --len;
        if (len > kMaxListLine) {
            g_Log.Write("Deletion list line of %d characters ignored", static_cast<int>(len));
        } else if (len > 0) {
            std::string line(reinterpret_cast<const char*>(data + at), len);
            if (line.find('\0') == std::string::npos) out.push_back(std::move(line));
        }
        at = end + 1;
    }
    return out;
}

std::string ListedPathInside(std::string_view entry) {
    if (entry.empty() || entry.find('\0') != std::string_view::npos) return {};
    std::u16string wide = plat::text::ToWideString(g_nCodePage, entry);
    if (wide.empty()) return {};
    std::string resolved = plat::fs::ResolveChecked(wide);
    if (resolved.empty()) return {};
    // A folder on the way that is a link out of the working folder refuses the entry.
    std::string base = RealPath(".");
    std::filesystem::path parent = std::filesystem::path(resolved).parent_path();
    std::string parentReal = RealPath(parent.empty() ? std::string(".") : parent.string());
    if (base.empty() || parentReal.empty()) return {};
    if (parentReal != base && parentReal.compare(0, base.size() + 1, base + "/") != 0) return {};
    std::string leaf = std::filesystem::path(resolved).filename().string();
    if (leaf.empty() || leaf == "." || leaf == "..") return {};
    return resolved;
}

void DeleteListedFiles() {
    RunList(u"./data/obj/object/att/delfile.txt", [](const std::string& path) {
        plat::fs::Remove(plat::fs::PathFromUtf8(path));
    });
    RunList(u"./data/obj/object/att/delfolder.txt", [](const std::string& path) {
        plat::fs::RemoveDir(plat::fs::PathFromUtf8(path));
        plat::clock::Sleep(1);
    });
    plat::fs::RemoveDir(kAttFolder);
}

std::string SingleInstanceLockPath(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') return std::string(runtime) + "/" + name + ".lock";
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    return (tmp / (name + "-" + std::to_string(getuid()) + ".lock")).string();
}

bool CheckSingleInstance(const std::string& className, const std::string& title) {
    // The lock stays taken for the life of the process; the system frees it when the
    // process ends, however it ends. Another process's window cannot be looked for here,
    // so the lock alone answers.
    static std::mutex s_lock;
    static std::vector<int> s_heldLocks;
    const std::string path = SingleInstanceLockPath(className);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat st{};
    if (fd >= 0 && (fstat(fd, &st) != 0 || st.st_uid != getuid() || !S_ISREG(st.st_mode))) {
        close(fd);
        fd = -1;
        errno = EPERM;  // somebody else's file in a shared folder
    }
    if (fd < 0) {
        std::u16string text = plat::text::ToWideString(plat::text::kCpUtf8, std::string(std::strerror(errno)));
        plat::dialog::MessageBox(text, u"ERROR", plat::dialog::kMbTopmost | plat::dialog::kMbIconError);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    std::lock_guard<std::mutex> guard(s_lock);
    s_heldLocks.push_back(fd);
    (void)title;
    return true;
}
