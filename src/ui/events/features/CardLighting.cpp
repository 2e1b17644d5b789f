/*
 * Handles the buttons of two dialogs through one event entry. The option controls only store a
 * choice in the stage's choice window; the send button reads it from there, and closing retires
 * that window. In the selection box the pick is turned into a question first, and the answer reads
 * the list again before anything is sent, so both steps rely on PickedCell for a valid entry.
 */
#include "ui/events/features/CardLighting.h"

#include <iterator>
#include <string>

#include "core/CLog.h"
#include "data/DataLookups.h"
#include "features/CSeanceAlbum.h"
#include "game/CheckedTextFormat.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "stage/MyStage.h"
#include "stage/MyStageChoiceWindow.h"
#include "tables/StringTbl.h"
#include "ui/ItemSelectEntries.h"
#include "ui/ItemUseState.h"
#include "ui/ToolTipOptions.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"

// A reference to the stage's own pointer and not a copy, so a window set or cleared there is seen
// here at once.
CChoiceWindow*& g_pCardLightingChoice = g_MyStage.m_pChoiceWindow;

namespace {

constexpr int kSelectBox = 50526, kSelectList = 50527;
constexpr int kFirstOption = 50504, kLastOption = 50507;
// Fixed by the server for this request: every lighting choice carries it.
constexpr int32_t kLightingCode = 91014;

CGUIInvenListBox* SelectList() {
    CGUIDialog* box = FindGameDialog(kSelectBox);
    return box ? static_cast<CGUIInvenListBox*>(box->GetControl(kSelectList, GUI_CONTROL_INVENLISTBOX)) : nullptr;
}

// The picked cell of the box's list when it names an entry with an item; -1 otherwise.
int PickedCell(const CGUIInvenListBox& list) {
    const int cell = list.m_nSelected;
    // The range test has to come before the array is read, since a list without a selection holds
    // -1.
    if (cell < 0 || cell >= kItemSelectEntries) return -1;
    return g_aItemSelectEntries[cell].nItemID > 0 ? cell : -1;
}

void ClearSelection(CGUIInvenListBox& list) {
    list.m_nSelected = -1;
    list.m_ScrollBar.SetTrackPos(0);
    list.UpdateRects();
}

void CloseCardLighting(CGUIControl*& control) {
    CloseControlDialog(control);
    // The window is under its own button's event: it goes when it no longer is.
    RetireChoiceWindow(g_pCardLightingChoice, g_MyStage.m_pRetiredChoiceWindow);
}

}  // namespace

void SendCardLighting() {
    if (!g_pCardLightingChoice) return;
    const int option = g_pCardLightingChoice->m_nValue;
    // The choice counts from 0 in the window and from 1 in the request: control 50506 stores 2,
    // and 3 is sent.
    SendFieldRequest(kCardLightingRequest,
                     {{12, 4, g_SeanceAlbum.GetSlotCardId(1)}, {16, 4, kLightingCode}, {20, 4, option + 1}});
}

void AskSelectBoxItem() {
    CGUIDialog* box = FindGameDialog(kSelectBox);
    CGUIInvenListBox* list = SelectList();
    if (!box || !box->IsVisible() || !list) return;
    const int cell = PickedCell(*list);
    if (cell < 0) {
        RefuseBox(1110073);
        ClearSelection(*list);
        return;
    }
    const int32_t id = g_aItemSelectEntries[cell].nItemID;
    const char16_t* name = GetItemName(id);
    if (!name) return;
    // A socket stone names its option after it.
    std::u16string shown = name;
    if (id >= 1200000 && id <= 1299999) shown += u"(" + GetSocketOptionName(id, false) + u")";
    char16_t text[256];
    FormatWithText(text, std::size(text), GetStringText(210000), shown.c_str());
    ShowMessageBox(std::u16string(text), 50531, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void SendSelectBoxItem(CGUIControl*& control) {
    CGUIInvenListBox* list = SelectList();
    // A missing list counts as no pick, so that case is logged too and the dialog is still hidden.
    const int cell = list ? PickedCell(*list) : -1;
    // The pick may have changed since the question: only an entry of the list goes out.
    if (cell < 0) {
        g_Log.Write("Select box answer without a picked entry: not sent");
    } else {
        SendFieldRequest(kSelectBoxItemRequest,
                         {{12, 4, g_ItemUseRemembered.nSelectBoxItem}, {16, 4, cell}, {20, 4, g_aItemSelectEntries[cell].nItemID}});
    }
    // Cleared whether or not a request went out, so the old pick and scroll position are not met
    // again at the next opening.
    if (list) ClearSelection(*list);
    HideControlDialog(control);
}

void OnCardLightingEvent(int, int controlId, CGUIControl*& control) {
    if (controlId >= kFirstOption && controlId <= kLastOption) {
        if (g_pCardLightingChoice) g_pCardLightingChoice->m_nValue = controlId - kFirstOption;
        return;
    }
    switch (controlId) {
    case 50502: return SendCardLighting();
    case 50503: return CloseCardLighting(control);
    case 50528: return AskSelectBoxItem();
    case 50530: return SendSelectBoxItem(control);
    default: return;
    }
}
