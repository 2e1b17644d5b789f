// Arbitrary bytes as ./data/OptinData.tbl, read back with and without the option dialog's
// controls.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "protocol/OptionData.h"
#include "support/OptionFileWriter.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/MemoryFile.h"
#include "ui/CommonUI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The option file is a link to a file held in memory: a disk file system flushed the file
    // rewritten at every input when it was closed, which took nine tenths of the run.
    static fixture::FixtureDir dir("vdfuzzoptions");
    static const fixture::MemoryFile scratch;
    static bool once = [] {
        std::filesystem::create_directories(dir.Path() / "data");
        std::filesystem::create_symlink(scratch.Path(), dir.Path() / "data" / "OptinData.tbl");
        return true;
    }();
    (void)once;
    // The fuzzer reads its corpus by relative paths between inputs: the scratch folder is the
    // working folder only while an input runs.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    plat::fs::InvalidateCache();
    scratch.Write(data, size);
    const bool withControls = size && (data[0] & 1);
    if (withControls) {
        for (int id : {11028, 11029, 11030, 11031, 11032, 11033, 11034, 11071, 17001, 17017, 17019, 17030, 17048,
                       17049, 17050, 17053})
            g_OptionDialog.AddCheckBox(id, 0, 0, nullptr, 0, false, false);
        for (int id : {17016, 17018, 17033}) g_OptionDialog.AddSlider(id, 0, 0, 100, 10, 0, 100, 50, false);
    }
    LoadOptionData();
    for (const auto& t : g_awszOptionText) {
        size_t n = 0;
        while (n < kOptionTextChars && t[n]) ++n;
        if (n >= kOptionTextChars) __builtin_trap();
    }
    g_OptionDialog.RemoveAllControls();
    std::filesystem::current_path(previous);
    plat::fs::InvalidateCache();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const std::string text = fixture::OptionFileText(fixture::DefaultOptionLines());
    out->emplace_back(text.begin(), text.end());
    std::vector<std::string> odd = fixture::DefaultOptionLines();
    odd[0] = "123456789012345";
    odd[13] = "";
    odd[12] = "-40";
    odd.resize(12);
    const std::string t2 = fixture::OptionFileText(odd);
    out->emplace_back(t2.begin(), t2.end());
}
