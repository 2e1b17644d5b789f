/*
 * Answers yes-or-no questions about the local player, the inventory and the map before a dialog or
 * slot control acts, and tells the player why when it refuses. The inventory tests, the shop test
 * and the drop test read the shared globals directly, so a result holds only for the moment of the
 * call. Tabs count from 1, while the inventory array behind them counts from 0. Dropping is the
 * one check with lasting effects: it records the chosen tab and slot in the player state, may
 * clear the caller's selection and opens the prompt itself.
 */
#include "ui/GameChecks.h"

#include <algorithm>

#include "features/CChaosServerWar.h"
#include "media/misc/CSystemMsg.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "ui/InventoryHooks.h"
#include "ui/GameLookups.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_SHOPNPC.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

bool g_abDropBlock[3] = {};

namespace {
constexpr int kNoticeKindGameChecks = 31102;

void NoticeGameChecks(int textId) { ShowMessageBox(GetStringText(textId), kNoticeKindGameChecks, true, 0, 0, 0, -1); }

// Tab t is stored at index t - 1; a tab outside the range has no room. The slot count is capped at
// kSlots so that the scan stays inside the array. Ids of 0 and below both count as empty here.
int EmptySlots(int tab) {
    if (tab < 1 || tab >= MyInfoState::kPages) return 0;
    const int n = std::min(GetInvenSlotCount(tab), MyInfoState::kSlots);
    int empty = 0;
    for (int s = 0; s < n; ++s) empty += g_MyInfoState.m_aInven[tab - 1][s].nItemID <= 0;
    return empty;
}

// The tabs a reward kind needs room in (each at least `least` empty slots) and its message.
struct RewardRoom {
    int kind;
    uint8_t tabs;  // bit t for tab t
    int least;
    int text;
};
// Tabs are read from the right, starting at bit 0: 0b011000 asks for room in tabs 3 and 4, and
// kind 8 needs two empty slots in tab 4 alone. A text of 0 selects the red system line instead of
// the message box.
constexpr RewardRoom kRewardRooms[] = {
    {0, 0b111110, 1, 110021}, {1, 0b111000, 1, 110021}, {2, 0b011000, 1, 1042043}, {3, 0b100000, 1, 110031},
    {4, 0b001000, 1, 110030}, {5, 0b001100, 1, 1042043}, {6, 0b000010, 1, 110021}, {7, 0b000100, 1, 110021},
    {8, 0b010000, 2, 1042043}, {888, 0b001000, 2, 0},     {999, 0b001000, 1, 1140077},
};
}  // namespace

bool HasInventorySpace(int rewardKind) {
    for (const RewardRoom& r : kRewardRooms) {
        if (r.kind != rewardKind) continue;
        for (int tab = 1; tab <= 5; ++tab) {
            // Every tab in the mask must have room, not just one of them; the first tab that falls
            // short gives the message and ends the check.
            if (!(r.tabs & (1u << tab)) || EmptySlots(tab) >= r.least) continue;
            if (r.text) NoticeGameChecks(r.text);
            else g_SystemMsg.AddMsg(GetStringText(1016019), 255, 0, 0, 1000);
            return false;
        }
        return true;
    }
    return true;
}

bool HasFreeInventorySlot(const _ITEM_INFO* records, int tab) {
    const int n = std::min(GetInvenSlotCount(tab), MyInfoState::kSlots);
    // A null record array skips the scan and is refused like a full tab.
    for (int s = 0; records && s < n; ++s)
        if (records[s].nItemID == 0) return true;
    NoticeGameChecks(110021);
    return false;
}

bool IsLevel194OrAbove() { return g_MyInfoState.m_byLevel >= 194; }

