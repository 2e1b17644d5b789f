/*
 * Handles the region search, the master and disciple pages of dialog 71300, the fee dialog 71580
 * and the follower view 71585. OnMemberSearchEvent maps control ids to actions, some of them here
 * and others in the messenger handlers. The actions here mostly clear or hide what is on screen
 * and send a request to the messenger server. g_SearchResults holds what a search found and is
 * reset with each new search, while flags in g_CommunityValues decide whether a registration is
 * renewed.
 */
#include "ui/events/community/MemberSearch.h"

#include <cstring>
#include <string>

#include "core/CharacterName.h"
#include "data/AreaNumber.h"
#include "core/TextUtil.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/community/CommunityKit.h"
#include "ui/handlers/messenger/DiscipleActions.h"
#include "ui/handlers/messenger/MasterPanel.h"
#include "ui/handlers/messenger/MessengerPopups.h"
#include "ui/handlers/messenger/RegionPage.h"
#include "ui/handlers/messenger/RegionRooms.h"

SearchResults g_SearchResults;

namespace {

constexpr int kSearchWindow = 71300, kSearchResultList = 71455, kFeeDialog = 71580, kFeeCombo = 71582;
constexpr int kFollowerView = 71585;

// A hidden window counts as none. The search, reset and renew buttons use this, while the
// functions that switch pages also work on a hidden window.
CGUIDialog* ShownSearchWindow() {
    CGUIDialog* d = FindGameDialog(kSearchWindow);
    return d && d->IsVisible() ? d : nullptr;
}

// A null dialog gives a null list, which EmptySearchList accepts, so the two calls can be nested
// without a check.
CGUIListControl* SearchListOf(CGUIDialog* d, int id) {
    return d ? static_cast<CGUIListControl*>(d->GetControl(id, GUI_CONTROL_LISTCONTROL)) : nullptr;
}

// A list emptied with no row selected and its view at the top.
void EmptySearchList(CGUIListControl* list) {
    if (!list) return;
    list->RemoveAllItems();
    list->m_nSelected = -1;
    list->m_ScrollBar.SetTrackPos(-1);
}

// Missing controls are skipped, so the id lists below may name controls that the window does not
// have at the moment.
void ShowSearchControl(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d ? d->FindControl(id) : nullptr) c->SetVisible(shown);
}

// Shared by the reset and the renew button, which differ only in the flag they test first.
void SendSearchRenewal() {
    MSG_REQ_3806 r;
    r.Init();
    r.Set<int32_t>(4, 1);
    g_MessengerServer.SendReq3806(r);
}

void SendMentorList(int32_t kind) {
    MSG_REQ_3923 r;
    r.Init();
    r.Set<int32_t>(2, kind);
    g_MessengerServer.SendReq3923(r);
}

// Gives a pointer in every case, with a fallback text when the combo or its selection is missing.
// The text is not copied, so use it before the combo is refilled.
const char16_t* SelectedComboText(CGUIComboBox* combo) {
    const ComboBoxItem* item = combo ? combo->GetSelectedItem() : nullptr;
    return item ? item->szText : u"";
}

}  // namespace

// Links and indices become -1, so an unused place cannot be mistaken for index 0; counts and the
// map id become 0.
void ResetSearchResults() {
    SearchResults& r = g_SearchResults;
    for (SearchResultEntry& e : r.aEntries) {
        std::memset(e.szName, 0, sizeof e.szName);
        // memset fills byte by byte, so every byte of the field becomes 255.
        std::memset(e.abStatus, 255, sizeof e.abStatus);
        e.anLink[0] = e.anLink[1] = -1;
        e.nMapId = 0;
    }
    for (int i = 0; i < kSearchResults; ++i) {
        r.anIndex[i] = -1;
        r.anCountA[i] = r.anCountB[i] = 0;
    }
}

void ShowSearchSubPage3() {
    CGUIDialog* d = FindGameDialog(kSearchWindow);
    if (!d) return;
    d->m_nUserValue = 18;
    for (int id : {71449, 71450, 71451, 71452, 71453, 71475, 71465, 71466, 71467, 71456, 71457, 71459, 71460, 71461})
        ShowSearchControl(d, id, false);
    // Emptied as well as hidden, so old rows do not come back when the list is shown again.
    EmptySearchList(SearchListOf(d, kSearchResultList));
    ShowSearchControl(d, kSearchResultList, false);
    for (int id = 71468; id <= 71474; ++id) ShowSearchControl(d, id, false);
    d->UpdateRects();
}

void SearchMembers() {
    CGUIDialog* d = ShownSearchWindow();
    if (!d) return;
    EmptySearchList(SearchListOf(d, kSearchResultList));
    // Stays -1 when no area is chosen, and the request is sent with it all the same.
    int32_t code = -1;
    if (CGUIComboBox* first = d->GetComboBox(71460)) {
        const int firstIndex = first->m_nSelected;
        // Without a selection in the first combo the second is not looked at, and its index counts
        // as -1.
        CGUIComboBox* second = firstIndex >= 0 ? d->GetComboBox(71461) : nullptr;
        const int secondIndex = second ? second->m_nSelected : -1;
        // A first choice above entry 0 is enough by itself: 2 and no second choice give 1 - 1 = 0,
        // so the area is looked up. Entry 0 with no second choice gives -1 and skips the lookup,
        // while entry 0 with second entry 0 gives 0 and looks it up.
        if ((firstIndex > 0 ? 1 : 0) + secondIndex >= 0)
            code = GetAreaNumber(SelectedComboText(first), SelectedComboText(second));
    }
    MSG_REQ_3802 r;
    r.Init();
    r.Set<int32_t>(4, code);
    g_MessengerServer.SendReq3802(r);
    // Drops the entries of the search before, so they do not stand beside the now empty list.
    ResetSearchResults();
}

