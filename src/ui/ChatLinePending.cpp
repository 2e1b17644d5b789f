// TODO(ui): the chat line's stand-ins of other folders, replaced as those folders are built.
#include "ui/ChatLinePending.h"

#include <cstring>


ChatLineWorldPending g_ChatLineWorld;

int FindEmoticonWordPending(const char* line) {
    if (!line) return 0;
    for (const auto& w : g_ChatLineWorld.EmoticonWords)
        if (!w.word.empty() && std::strstr(line, w.word.c_str())) return w.id;
    return 0;
}

void WriteSystemReportPending(const char* label) { g_ChatLineWorld.Reports.emplace_back(label ? label : ""); }
