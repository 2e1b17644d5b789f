/*
 * Reads and writes files through one descriptor whose mode, set by Open, decides which reads and
 * writes work. Binary reading by byte, unit, line or word goes through a read-ahead buffer, so the
 * descriptor can stand further on than the caller's position. Read uses up that buffer before it
 * turns to the descriptor, and Seek corrects for it and then empties it, so these calls can be
 * mixed. Wide text is stored as 16-bit units, low byte first, in both directions.
 */
#include "core/jFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/LocalePath.h"
#include "platform/Crt.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

jFile::jFile() = default;
jFile::~jFile() = default;  // loaders close their files themselves; the descriptor is not leaked

int jFile::Open(const char16_t* path, int mode) {
    if (!path) {
        plat::dialog::MessageBox(u"OpenFail[fileName == NULL]", u"ERROR", plat::dialog::kMbOk);
        return 0;
    }
    if (m_nMode != kClosed) Close();  // reopening would otherwise lose the descriptor
    DropAhead();
    // Kept before the open is tried, so that OpenReport can name the path that failed.
    plat::WcsCopy(m_szPath, path);
    plat::fs::Mode m;
    switch (mode) {
        case kReadBinary: m = plat::fs::Mode::ReadBin; break;
        case kWriteBinary: m = plat::fs::Mode::WriteBin; break;
        case kReadText: m = plat::fs::Mode::ReadText; break;
        case kWriteText: m = plat::fs::Mode::WriteText; break;
        default: m_nMode = kClosed; return 0;
    }
    if (!m_file.Open(std::u16string_view(path), m)) {
        m_nMode = kClosed;
        return 0;
    }
    m_nMode = mode;
    // Counted only on success, and Close counts down only for an open file, so the two stay
    // balanced.
    ++m_nOpenCount;
    return 1;
}

int jFile::OpenReport(const char16_t* path, int mode, int report) {
    int r = Open(path, mode);
    if (!r && report) {
        char16_t text[300];
        plat::FormatW(text, u"Open Fail [%s]", m_szPath);
        plat::dialog::MessageBox(text, u"Error", plat::dialog::kMbOk);
    }
    return r;
}

// The result is dropped in favour of the object itself, so a failure shows only in the mode, which
// stays closed.
jFile& jFile::OpenQuiet(const char16_t* path, int mode) {
    OpenReport(path, mode, 0);
    return *this;
}

int jFile::OpenUiFile(const char16_t* name, int mode, int mainUi, int report) {
    char16_t folder[kPathChars];
    BuildDataPath(folder, mainUi ? 5 : 0, u"");
    char16_t path[kPathChars];
    plat::FormatW(path, u"%s/%s", folder, name ? name : u"");
    return OpenReport(path, mode, report);
}

int jFile::Close() {
    if (m_nMode == kClosed) return 0;
    m_file.Close();
    DropAhead();
    --m_nOpenCount;
    m_nMode = kClosed;
    return 1;
}

// Succeeds on a short read as well: 1 means that at least one byte arrived, not that size bytes
// did, and a size of 0 gives 0. Bytes already read ahead come first because the descriptor stands
// past them.
int jFile::Read(void* buffer, int size) {
    if (m_nMode == kClosed || m_nMode == kWriteBinary || m_nMode == kWriteText || size < 0 || !buffer) return 0;
    auto* bytes = static_cast<uint8_t*>(buffer);
    const size_t want = static_cast<size_t>(size);
    size_t got = TakeAhead(bytes, want);
    if (got < want) {
        const int n = m_file.Read(bytes + got, want - got);
        if (n > 0) got += static_cast<size_t>(n);
    }
    return got > 0 ? 1 : 0;
}

int jFile::Write(const void* data, int size) {
    if (m_nMode == kClosed || m_nMode == kReadBinary || m_nMode == kReadText || size < 0 || (size && !data)) return 0;
    return m_file.Write(data, static_cast<size_t>(size)) >= 0 ? 1 : 0;
}

// A relative seek counts from the caller's position. With 100 bytes read ahead and 30 taken,
// Seek(10, 1) moves the descriptor by 10 - 70 = -60, from 100 to 40, which is 10 past the caller's
// 30.
int64_t jFile::Seek(int64_t offset, int origin) {
    if (m_nMode == kClosed || origin < 0 || origin > 2) return -1;
    // The descriptor stands past the bytes read ahead and not yet taken.
    if (origin == 1) offset -= static_cast<int64_t>(m_aheadLen - m_aheadPos);
    DropAhead();
    return m_file.Seek(offset, origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END);
}

int64_t jFile::Length() const { return m_nMode == kClosed ? -1 : m_file.Size(); }