void ResetSearchConditions() {
    CGUIDialog* d = ShownSearchWindow();
    if (!d) return;
    CGUIListControl* results = SearchListOf(d, kSearchResultList);
    // A hidden result list keeps its rows; only a shown one is emptied.
    if (results && results->GetVisible()) EmptySearchList(results);
    if (CGUIComboBox* first = d->GetComboBox(71460)) {
        first->SetSelectedByIndex(0);
        // The selection event refills the dependent combo, as a choice by the player does.
        OnGUIEvent(EVENT_COMBOBOX_SELECTION_CHANGED, 71460, first);
    }
    // The entry asked for is given up with the conditions.
    std::memset(g_CommunityValues.szPage17Name, 0, sizeof g_CommunityValues.szPage17Name);
    // Applied to an entry: the messenger's answer 3805 said so, until its event 3807.
    if (g_CommunityValues.bPageFlagB) SendSearchRenewal();
}

// Does nothing while the window is hidden or the player is not registered.
void RenewSearchRegistration() {
    // Registered: the messenger's answer 3801 said so, until its event 3807.
    if (ShownSearchWindow() && g_CommunityValues.bPageFlagA) SendSearchRenewal();
}

// The list is emptied first and the request sent before the kept graduates are filled in. The fee
// buttons 71561 to 71565 and the controls 71568, 71573 and 71576 are hidden on this tab.
void ShowGraduateList() {
    CGUIDialog* d = FindGameDialog(kSearchWindow);
    if (!d) return;
    EmptySearchList(SearchListOf(d, 71560));
    ShowSearchControl(d, 71560, false);
    for (int id = 71561; id <= 71565; ++id) ShowSearchControl(d, id, false);
    SendMentorList(2);
    for (int id : {71568, 71573, 71576}) ShowSearchControl(d, id, false);
    // The tab shows what is kept until the answer to the request above replaces it.
    g_MessengerServer.FillGraduateList();
    ShowSearchControl(d, 71567, true);
    d->UpdateRects();
}

void LeaveMentor() {
    CGUIDialog* d = FindGameDialog(kSearchWindow);
    // Control 71552 must exist in the window; without it no request is sent.
    if (!d || !d->FindControl(71552)) return;
    MSG_REQ_3930 r;
    r.Init();
    // The local player's own name, converted to the client's code page, in a field of 24 bytes at
    // offset 2.
    r.SetText(2, 24, GetCharacterName().c_str(), g_nCodePage);
    g_MessengerServer.SendReq3930(r);
}

void SubmitFeeRatio() {
    CGUIDialog* d = FindGameDialog(kFeeDialog);
    CGUIComboBox* combo = d ? d->GetComboBox(kFeeCombo) : nullptr;
    if (!combo) return;
    const int index = combo->m_nSelected;
    // Refuses -1, which means nothing is selected, and an index equal to kFeeRatios. The dialog
    // then stays open for another choice.
    if (index < 0 || index >= kFeeRatios) return;
    MSG_REQ_3925 r;
    r.Init();
    // The position in the combo is sent, not the ratio its text shows, so the order of the entries
    // must match what the server expects.
    r.Set<int32_t>(2, index);
    g_MessengerServer.SendReq3925(r);
    d->SetVisible(false);
}

void ShowFollowerViewFollowers() {
    // Sent before the dialog is looked up, so the request goes out even when the follower view is
    // absent.
    g_MessengerServer.SendReq3933(1);
    CGUIDialog* d = FindGameDialog(kFollowerView);
    if (!d) return;
    EmptySearchList(SearchListOf(d, 71593));
    ShowSearchControl(d, 71593, false);
    ShowSearchControl(d, 71591, true);
}

// The event number is ignored; the id alone decides. Confirm buttons such as 71575 and 71578 act
// first and close their dialog afterwards.
void OnMemberSearchEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 71446: return ShowMessengerPlaceSelection();
    case 71447: return ShowMessengerPlaceSearch();
    case 71448: return ShowSearchSubPage3();
    case 71449: return CreateRegionRoom();
    case 71450: return FinishRegionRoom();
    case 71451: return SearchMembers();
    case 71452: return ResetSearchConditions();
    case 71453: return JoinRegionRoom();
    case 71456: return OnPlaceFirstLevelChanged();
    case 71457: return OnPlaceSecondLevelChanged();
    case 71460: return OnSearchFirstLevelChanged();
    case 71461:
        // A choice in the second combo sends nothing; SearchMembers reads it when the search is
        // started.
        if (CGUIDialog* d = FindGameDialog(kSearchWindow)) d->UpdateRects();
        return;
    case 71475: return RenewSearchRegistration();
    case 71477: SendFieldRequest(798); return;
    case 71559: return OnMasterListTab();
    case 71566: return ShowGraduateList();
    case 71568: return OpenMessengerNamePopup();
    case 71572: return ConfirmMessengerNamePopup(control);
    case 71573: return AskExpelDisciple();
    case 71575:
        ExpelDisciple();
        CloseControlDialog(control);
        return;
    case 71576: return AskBox(1050963, 71577);
    case 71578:
        LeaveMentor();
        CloseControlDialog(control);
        return;
    case 71579: return OnChangeFee();
    case 71583: return SubmitFeeRatio();
    case 71584: return OnMasterInfo();
    case 71590: return ShowFollowerViewFollowers();
    case 71592: return OnMasterInfoListTab();
    default: break;
    }
    // The five fee buttons share one handler, which gets the id to tell them apart.
    if (controlId >= 71561 && controlId <= 71565) CollectDiscipleFee(controlId);
}
