// TODO(ui): the chat line's stand-ins of other folders, replaced as those folders are built.
#include "ui/ChatLinePending.h"

#include <cstring>

#include "platform/Crt.h"

ChatLineWorldPending g_ChatLineWorld;

void DoSlashCommandPending(const char16_t* line) { g_ChatLineWorld.SlashCommands.emplace_back(line ? line : u""); }

int FindEmoticonShortcutPending(const char16_t* line) {
    if (!line) return 0;
    for (const auto& s : g_ChatLineWorld.EmoticonShortcuts)
        if (!s.text.empty() && plat::WcsStr(line, s.text.c_str())) return s.key;
    return 0;
}

int FindEmoticonWordPending(const char* line) {
    if (!line) return 0;
    for (const auto& w : g_ChatLineWorld.EmoticonWords)
        if (!w.word.empty() && std::strstr(line, w.word.c_str())) return w.id;
    return 0;
}

void WriteSystemReportPending(const char* label) { g_ChatLineWorld.Reports.emplace_back(label ? label : ""); }
