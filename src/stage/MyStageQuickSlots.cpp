// The quick-slot keys: the preparation every slot key shares, which entry a key fires, and a
// skill entry's use; item entries go on to the item rules.
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "features/CTraGrEvent.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "media/input/cInputLayer.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "stage/MyStageQuickSlotState.h"
#include "ui/PreviewMap.h"
#include "ui/QuickSlotEntry.h"
#include "world/jMap.h"
#include "world/jProject.h"

// Turns a slot key press into a skill use or an item use. ProcessQuickSlotKeys first runs the
// preparation for the row keys, where the practice stage ends the call, then asks FindQuickSlotKey
// for the slot, applies the trade, event-key and skill limits to its entry, and passes it to
// UseSkill or UseQuickSlotItem. The variables defined here are shared through
// MyStageQuickSlotState.h.
int g_nQuickSlotList = 0;
QuickSlotFeatures g_QuickSlotFeatures;
bool g_bItemMode8849034 = false;
int g_nRewardState = 0;
bool g_bPlaceBlock = false;

namespace {

constexpr int kSlotKeyFirst = 14, kSlotKeyLast = 31, kSlotKeyRowFour = 59;
constexpr int kSlotSkillLast = 90000;
constexpr int kSlotLeftCtrl = 0x1D;

// Without an input layer no action reads as pressed, so ProcessQuickSlotKeys then returns false
// before it touches the player.
bool SlotPressed(int action) { return g_pInputLayer && g_pInputLayer->IsActionPressed(action); }

bool SlotAnyRowKeyPressed() {
    for (int a = kSlotKeyFirst; a <= kSlotKeyLast; ++a)
        if (SlotPressed(a)) return true;
    return false;
}

// The player can start an action: not busy, idle, not knocked back.
bool SlotPlayerFree(const jObject_MyPlayer& player, int phase) {
    return player.m_nBusyValue == 0 && phase == 0 && player.GetKnockBack() == 0;
}

// Left Ctrl with Z, X, C, V or B: the TraGr event's own keys.
bool SlotTraGrKeys() {
    if (!g_pInputLayer || !g_pInputLayer->IsKeyDown(kSlotLeftCtrl)) return false;
    for (int key = 0x2C; key <= 0x30; ++key)
        if (g_pInputLayer->IsKeyPressed(key)) return true;
    return false;
}

}  // namespace

// The lowest pressed action wins when several are down. Action 14 gives row 0, column 0 and 15
// gives column 1; 59 lies outside that run and has its fixed place. On false, row and column keep
// the caller's values.
bool MyStage::FindQuickSlotKey(int* row, int* column) {
    for (int a = kSlotKeyFirst; a <= kSlotKeyLast; ++a)
        if (SlotPressed(a)) {
            *row = (a - kSlotKeyFirst) / kQuickSlotsPerRow;
            *column = (a - kSlotKeyFirst) % kQuickSlotsPerRow;
            return true;
        }
    if (!SlotPressed(kSlotKeyRowFour)) return false;
    *row = 3, *column = 2;
    return true;
}

// False is also the result after a skill was used, so it does not mean that nothing happened. The
// player must not be null when a row key is pressed.
bool MyStage::ProcessQuickSlotKeys(jObject_MyPlayer* player) {
    if (SlotAnyRowKeyPressed()) {
        if (player->m_chCondition == 3) return true;
        m_KeyPlayer.anCostumeEffect[0] = m_KeyGame.anWeaponCostume[0];
        m_KeyPlayer.anCostumeEffect[1] = m_KeyGame.anWeaponCostume[1];
        // Each row pairs an event room state with the action that sets its flag: state 23 with
        // action 15 sets flag 1. Flags 3 and 4 below need no particular state.
        const int guideKeys[][2] = {{21, 14}, {23, 15}, {24, 16}};
        for (int i = 0; i < 3; ++i)
            if (m_nEventRoomState == guideKeys[i][0] && SlotPressed(guideKeys[i][1])) m_abTutorialKeyFlags[i] = 1;
        if (SlotPressed(29)) m_abTutorialKeyFlags[3] = 1;
        if (SlotPressed(30)) m_abTutorialKeyFlags[4] = 1;
        if (g_nTheme == 0) {
            // The practice stage: the run mode, a practice attack and action 3 only.
            if (SlotPressed(14)) m_bRunMode = m_bRunMode ? 0 : 1;
            if (SlotPressed(15) && SlotPlayerFree(*player, player->m_nActionPhase)) {
                player->SetMotionState(1201);
                // While the phase is nonzero SlotPlayerFree refuses, so a press of 16 further down
                // cannot start action 3 over this attack.
                player->m_nActionPhase = 1;
                CollectKeyAttackTargets(*player, 6, 0);
                player->SetAttackDamage(g_MyInfoState.RollAttackDamage(false));
            }
            const jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
            if (SlotPressed(16) && SlotPlayerFree(*player, player->m_nActionPhase) && map && player->GetY() > 60.0 &&
                player->GetX() >= 0.0 && player->GetX() <= map->GetBounds().right)
                player->ChangeAction(3);
            return true;
        }
    }
    int row = 0, column = 0;
    if (!FindQuickSlotKey(&row, &column)) return false;
    // Checked after the lookup, so the notice appears only for a press that names a slot.
    if (g_MyInfoState.GetTradeState() > 0) {
        // A trade in progress: the trade window says why nothing happens.
        AddTradeNotice(1042022);
        return true;
    }
    const QuickSlotEntry entry = g_QuickSlots[row][column];
    const bool whisperWaiting = IsWhisperOfMonsterLobby(g_nTheme, g_nStage);
    g_nQuickSlotList = entry.nPage;
    if (g_pTutorial && IsInPreview()) g_pTutorial->SetEvent(6, entry.nID);
    if (IsTraGrMap() && SlotTraGrKeys()) return true;
    // Ids of 0 and below are empty slots, 1 to 90000 are skills, and higher ones go to the item
    // rules.
    if (entry.nID <= 0) return false;
    if (entry.nID <= kSlotSkillLast) {
        const QuickSlotFeatures& f = g_QuickSlotFeatures;
        if (f.nSkillLimitValue > 0 && f.nSkillLimitMode == 2 && entry.nID != 1) return true;
        if (g_MyStage.IsRidingPet()) return false;
        // Zero is a valid list and index; only negative values are refused.
        if (entry.nPage < 0 || entry.nIndex < 0) {
            g_Log.Write("quick slot %d/%d refused: skill %d at list %d index %d", row, column, entry.nID, entry.nPage,
                        entry.nIndex);
            return false;
        }
        UseSkill(entry.nPage, entry.nIndex, 0);
        return false;
    }
    return UseQuickSlotItem(player, row, column, whisperWaiting);
}
