#pragma once
// A file held in memory under a path that every path-taking reader can open (the process's own
// descriptor entry). Nothing of it reaches a disk or outlives the process, however the process
// ends: fuzz targets that hand each input to such a reader use one for the whole run.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fixture {

class MemoryFile {
public:
    // Aborts when the system gives no memory file: a target cannot run without it.
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& Path() const { return m_path; }
    // The file holds exactly these bytes afterwards.
    void Write(const uint8_t* data, size_t size) const;

private:
    int m_fd = -1;
    std::string m_path;
};

}  // namespace fixture
