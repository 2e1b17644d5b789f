/*
 * Answers questions the interface asks before it acts, mostly from g_MyInfoState. Reward room is
 * driven by a table: a kind picks a row, and the row names the tabs to count. The inventory checks
 * also tell the player about a refusal, so calling them has a visible effect.
 */
#include "gui/GameChecks.h"

#include <algorithm>

#include "core/CSystemMsg.h"
#include "core/GameLookups.h"
#include "game/MyInfoStatePending.h"
#include "gui/MessageBox.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

namespace {
constexpr int kNoticeKind = 31102;

void Notice(int textId) { ShowMessageBox(GetStringText(textId), kNoticeKind, true, 0, 0, 0, -1); }

// Counts ids of 0 and below as empty. A tab out of range counts as full, and the minimum keeps the
// index inside the page's array.
int EmptySlots(int tab) {
    if (tab < 1 || tab >= MyInfoState::kPages) return 0;
    const int n = std::min(GetInvenSlotCount(tab), MyInfoState::kSlots);
    int empty = 0;
    for (int s = 0; s < n; ++s) empty += g_MyInfoState.m_aInven[tab][s].nItemID <= 0;
    return empty;
}

// The tabs a reward kind needs room in (each at least `least` empty slots) and its message.
struct RewardRoom {
    int kind;
    uint8_t tabs;  // bit t for tab t
    int least;
    int text;
};
// Every tab in a row's mask must have the room. Kind 1 has 0b111000, tabs 3, 4 and 5, so a full
// tab 5 refuses it even when 3 and 4 are empty.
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
            if (!(r.tabs & (1u << tab)) || EmptySlots(tab) >= r.least) continue;
            // Text 0, as in the row of kind 888, selects the red system line instead of the notice
            // box.
            if (r.text) Notice(r.text);
            else g_SystemMsg.AddMsg(GetStringText(1016019), 255, 0, 0, 1000);
            return false;
        }
        return true;
    }
    return true;
}

bool HasFreeInventorySlot(const _ITEM_INFO* records, int tab) {
    const int n = std::min(GetInvenSlotCount(tab), MyInfoState::kSlots);
    // Null records skip the loop and end in the same notice and refusal as a full tab.
    for (int s = 0; records && s < n; ++s)
        if (records[s].nItemID == 0) return true;
    Notice(110021);
    return false;
}

bool IsLevel194OrAbove() { return g_MyInfoState.m_byLevel >= 194; }

void FormatJobName(char16_t* out, size_t cap, int8_t step1, int8_t step2, int8_t step3, int8_t step4, int branch) {
    if (!out || cap == 0) return;
    JobNameKey k = GetJobNameKey(step1, step2, step3, step4);
    // The key from GetJobNameKey stands once step 3 or 4 is reached. Below that, step 2 is tested
    // before step 1, so the later step decides.
    if (step4 <= 0 && step3 <= 0) {
        if (step2 > 0) {
            // A negative branch counts as 0; branch 2 gives a first key of 5.
            k.first = 3 + std::max(branch, 0);
        } else if (step1 > 0) {
            switch (g_MyInfoState.m_cFaction) {
            case -1: k = {1, 0, step1}; break;
            case 0: k = {2, 1, step1}; break;
            case 1: k = {2, 2, step1}; break;
            default: k = {2, 0, step1}; break;
            }
        }
    }
    // Without the table the name is "NonData"; a null name from the table becomes an empty text.
    const char16_t* name = g_pJobGrowthTbl ? g_pJobGrowthTbl->GetName(k.first, k.second, k.third) : u"NonData";
    plat::WcsCopy(out, cap, name ? name : u"");
}
