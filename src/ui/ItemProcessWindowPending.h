#pragma once
// TODO(ui): the item-processing windows' handlers (dialogs 800000, 70390, 75041, 71688) keep
// these when they arm a process; until they are built, tests set them. The processes only
// read them, and write back the few the window shares with them (the selection value).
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

struct ItemProcessWindowPending {
    // The mode flag of each process: which buttons come back when it ends.
    uint8_t abyModeFlag[kItemProcessCount] = {};
    uint8_t byWideMode = 0;           // the window's wide mode
    uint8_t abyRainbowMode[2] = {};   // the two rainbow modes
    uint8_t abyMode301[2] = {};       // the first and second mode of process 301
    // The kept values of the general process's kinds.
    int32_t nKept3 = 0, nKept4 = 0, nKept7 = 0, nKept9 = 0, nKept10 = 0, nKept11 = 0, nKept403 = 0;
    int32_t nKept6Page = 0, nKept6Index = 0;
    int32_t anKept190[3] = {};
    // The chosen extra item: chosen while its id is above 0.
    REC_ID_PAGE_SLOT extra;
    // The window's selection value: the id of the slot control it marks (a field of dialog 800000).
    int32_t nSelection = 0;
    // Where the window keeps its slots 800001-800003 (x, y), for the end of process 570.
    int32_t anSlotHome[3][2] = {};
    // The place the rainbow process shows again: low byte the page, high byte the index.
    uint16_t wRainbowPlace = 0;
    // The process picture of process 570, loaded by the handler; the process owns the object
    // it makes from them and frees all three at its last frame.
    jSprite* pProcessSprite = nullptr;
    jMotion* pProcessMotion = nullptr;
    jObject* pProcessObject = nullptr;
    // The two handler flags that arm the window's process for message 733.
    uint8_t abyResultArmed[2] = {};
    // The glow sprite holders A-D of the processing windows.
    jSprite* apGlowHolder[4] = {};
    // Dialog 71688: its mark sprite and its three animation objects.
    jSprite* pMarkSprite71688 = nullptr;
    jObject* apAnim71688[3] = {};
    // The level-up event window's mark sprite and window 24000's four button pictures.
    jSprite* pLevelUpMarkSprite = nullptr;
    jSprite* apSelectButton[4] = {};
    uint8_t bySelectWindowOpen = 0;  // window 24000's open byte
    // TODO(stage): the stage interface's state sign: its sign and number sprites and its
    // animation object.
    jSprite* pSignSprite = nullptr;
    jSprite* pSignNumberSprite = nullptr;
    jObject* pSignAnim = nullptr;
};
extern ItemProcessWindowPending g_ItemProcessWindow;

// The price the processing window asks for an item of page 1; false while the price rules do
// not accept it (always, until the price rules are built).
bool ProcessWindowItemPrice(const _ITEM_INFO& item, int64_t* price);
