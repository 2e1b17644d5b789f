/*
 * Joins UTF-16 lines into the bytes of a configuration file and can write them to a path.
 */
#include "support/Utf16ConfigWriter.h"

#include "platform/ByteReader.h"
#include "support/FixtureDir.h"

namespace fixture {

std::vector<uint8_t> Utf16ConfigBytes(const std::vector<std::u16string>& lines, const Utf16ConfigOptions& options) {
    vd::ByteWriter w;
    if (options.byteOrderMark) w.U16(0xFEFF);
    for (size_t i = 0; i < lines.size(); ++i) {
        w.U16String(lines[i]);
        // Line ends always stand between lines; only the last one is optional. An empty list
        // yields at most the byte-order mark.
        if (i + 1 < lines.size() || options.lastLineEnd) {
            if (options.crlf) w.U16(u'\r');
            w.U16(u'\n');
        }
    }
    return w.Take();
}

void WriteUtf16Config(const std::filesystem::path& path, const std::vector<std::u16string>& lines,
                      const Utf16ConfigOptions& options) {
    WriteAll(path, Utf16ConfigBytes(lines, options));
}

}  // namespace fixture
