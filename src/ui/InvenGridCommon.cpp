/*
 * Gives the inventory grid rules their shared small steps: dialog checks, notices, sounds, item
 * reads and tab switching. No state is kept here; the calls read the global dialogs and player
 * state afresh. A rule that needs a certain tab calls SwitchToTab and goes on only when it returns
 * true.
 */
#include "ui/InvenGridCommon.h"

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"

namespace inven {

bool Visible(int dialogId) {
    const CGUIDialog* d = FindGameDialog(dialogId);
    return d && d->m_bVisible;
}

void Notice(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

void SystemMessage(int textId, int red, int green, int blue, int lifeMs) {
    g_SystemMsg.AddMsg(GetStringText(textId), red, green, blue, lifeMs);
}

void Sound(int slot) {
    const char16_t* file = nullptr;
    switch (slot) {
    case 400: file = u"sound/Ui_Effect/UI_error.wav"; break;
    case 401: file = u"sound/Ui_Effect/UI_buttonselect.wav"; break;
    case 402: file = u"sound/Ui_Effect/UI_remedyselect.wav"; break;
    case 403: file = u"sound/Ui_Effect/UI_itemselect.wav"; break;
    case 404: file = u"sound/Ui_Effect/UI_itemmove.wav"; break;
    case 535: file = u"sound/Pet_Fusion/PetCombine01.wav"; break;
    // Unknown slots leave here, so PlayEffectSound is not called with a null file.
    default: return;
    }
    PlayEffectSound(slot, file, 0, 0);
}

_ITEM_INFO Item(int page, int slot) {
    _ITEM_INFO it;
    // A negative page or slot would turn into a huge index in the unsigned cast below.
    if (page < 0 || slot < 0) return it;
    g_MyInfoState.GetItem(&it, static_cast<unsigned>(page), static_cast<unsigned>(slot));
    return it;
}

// Tabs count from 1 here and from 0 in the grid: tab 3 matches index 2.
bool TabActive(const CGUIInvenListBox& grid, int tab) { return tab >= 1 && tab <= 5 && grid.GetTabIndex() == tab - 1; }

bool SwitchToTab(const CGUIInvenListBox& grid, int tab) {
    if (TabActive(grid, tab)) return true;
    CGUIDialog* d = grid.GetDialog();
    // The button id follows the tab, so tab 2 clicks button 11002; without a dialog or button only
    // the sound plays.
    if (CGUIRadioButton* button = d ? d->GetRadioButton(11000 + tab) : nullptr) d->SendEvent(EVENT_BUTTON_CLICKED, true, button);
    Sound(401);
    return false;
}

}  // namespace inven

namespace inven {

bool InteractionLocked() {
    if (!g_bInteractionLock) return false;
    CGUIDialog* d = FindGameDialog(800000);
    if (!d) return false;
    // One missing slot among the four counts as not locked, even with the flag set.
    for (int id = 800001; id <= 800004; ++id)
        if (!d->GetSlot(id)) return false;
    return true;
}

bool ClearExchangeSlot70721() {
    CGUIDialog* d = FindGameDialog(70712);
    if (!d || !d->m_bVisible) return false;
    CGUISlot* slot = d->GetSlot(70721);
    if (!slot || slot->m_nShownId <= 0) return false;
    slot->SetSlotWithCount(-1, -1, -1, -1);
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(70722)) edit->SetText(u"");
    return true;
}

}  // namespace inven
