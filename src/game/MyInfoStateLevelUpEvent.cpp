// The level-up event (message 976): the ten reward states and the event window's two lists,
// rebuilt from the reward table every time.
#include <cstring>

#include "core/CLog.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListBoxMCol.h"

uint8_t g_abyLevelUpEventState[10] = {};

namespace {

constexpr int kEventWindow = 73001, kFirstList = 73936, kSecondList = 73937;

// A reward row copies the record's columns behind its key: two values, the reward item and
// the rest.
LevelRewardEntry RowOf(const TB_LEVELUPEVENT& rec) {
    static_assert(sizeof(rec.aby4) == 27);
    const uint8_t* b = rec.aby4;
    LevelRewardEntry e;
    std::memcpy(&e.n1, b + 0, 4);
    std::memcpy(&e.n2, b + 4, 4);
    std::memcpy(&e.nItemID, b + 8, 4);
    e.by3 = b[12];
    e.by4 = b[13];
    std::memcpy(&e.n5, b + 14, 4);
    std::memcpy(&e.n6, b + 18, 4);
    std::memcpy(&e.n7, b + 22, 4);
    e.by8 = b[26];
    return e;
}

// The third int32 column (the reward item), read as unsigned: a negative value is listed too.
bool Listed(const TB_LEVELUPEVENT& rec) {
    uint32_t v;
    std::memcpy(&v, rec.aby4 + 8, 4);
    return v != 0;
}

CGUIListBoxMCol* ListOf(CGUIDialog* d, int id) {
    return d ? static_cast<CGUIListBoxMCol*>(d->GetControl(id, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
}

}  // namespace

void MyInfoState::ApplyLevelUpEvent(const PKT_SC_976& r) {
    std::memcpy(g_abyLevelUpEventState, r.Data() + 12, sizeof g_abyLevelUpEventState);
    if (!g_pLevelUpEventTbl) g_pLevelUpEventTbl = new LevelUpEventTbl();
    if (!g_pLevelUpEventTbl->IsLoaded() && !g_pLevelUpEventTbl->Load()) {
        g_Log.Write("message 976: the level-up event table could not be read");
        return;
    }
    CGUIDialog* window = FindGameDialog(kEventWindow);
    CGUIListBoxMCol* first = ListOf(window, kFirstList);
    CGUIListBoxMCol* second = ListOf(window, kSecondList);
    if (first) first->ClearList8();
    if (second) second->ClearList9();
    g_pLevelUpEventTbl->Walk([&](const TB_LEVELUPEVENT& rec) {
        if (!Listed(rec)) return false;
        const LevelRewardEntry row = RowOf(rec);
        if (first) first->AddList8Item(0, row);
        if (second) second->AddList9Item(0, row);
        return false;
    });
    if (first) first->SetVisible(true);
    if (second) second->SetVisible(true);
}
