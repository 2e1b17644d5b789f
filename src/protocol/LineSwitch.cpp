#include "protocol/LineSwitch.h"

#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

LineSwitchState g_LineSwitch;

void LineSwitchState::Reset() {
    bSecondLine = false;
    bSwitching = false;
    for (auto* saved : {aNormalSaved, aSecondSaved})
        for (int r = 0; r < kLineSlotRows; ++r)
            for (QuickSlotEntry& e : saved[r]) e.Reset();
}

namespace {

enum Mode { kStart = 1, kEntered = 2, kCostumeOn = 3, kEnded = 4 };
constexpr int kItemsTab = 3;

void PlayChange() { PlayEffectSound(2600, u"sound/VLM_SND/vd_change.wav"); }
void PlayCancel() { PlayEffectSound(2601, u"sound/VLM_SND/vd_cancel.wav"); }

void Clear(QuickSlotEntry (&saved)[kLineSlotRows][kQuickSlotsPerRow]) {
    for (auto& row : saved)
        for (QuickSlotEntry& e : row) e.Reset();
}

// The line left keeps what its slots hold now.
void Save(QuickSlotEntry (&saved)[kLineSlotRows][kQuickSlotsPerRow]) {
    Clear(saved);
    for (int r = 0; r < kLineSlotRows; ++r)
        for (int c = 0; c < kQuickSlotsPerRow; ++c) saved[r][c] = g_QuickSlots[r][c];
}

// An item of the items tab may have moved or gone while the other line was played: it comes
// back only while the inventory still holds it where it was saved.
bool StillHeld(const QuickSlotEntry& e) {
    if (e.nID <= 0 || g_ItemManager.GetInvenTab(e.nID, -1) != kItemsTab) return true;
    if (e.nPage < 0 || e.nIndex < 0) return false;
    _ITEM_INFO item;
    g_MyInfoState.GetItem(&item, static_cast<unsigned>(e.nPage), static_cast<unsigned>(e.nIndex));
    return item.nItemID == e.nID;
}

void Restore(QuickSlotEntry (&saved)[kLineSlotRows][kQuickSlotsPerRow], bool checkItems) {
    for (int r = 0; r < kLineSlotRows; ++r)
        for (int c = 0; c < kQuickSlotsPerRow; ++c) {
            QuickSlotEntry& e = saved[r][c];
            if (checkItems && !StillHeld(e)) e.Reset();
            g_QuickSlots[r][c] = e;
            if (g_QuickSlots[r][c].nID < 0) g_QuickSlots[r][c].Reset();
        }
}

void LocalEntered() {
    LineSwitchState& s = g_LineSwitch;
    s.bSwitching = true;
    Save(s.aNormalSaved);
    Restore(s.aSecondSaved, false);
    s.bSecondLine = true;
    s.bSwitching = false;
}

void LocalEnded(bool announce) {
    LineSwitchState& s = g_LineSwitch;
    s.bSwitching = true;
    PlayCancel();
    if (announce) g_SystemMsg.AddMsg(GetStringText(1020016), 255, 0, 0, 1600);
    Save(s.aSecondSaved);
    Restore(s.aNormalSaved, true);
    Clear(s.aNormalSaved);
    s.bSecondLine = false;
    // The switching flag stays set until the way-back animation ends.
}

void ApplyLocal(int mode, bool announce) {
    switch (mode) {
    case kStart:
        g_LineSwitch.bSwitching = true;
        PlayChange();
        g_LineSwitch.bSwitching = false;
        break;
    case kEntered: LocalEntered(); break;
    case kCostumeOn: break;
    case kEnded: LocalEnded(announce); break;
    default:
        if (g_LineSwitch.bSecondLine) LocalEnded(announce);
        else g_LineSwitch.bSwitching = false;
    }
}

void ApplyRemote(int32_t index, int mode) {
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || p->m_nServerId != index) continue;
        if (mode == kStart) PlayChange();
        else if (mode == kEnded) PlayCancel();
    }
}

}  // namespace

void OnLineSwitch(const PKT_SC_609& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const int32_t index = r.Get<int16_t>(12);
    const int mode = r.Get<int16_t>(14);
    const bool announce = r.Get<uint8_t>(22) != 0;
    if (index == g_nMyPlayerIndex) {
        if (g_MyStage.m_pMyPlayer) ApplyLocal(mode, announce);
        return;
    }
    ApplyRemote(index, mode);
}
