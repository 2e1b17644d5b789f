#pragma once
// The window modes of the interaction window 800000: which item service it performs while open,
// and the layout it takes for that service. The records live for the run; the list keeps them
// in the order they were registered, and the later one wins when several are open.
#include <cstdint>
#include <vector>

class CWindowMode {
public:
    // Gives the record its mode, layout preset and open flag (the panel's visible flag).
    // TODO(features): the preset's moves of the panel's controls.
    void Init(int32_t modeId, int32_t layout, bool open) {
        m_nModeId = modeId;
        m_nLayout = layout;
        m_bOpen = open ? 1 : 0;
    }
    int32_t m_nModeId = -1;  // 500001 .. 500086
    int32_t m_nLayout = 1;   // layout kind 1-13 (5 is not used)
    uint8_t m_bOpen = 0;     // set while the window is open in this mode
    uint8_t m_byUnused = 0;
    uint8_t m_byState = 255;
};

// The records in registration order; empty until the dialog construction registers them.
extern std::vector<CWindowMode*> g_WindowModeList;

// How many records are registered, and mode id and layout kind of each, in that order (every
// mode but 500073).
constexpr int kWindowModeCount = 85;
struct WindowModeLayout {
    int32_t nModeId;
    int32_t nLayout;
};
extern const WindowModeLayout kWindowModeLayouts[kWindowModeCount];
// The first kWindowModeFirstBatch layouts are registered before the gift box is built, the rest
// after it.
constexpr int kWindowModeFirstBatch = 58;
// The record kept for the i-th layout (0 .. kWindowModeCount - 1).
CWindowMode& WindowModeRecordAt(int index);

// Sets up the 85 records and appends them to g_WindowModeList, each open when `open` (the
// interaction window's visible flag at the time). Called again, it starts the list afresh.
void RegisterWindowModes(bool open);
// The registered record of a mode; null when there is none.
CWindowMode* FindWindowMode(int modeId);
// Whether the record of a mode is registered and open.
bool IsWindowModeOpen(int modeId);
