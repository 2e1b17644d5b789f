#pragma once
// The inventory window (dialog 11000): the worn items around the character, their marks, the
// money, the tab buttons and the extra item places.
class CGUIStatic;

void DrawInvenEquipStatic(CGUIStatic& s);
void DrawInvenMoneyStatic(CGUIStatic& s);
void DrawInvenTabStatic(CGUIStatic& s);
void DrawInvenExtraPlaceStatic(CGUIStatic& s);
void DrawInvenFrameStatic(CGUIStatic& s);
// 11025: the icon of equipment slot 16, then the package panel.
void DrawInvenPackageStatic(CGUIStatic& s);
// The equipment slot an id of the window shows; -1 for any other id.
int InvenEquipSlotOf(int id);

#include <cstdint>
class jObject;
// The effect object an equipment-upgrade handler places over the equipment; the jewel places draw
// it. No handler of the client names such an effect, so it stays null.
extern jObject* g_pEquipEffect;
// While 1 or more its icon stands in for the item of equipment slot 10.
extern int32_t g_nSlot10LookItemId;

struct TB_TAEHWASLOT;
// The equipment growth (Taehwa): its stage (5 the last) and progress, and its slot's state (1
// opening, 2 open) and lock. No message or table the client knows fills them, so the growth
// stays at its start: stage 0, the slot closed and free.
struct TaehwaState {
    int32_t nStage = 0;
    int32_t nProgress = 0;
    int32_t nSlotState = 0;
    uint8_t bSlotLocked = 0;
};
extern TaehwaState g_TaehwaState;
// 11093's percent: progress over the target of the last kind-0 row of the stage (unsigned),
// clamped to 0-100; 100 at stage 5; 0 without a row or with a target of 0.
float TaehwaGaugePercent(const TB_TAEHWASLOT* rows, int count, int stage, int32_t progress);
void DrawTaehwaGaugeStatic(CGUIStatic& s);
