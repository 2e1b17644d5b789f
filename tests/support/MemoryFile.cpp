/*
 * Wraps a memfd whose descriptor must stay open as long as its path is used.
 */
#include "support/MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace fixture {

MemoryFile::MemoryFile() : m_fd(::memfd_create("vd-memory-file", MFD_CLOEXEC)) {
    if (m_fd < 0) std::abort();
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
}

MemoryFile::~MemoryFile() { ::close(m_fd); }

void MemoryFile::Write(const uint8_t* data, size_t size) const {
    // Emptied first, so a shorter input keeps no tail of a longer one; pwrite then leaves the
    // descriptor's own position alone.
    if (::ftruncate(m_fd, 0) != 0) std::abort();
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(m_fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
}

}  // namespace fixture
