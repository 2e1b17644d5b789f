#include "support/FixtureDir.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace fixture {

namespace fs = std::filesystem;

namespace {

// The folders made and not yet removed, each with the process that made it. A fixture that is
// never destroyed (one made once for a whole fuzz or benchmark run and left to the process's
// end) would otherwise leave its folder behind: they go when the process exits. Never
// destroyed itself, so that it is still there when the exit handler runs.
struct LiveFixtureDirs {
    std::mutex lock;
    std::map<std::string, pid_t> made;
};
LiveFixtureDirs& LiveDirs() {
    static LiveFixtureDirs* live = new LiveFixtureDirs;
    return *live;
}
// Only the folders of this process: a forked child that exits leaves its parent's alone.
void RemoveLiveDirsAtExit() {
    LiveFixtureDirs& live = LiveDirs();
    const std::lock_guard<std::mutex> hold(live.lock);
    for (const auto& [path, pid] : live.made) {
        std::error_code ec;
        if (pid == ::getpid()) fs::remove_all(path, ec);
    }
    live.made.clear();
}
void NoteLiveDir(const fs::path& path) {
    LiveFixtureDirs& live = LiveDirs();
    const std::lock_guard<std::mutex> hold(live.lock);
    static const bool registered = std::atexit(RemoveLiveDirsAtExit) == 0;
    (void)registered;
    live.made[path.string()] = ::getpid();
}
void ForgetLiveDir(const fs::path& path) {
    LiveFixtureDirs& live = LiveDirs();
    const std::lock_guard<std::mutex> hold(live.lock);
    live.made.erase(path.string());
}

}  // namespace

FixtureDir::FixtureDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             (tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(m_path);
    fs::create_directories(m_path);
    NoteLiveDir(m_path);
}

FixtureDir::~FixtureDir() {
    if (!m_keep) {
        ForgetLiveDir(m_path);
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
}

void FixtureDir::Keep() {
    m_keep = true;
    ForgetLiveDir(m_path);
}

fs::path FixtureDir::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    fs::path p = m_path / relative;
    WriteAll(p, bytes);
    return p;
}

fs::path FixtureDir::Write(const std::string& relative, const std::string& bytes) const {
    return Write(relative, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::vector<uint8_t>& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fixture
