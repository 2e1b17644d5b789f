/*
 * Enters the scratch folder on construction and leaves it in the destructor body, before m_dir
 * itself is destroyed, invalidating the file cache after each switch.
 */
#include "support/ScopedCwd.h"

#include "platform/FileSystem.h"

namespace fixture {

ScopedCwd::ScopedCwd(const std::string& tag) : m_dir(tag), m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(m_dir.Path());
    plat::fs::InvalidateCache();
}

ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    std::filesystem::current_path(m_previous, ec);
    plat::fs::InvalidateCache();
}

}  // namespace fixture
