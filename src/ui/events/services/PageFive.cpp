/*
 * Answers the merge and combine questions by weighing the values of the two slot items against the
 * second item's level table, then shows a box or starts the process. Both checks test the money
 * first, read the items through ReadPair and end in StartPageFiveProcess, which only sets shared
 * flags and a counter; money and items are not changed here. When ReadPair fails, both return
 * without a box and leave the dialog as it is.
 */
#include "ui/events/services/PageFive.h"

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/services/ItemServiceSlots.h"

uint8_t g_bPageFiveProcess = 0;
int32_t g_nPageFiveProcessCounter = 0;

namespace {

constexpr int kLimitQuestion = 61010;

// The two page-five items of the panel with the second one's level table; false when a slot or
// the record is missing.
struct PageFivePair {
    int64_t v1 = 0, v2 = 0;
    // Both pointers are borrowed, and both stay null when ReadPair returns false.
    const _ITEM_INFO* second = nullptr;
    const PetItemRec* record = nullptr;
};
bool ReadPair(PageFivePair& out) {
    const CGUISlot* first = g_Dialog800000.GetSlot(800001);
    const CGUISlot* second = g_Dialog800000.GetSlot(800002);
    if (!first || !second) return false;
    const _ITEM_INFO* a = services::RecordOf(first);
    const _ITEM_INFO* b = services::RecordOf(second);
    if (!a || !b) return false;
    out.record = g_ItemManager.FindItem9210000(b->nItemID);
    if (!out.record) {
        g_Log.Write("Page-five answer: item %d has no level table, nothing started", b->nItemID);
        return false;
    }
    out.v1 = a->nState4, out.v2 = b->nState4;
    out.second = b;
    return true;
}

}  // namespace

int64_t GetLevelValueSum(const PetItemRec* record, int k) {
    if (!record || k < 2 || k > 10) return 0;
    int64_t sum = 0;
    // Level n is stored at index n - 1, so k = 4 adds lines[0] to lines[2]. The bound of 10 on k
    // keeps the index at 8 or below.
    for (int level = 1; level < k; ++level) sum += record->lines[level - 1].j;
    return sum;
}

void StartPageFiveProcess() {
    g_bPageFiveProcess = 1;
    g_bServicePanelBusy = 1;
    g_nPageFiveProcessCounter = 0;
}

void CheckPageFiveMerge(CGUIControl*& control) {
    // Exactly 2000000 is enough. The test comes before the slots are read, so the refusal appears
    // even when they are empty.
    if (g_MyInfoState.m_i64Money < 2000000) {
        HideControlDialog(control);
        return RefuseBox(1080138);
    }
    PageFivePair p;
    if (!ReadPair(p)) return;
    const int64_t limit = GetLevelValueSum(p.record, 10);
    // Reaching the limit exactly is allowed: with a limit of 1000, values 600 and 400 pass, while
    // 600 and 401 bring up the question.
    if (p.v1 > limit || p.v1 + p.v2 > limit) {
        HideControlDialog(control);
        return AskBox(1074300, kLimitQuestion);
    }
    StartPageFiveProcess();
    HideControlDialog(control);
}

void CheckPageFiveCombine(CGUIControl*& control) {
    if (g_MyInfoState.m_i64Money < 1000000) {
        CloseControlDialog(control);
        return RefuseBox(1080138);
    }
    PageFivePair p;
    if (!ReadPair(p)) return;
    const int64_t limit = GetLevelValueSum(p.record, 10);
    // What the second item's grade already holds of the table; a sum of 1 counts as none.
    int64_t reached = GetLevelValueSum(p.record, p.second->byState1);
    if (reached == 1) reached = 0;
    // Only the low 32 bits of the value are halved, and the remainder is dropped: 7 gives 3.
    const int64_t half = static_cast<uint32_t>(p.v1) / 2u;
    if (half > limit || half + p.v2 > limit) {
        CloseControlDialog(control);
        return AskBox(1074300, kLimitQuestion);
    }
    if (half < limit || half + reached < limit) {
        CloseControlDialog(control);
        return AskBox(1010162, kLimitQuestion);
    }
    if (p.v1 == 0) {
        CloseControlDialog(control);
        return RefuseBox(1113099);
    }
    StartPageFiveProcess();
    CloseControlDialog(control);
}