size_t jFile::TakeAhead(uint8_t* out, size_t size) {
    const size_t n = std::min(size, m_aheadLen - m_aheadPos);
    if (n) std::memcpy(out, m_ahead + m_aheadPos, n);
    m_aheadPos += n;
    return n;
}

// Only binary reading fills the buffer; in the other modes the byte comes straight from the
// descriptor. Equal positions mean that the buffer is used up, and a failed refill leaves them
// equal, so the next call tries again.
bool jFile::ReadByte(uint8_t& byte) {
    if (m_nMode != kReadBinary) return m_file.Read(&byte, 1) == 1;
    if (m_aheadPos == m_aheadLen) {
        const int n = m_file.Read(m_ahead, kAheadBytes);
        if (n <= 0) return false;
        m_aheadPos = 0;
        m_aheadLen = static_cast<size_t>(n);
    }
    byte = m_ahead[m_aheadPos++];
    return true;
}

bool jFile::ReadUnit(char16_t& unit) {
    uint8_t lo, hi;
    if (!ReadByte(lo) || !ReadByte(hi)) return false;  // an odd last byte is no unit
    // Low byte first: the bytes 41 0E give 0x0E41.
    unit = static_cast<char16_t>(lo | (hi << 8));
    return true;
}

// A zero unit ends a line just as a line feed does. A blank line gives 1 with empty text, so 0 is
// left for the end of the file or a wrong mode.
int jFile::ReadLineW(char16_t* out) {
    if (m_nMode != kReadBinary && m_nMode != kReadText) return 0;
    char16_t line[kLineChars];
    size_t n = 0;
    bool any = false;  // a character of this line was kept (CR and marks are not)
    char16_t u;
    while (ReadUnit(u)) {
        if (u == 0 || u == u'\n') {
            line[n] = 0;
            if (out) plat::WcsCopy(out, kLineChars, line);
            return 1;
        }
        if (u == u'\r' || u == 0xFEFF) continue;
        if (n + 1 < kLineChars) line[n++] = u;  // the rest of an over-long line is skipped
        any = true;
    }
    // A last line without its line end is still a line: dropping it would lose a setting.
    if (!any) return 0;
    line[n] = 0;
    if (out) plat::WcsCopy(out, kLineChars, line);
    return 1;
}

int jFile::ReadLineA(char* out) {
    if (m_nMode != kReadBinary && m_nMode != kReadText) return 0;
    char line[kLineBytesA];
    size_t n = 0;
    bool any = false;
    uint8_t byte;
    while (ReadByte(byte)) {
        const char c = static_cast<char>(byte);
        if (c == 0 || c == '\n') {
            line[n] = 0;
            if (out) plat::StrCopy(out, kLineBytesA, line);
            return 1;
        }
        if (c == '\r') continue;
        if (n + 1 < kLineBytesA) line[n++] = c;
        any = true;
    }
    if (!any) return 0;  // as ReadLineW: an unterminated last line is delivered
    line[n] = 0;
    if (out) plat::StrCopy(out, kLineBytesA, line);
    return 1;
}

// Only a space ends a word: line feeds stay in it, and two spaces in a row give an empty word.
// WriteWordW supplies the closing space.
int jFile::ReadWordW(char16_t* out) {
    if (m_nMode != kReadBinary && m_nMode != kReadText) return 0;
    char16_t word[kWordChars];
    size_t n = 0;
    char16_t u;
    while (ReadUnit(u)) {
        if (u == u' ') {
            word[n] = 0;
            if (out) plat::WcsCopy(out, kWordChars, word);
            return 1;
        }
        if (n + 1 < kWordChars) word[n++] = u;
    }
    return 0;
}

int jFile::WriteFormatted(char16_t suffix, const char16_t* format, va_list ap) {
    if (m_nMode == kClosed || m_nMode == kReadBinary || m_nMode == kReadText || !format) return 0;
    char16_t buf[kWordChars];
    // Room is kept for the suffix so a cut line still ends.
    plat::VFormatW(buf, suffix ? kWordChars - 1 : kWordChars, format, ap);
    size_t n = plat::WcsLen(buf);
    // The suffix overwrites the terminator, so from here on n alone tells the length.
    if (suffix) buf[n++] = suffix;
    uint8_t bytes[kWordChars * 2];
    for (size_t i = 0; i < n; ++i) {
        bytes[2 * i] = static_cast<uint8_t>(buf[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(buf[i] >> 8);
    }
    return m_file.Write(bytes, n * 2) >= 0 ? 1 : 0;
}

int jFile::WriteText(const char16_t* format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = WriteFormatted(0, format, ap);
    va_end(ap);
    return r;
}

int jFile::WriteLineW(const char16_t* format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = WriteFormatted(u'\n', format, ap);
    va_end(ap);
    return r;
}

int jFile::WriteWordW(const char16_t* format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = WriteFormatted(u' ', format, ap);
    va_end(ap);
    return r;
}
