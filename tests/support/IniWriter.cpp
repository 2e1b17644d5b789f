#include "support/IniWriter.h"

#include <stdexcept>

#include "support/FixtureDir.h"

namespace fixture {

std::string IniText(const std::vector<IniEntry>& entries) {
    std::string text;
    const std::string* section = nullptr;
    for (const auto& e : entries) {
        if (!section || *section != e.section) {
            text += "[" + e.section + "]\r\n";
            section = &e.section;
        }
        text += e.key + "=" + e.value + "\r\n";
    }
    return text;
}

void WriteIni(const std::filesystem::path& path, const std::vector<IniEntry>& entries) {
    std::string text = IniText(entries);
    WriteAll(path, std::vector<uint8_t>(text.begin(), text.end()));
}

const std::vector<int>& SampleFontSizes() {
    // A cell of 14 pixels for the interface font. The large font (slots 1, 5 and 7) is half as
    // tall again: the client draws it at two thirds for the character list's level and job, the
    // skill points and short captions, at 0.54 for item counts and at 0.8 for tooltip titles,
    // and those then read at about the interface font's size.
    static const std::vector<int> sizes = {14, 21, 14, 14, 14, 21, 14, 21, 14, 14};
    return sizes;
}

bool WriteSampleConfig(const std::filesystem::path& root) {
    try {
        std::string sizes;
        for (int s : SampleFontSizes()) sizes += (sizes.empty() ? "" : " ") + std::to_string(s);
        WriteIni(root / "Config" / "Font.cfg", {{"TAILAND", "FONTSIZE", sizes}});
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace fixture
