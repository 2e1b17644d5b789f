#pragma once
// Writes the client's UTF-16 little-endian configuration text files (serverinfo.cfg,
// event_item.cfg, event_monster.cfg and the like): an optional byte-order mark, CR LF or LF
// line ends, and a last line with or without its line end.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

struct Utf16ConfigOptions {
    bool byteOrderMark = true;
    bool crlf = true;
    bool lastLineEnd = true;
};

std::vector<uint8_t> Utf16ConfigBytes(const std::vector<std::u16string>& lines,
                                      const Utf16ConfigOptions& options = {});
void WriteUtf16Config(const std::filesystem::path& path, const std::vector<std::u16string>& lines,
                      const Utf16ConfigOptions& options = {});

}  // namespace fixture
