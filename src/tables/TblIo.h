#pragma once
// What the table loader needs from the rest of the client (files, message boxes, the
// chart folder, text conversion), kept in one place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TblFileStatus { Ok, Missing, OpenFailed };

// Reads a whole table file into out, its length into size; a relative Windows-style path,
// resolved without letter case.
TblFileStatus TblReadFile(const std::u16string& path, std::unique_ptr<uint8_t[]>& out, size_t& size);

// Modal box without owner, OK button only.
void TblMessageBox(std::u16string_view text, std::u16string_view caption);
void TblLog(std::u16string_view text);

// The chart folder of the resource configuration.
std::u16string TblChartFolder();
std::u16string TblCurrentDir();
// "./<locale folder>/<relative>" of the running edition.
std::u16string TblLocalePath(std::u16string_view relative);

// UTF-8 (an invalid sequence gives U+FFFD) to UTF-16 into dst: returns the units written (cap must hold them), or the units needed
// when dst is null.
size_t TblUtf8ToWideInto(std::string_view utf8, char16_t* dst, size_t cap);
// Wide text to the client code page into dst (cap bytes, always terminated when cap > 0).
void TblWideToClientCodePage(const char16_t* src, char* dst, size_t cap);
