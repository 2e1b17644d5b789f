#pragma once
// The window modes of the interaction window 800000: which item service it performs while open,
// and the layout it takes for that service. The records live for the run; the list keeps them
// in the order they were registered, and the later one wins when several are open.
#include <cstdint>
#include <vector>

class CGUIDialog;

struct WindowModePoint {
    int32_t x = 0, y = 0;
};

class CWindowMode {
public:
    // Takes the mode and the layout kind, the item-process window's visible flag, and the
    // layout's control places, and moves the window's controls there once. Nothing happens
    // while the window lacks any of its seventeen controls.
    void Init(int32_t modeId, int32_t layout);
    // The same on a window of the caller's.
    void Init(CGUIDialog& dialog, int32_t modeId, int32_t layout);
    static void SetPoint(WindowModePoint& point, int32_t x, int32_t y) { point.x = x, point.y = y; }
    // Layout kinds 1, 8 and 12 place only the start and close buttons; the others all three.
    static bool PlacesCancel(int32_t layout) { return layout != 1 && layout != 8 && layout != 12; }
    // How many of the caption statics 800009 upward a layout kind places (0 outside 1-13).
    static int PlacedStatics(int32_t layout);
    int32_t m_nModeId = -1;  // 500001 .. 500086
    int32_t m_nLayout = 1;   // layout kind 1-13 (5 is not used)
    uint8_t m_bOpen = 0;     // set while the window is open in this mode
    uint8_t m_byUnused = 0;
    uint8_t m_byState = 255;
    WindowModePoint m_aptButton[3];  // buttons 800014-800016
    WindowModePoint m_aptSlot[7];    // slots 800001-800007
    WindowModePoint m_aptStatic[7];  // statics 800009-800015 (the first four are placed)
    WindowModePoint m_ptCombo;       // combo box 800017
};

// Whether the item-process window holds its three buttons, combo box, seven slots and six
// statics.
bool IsItemDialogComplete(CGUIDialog& dialog);
bool IsItemDialogComplete();

// The records in registration order; empty until the dialog construction registers them.
extern std::vector<CWindowMode*> g_WindowModeList;
// The interaction window's lock flag: while set (and the window holds slots 800001-800004) the
// inventory takes no click. The window-mode code owns it; no mode the Parts build sets it.
extern bool g_bInteractionLock;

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
