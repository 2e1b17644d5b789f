#pragma once
// Writes narrow INI text as the client's options and configuration files hold it
// (Vesk.ini, Config/Font.cfg, Config/Launch.cfg): a section header before each run of
// entries of one section, "key=value" lines, CR LF line ends.
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

struct IniEntry {
    std::string section;
    std::string key;
    std::string value;
};

std::string IniText(const std::vector<IniEntry>& entries);
void WriteIni(const std::filesystem::path& path, const std::vector<IniEntry>& entries);

// The font sizes of slots 0-9 in the sample configuration (the Korean edition's).
const std::vector<int>& SampleFontSizes();
// The sample data's configuration: Config/Font.cfg with those sizes.
bool WriteSampleConfig(const std::filesystem::path& root);

}  // namespace fixture
