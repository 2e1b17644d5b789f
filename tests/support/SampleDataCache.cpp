#include "support/SampleDataCache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "support/FixtureDir.h"
#include "support/SampleData.h"

namespace fixture {

namespace fs = std::filesystem;

namespace {

// The writers are linked into the executable, so its identity stands for what they write.
std::string ExecutableStamp(const fs::path& exe) {
    struct stat st {};
    if (::stat(exe.c_str(), &st) != 0) return {};
    std::ostringstream out;
    out << st.st_dev << ' ' << st.st_ino << ' ' << st.st_size << ' ' << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec;
    return out.str();
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return in ? out.str() : std::string();
}

// Made whole in a folder of its own, then renamed into place, so that no process ever sees
// half a folder.
bool WriteCache(const fs::path& cacheRoot, const std::string& name, const std::string& stamp) {
    std::error_code ec;
    const fs::path made = cacheRoot / (name + ".new-" + std::to_string(::getpid()));
    fs::remove_all(made, ec);
    if (!fs::create_directories(made / "data", ec) || !WriteSampleData(made / "data")) {
        fs::remove_all(made, ec);
        return false;
    }
    {
        std::ofstream out(made / "stamp", std::ios::binary | std::ios::trunc);
        out << stamp;
        if (!out) {
            fs::remove_all(made, ec);
            return false;
        }
    }
    const fs::path kept = cacheRoot / name;
    fs::remove_all(kept, ec);
    fs::rename(made, kept, ec);
    if (ec) {
        fs::remove_all(made, ec);
        return false;
    }
    return true;
}

// The cache beside the executable, under a lock held shared for the life of the process:
// whoever finds it missing or stale takes it alone to write it, and a newer build of the
// executable waits for the processes that still read the older one.
fs::path FromBuildCache() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::string stamp = ExecutableStamp(exe);
    if (stamp.empty()) return {};
    const std::string name = exe.filename().string();
    const fs::path cacheRoot = exe.parent_path() / "fixture-cache";
    fs::create_directories(cacheRoot, ec);
    if (ec) return {};
    const int lock = ::open((cacheRoot / (name + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return {};
    const fs::path data = cacheRoot / name / "data";
    const auto current = [&] { return ReadText(cacheRoot / name / "stamp") == stamp && fs::is_directory(data); };
    if (::flock(lock, LOCK_SH) != 0) {
        ::close(lock);
        return {};
    }
    if (!current()) {
        // flock converts by letting go first, so two processes that both found it stale
        // cannot hold each other up; the second finds the first one's folder.
        if (::flock(lock, LOCK_EX) != 0 || (!current() && !WriteCache(cacheRoot, name, stamp)) ||
            ::flock(lock, LOCK_SH) != 0) {
            ::close(lock);
            return {};
        }
    }
    return data;  // the descriptor stays open, with its shared lock, until the process ends
}

// Where the executable's folder cannot be written: once per process, removed at its end.
fs::path FromProcessCopy() {
    static std::unique_ptr<FixtureDir> dir;
    dir = std::make_unique<FixtureDir>("vdsample");
    if (!WriteSampleData(dir->Path())) {
        dir.reset();
        return {};
    }
    return dir->Path();
}

}  // namespace

const fs::path& SharedSampleData() {
    static const fs::path shared = [] {
        fs::path p = FromBuildCache();
        if (p.empty()) p = FromProcessCopy();
        if (p.empty()) std::fprintf(stderr, "fixture: the sample data could not be written\n");
        return p;
    }();
    return shared;
}

bool CopySampleData(const fs::path& root) {
    const fs::path& shared = SharedSampleData();
    if (shared.empty()) return false;
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) return false;
    fs::copy(shared, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace fixture
