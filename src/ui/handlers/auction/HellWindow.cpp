/*
 * Runs the dungeon window: four tabs of dungeon controls, shown four to a page, with a button to
 * enter and one to warp. The dungeon table decides which controls belong to a tab, and their order
 * in it decides the page. Choosing a tab or page hides the listed controls, shows the matching
 * ones and clears the pick. Entering and warping look up the record whose control id is in
 * g_nIndunSelectedEntry, check the ticket or money, then ask the player or send the request. Both
 * end by going back to the first tab.
 */
#include "ui/handlers/auction/HellWindow.h"

#include <cstdint>

#include "core/CLog.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/features/IndunEntry.h"
#include "ui/events/npc/WarpOffers.h"
#include "ui/handlers/travel/NpcTrips.h"

namespace {

constexpr int kHellDialog = 37899, kHellFirstTab = 37901, kHellLastTab = 37904, kHellWarpTab = 37904;
constexpr int kHellFirstPage = 37905, kHellPages = 5, kHellFirstText = 37910, kHellTexts = 5;
constexpr int kHellWarpButton = 37917, kHellEnterButton = 37918, kHellPerPage = 4, kHellTabs = 4;
constexpr int kHellTicketBox = 49120;
constexpr int kHellLastInvenPage = 5;

CGUIDialog* HellDialog() { return FindGameDialog(kHellDialog); }

IndunUiInfo* HellTable() {
    if (!g_pIndunUiInfo) g_pIndunUiInfo = new IndunUiInfo;
    return g_pIndunUiInfo;
}

// A listed record whose tab a button can stand for; a tab outside 0-3 is logged and skipped.
bool HellListed(const TB_INDUNUIINFO& r) {
    if (!r.byGroup) return false;
    // The log line repeats each time a tab or page is counted, not once per load.
    if (r.wGroupNo >= kHellTabs) {
        g_Log.Write("hell window: record %d names tab %u", r.nID, static_cast<unsigned>(r.wGroupNo));
        return false;
    }
    return true;
}

void ShowHellControl(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

void HideHellDungeons(CGUIDialog* d) {
    // Hides controls by byGroup alone, without the tab check of HellListed, so this also covers
    // records with a tab number out of range.
    HellTable()->Walk([&](const TB_INDUNUIINFO& r) {
        if (r.byGroup) ShowHellControl(d, r.wControlID, false);
        return false;
    });
    for (int i = 0; i < kHellTexts; ++i)
        if (CGUIStatic* s = d->GetStatic(kHellFirstText + i)) s->SetText(u"");
}

void ResetHellSelectionValues() {
    g_nIndunItem1 = g_nIndunItem2 = -1;
    g_IndunPick = IndunPick{};
}

// Radio 37901 gives tab 0 and 37904 gives tab 3. Other ids give 255, which matches no record
// because HellListed lets through only tabs 0 to 3.
int HellTabOf(int radioId) { return radioId >= kHellFirstTab && radioId <= kHellLastTab ? radioId - kHellFirstTab : 255; }

const TB_INDUNUIINFO* HellSelected() {
    const int selection = g_nIndunSelectedEntry;
    if (selection <= 0) return nullptr;
    // Returning true stops at the first match, which the walk hands back. A selection that fits no
    // listed record gives null, and the callers then do nothing but reset the tab.
    return HellTable()->Walk([&](const TB_INDUNUIINFO& r) { return r.byGroup && r.wControlID == selection; });
}

}  // namespace

void SelectHellTab(int radioId) {
    CGUIDialog* d = HellDialog();
    if (!d) return;
    d->RemoveTempControls();
    for (int id = kHellFirstTab; id <= kHellLastTab; ++id)
        if (CGUIRadioButton* r = d->GetRadioButton(id)) r->SetCheckedInternal(false, false, false);
    if (CGUIRadioButton* r = d->GetRadioButton(radioId)) r->SetCheckedInternal(true, false, false);
    // Must come before the walk below, which only ever makes controls visible.
    HideHellDungeons(d);
    for (int i = 0; i < kHellPages; ++i)
        if (CGUIRadioButton* r = d->GetRadioButton(kHellFirstPage + i)) {
            r->SetVisible(false);
            r->SetCheckedInternal(false, false, false);
        }
    const int tab = HellTabOf(radioId);
    int counted = 0;
    HellTable()->Walk([&](const TB_INDUNUIINFO& r) {
        if (!HellListed(r) || r.wGroupNo != tab) return false;
        // Only the first four matches are shown, but counting goes on because the number of page
        // buttons depends on the full count.
        if (counted < kHellPerPage) ShowHellControl(d, r.wControlID, true);
        ++counted;
        return false;
    });
    // Rounds up: 9 dungeons make (9 + 3) / 4 = 3 pages, and none make 0. At most five page buttons
    // are shown, enough for 20 dungeons.
    const int pages = (counted + kHellPerPage - 1) / kHellPerPage;
    for (int i = 0; i < pages && i < kHellPages; ++i) ShowHellControl(d, kHellFirstPage + i, true);
    if (counted > 0)
        if (CGUIRadioButton* r = d->GetRadioButton(kHellFirstPage)) r->SetCheckedInternal(true, false, false);
    // The two buttons exclude each other: the last tab offers the warp, the others the entry.
    ShowHellControl(d, kHellWarpButton, radioId == kHellWarpTab);
    ShowHellControl(d, kHellEnterButton, radioId != kHellWarpTab);
    ResetHellSelectionValues();
    d->UpdateRects();
}

void SelectHellPage(int page) {
    CGUIDialog* d = HellDialog();
    if (!d || page < 1 || page > kHellPages) return;
    HideHellDungeons(d);
    int tab = 255;
    // The tab is taken from the checked radio button, as no variable holds it. If none is checked,
    // tab stays 255 and the page shows no dungeons.
    for (int id = kHellFirstTab; id <= kHellLastTab && tab == 255; ++id)
        if (CGUIRadioButton* r = d->GetRadioButton(id); r && r->GetChecked()) tab = HellTabOf(id);
    // Page 2 starts at match 4 and shows matches 4 to 7, counted from 0. SelectHellPage must
    // filter records just as SelectHellTab does, or the pages shift.
    const int first = kHellPerPage * (page - 1);
    int number = 0;
    HellTable()->Walk([&](const TB_INDUNUIINFO& r) {
        if (!HellListed(r) || r.wGroupNo != tab) return false;
        if (number >= first && number < first + kHellPerPage) ShowHellControl(d, r.wControlID, true);
        ++number;
        return false;
    });
    ResetHellSelectionValues();
    d->UpdateRects();
}

void EnterHellDungeon() {
    const TB_INDUNUIINFO* r = nullptr;
    if (g_nIndunSelectedEntry <= 0) {
        RefuseBox(1100156);
    } else if ((r = HellSelected())) {
        // Kind 1 needs a ticket item and asks the player first; kind 2 sends its request at once.
        // Other kinds only reset the tab.
        if (r->sEntryKind == 1) {
            const int page = r->wEntryPage;
            // A page outside 1 to 5 is not searched. It is logged and gives slot -1, so the player
            // sees the same refusal as for a missing ticket.
            const int32_t slot = page >= 1 && page <= kHellLastInvenPage ? g_MyInfoState.FindItemSlot(r->nEntryItem, page) : -1;
            if (page < 1 || page > kHellLastInvenPage) g_Log.Write("hell window: record %d names page %d", r->nID, page);
            g_PendingEntryAnswer.nSlot = slot;
            if (slot < 0) {
                RefuseBox(1073115);
            } else {
                // The choice is stored before the question appears, because SelectHellTab at the
                // end of this method clears the pick.
                g_PendingEntryAnswer.nAnswer = g_nIndunSelectedEntry;
                g_PendingEntryAnswer.nPage = page;
                // The record's own text is preferred. With no key, no string table or no entry for
                // the key, a general question is asked instead, under the same box id.
                const char16_t* key = HellTable()->Text(r->szText65);
                const char16_t* text = nullptr;
                if (key && *key && g_pStringTbl) text = g_pStringTbl->FindByKey(key);
                if (text) ShowMessageBox(std::u16string(text), kHellTicketBox, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
                else AskBox(g_nIndunSelectedEntry == 38113 ? 1073114 : 1064011, kHellTicketBox);
            }
        } else if (r->sEntryKind == 2) {
            // The request is sent only after PrepareWarp succeeds.
            if (!PrepareWarp()) RefuseBox(1010181);
            else SendFieldRequest(679, {{12, 4, r->nDungeon}});
        }
    }
    SelectHellTab(kHellFirstTab);
}

void WarpHellStage() {
    if (g_nIndunSelectedEntry <= 0) {
        RefuseBox(1100156);
    } else if (const TB_INDUNUIINFO* r = HellSelected()) {
        const int32_t source = g_NpcWarpSource;
        // The source is taken and cleared once a record is found, even if the fee then proves too
        // high. The local copy keeps it for SendWarpTo.
        g_NpcWarpSource = 0;
        // Money equal to the fee is enough.
        if (g_MyInfoState.m_i64Money < r->nWarpFee) RefuseBox(1100031);
        else SendWarpTo(r->wWarpTheme, r->wWarpStage, r->wWarpX, r->wWarpY, r->nWarpFee, source);
    }
    SelectHellTab(kHellFirstTab);
}

void CloseHellWindow() {
    HideDialogIfShown(kHellDialog);
    SelectHellTab(kHellFirstTab);
}

namespace {
void ShowHellWindowTab(CGUIDialog* d);
}  // namespace

void OpenHellWindow() {
    if (CGUIDialog* d = HellDialog()) ShowHellWindowTab(d);
    // The NPC dialog is put away even when the dungeon window does not exist.
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
}

namespace {
// Steps of the opening on the window itself: shown on the tab of the level, then centred.
void ShowHellWindowTab(CGUIDialog* d) {
    d->SetVisible(true);
    // From level 160 the window opens on the warp tab, on its second page; below that, on the
    // first tab.
    if (g_MyInfoState.m_byLevel >= 160) {
        SelectHellTab(kHellWarpTab);
        // SelectHellTab showed only as many page buttons as the records need, so the first two are
        // made visible here regardless of the count.
        ShowHellControl(d, kHellFirstPage, true);
        ShowHellControl(d, kHellFirstPage + 1, true);
        if (CGUIRadioButton* second = d->GetRadioButton(kHellFirstPage + 1)) {
            second->SetCheckedInternal(true, true, false);
            // Checking the button is followed by a click event, sent as if the player had pressed
            // it. This must come after SelectHellTab, which checks the first page.
            d->SendEvent(EVENT_BUTTON_CLICKED, true, second);
        }
    } else {
        SelectHellTab(kHellFirstTab);
    }
    d->CenterOnScreen(0, 0);
}
}  // namespace
