/*
 * Reads short text files line by line into plain structures. Both readers go through one helper
 * that demands a fixed number of lines, and they fill the result only after it succeeds, so a
 * failed read leaves the caller's structure as it was.
 */
#include "core/ConfigText.h"

#include "core/jFile.h"
#include "platform/Crt.h"

namespace {
// Reads the first count lines; false when the file is missing or holds fewer complete lines.
bool ReadLines(const char16_t* path, std::u16string* lines, int count) {
    jFile f;
    if (!f.OpenReport(path, jFile::kReadBinary, 0)) return false;
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        char16_t line[jFile::kLineChars];
        // The first line that cannot be read ends the loop and fails the whole read.
        ok = f.ReadLineW(line) != 0;
        if (ok) lines[i] = line;
    }
    f.Close();
    return ok;
}
}  // namespace

bool ReadServerInfoConfig(const char16_t* path, ServerInfoConfig& out) {
    std::u16string lines[2];
    if (!ReadLines(path, lines, 2)) return false;
    out.address = lines[0];
    out.port = lines[1];
    return true;
}

bool ReadEventConfig(const char16_t* path, EventConfig& out) {
    std::u16string lines[3];
    if (!ReadLines(path, lines, 3)) return false;
    out.accountId = lines[0];
    out.id = plat::Wtoi(lines[1].c_str());
    out.targetCount = plat::Wtoi(lines[2].c_str());
    return true;
}

bool EventConfigMatches(const EventConfig& config, const char16_t* accountId) {
    // A null account id never matches, even when the file's id is empty.
    return accountId && plat::WcsIcmp(config.accountId.c_str(), accountId) == 0;
}
