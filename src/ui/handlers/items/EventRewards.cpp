/*
 * Fills and switches the reward lists of the ranking event window. The rows come from the client's
 * own ranking-event table, filtered by a kind number, while the ranking itself is requested from
 * the server when the window opens. Each view change empties the list it is about to fill, since
 * filling only appends, then sets visibility, radios and g_nEventRewardView together so that they
 * agree. The two reward lists and the ranking list use different row stores of the list box, hence
 * the separate clearing helpers.
 */
#include "ui/handlers/items/EventRewards.h"

#include <cstring>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/events/AnswerKit.h"

int32_t g_nEventRewardView = 0;

namespace eventrewards {

constexpr int kWindow = 71624, kRankingTab = 71626;
constexpr int kPointRadio = 71627, kRankRadio = 71628, kFirstPlacesRadio = 71629, kCutLineRadio = 71630;
constexpr int kPointList = 71632, kRankList = 71633, kRankingList = 71634;
constexpr uint16_t kPointKind = 100, kRankKind = 200;
constexpr uint16_t kRankingRequest = 837;

template <class T>
T RecordValue(const TB_RANKINGEVENT& r, size_t offset) {
    // The fields are copied out byte by byte because offsets such as 6, 10 and 18 are not aligned
    // for a 32-bit value. The size assertion guards the hard-coded offsets: the last field read
    // starts at 30 and ends exactly at 34.
    T v;
    static_assert(sizeof(TB_RANKINGEVENT) == 34);
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + offset, sizeof v);
    return v;
}

CGUIListBoxMCol* List(CGUIDialog* d, int id) {
    return static_cast<CGUIListBoxMCol*>(d->GetControl(id, GUI_CONTROL_LISTBOX_MCOL));
}

void Empty(CGUIDialog* d, int id) {
    CGUIListBoxMCol* l = List(d, id);
    // The first row is looked up to see whether there is anything to clear, so an empty list is
    // left alone.
    if (l && l->GetList4Item(0)) l->ClearList4();
}

void EmptyRanking(CGUIDialog* d) {
    if (CGUIListBoxMCol* l = List(d, kRankingList)) l->ClearList5();
}

void Show(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

// The set-checked operation with its group cleared and no input event.
void Check(CGUIDialog* d, int id, bool checked) {
    if (CGUIRadioButton* r = d->GetRadioButton(id)) r->SetCheckedInternal(checked, true, false);
}

void ShowChecked(CGUIDialog* d, int id, bool checked) {
    Show(d, id, true);
    Check(d, id, checked);
}

// Every record of the kind, in key order, appended to the list.
void Fill(CGUIDialog* d, int id, uint16_t kind) {
    CGUIListBoxMCol* l = List(d, id);
    if (!l) return;
    if (g_pRankingEventTbl) {
        g_pRankingEventTbl->Walk([&](const TB_RANKINGEVENT& r) {
            // Returning false keeps the walk going, both for a skipped record and for an appended
            // one; the whole table is therefore visited.
            if (RecordValue<uint16_t>(r, 4) != kind) return false;
            RankRewardEntry e;
            e.n1 = r.nID;
            e.s2 = static_cast<int16_t>(kind);
            e.nReward = RecordValue<int32_t>(r, 6);
            e.n3 = RecordValue<int32_t>(r, 10);
            e.nItemID = RecordValue<int32_t>(r, 18);
            e.by4 = RecordValue<uint8_t>(r, 22);
            e.cCount = RecordValue<int8_t>(r, 23);
            // Read as unsigned and then widened, so a stored 200 stays 200; the count above is
            // signed.
            e.sDurability = RecordValue<uint8_t>(r, 24);
            e.n5 = RecordValue<int32_t>(r, 26);
            e.n6 = RecordValue<int32_t>(r, 30);
            l->AddList4Item(0, e);
            return false;
        });
    }
    l->UpdateRects();
    d->UpdateRects();
}

CGUIDialog* ShownWindow() {
    CGUIDialog* d = FindGameDialog(kWindow);
    if (d) d->SetVisible(true);
    return d;
}

}  // namespace eventrewards

void OpenEventRankingWindow() {
    using namespace eventrewards;
    CGUIDialog* d = FindGameDialog(kWindow);
    if (!d) return;
    // Emptied before the fill further down, otherwise opening the window a second time would list
    // every reward twice.
    Empty(d, kPointList);
    Empty(d, kRankList);
    d->SetVisible(true);
    g_nEventRewardView = 0;
    Show(d, kRankingTab, true);
    for (int id : {kFirstPlacesRadio, kCutLineRadio, kRankList, kRankingList}) Show(d, id, false);
    Show(d, kPointList, true);
    ShowChecked(d, kPointRadio, true);
    ShowChecked(d, kRankRadio, false);
    Fill(d, kPointList, kPointKind);
    // Sent last, when the window already shows the local point rewards; it does not wait for the
    // answer.
    SendFieldRequest(kRankingRequest);
}

void ShowEventRewardTab() {
    using namespace eventrewards;
    // Unlike the two radio handlers below, this one also makes the window itself visible, so it
    // works from a hidden window.
    CGUIDialog* d = ShownWindow();
    if (!d) return;
    EmptyRanking(d);
    Show(d, kRankingList, false);
    g_nEventRewardView = 0;
    Show(d, kRankingTab, true);
    // The ranking rewards are only hidden here, not emptied; ShowRankingRewards empties them
    // before it fills them again.
    Show(d, kRankList, false);
    Show(d, kPointList, true);
    Check(d, kPointRadio, true);
    Show(d, kFirstPlacesRadio, false);
    Show(d, kCutLineRadio, false);
    ShowChecked(d, kPointRadio, true);
    ShowChecked(d, kRankRadio, false);
    Empty(d, kPointList);
    Fill(d, kPointList, kPointKind);
}

// Both lists are emptied but only the visible one is refilled, so the hidden list holds no rows
// until its own radio is chosen. ShowRankingRewards mirrors this with the roles swapped.
void ShowPointRewards() {
    using namespace eventrewards;
    CGUIDialog* d = FindGameDialog(kWindow);
    if (!d) return;
    Empty(d, kRankList);
    Empty(d, kPointList);
    Show(d, kRankList, false);
    Show(d, kPointList, true);
    Check(d, kPointRadio, true);
    Check(d, kRankRadio, false);
    Show(d, kRankingTab, true);
    g_nEventRewardView = 0;
    Fill(d, kPointList, kPointKind);
}

void ShowRankingRewards() {
    using namespace eventrewards;
    CGUIDialog* d = FindGameDialog(kWindow);
    if (!d) return;
    Empty(d, kPointList);
    Empty(d, kRankList);
    Show(d, kPointList, false);
    Show(d, kRankList, true);
    Check(d, kRankRadio, true);
    Check(d, kPointRadio, false);
    Show(d, kRankingTab, true);
    g_nEventRewardView = 1;
    Fill(d, kRankList, kRankKind);
}