void FormatJobName(char16_t* out, size_t cap, int8_t step1, int8_t step2, int8_t step3, int8_t step4, int branch) {
    if (!out || cap == 0) return;
    JobNameKey k = GetJobNameKey(step1, step2, step3, step4);
    // The key from GetJobNameKey stands as it is once step 3 or 4 is positive; only the lower
    // steps are rekeyed below.
    if (step4 <= 0 && step3 <= 0) {
        if (step2 > 0) {
            // Only the first part changes: branch 0 or a negative branch gives 3, branch 2 gives
            // 5.
            k.first = 3 + std::max(branch, 0);
        } else if (step1 > 0) {
            // With only the first step taken, the name depends on the local player's faction: step
            // 1 of value 4 under faction 0 looks up {2, 1, 4}, and under faction -1 {1, 0, 4}.
            switch (g_MyInfoState.m_cFaction) {
            case -1: k = {1, 0, step1}; break;
            case 0: k = {2, 1, step1}; break;
            case 1: k = {2, 2, step1}; break;
            default: k = {2, 0, step1}; break;
            }
        }
    }
    const char16_t* name = g_pJobGrowthTbl ? g_pJobGrowthTbl->GetName(k.first, k.second, k.third) : u"NonData";
    plat::WcsCopy(out, cap, name ? name : u"");
}

bool IsPlayerFreeToAct() {
    if (!g_pMyPlayer) return false;
    const jObject_MyPlayer& p = *g_pMyPlayer;
    const MyStage& st = g_MyStage;
    const bool busy = p.m_nCountA >= 1 || p.m_bStateCell || st.m_byBusyFlagS1 > 0 || st.m_nBusyStateM == 2 || p.m_cSecondState == 1 ||
                      p.m_cSecondState == 3 || p.m_byFlagR == 1 || p.m_cSpecialState == 1 || p.m_nFlagB == 1 ||
                      p.m_nCountC >= 1 || st.m_nBusyFlagE == 1 || st.m_nBusyCounterT >= 2 || st.m_bEventObjectBusy;
    return !busy;
}

bool CancelToggleSkillsIfFree() {
    if (!IsPlayerFreeToAct()) return false;
    g_MyStage.CancelToggleSkills(true);
    return true;
}

namespace {
bool RefuseShop(int textId, int life) {
    g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, life);
    return false;
}
}  // namespace

// The tests run in a fixed order and the first that fails picks the message, so a player in
// several states sees only one reason. Without a map object the two distance tests are skipped.
bool CanOpenPersonalShop() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return false;
    const jObject_MyPlayer& p = *me;
    const MyStage& st = g_MyStage;
    if (p.m_cSpecialState == 1 || p.m_cSpecialState == 3) return RefuseShop(1030047, 1000);
    if (p.m_nHoldCounter > 0 || p.m_byHoldFlag) return RefuseShop(1020007, 1000);
    const int action = me->GetAction();
    if (p.m_fVerticalSpeed != 0.0f || (action != 0 && action != 9)) return RefuseShop(1030063, 1000);
    if (p.m_cSecondState > 0) return RefuseShop(1030059, 1000);
    if (p.m_byFlagR) return RefuseShop(1030050, 1000);
    if (p.m_bStateCell) return RefuseShop(1065032, 1000);
    if (st.m_byBusyFlagS2 > 0) return RefuseShop(1030020, 1000);
    if (st.m_nBusyStateM == 2) return RefuseShop(1061022, 1000);
    if (st.m_nBusyCounterT >= 2) return RefuseShop(1030075, 1000);
    const double x = me->GetX(), y = me->GetY();
    if (jProject* map = g_pProject) {
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* other = map->GetPlayer(i);
            if (!other || !other->m_bActive || !other->m_bShow) continue;
            // Both values at -1 mean that this player blocks no ground.
            if (other->m_achShop[0] == -1 && other->m_achShop[1] == -1) continue;
            const double ox = other->GetX(), oy = other->GetY();
            // The bounds are exclusive: with the other player at x 1000, 1109 is too close and
            // 1110 is far enough, provided y is within its range as well.
            if (x > ox - 110 && x < ox + 110 && y > oy - 82 && y < oy + 82) return RefuseShop(1030066, 1600);
        }
        if (st.m_nShopNpcSkip <= 0) {
            for (int i = 0; i < jProject::kShopNPCs; ++i) {
                jObject_SHOPNPC* npc = map->m_ShopNPCs.Get(i);
                if (!npc || !npc->m_bActive) continue;
                // The stall's box is centred on its place.
                const int cx = static_cast<int>(npc->GetX()), cy = static_cast<int>(npc->GetY());
                // The y range reaches further on one side: a stall at y 500 blocks everything
                // between 400 and 700.
                if (x > cx - 180 && x < cx + 180 && y > cy - 100 && y < cy + 200) return RefuseShop(1030061, 1600);
            }
        }
    }
    return true;
}

