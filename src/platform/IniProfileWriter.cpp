/*
 * Changes one key by reading the whole file into memory, editing the text and writing all of it
 * back. The text is held as UTF-16 units whichever form the file has, and the wide flag taken at
 * the start decides how it is encoded at the end. One pass over the lines either replaces the
 * value or records where the section ends, and that result chooses between inserting a key and
 * appending a section.
 */
#include "platform/IniProfileWriter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/IniLines.h"

namespace plat::ini {
namespace {

// Offsets into the text rather than views, valid only until the text is first edited.
struct IniLine {
    size_t begin = 0, end = 0;   // the line without its LF
    bool hasNewline = false;
};

// A final LF does not produce an extra empty line: "a\nb" gives {0, 1, true} and {2, 3, false},
// and "a\n" gives just the first.
std::vector<IniLine> SplitIniLines(const std::u16string& text) {
    std::vector<IniLine> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t lf = text.find(u'\n', at);
        if (lf == std::u16string::npos) {
            lines.push_back({at, text.size(), false});
            break;
        }
        lines.push_back({at, lf, true});
        at = lf + 1;
    }
    return lines;
}

std::u16string WidenIniAscii(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// The first LF decides for the whole file, and text without one gets CR LF. The lf == 0 test keeps
// lf - 1 from going below the start.
std::u16string FileLineEnding(const std::u16string& text) {
    const size_t lf = text.find(u'\n');
    if (lf != std::u16string::npos && (lf == 0 || text[lf - 1] != u'\r')) return u"\n";
    return u"\r\n";
}

}  // namespace

bool WriteString(std::u16string_view path, std::string_view section, std::string_view key, std::string_view value) {
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes)) bytes.clear();
    const bool wide = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    std::u16string text;
    if (wide) {
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) text.push_back(char16_t(bytes[i] | (bytes[i + 1] << 8)));
    } else {
        text.assign(bytes.begin(), bytes.end());
    }
    const std::u16string wSection = WidenIniAscii(section), wKey = WidenIniAscii(key), wValue = WidenIniAscii(value);
    const std::u16string eol = FileLineEnding(text);
    const std::vector<IniLine> lines = SplitIniLines(text);

    bool inSection = false, sectionFound = false, done = false;
    size_t lastLine = 0;   // the last line of the section that is not blank
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        const std::u16string_view raw = std::u16string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin);
        const std::u16string_view line = IniTrim(raw);
        std::u16string_view name;
        if (IniSectionName(line, name)) {
            if (sectionFound) break;   // only the first section of that name is read back
            inSection = sectionFound = IniEqualNoCase(name, wSection);
            if (inSection) lastLine = i;
            continue;
        }
        if (!inSection || line.empty()) continue;
        // Comments count too, so a new key goes below them but above the blank lines that part
        // this section from the next.
        lastLine = i;
        // This position counts from the trimmed line, so the replacement searches raw again: in "
        // a=1" it is 1 here but 3 in raw.
        size_t equals = 0;
        if (!IniKeyName(line, name, equals) || !IniEqualNoCase(name, wKey)) continue;
        // The value runs from after the equals sign to the line's end, a CR before the LF kept.
        const size_t from = lines[i].begin + (raw.find(u'=') + 1);
        size_t to = lines[i].end;
        if (to > from && text[to - 1] == u'\r') --to;
        // The edit can shift everything behind it, which makes the offsets in lines stale; setting
        // done ends the loop before they are used again.
        text.replace(from, to - from, wValue);
        done = true;
    }
    if (!done && sectionFound) {
        // With no keys in the section this is its header. In "[a]\nx=1\n\n[b]\n" the last line is
        // x=1, ending at 7, so the new key goes in at 8, before the blank line.
        const IniLine& after = lines[lastLine];
        std::u16string insert = after.hasNewline ? std::u16string() : eol;
        insert += wKey + u"=" + wValue + eol;
        text.insert(after.hasNewline ? after.end + 1 : after.end, insert);
    } else if (!done) {
        if (!text.empty() && text.back() != u'\n') text += eol;
        text += u"[" + wSection + u"]" + eol + wKey + u"=" + wValue + eol;
    }

    std::vector<uint8_t> out;
    if (wide) {
        out.reserve(2 + text.size() * 2);
        out.push_back(0xFF);
        out.push_back(0xFE);
        for (char16_t c : text) {
            out.push_back(uint8_t(c & 0xFF));
            out.push_back(uint8_t(c >> 8));
        }
    } else {
        out.reserve(text.size());
        // Units read from a narrow file are 0 to 255, so untouched text goes back as the same
        // bytes.
        for (char16_t c : text) out.push_back(uint8_t(c & 0xFF));
    }
    return plat::fs::WriteAll(path, out);
}

}  // namespace plat::ini
