#pragma once
// A scratch folder for one test or one sample-data run, removed on destruction unless kept (and,
// when its owner is never destroyed, when the process exits).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

class FixtureDir {
public:
    explicit FixtureDir(const std::string& tag = "vd");
    ~FixtureDir();
    FixtureDir(const FixtureDir&) = delete;
    FixtureDir& operator=(const FixtureDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes bytes to a path relative to the folder, creating sub-folders.
    std::filesystem::path Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;
    void Keep();

private:
    std::filesystem::path m_path;
    bool m_keep = false;
};

std::vector<uint8_t> ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace fixture
