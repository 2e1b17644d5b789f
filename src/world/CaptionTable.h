#pragma once
// The caption records, indexed by the local player's caption index; the world's drawing shows
// the local player's caption line from them. Empty while no caption is loaded.
#include <string>
#include <vector>

struct CaptionRecord {
    std::u16string text;
};
extern std::vector<CaptionRecord> g_CaptionTable;
