#pragma once
// The engine's file object over a low-level descriptor. Modes: 0 read binary, 1 write binary
// (created when missing, never truncated), 2 read text, 3 write text (must exist); 5 closed.
// Operations return 1 for success and 0 for failure.
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "platform/FileSystem.h"

class jFile {
public:
    enum Mode { kReadBinary = 0, kWriteBinary = 1, kReadText = 2, kWriteText = 3, kClosed = 5 };
    static constexpr size_t kPathChars = 256;
    static constexpr size_t kLineChars = 256;   // ReadLineW
    static constexpr size_t kLineBytesA = 128;  // ReadLineA
    static constexpr size_t kWordChars = 128;   // ReadWordW and the writers

    jFile();
    ~jFile();
    jFile(const jFile&) = delete;
    jFile& operator=(const jFile&) = delete;

    int Open(const char16_t* path, int mode);
    int OpenReport(const char16_t* path, int mode, int report);
    jFile& OpenQuiet(const char16_t* path, int mode);
    int OpenUiFile(const char16_t* name, int mode, int mainUi, int report);
    int Close();

    int Read(void* buffer, int size);
    int Write(const void* data, int size);
    // The runtime's 64-bit seek and length on the descriptor (origin 0 start, 1 current,
    // 2 end); -1 when closed or on failure.
    int64_t Seek(int64_t offset, int origin);
    int64_t Length() const;

    // One UTF-16 line without its end into out (kLineChars units with the terminator; a longer
    // line is cut and its rest skipped). CR and the byte-order mark are skipped anywhere; a
    // last line without LF is delivered too (0 only once nothing but CR or marks is left).
    int ReadLineW(char16_t* out);
    // The same for single bytes (kLineBytesA with the terminator; CR skipped; an unterminated
    // last line delivered).
    int ReadLineA(char* out);
    // UTF-16 units up to the next blank into out (kWordChars); 0 at the end of the file.
    int ReadWordW(char16_t* out);

    // printf-style (wide %s) into a 128-unit buffer, written as UTF-16 units as they are;
    // WriteLineW adds U+000A and WriteWordW a blank.
    int WriteText(const char16_t* format, ...);
    int WriteLineW(const char16_t* format, ...);
    int WriteWordW(const char16_t* format, ...);

    int GetMode() const { return m_nMode; }
    int GetOpenCount() const { return m_nOpenCount; }
    const char16_t* GetPath() const { return m_szPath; }
    bool IsOpen() const { return m_nMode != kClosed; }

private:
    static constexpr size_t kAheadBytes = 1024;

    bool ReadByte(uint8_t& byte);
    bool ReadUnit(char16_t& unit);
    size_t TakeAhead(uint8_t* out, size_t size);
    void DropAhead() { m_aheadPos = m_aheadLen = 0; }
    int WriteFormatted(char16_t suffix, const char16_t* format, va_list ap);

    plat::fs::File m_file;  // the descriptor
    // Binary-mode read-ahead for the line and word readers, which take a unit or a byte at a
    // time (text mode has its own in the file object). Read and Seek see through it.
    uint8_t m_ahead[kAheadBytes];  // filled before it is read; no need to clear it
    size_t m_aheadPos = 0;
    size_t m_aheadLen = 0;
    int m_nMode = kClosed;
    char16_t m_szPath[kPathChars] = {};
    int m_nReserved = 0;
    int m_nOpenCount = 0;
};
