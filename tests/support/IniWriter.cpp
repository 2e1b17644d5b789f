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
    // A cell of 14 pixels: the texts the scenes draw at two thirds of the size (a character's
    // level and job) stay readable.
    static const std::vector<int> sizes(10, 14);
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
