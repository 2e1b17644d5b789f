#include "support/OptionFileWriter.h"

#include <cstdio>

namespace fixture {

std::string OptionFileText(const std::vector<std::string>& lines) {
    std::string text;
    // The dialog's writer is a text-mode file: CR LF.
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

std::vector<std::string> DefaultOptionLines() {
    std::vector<std::string> lines(29, "0");
    lines[2] = "1";    // line 3: always 1
    lines[12] = "80";  // music volume
    lines[13] = "70";  // effect volume
    lines[15] = "60";  // third volume
    return lines;
}

bool WriteOptionFile(const std::string& path, const std::vector<std::string>& lines) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const std::string text = OptionFileText(lines);
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace fixture
