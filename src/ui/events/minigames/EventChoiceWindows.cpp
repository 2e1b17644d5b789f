#include "ui/events/minigames/EventChoiceWindows.h"

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/InvenGridState.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/handlers/travel/NpcTrips.h"
#include "ui/handlers/messenger/MessengerShortcuts.h"
#include "ui/handlers/messenger/PartyLeader.h"
#include "ui/handlers/npc/ListRowRadios.h"

int32_t g_nEventChoiceRow = -1;

namespace eventchoice {

constexpr int kChoiceList = 29298, kChoiceRows = 4, kItemPage = 3;

// The first of the list's first rows that is marked selected; a row the list lacks is not.
int FirstSelectedRow() {
    auto* list = dynamic_cast<CGUIListControl*>(g_Dialog29297.GetControl(kChoiceList, GUI_CONTROL_LISTCONTROL));
    if (!list) return -1;
    for (int row = 0; row < kChoiceRows && row < list->GetSize(); ++row)
        if (const ListCtrlItem* item = list->GetItem(row); item && item->bSelected) return row;
    return -1;
}

void HideGuide() {
    g_pControlMouseOver = nullptr;
    if (!g_Dialog29521.IsVisible()) return;
    g_Dialog29521.OnFocusOut();
    g_Dialog29521.SetVisible(false);
}

}  // namespace eventchoice

void UseSelectedItemOnPage3() {
    PKT_ITEM_USE r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(eventchoice::kItemPage));
    r.Set<uint8_t>(13, g_PendingUseItem.nSlot);
    g_FieldServer.Send(r.Data(), PKT_ITEM_USE::kSize);
}

void OnEventChoiceEvent(int event, int controlId, CGUIControl*& control) {
    using namespace eventchoice;
    switch (controlId) {
        case 29299:
            if (const int row = FirstSelectedRow(); row >= 0) g_nEventChoiceRow = row;
            break;
        case 29300:
        case 29301: OnMessageBoxAnswer(event, 31002, control); break;
        case 29302:
        case 29303: SelectListRowByRadio(controlId); break;
        case 29309:
            UseSelectedItemOnPage3();
            CloseControlDialog(control);
            break;
        case 29317:
            // The cash shop's warning is only taken note of: the entry the shop would look up
            // for the remembered item is kept in a value no window reads, so none is kept.
            HideControlDialog(control);
            break;
        case 29513:
            EntrustPartyLeaderFromList();
            CloseControlDialog(control);
            break;
        case 29503: SendChosenTrip(); break;
        case 29318:
        case 29504:
        case 29505:
        case 29514: CloseControlDialog(control); break;
        case 29515: OnPartyInviteByName(); break;
        case 29522: HideGuide(); break;
        default: break;
    }
}
