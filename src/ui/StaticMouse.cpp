/*
 * Sorts the mouse messages of static controls first by message and then by control id, and passes
 * them to the feature that owns the control. A move refreshes the shared hover state, while
 * presses and releases start actions or send a click event to the dialog. The entry tabs of dialog
 * 11000 react to all three, taking their button state from whether their kind is active. The wheel
 * is handled for that same dialog alone.
 */
#include "ui/StaticMouse.h"

#include "core/ItemRef.h"
#include "features/CVLMSoulPanel.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "tables/StringTbl.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/HoverInfo.h"
#include "platform/Window.h"
#include "ui/EquipPlaces.h"
#include "ui/GameDialogs.h"
#include "ui/StaticMouseBenefits.h"
#include "ui/StaticMouseBoard.h"
#include "ui/StaticMouseParty.h"
#include "ui/StaticMouseWidgets.h"
#include "ui/StaticRenderMessageBox.h"

bool g_bOtherEquipHover = false;
int32_t g_anActiveEntryKinds[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace static_mouse {

constexpr uint32_t kMove = 512, kLeftDown = 513, kLeftUp = 514, kLeftDouble = 515, kRightDown = 516,
                   kRightUp = 517, kWheel = 522;

// -1 stands for a static without a dialog, so an id comparison can be made without a null test.
int DialogId(const CGUIStatic& s) { return s.m_pDialog ? s.m_pDialog->m_nID : -1; }

bool SoulPanelId(int id) { return id == 18021 || id == 18026 || id == 18038; }
bool AlbumPressId(int id) { return id == 70522 || (id >= 70539 && id <= 70548); }

// 18501: the pet's item of page 5 asks whether to use it.
void PetItemQuestion() {
    // Page 5 is element 4, as the pages count from 1. The first match ends the search even when
    // the item cannot be used, so one press opens one question at the most.
    for (const _ITEM_INFO& it : g_MyInfoState.m_aInven[4])
        if (it.nItemID == 7820501) {
            if (g_MyInfoState.CanUsePetItem(7820501))
                ShowMessageBox(GetStringText(1073033), 18517, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
            return;
        }
}

// A match proves that m_pDialog is set, which the left-button release relies on when it sends its
// event without a test.
bool EntryTabId(const CGUIStatic& s) { return s.m_nID >= 11062 && s.m_nID <= 11065 && DialogId(s) == 11000; }

// Whether the kind of the paged entry a tab shows is one of the active kinds.
bool EntryKindActive(int id) {
    // The subtraction gives 0-3 for the tab ids alone, so callers test EntryTabId first.
    const int kind = static_cast<int8_t>(g_ConvenientPageSlots[id - 11062].aby4[7]);
    for (int32_t active : g_anActiveEntryKinds)
        if (active == kind) return true;
    return false;
}

void Hover(CGUIStatic& s) {
    const int id = s.m_nID;
    if (const EquipPlace* p = FindEquipPlace(id); p && p->page == 0) {
        g_HoverInfo.Set(0, p->slot, DialogId(s));
    } else if (const EquipPlace* twin = FindEquipPlaceOfSecondView(id)) {
        g_HoverInfo.Set(0, twin->slot, DialogId(s));
    } else if (id >= 11074 && id <= 11080) {
        g_HoverInfo.Set(13, id - 11074, ExtraPlaceItemId(id));
    } else if (id == 11089) {
        g_HoverInfo.Set(15, 0, ExtraPlaceItemId(id));
    } else if (id == 29258 || id == 29278 || id == 29279) {
        g_HoverInfo.Set(0, 5, DialogId(s));
    } else if (SoulPanelId(id)) {
        g_VLMSoulPanel.HandleMouse(id, kMove, 0, 0);
    } else if (EntryTabId(s)) {
        s.m_nButtonState = EntryKindActive(id) ? 2 : 0;
    }
    // This runs after the chain for every id, so moving onto a static outside 36040-36060 takes
    // the flag back.
    const CGUIDialog* second = FindGameDialog(36000);
    g_bOtherEquipHover = id >= 36040 && id <= 36060 && second && second->IsVisible();
}

// The wheel over the character window scrolls its item list one step per 120 units times the
// system's wheel lines, upwards for a positive delta.
bool Wheel(CGUIStatic& s, uintptr_t wp) {
    if (DialogId(s) != 11000) return false;
    CGUIDialog* window = s.m_pDialog;
    auto* list = static_cast<CGUIInvenListBox*>(window->GetControl(11007, GUI_CONTROL_INVENLISTBOX));
    // The message counts as handled for this window even when the list is missing.
    if (!list) return true;
    // The high word is signed: 0xFF88 becomes -120. Without the 16-bit cast a downward turn would
    // read as a large positive number.
    const int delta = static_cast<int16_t>(static_cast<uint16_t>(wp >> 16));
    // With 3 lines, a delta of 120 scrolls by -3 and -240 by 6; a delta smaller than 120 divides
    // to 0 and does not move the list.
    list->GetScrollBar()->Scroll(-(delta / 120) * plat::win::WheelScrollLines());
    return true;
}

}  // namespace static_mouse

bool StaticMouse(CGUIStatic& s, uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    const int id = s.m_nID;
    switch (msg) {
    case static_mouse::kMove:
        static_mouse::Hover(s);
        return false;
    case static_mouse::kLeftDown: {
        bool used = false;
        // Equipment places are asked first; when EquipPlaceLeftDown takes the press, its used flag
        // becomes the result.
        if (static_mouse::DialogId(s) == 11000 && EquipPlaceLeftDown(s, &used)) return used;
        if (static_mouse::EntryTabId(s)) {
            if (static_mouse::EntryKindActive(id)) s.m_nButtonState = 3;
            return false;
        }
        // GuildBenefitPress receives whatever no earlier test claims, so a new id has to be tested
        // above it.
        if (static_mouse::AlbumPressId(id)) g_SeanceAlbum.HandleMouse(id, msg, wp, lp);
        else if (id == 18501) static_mouse::PetItemQuestion();
        else if (id == 19301) PetRenamePress();
        else if (id == 25003) TradeMoneyPress();
        else if (id == 15341 || id == 16008) QuestPlacePress(s, x, y);
        else if (EmoticonGridId(id)) EmoticonGridPress(s);
        else if (PartyItemSlotId(id)) PartyItemSlotPress(s);
        else GuildBenefitPress(s);
        return false;
    }
    case static_mouse::kLeftUp:
        if (BoardStaticId(id)) return BoardStaticMouse(s, msg, x, y);
        if (static_mouse::EntryTabId(s)) {
            // The click is sent for inactive tabs too; just the button state depends on the kind.
            s.m_nButtonState = static_mouse::EntryKindActive(id) ? 1 : 0;
            s.m_pDialog->SendEvent(EVENT_BUTTON_CLICKED, true, &s);
        } else if ((id == 18401 || id == 19201) && s.m_pDialog) s.m_pDialog->SendEvent(EVENT_BUTTON_CLICKED, true, &s);
        else if (static_mouse::SoulPanelId(id)) g_VLMSoulPanel.HandleMouse(id, msg, wp, lp);
        return false;
    case static_mouse::kRightDown:
        if (BoardStaticId(id)) return BoardStaticMouse(s, msg, x, y);
        if (id == 19403) g_bSystemMsgToggle = 1;  // the toggle's next drawing shows or hides the area
        else if (static_mouse::AlbumPressId(id)) g_SeanceAlbum.HandleMouse(id, msg, wp, lp);
        else if (id == 15341 || id == 16008) QuestPlaceCancel();
        else if (PartyRowId(id)) PartyMemberMenuPress(s, x, y);
        else if (PartyItemSlotId(id)) PartyItemSlotClear(s);
        return false;
    case static_mouse::kLeftDouble:
        if (id == 18038) g_VLMSoulPanel.HandleMouse(id, msg, wp, lp);
        return false;
    case static_mouse::kRightUp:
        if (id == 18021 || id == 18038) g_VLMSoulPanel.HandleMouse(id, msg, wp, lp);
        return false;
    case static_mouse::kWheel:
        return static_mouse::Wheel(s, wp);
    default:
        return false;
    }
}
