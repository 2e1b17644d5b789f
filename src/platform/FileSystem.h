#pragma once
// File service: maps the game's relative Windows-style paths ("Data\key.cfg", "./DATA/Key.CFG")
// onto the Linux file system in one place. Separators may be '\' or '/', letter case may differ
// from the disk; each component is resolved case-insensitively through a cached directory
// listing. Text mode follows the C runtime: LF is written as CR LF, CR LF is read as LF and
// Ctrl-Z ends a file read in text mode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::fs {

// Turns a Windows-style path into the Linux path to use. The components that exist on disk
// are matched case-insensitively; a component that does not exist keeps its spelling (so a
// file can be created). Drive-letter paths ("X:\...") name no Linux file and give "".
std::string Resolve(std::u16string_view winPath);
std::string Resolve(std::string_view winPath);

// The same for names that come from outside input (packets, data files, scripts): refuses
// ".." components, absolute and drive paths and empty names, so the name cannot leave the
// client's folders. Gives "" when refused.
std::string ResolveChecked(std::u16string_view winPath);
std::string ResolveChecked(std::string_view winPath);
bool IsContainedPath(std::u16string_view winPath);

// Drops the cached directory listings (all, or the one folder holding linuxPath).
void InvalidateCache();
void InvalidateCacheFor(const std::string& linuxPath);
// How many folder listings the cache holds; it never holds more than a fixed few hundred,
// whatever names are resolved.
size_t CachedListingCount();
// Counts the listings dropped from the cache: while it stands, a name that resolved to a missing
// file resolves so again unless its folders change on disk.
uint64_t DroppedListings();

enum class Mode {
    ReadBin,      // read only, binary, must exist
    WriteBin,     // write only, binary, created when missing, not truncated
    ReadText,     // read only, text, must exist
    WriteText,    // write only, text, must exist, not truncated
    AppendText,   // write at the end, text, created when missing ("at")
    TruncateText, // write, text, created or emptied ("wt")
    TruncateBin,  // write, binary, created or emptied ("wb")
    ReadWriteBin, // read and write, binary, created when missing, not truncated
};

// One open file over a POSIX descriptor.
class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    bool Open(std::u16string_view winPath, Mode mode);
    bool Open(std::string_view winPath, Mode mode);
    // Opens an already resolved Linux path.
    bool OpenResolved(const std::string& linuxPath, Mode mode);
    bool IsOpen() const { return m_fd >= 0; }
    bool Close();

    // Bytes read (0 at the end, -1 on error). Text mode translates CR LF to LF.
    int Read(void* buffer, size_t size);
    // Bytes of the caller's data written, -1 on error. Text mode writes LF as CR LF.
    int Write(const void* data, size_t size);
    int64_t Seek(int64_t offset, int whence);
    int64_t Size() const;

private:
    bool FillText();
    int m_fd = -1;
    bool m_text = false;
    bool m_eof = false;  // Ctrl-Z met in text mode
    std::vector<uint8_t> m_pending;  // text-mode read-ahead
    size_t m_pendingPos = 0;
};

struct DirEntry {
    std::u16string name;
    bool isDir = false;
};

bool Exists(std::u16string_view winPath);
bool Exists(std::string_view winPath);
bool IsDir(std::u16string_view winPath);
bool Remove(std::u16string_view winPath);
bool Rename(std::u16string_view from, std::u16string_view to);
bool MakeDir(std::u16string_view winPath);     // an existing folder is no error
bool RemoveDir(std::u16string_view winPath);   // only empty folders
// Entries of a folder ("." and ".." left out), in the order the system gives them.
std::vector<DirEntry> List(std::u16string_view winDir);
std::u16string CurrentDir();
bool SetCurrentDir(std::u16string_view winPath);
int64_t FileSize(std::u16string_view winPath);

// Whole-file helpers for tests and small loaders.
bool ReadAll(std::u16string_view winPath, std::vector<uint8_t>& out);
// Creates or empties the file and writes all of bytes; false when any of it could not be written.
bool WriteAll(std::u16string_view winPath, const std::vector<uint8_t>& bytes);

// Drives: there is one fixed drive, C: (number 3), which is the current one.
enum DriveType : int { kDriveNoRootDir = 1, kDriveFixed = 3, kDriveCdrom = 5 };
int GetDriveType(char letter);
bool SetDrive(int number);   // 1 = A
int GetDrive();

// UTF-8 <-> UTF-16 for path names (Linux file names are UTF-8).
std::string PathToUtf8(std::u16string_view s);
std::u16string PathFromUtf8(std::string_view s);

}  // namespace plat::fs
