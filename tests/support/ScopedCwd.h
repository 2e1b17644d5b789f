#pragma once
// Makes a fresh scratch folder the working folder for the life of the object, as the client
// runs in its own folder; the previous working folder comes back on destruction.
#include <filesystem>
#include <string>

#include "support/FixtureDir.h"

namespace fixture {

class ScopedCwd {
public:
    explicit ScopedCwd(const std::string& tag = "vdcwd");
    ~ScopedCwd();
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;
    const FixtureDir& Dir() const { return m_dir; }
    const std::filesystem::path& Path() const { return m_dir.Path(); }

private:
    FixtureDir m_dir;
    std::filesystem::path m_previous;
};

}  // namespace fixture
