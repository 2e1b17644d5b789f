#pragma once
// The state of the item-processing windows (dialogs 800000, 70390, 75041, 71688) that their
// processes read: the service panel's Start arms the mode flags and the kept values, the list
// messages open window 24000, and the processes write back what they share with the window
// (the selection value, the process picture). What no Part gives a writer keeps its start value;
// the comments say which.
#include <cstdint>

#include "data/ItemInfo.h"
#include "game/StateRecords.h"

class jObject;
class jSprite;
class jMotion;

// The processes in the update's calling order; the index of a process's mode flag.
enum ItemProcessId : uint8_t {
    kProc370, kProcGeneral, kProcCheck, kProc301, kProc130, kProc630, kProc625A, kProc625B, kProc628, kProc629,
    kProc732, kProc729, kProc960, kProc740, kProc584, kProc568, kProc570, kProc686, kProcRainbow, kProc465,
    kItemProcessCount
};

struct ItemProcessWindow {
    // The mode flag of each process: which buttons come back when it ends (set by Start).
    uint8_t abyModeFlag[kItemProcessCount] = {};
    // The window's wide mode, the two rainbow modes and the two modes of process 301: no Part
    // names what sets them, so they stay 0.
    uint8_t byWideMode = 0;
    uint8_t abyRainbowMode[2] = {};
    uint8_t abyMode301[2] = {};
    // The kept values of the general process's kinds: Start keeps 10 and 11; no Part names
    // what keeps the others, so they stay 0.
    int32_t nKept3 = 0, nKept4 = 0, nKept7 = 0, nKept9 = 0, nKept10 = 0, nKept11 = 0, nKept403 = 0;
    int32_t nKept6Page = 0, nKept6Index = 0;
    int32_t anKept190[3] = {};
    // The chosen extra item: chosen while its id is above 0 (no Part names what chooses it).
    REC_ID_PAGE_SLOT extra;
    // The window's selection value: the id of the slot control it marks (a field of dialog 800000).
    int32_t nSelection = 0;
    // Where the window keeps its slots 800001-800003 (x, y), for the end of process 570, and the
    // place the rainbow process shows again (low byte the page, high byte the index): no Part
    // names what records them.
    int32_t anSlotHome[3][2] = {};
    uint16_t wRainbowPlace = 0;
    // The process picture of process 570, loaded by the handler (no Part names the file); the
    // process owns the object it makes from them and frees all three at its last frame.
    jSprite* pProcessSprite = nullptr;
    jMotion* pProcessMotion = nullptr;
    jObject* pProcessObject = nullptr;
    // The two handler flags that arm the window's process for message 733: no Part names the
    // handlers that set them, so message 733 only shows its text.
    uint8_t abyResultArmed[2] = {};
    // The glow sprite holders A-D of the processing windows (no Part names their loader).
    jSprite* apGlowHolder[4] = {};
    // Dialog 71688: its mark sprite and its three animation objects (no Part names their maker).
    jSprite* pMarkSprite71688 = nullptr;
    jObject* apAnim71688[3] = {};
    // The level-up event window's mark sprite, which nothing loads, and window 24000's four page
    // tab pictures: the tab slots the in-game sprite start-up loads (LoadDialogSprites).
    jSprite* pLevelUpMarkSprite = nullptr;
    jSprite* apSelectButton[4] = {};
    uint8_t bySelectWindowOpen = 0;  // window 24000's open byte
    // The stage interface's state sign: its sign and number sprites and its animation object;
    // no Part names their loader, so they stay null and the sign is not drawn.
    jSprite* pSignSprite = nullptr;
    jSprite* pSignNumberSprite = nullptr;
    jObject* pSignAnim = nullptr;
};
extern ItemProcessWindow g_ItemProcessWindow;
