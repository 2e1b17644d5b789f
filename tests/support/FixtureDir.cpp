#include "support/FixtureDir.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fixture {

namespace fs = std::filesystem;

FixtureDir::FixtureDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             (tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

FixtureDir::~FixtureDir() {
    if (!m_keep) {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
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
