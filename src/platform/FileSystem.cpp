/*
 * Turns Windows-style paths into names on a case-sensitive file system and does the file and
 * folder work on them. A path becomes UTF-8, gets '/' separators and is then matched component by
 * component against the disk, with folder listings cached under one lock. An empty resolved path
 * means the path was refused, and callers test for it before any system call. Calls here that add,
 * remove or rename an entry drop the affected listings afterwards. Text-mode files also translate
 * line ends through a read-ahead buffer.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace plat::fs {

namespace {

// Listings of folders read for the case-insensitive lookup, keyed by the folder's canonical
// path: the many spellings of one folder ("a/../a", "./a", a link to it) share one entry, so
// names from outside input cannot grow the cache by spelling one folder anew. It holds at most
// kMaxListings folders (far more than the client's data tree) and starts again when full.
constexpr size_t kMaxListings = 512;
// Guards the listings and their drop count. It is not recursive, so a function that takes it must
// not be called while it is held.
std::mutex g_cacheLock;
// Never destroyed: the destructors of other globals (a table loads as it goes) may still
// resolve paths while the program exits.
std::unordered_map<std::string, std::vector<std::string>>& g_listings =
    *new std::unordered_map<std::string, std::vector<std::string>>;
uint64_t g_listingsDropped = 0;  // under g_cacheLock

// The canonical spelling of a folder, or "" when it cannot be found.
std::string CanonicalDir(const std::string& dir) {
    // With a null buffer realpath allocates the result, which has to be freed here. It fails for a
    // path that does not exist.
    char* real = ::realpath(dir.c_str(), nullptr);
    if (!real) return {};
    std::string out(real);
    std::free(real);
    return out;
}

// The key a path had while it existed: its canonical spelling, or once it is gone (a removed
// folder) its canonical parent with its own name.
std::string CanonicalKey(const std::string& path) {
    std::string key = CanonicalDir(path);
    if (!key.empty()) return key;
    // After "data/old" is removed, its parent "data" still resolves, say to "/game/data", and the
    // key becomes "/game/data/old", the one its listing was stored under. A bare "old" uses "." as
    // its parent, and "/old" uses "/".
    const size_t slash = path.rfind('/');
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    key = CanonicalDir(parent);
    if (key.empty()) return {};
    if (key.back() != '/') key += '/';
    return key + path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// Folds ASCII letters alone and ignores the locale; the bytes of longer UTF-8 sequences have to
// match exactly.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

bool PathExists(const std::string& p) {
    struct stat st;
    // lstat looks at the entry itself, so a link with a missing target still counts as an existing
    // name.
    return ::lstat(p.c_str(), &st) == 0;
}

// Finds the on-disk spelling of name inside dir, using the cached listing.
bool MatchInDir(const std::string& dir, std::string_view name, std::string& found) {
    // The key is worked out before the lock is taken, which keeps that file-system call outside
    // it.
    const std::string key = CanonicalDir(dir);
    if (key.empty()) return false;
    std::lock_guard<std::mutex> lock(g_cacheLock);
    auto it = g_listings.find(key);
    if (it == g_listings.end()) {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(key.c_str())) {
            while (dirent* e = ::readdir(d)) {
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
                names.emplace_back(e->d_name);
            }
            ::closedir(d);
        }
        // Clearing has to come before the insert below, or the new entry would be lost with the
        // rest. The whole clear adds one to the drop count, however many folders it held.
        if (g_listings.size() >= kMaxListings) {
            g_listings.clear();
            ++g_listingsDropped;
        }
        it = g_listings.emplace(key, std::move(names)).first;
    }
    // The first match in listing order wins when several names differ just by case.
    for (const std::string& n : it->second) {
        if (EqualsNoCase(n, name)) {
            found = n;
            return true;
        }
    }
    return false;
}

bool HasDrive(std::string_view p) {
    return p.size() >= 2 && p[1] == ':' &&
           ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

// p without its empty and "." components, which the walk below skips: false where p has a
// ".." (kept as written there) or nothing else.
bool PlainSpelling(std::string_view p, std::string& out) {
    // p must not be empty, since p[0] is read next; ResolveUtf8 has turned empty paths away by
    // then. "./Data//a.txt" comes out as "Data/a.txt", while "." and "/" return false because no
    // component is left.
    out.clear();
    if (p[0] == '/') out += '/';
    const size_t root = out.size();
    for (size_t pos = 0; pos <= p.size();) {
        // find gives npos for the last component, and min turns that into the end of the string.
        // pos then moves past p.size() and ends the loop.
        const size_t end = std::min(p.find('/', pos), p.size());
        const std::string_view comp = p.substr(pos, end - pos);
        pos = end + 1;
        if (comp.empty() || comp == ".") continue;
        if (comp == "..") return false;
        if (out.size() > root) out += '/';
        out += comp;
    }
    return out.size() > root;
}

std::string ResolveUtf8(std::string_view in, bool checked) {
    std::string p(in.substr(0, in.find('\0')));  // a name ends at its first NUL, as in C
    for (char& c : p)
        if (c == '\\') c = '/';
    // Drive-letter paths such as "C:\x" are refused in both modes, with the empty string as the
    // sign of refusal.
    if (p.empty() || HasDrive(p)) return {};
    const bool absolute = p[0] == '/';
    // Backslashes are already converted, so a leading '\' is refused here as well. The other
    // checked rule, no "..", is applied in the walk; the shortcut below cannot bypass it because
    // PlainSpelling fails on "..".
    if (checked && absolute) return {};
    // A name already spelled as on disk, with no ".." component, is its own answer once its
    // empty and "." components are dropped: one lookup instead of one per component.
    if (std::string plain; PlainSpelling(p, plain) && PathExists(plain)) return plain;

    std::string result = absolute ? "/" : "";
    // Once one component is missing, nothing below it can be matched, so the rest keeps the
    // caller's spelling and costs no lookups.
    bool onDisk = true;  // every component so far exists
    size_t pos = 0;
    while (pos <= p.size()) {
        size_t end = p.find('/', pos);
        if (end == std::string::npos) end = p.size();
        std::string_view comp(p.data() + pos, end - pos);
        pos = end + 1;
        if (comp.empty() || comp == ".") continue;
        if (comp == "..") {
            if (checked) return {};
            // The ".." is left for the system to follow rather than cancelled against the previous
            // component: if that one is a link, stepping up from its target leads elsewhere.
            if (!result.empty() && result.back() != '/') result += '/';
            result += "..";
            continue;
        }
        const std::string dir = result.empty() ? "." : result;
        std::string candidate = result;
        if (!candidate.empty() && candidate.back() != '/') candidate += '/';
        std::string name(comp);
        if (onDisk) {
            // An exact name is tried before the listing, so it wins over a variant in another
            // case. With data/npc on disk, "DATA\Npc\new.TXT" resolves to "data/npc/new.TXT": two
            // corrected folders and a new name kept as given.
            std::string exact = candidate + name;
            if (!PathExists(exact)) {
                std::string found;
                if (MatchInDir(dir, comp, found))
                    name = found;
                else
                    onDisk = false;
            }
        }
        result = candidate + name;
    }
    // Reached by paths made of "." components, such as "./"; an absolute "/" stays as it is.
    if (result.empty()) return ".";
    return result;
}

// Drops two listings: the parent's, whose names have changed, and the path's own, in case it was a
// folder. Call it after the change has succeeded; CanonicalKey copes with a path that is gone.
// Both keys are found before locking.
void Invalidate(const std::string& linuxPath) {
    std::string dir;
    size_t slash = linuxPath.rfind('/');
    if (slash == std::string::npos)
        dir = ".";
    else if (slash == 0)
        dir = "/";
    else
        dir = linuxPath.substr(0, slash);
    const std::string dirKey = CanonicalKey(dir);
    const std::string pathKey = CanonicalKey(linuxPath);
    std::lock_guard<std::mutex> lock(g_cacheLock);
    if (!dirKey.empty()) g_listingsDropped += g_listings.erase(dirKey);
    if (!pathKey.empty()) g_listingsDropped += g_listings.erase(pathKey);
}

}  // namespace

std::string PathToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The i
        // + 1 test keeps a high half at the end of the string from reading past it.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form and becomes the replacement
            // character, so such a name does not survive a round trip.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two-byte form: 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string PathFromUtf8(std::string_view s) {
    std::u16string out;
    size_t i = 0;
    while (i < s.size()) {
        uint8_t b = static_cast<uint8_t>(s[i]);
        // The default covers a stray continuation byte, an invalid lead byte and a sequence cut
        // off by the end of the string; each consumes one byte, so the loop still advances.
        uint32_t c = 0xFFFD;
        size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < s.size()) {
            c = ((b & 0x1Fu) << 6) | (static_cast<uint8_t>(s[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < s.size()) {
            c = ((b & 0x0Fu) << 12) | ((static_cast<uint8_t>(s[i + 1]) & 0x3Fu) << 6) |
                (static_cast<uint8_t>(s[i + 2]) & 0x3Fu);
            n = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < s.size()) {
            c = ((b & 0x07u) << 18) | ((static_cast<uint8_t>(s[i + 1]) & 0x3Fu) << 12) |
                ((static_cast<uint8_t>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<uint8_t>(s[i + 3]) & 0x3Fu);
            n = 4;
        }
        i += n;
        // Values beyond 16 bits are split into two units: 0x1F600 less 0x10000 is 0xF600, giving
        // D800 + 0x3D and DC00 + 0x200. Four-byte input above 0x10FFFF falls to the replacement
        // character below.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c > 0xFFFF ? 0xFFFD : c);
        }
    }
    return out;
}

std::string Resolve(std::string_view winPath) { return ResolveUtf8(winPath, false); }
std::string Resolve(std::u16string_view winPath) { return ResolveUtf8(PathToUtf8(winPath), false); }
std::string ResolveChecked(std::string_view winPath) { return ResolveUtf8(winPath, true); }
std::string ResolveChecked(std::u16string_view winPath) { return ResolveUtf8(PathToUtf8(winPath), true); }
// Relies on the empty string being the refusal. The path need not exist, since unmatched names are
// kept as written.
bool IsContainedPath(std::u16string_view winPath) { return !ResolveChecked(winPath).empty(); }

// Counts as one drop even if the cache was empty.
void InvalidateCache() {
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_listings.clear();
    ++g_listingsDropped;
}
void InvalidateCacheFor(const std::string& linuxPath) { Invalidate(linuxPath); }
uint64_t DroppedListings() {
    std::lock_guard<std::mutex> lock(g_cacheLock);
    return g_listingsDropped;
}
size_t CachedListingCount() {
    std::lock_guard<std::mutex> lock(g_cacheLock);
    return g_listings.size();
}

// ---- File ----

File::~File() { Close(); }

File::File(File&& o) noexcept
    : m_fd(o.m_fd), m_text(o.m_text), m_eof(o.m_eof), m_pending(std::move(o.m_pending)),
      m_pendingPos(o.m_pendingPos) {
    // The descriptor has one owner; without this reset the source's destructor would close it
    // under the new object.
    o.m_fd = -1;
}

File& File::operator=(File&& o) noexcept {
    // Closing comes first so that the descriptor held so far is not leaked, and the self test
    // stops an object from closing the file it is about to keep.
    if (this != &o) {
        Close();
        m_fd = o.m_fd;
        m_text = o.m_text;
        m_eof = o.m_eof;
        m_pending = std::move(o.m_pending);
        m_pendingPos = o.m_pendingPos;
        o.m_fd = -1;
    }
    return *this;
}

bool File::Open(std::u16string_view winPath, Mode mode) { return OpenResolved(Resolve(winPath), mode); }
bool File::Open(std::string_view winPath, Mode mode) { return OpenResolved(Resolve(winPath), mode); }

bool File::OpenResolved(const std::string& linuxPath, Mode mode) {
    Close();
    if (linuxPath.empty()) return false;
    int flags = O_CLOEXEC;
    bool creates = false;
    switch (mode) {
        case Mode::ReadBin: flags |= O_RDONLY; break;
        case Mode::ReadText: flags |= O_RDONLY; m_text = true; break;
        // Creates the file if needed but keeps existing content, so a shorter write leaves the old
        // tail in place. The Truncate modes cut the file on opening.
        case Mode::WriteBin: flags |= O_WRONLY | O_CREAT; creates = true; break;
        // Without O_CREAT, this mode fails when the file does not exist.
        case Mode::WriteText: flags |= O_WRONLY; m_text = true; break;
        case Mode::AppendText: flags |= O_WRONLY | O_CREAT | O_APPEND; creates = true; m_text = true; break;
        case Mode::TruncateText: flags |= O_WRONLY | O_CREAT | O_TRUNC; creates = true; m_text = true; break;
        case Mode::TruncateBin: flags |= O_WRONLY | O_CREAT | O_TRUNC; creates = true; break;
        case Mode::ReadWriteBin: flags |= O_RDWR | O_CREAT; creates = true; break;
    }
    // Has to be asked before open, which may create the file. Just a new name makes the parent's
    // cached listing stale, so rewriting an existing file costs no invalidation.
    const bool existed = creates && PathExists(linuxPath);
    m_fd = ::open(linuxPath.c_str(), flags, 0600);
    if (m_fd < 0) {
        // Close returns early when no descriptor is open and leaves m_text alone, so each failure
        // path clears it; otherwise a later binary open would translate line ends.
        m_text = false;
        return false;
    }
    struct stat st;
    // Opening a folder read-only succeeds on Linux, so folders are turned away here.
    if (::fstat(m_fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        m_text = false;
        return false;
    }
    if (creates && !existed) Invalidate(linuxPath);
    m_eof = false;
    m_pending.clear();
    m_pendingPos = 0;
    return true;
}

// False means that nothing was open or that the system reported an error. The descriptor is given
// up in both cases, and a second call does no harm.
bool File::Close() {
    if (m_fd < 0) return false;
    int rc = ::close(m_fd);
    m_fd = -1;
    m_text = false;
    m_eof = false;
    m_pending.clear();
    m_pendingPos = 0;
    return rc == 0;
}

// Removes the consumed bytes and appends up to 4096 new ones, keeping unread bytes at the front.
// Read depends on this when it looks past a '\r'. At end of file or on an error it returns false
// and leaves the buffer as it was.
bool File::FillText() {
    uint8_t raw[4096];
    ssize_t n;
    do {
        n = ::read(m_fd, raw, sizeof raw);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(m_pendingPos));
    m_pendingPos = 0;
    m_pending.insert(m_pending.end(), raw, raw + n);
    return true;
}

// Returns the bytes delivered, 0 at the end, or -1 for a closed file or a null buffer with a
// nonzero size. Binary reads go straight to the system and may return fewer bytes than asked; text
// reads go through m_pending.
int File::Read(void* buffer, size_t size) {
    if (m_fd < 0 || (size && !buffer)) return -1;
    if (!m_text) {
        ssize_t n;
        do {
            n = ::read(m_fd, buffer, size);
        } while (n < 0 && errno == EINTR);
        return static_cast<int>(n);
    }
    auto* out = static_cast<uint8_t*>(buffer);
    size_t got = 0;
    while (got < size && !m_eof) {
        if (m_pendingPos >= m_pending.size() && !FillText()) break;
        uint8_t b = m_pending[m_pendingPos];
        // In text mode this byte ends the file. It is not consumed, and m_eof makes later reads
        // return 0 until Seek or Close clears it.
        if (b == 0x1A) {
            m_eof = true;
            break;
        }
        if (b == '\r') {
            // The '\r' may be the last byte buffered, so more is fetched before deciding. If one
            // block ends in "a\r" and the next starts with "\n", FillText moves the '\r' to index
            // 0 and the pair still becomes one '\n'. A lone '\r' is passed through.
            if (m_pendingPos + 1 >= m_pending.size()) FillText();
            if (m_pendingPos + 1 < m_pending.size() && m_pending[m_pendingPos + 1] == '\n') {
                out[got++] = '\n';
                m_pendingPos += 2;
                continue;
            }
        }
        out[got++] = b;
        ++m_pendingPos;
    }
    return static_cast<int>(got);
}

int File::Write(const void* data, size_t size) {
    if (m_fd < 0 || (size && !data)) return -1;
    const auto* in = static_cast<const uint8_t*>(data);
    // One write call may accept just part of the data, so this repeats until all of it is out or a
    // real error occurs.
    auto writeAll = [this](const uint8_t* p, size_t n) {
        while (n > 0) {
            ssize_t w = ::write(m_fd, p, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            p += w;
            n -= static_cast<size_t>(w);
        }
        return true;
    };
    if (!m_text) return writeAll(in, size) ? static_cast<int>(size) : -1;
    std::vector<uint8_t> buf;
    buf.reserve(size + size / 8 + 1);
    for (size_t i = 0; i < size; ++i) {
        // The result counts the caller's bytes, not those on disk: "a\nb" writes four bytes and
        // returns 3.
        if (in[i] == '\n') buf.push_back('\r');
        buf.push_back(in[i]);
    }
    return writeAll(buf.data(), buf.size()) ? static_cast<int>(size) : -1;
}

int64_t File::Seek(int64_t offset, int whence) {
    if (m_fd < 0) return -1;
    // The read-ahead and the end mark belong to the old position and would otherwise be served
    // after the move. Offsets count raw bytes on disk, before line-end translation.
    m_pending.clear();
    m_pendingPos = 0;
    m_eof = false;
    return ::lseek(m_fd, offset, whence);
}

int64_t File::Size() const {
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return -1;
    return st.st_size;
}

// ---- folder and file calls ----

bool Exists(std::string_view winPath) {
    std::string p = Resolve(winPath);
    return !p.empty() && PathExists(p);
}
bool Exists(std::u16string_view winPath) {
    std::string p = Resolve(winPath);
    return !p.empty() && PathExists(p);
}

bool IsDir(std::u16string_view winPath) {
    std::string p = Resolve(winPath);
    struct stat st;
    // stat follows links, so a link to a folder counts as a folder.
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Remove(std::u16string_view winPath) {
    std::string p = Resolve(winPath);
    if (p.empty()) return false;
    struct stat st;
    // lstat makes this act on a link itself, even one that points to a folder; real folders are
    // left to RemoveDir.
    if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    bool ok = ::unlink(p.c_str()) == 0;
    if (ok) Invalidate(p);
    return ok;
}

bool Rename(std::u16string_view from, std::u16string_view to) {
    std::string a = Resolve(from), b = Resolve(to);
    if (a.empty() || b.empty()) return false;
    bool ok = ::rename(a.c_str(), b.c_str()) == 0;
    if (ok) {
        // Both ends matter: the old name has left one folder and the new one has appeared in
        // another, or in the same one.
        Invalidate(a);
        Invalidate(b);
    }
    return ok;
}

bool MakeDir(std::u16string_view winPath) {
    std::string p = Resolve(winPath);
    if (p.empty()) return false;
    if (::mkdir(p.c_str(), 0700) == 0) {
        Invalidate(p);
        return true;
    }
    struct stat st;
    // A folder that already exists counts as success, but a file of that name does not. errno is
    // tested first because stat may overwrite it. One level is made per call, so the parent must
    // exist.
    return errno == EEXIST && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveDir(std::u16string_view winPath) {
    std::string p = Resolve(winPath);
    if (p.empty()) return false;
    bool ok = ::rmdir(p.c_str()) == 0;
    if (ok) Invalidate(p);
    return ok;
}

std::vector<DirEntry> List(std::u16string_view winDir) {
    std::vector<DirEntry> out;
    // Resolve refuses an empty path, so an empty folder name is turned into "." first.
    std::string p = Resolve(winDir.empty() ? std::u16string_view(u".") : winDir);
    if (p.empty()) return out;
    DIR* d = ::opendir(p.c_str());
    if (!d) return out;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        DirEntry entry;
        entry.name = PathFromUtf8(e->d_name);
        struct stat st;
        std::string full = p + "/" + e->d_name;
        // Links are followed, so a linked folder is listed as a folder; an entry whose stat fails
        // is listed as not one.
        entry.isDir = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        out.push_back(std::move(entry));
    }
    ::closedir(d);
    return out;
}

std::u16string CurrentDir() {
    char buf[4096];
    if (!::getcwd(buf, sizeof buf)) return {};
    return PathFromUtf8(buf);
}

bool SetCurrentDir(std::u16string_view winPath) {
    std::string p = Resolve(winPath);
    if (p.empty() || ::chdir(p.c_str()) != 0) return false;
    InvalidateCache();  // relative listings no longer apply
    return true;
}

int64_t FileSize(std::u16string_view winPath) {
    std::string p = Resolve(winPath);
    struct stat st;
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return -1;
    return st.st_size;
}

bool ReadAll(std::u16string_view winPath, std::vector<uint8_t>& out) {
    out.clear();
    File f;
    if (!f.Open(winPath, Mode::ReadBin)) return false;
    // Read at the size the file has now, straight into the result: growing the result a block
    // at a time copied every byte again and again. A file that grows meanwhile is read to its
    // end all the same.
    constexpr size_t kMaxRead = size_t{1} << 30;
    const int64_t size = f.Size();
    size_t got = 0;
    // The extra byte leaves room for the read that finds the end: a 100-byte file gets 101, the
    // first read can fill 100 and the next returns 0 without the buffer growing. A size of 0 or -1
    // starts at 8192 instead.
    out.resize(size > 0 ? static_cast<size_t>(size) + 1 : 8192);
    for (;;) {
        if (got == out.size()) out.resize(out.size() * 2);
        // The cap keeps each count within the int that Read returns.
        const size_t want = std::min(out.size() - got, kMaxRead);
        const int n = f.Read(out.data() + got, want);
        if (n < 0) {
            out.clear();
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    // Trims the spare room, so out holds exactly the bytes read.
    out.resize(got);
    return true;
}

bool WriteAll(std::u16string_view winPath, const std::vector<uint8_t>& bytes) {
    File f;
    // The old content is gone from here on, so a failure further down leaves a short file behind.
    // An empty vector skips the loop and leaves an empty file.
    if (!f.Open(winPath, Mode::TruncateBin)) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const int n = f.Write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    // An error reported on closing also makes the whole write fail.
    return f.Close();
}

namespace {
int g_currentDrive = 3;
}

int GetDriveType(char letter) {
    return (letter == 'C' || letter == 'c') ? kDriveFixed : kDriveNoRootDir;
}

bool SetDrive(int number) {
    // Just 3 is accepted, the value g_currentDrive starts with, so GetDrive returns 3 throughout.
    if (number != 3) return false;
    g_currentDrive = number;
    return true;
}

int GetDrive() { return g_currentDrive; }

}  // namespace plat::fs
