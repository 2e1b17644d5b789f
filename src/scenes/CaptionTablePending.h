#pragma once
// TODO(scenes): the caption records the scenes load; the world's drawing shows the local
// player's caption line from them. Empty until then.
#include <string>
#include <vector>

struct CaptionRecord {
    std::u16string text;
};
extern std::vector<CaptionRecord> g_CaptionTable;
