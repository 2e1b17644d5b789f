#pragma once
// The rows of the NPC dialog's button script functions that always add their button, and the
// names of the empty ones; one C function per layout form reads a row.
#include <cstddef>
#include <cstdint>


enum class NpcButtonForm : uint8_t {
    Plain,             // x 140, 15 below the last control (or the speech's wrapped bottom)
    Warp,              // plain, and the NPC id becomes the pending warp value
    TwoColumnWarp,     // columns 140 / 300, warp value, caption by NPC
    TwoColumnWarpLow,  // the same, 50 below the speech's bottom when it follows the speech
    TwoColumn,         // columns 130 / 305, fixed caption
    Seal,              // plain at x 20 with a literal caption
    Step30,            // plain with a step of 30
    SeaToHanya,        // plain, but x 130 right after the speech
    Pair,              // two buttons, the second 15 below the first
    ShopByNpc,         // plain with the caption chosen by the NPC
};

struct NpcButtonRow {
    const char* name;
    NpcButtonForm form;
    int32_t id;
    int32_t caption;         // string-table id
    int32_t caption2;        // the other NPCs' caption, or the pair's second caption
    int32_t id2;             // the pair's second button
    const char16_t* literal; // the seal buttons' caption, shown as it is
    uint8_t npcs;            // which NPCs take caption2
};

// 274 rows: tables A-E, the own layouts and the three shops.
const NpcButtonRow* NpcButtonRows(size_t* count);
// The 40 empty functions.
const char* const* NpcEmptyButtonFunctions(size_t* count);
