#pragma once
// What the table loader needs from the rest of the client (files, message boxes, the
// chart folder, text conversion), kept in one place.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TblFileStatus { Ok, Missing, OpenFailed };

// Reads a whole table file; a relative Windows-style path, resolved without letter case.
TblFileStatus TblReadFile(const std::u16string& path, std::vector<uint8_t>& out);

// Modal box without owner, OK button only.
void TblMessageBox(std::u16string_view text, std::u16string_view caption);
void TblLog(std::u16string_view text);

// The chart folder of the resource configuration.
std::u16string TblChartFolder();
std::u16string TblCurrentDir();
// "./<locale folder>/<relative>" of the running edition.
std::u16string TblLocalePath(std::u16string_view relative);

// UTF-8 (an invalid sequence gives U+FFFD) to UTF-16.
std::u16string TblUtf8ToWide(std::string_view utf8);
// Wide text to the client code page into dst (cap bytes, always terminated when cap > 0).
void TblWideToClientCodePage(const char16_t* src, char* dst, size_t cap);
