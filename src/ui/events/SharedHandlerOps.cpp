/*
 * Works on state that several dialogs share, held in globals: the inventory windows, the item
 * slots, the saved warp points and the character-select table. The public functions do not call
 * one another. The item count, the removal and the server copy refuse arguments outside their
 * range before they index an array, and the tab switch passes its dialogs through two small
 * helpers that accept null.
 */
#include "ui/events/SharedHandlerOps.h"

#include <algorithm>

#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "scenes/MyCharSelect.h"

SavedWarpPoints g_SavedWarpPoints;

namespace {

constexpr int kInventory = 11000, kBesideInventory = 70712, kGrid = 11007;
constexpr int kCountedPage = 4;

// The cast relies on asking GetControl for the list box type. The result can be null, so callers
// test it.
CGUIInvenListBox* Grid(CGUIDialog* d) {
    return d ? static_cast<CGUIInvenListBox*>(d->GetControl(kGrid, GUI_CONTROL_INVENLISTBOX)) : nullptr;
}

void CheckTab(CGUIDialog* d, int radioId) {
    if (CGUIRadioButton* r = d ? d->GetRadioButton(radioId) : nullptr) r->SetCheckedInternal(true, true, false);
}

}  // namespace

void SelectInventoryTab(int radioId) {
    CGUIDialog* d = FindGameDialog(kInventory);
    if (!d) return;
    // The remainder is one above the zero-based page: 11001 gives page 0 and 11005 gives page 4.
    const int page = radioId % kInventory - 1;
    if (g_pControlFocus && g_pControlFocus->m_pDialog == d) CGUIDialog::ClearFocus();
    CheckTab(d, radioId);
    if (CGUIInvenListBox* grid = Grid(d)) {
        grid->m_ScrollBar.SetTrackPos(0);
        // A stored count above eight would scroll past the page's 72 cells.
        const int extra = std::min<int>(grid->GetTabExtraRows(page), CGUIInvenListBox::kMaxTabExtraRows);
        // Below the maximum the range gets one spare row. With a maximum of 8, 2 extra rows end it
        // at m_nRows + 3, while 8 end it at m_nRows + 8.
        grid->m_ScrollBar.SetTrackRange(0, grid->m_nRows + extra + (extra < CGUIInvenListBox::kMaxTabExtraRows ? 1 : 0));
    }
    CGUIDialog* beside = FindGameDialog(kBesideInventory);
    if (beside && beside->IsVisible()) {
        CheckTab(beside, radioId);
        if (CGUIInvenListBox* grid = Grid(beside)) {
            const int extra = std::min<int>(grid->GetTabExtraRows(page), CGUIInvenListBox::kMaxTabExtraRows);
            // No spare row is added for the window beside, and its track position is not set here.
            grid->m_ScrollBar.SetTrackRange(0, grid->m_nRows + extra);
        }
    }
    d->UpdateBoundingBox();
    d->UpdateRects();
}

int CountItemInPage(int32_t itemId, int page) {
    if (page != kCountedPage || itemId < 0) return 0;
    int total = 0;
    // Pages count from 1 and the array from 0, so page 4 is m_aInven[3]. One item may lie in
    // several slots, hence the sum.
    for (const _ITEM_INFO& slot : g_MyInfoState.m_aInven[kCountedPage - 1])
        if (slot.nItemID == itemId) total += slot.sCount;
    return total;
}

void RemoveSavedWarpPoint(int index) {
    SavedWarpPoints& p = g_SavedWarpPoints;
    // The count comes from the server: an empty list has nothing to remove.
    if (index < 0 || index >= SavedWarpPoints::kPlaces || p.nCount <= 0) return;
    // Moving upwards reads each place before it is overwritten. For index 2 the loop does not run
    // and only the clearing below applies.
    for (int i = index; i + 1 < SavedWarpPoints::kPlaces; ++i) {
        p.anTheme[i] = p.anTheme[i + 1];
        p.anStage[i] = p.anStage[i + 1];
        p.anX[i] = p.anX[i + 1];
        p.anY[i] = p.anY[i + 1];
        std::copy(std::begin(p.aszName[i + 1]), std::end(p.aszName[i + 1]), p.aszName[i]);
    }
    const int last = SavedWarpPoints::kPlaces - 1;
    p.anTheme[last] = p.anStage[last] = -1;
    p.anX[last] = p.anY[last] = 0;
    std::fill(std::begin(p.aszName[last]), std::end(p.aszName[last]), u'\0');
    --p.nCount;
}

// The two player ids of the pairing record; no message of the servers fills them, so they stay
// -1 and the leaving checks never refuse on them.
int32_t g_anMiniGamePlayers[2] = {-1, -1};

// One id still at -1 is enough to make this false.
bool IsPairSet() { return g_anMiniGamePlayers[0] != -1 && g_anMiniGamePlayers[1] != -1; }

bool CopyServerEntry(int group, int index, _CHANNEL_INFO& out) {
    if (group < 0 || group >= kServerRows || index < 0 || index >= kChannelColumns) return false;
    out = g_MyCharSelect.m_aServerTable[group][index];
    return true;
}