namespace {
bool InGameChecks(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }
bool IsStackable(int32_t id) {
    // Both ids lie inside the 7810001-7909998 range below, so they must be ruled out first.
    if (id == 7830031 || id == 7849011) return false;
    return InGameChecks(id, 8800001, 8909998) || InGameChecks(id, 8910001, 8999998) || InGameChecks(id, 7810001, 7909998) ||
           InGameChecks(id, 1100001, 1199998) || InGameChecks(id, 1200001, 1299998);
}
// The item is kept in its tab under a kind that may not be thrown away.
bool MayNotDrop(int32_t id, int tab) {
    // These three are refused by id alone, without looking into the tab.
    if (tab == 4 && (id == 8990078 || id == 8990079 || id == 8990081)) return true;
    if (tab < 1 || tab >= MyInfoState::kPages) return false;
    if (tab == 3 && InGameChecks(id, 8849051, 8849053)) return false;
    // The first slot holding the id decides by the item's kind; an id not found in the tab is not
    // held back.
    for (int s = 0; s < MyInfoState::kSlots; ++s)
        if (g_MyInfoState.m_aInven[tab - 1][s].nItemID == id) return g_ItemManager.GetItemKind(id) != 0;
    return false;
}
void AskToDrop() { ShowMessageBox(GetStringText(1074278), 11037, true, 0, 0, 0, -1); }
}  // namespace

// The order matters: refusals come before the tab and slot are recorded, and the recording comes
// before any prompt, because clearing the selection wipes both.
int PrepareItemDrop(SelectedInvenItem& item) {
    const int32_t id = item.nItemId;
    if (id <= 0) return 0;
    if (item.nTab == 0) return -2;
    if (CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage)) {
        NoticeGameChecks(1065207);
        item.Clear();
        return 0;
    }
    // Unlike the war map refusal above, this one leaves the selection in place.
    if (g_abDropBlock[0] || g_abDropBlock[1] || g_abDropBlock[2]) {
        g_SystemMsg.AddMsg(GetStringText(1010062), 255, 0, 0, 1600);
        return 0;
    }
    if (g_nTheme == 102 && g_nStage >= 55 && g_nStage <= 64) {
        item.Clear();
        return -4;
    }
    if (MayNotDrop(id, item.nTab)) return -1;
    g_MyInfoState.m_nDropTab = item.nTab;
    g_MyInfoState.m_nDropSlot = item.nSlot;
    if (InGameChecks(id, 8846071, 8846075)) {
        NoticeGameChecks(1010082);
        item.Clear();
        return 1;
    }
    const bool placed = item.nTab >= 1 && item.nSlot >= 0;
    if (!placed) return 1;
    if (IsStackable(id) && !InGameChecks(id, 8849051, 8849053)) {
        _ITEM_INFO rec;
        // The record is copied out first, since Clear resets the tab and slot it is read by.
        g_MyInfoState.GetItem(&rec, item.nTab, item.nSlot);
        item.Clear();
        OpenQuantityBox(rec, 10, 1030077);
        return 1;
    }
    // Ids 8849051-8849053 are stackable but skip the quantity box; they reach the plain question
    // with the selection kept, while unstackable items lose it here.
    if (!IsStackable(id)) item.Clear();
    AskToDrop();
    return 1;
}
