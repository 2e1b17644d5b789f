#pragma once
// What the item-processing steps share: the throw budgets that live for the whole run, the
// slot controls of the windows, the throws of icons and swirls, and the glow.
#include <cstdint>

#include "data/ItemInfo.h"

class CGUIDialog;
class CGUISlot;
class MyInfoState;
class jObject;

namespace itemprocess {

constexpr int kWindow = 800000;
constexpr int kLastingBudget = 200;

// One throw budget per process. The lasting ones start at 200 and are never set again; the
// others are set by their process on its first frame.
struct ProcessBudgets {
    float f370 = kLastingBudget, fGeneral = kLastingBudget, fCheck = kLastingBudget;
    float f732 = kLastingBudget, f732Second = kLastingBudget, f584 = kLastingBudget;
    float f568 = kLastingBudget, fRainbow = kLastingBudget;
    float f301 = 0, f130 = 0, f630 = 0, f625A = 0, f625B = 0, f628 = 0, f629 = 0;
    float f729 = 0, f960 = 0, f740 = 0, f465 = 0;
    // The combination mode of the previous request 465.
    int16_t s465Mode = 0;
};
extern ProcessBudgets g_ProcessBudgets;

// A slot control of a dialog, null when the dialog or the slot is missing.
CGUISlot* SlotOf(int dialogId, int slotId);
inline CGUISlot* WindowSlot(int slotId) { return SlotOf(kWindow, slotId); }
// The slot exists, and its item id is of inventory tab T or its index is 0 or more.
bool NeedsTab(const CGUISlot* c, int tab);
// The inventory tab of an item id (-1 for none).
int TabOf(int32_t itemId);
// The item at the place a slot shows (an empty record for a missing slot or place).
_ITEM_INFO ItemAt(const MyInfoState& s, const CGUISlot* c);
// What a slot shows: (-1, -1, -1) empties it.
void ShowInSlot(CGUISlot* c, int32_t itemId, int page, int index);
inline void EmptySlot(CGUISlot* c) { ShowInSlot(c, -1, -1, -1); }
// Shows buttons 800014 and 800016, and 800015 too when asked.
void ShowWindowButtons(bool with800015);
// A click (event 257) of a control of dialog 800000.
void ClickWindowControl(int controlId);

// The glow of the window: rising by step to 255, falling by step to 50.
void MoveGlow(MyInfoState& s, int step);
// Whether a pool object of the kind is in use.
bool AnyInUse(const MyInfoState& s, int kind);
// Every object in use flies to (x, y, z) at (150 + rand() % 50) / 10.
void Retarget(MyInfoState& s, float x, float y, float z);

// The icons a process throws.
struct IconThrow {
    int kind;
    double x, y;
    float speed;
    bool target;  // kinds 2 and 5 fly to (tx, ty)
    float tx, ty;
    int throws;  // 10 or 20
    float scale;
};
// Throws one icon when counter is a throw frame and the budget is above 0.
void ThrowIcon(MyInfoState& s, float& budget, int counter, const IconThrow& t);
// One swirl of the kind at (x, y) with step value v; a null budget throws always.
void ThrowSwirl(MyInfoState& s, float* budget, int kind, double x, double y, int v);
// Two swirls at once, counted as one throw.
void ThrowSwirlPair(MyInfoState& s, float& budget, int kind, double x1, double y1, double x2, double y2, int v);
// The last slot of the page's usable slots holding the item id, -1 for none.
int LastOnPage(const MyInfoState& s, int page, int32_t itemId);
// The success animation in a slot of g_aUIAnim (0 unless said).
void StartSuccessAnimation(int slot = 0);
// A request of the field server, sent as its whole record.
void SendRequest(const void* record, int length);

}  // namespace itemprocess
