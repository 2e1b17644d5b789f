#pragma once
// The working folder is a target's scratch one while an input runs, and only then: libFuzzer
// writes its corpus and artifacts by paths relative to the folder it was started in.
#include <filesystem>

namespace vdfuzz {

// The folder the process started in, taken before any scene changes it.
inline const std::filesystem::path& StartFolder() {
    static const std::filesystem::path start = std::filesystem::current_path();
    return start;
}

class InFolder {
public:
    // The start folder is taken before the first change, whoever calls first.
    explicit InFolder(const std::filesystem::path& folder) {
        (void)StartFolder();
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(StartFolder()); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
};

}  // namespace vdfuzz
