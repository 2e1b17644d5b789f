#include "ui/handlers/auction/SmallWindows.h"

#include <cstring>

#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "stage/SelectionListPending.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"

namespace {
constexpr int kSelDialog = 800100, kSelList = 800101, kSelEquip = 800108, kSelClear = 800109;
constexpr int32_t kSelDelay = 200;
}  // namespace

void OnSelectionListButton(bool equip) {
    SelectionListPending& state = g_SelectionListPending;
    if (state.nDelay > 0) return RedNotice(1010156);
    CGUIDialog* d = FindGameDialog(kSelDialog);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(kSelList, GUI_CONTROL_LISTCONTROL)) : nullptr;
    const int row = list ? list->GetSelectedIndex(-1) : -1;
    if (row >= 0 && static_cast<size_t>(row) < state.entries.size()) {
        const SelectionListEntryPending& e = state.entries[static_cast<size_t>(row)];
        if (e.cAvailable != 0 && e.cAvailable != '0') {
            uint8_t r[16];
            if (InitRecord(929, r, sizeof r)) {
                const int32_t id = equip ? e.nEntryId : -1;
                std::memcpy(r + 12, &id, 4);
                g_FieldServer.SendReq929(r);
            }
        }
    }
    if (d) {
        if (CGUIControl* b = d->FindControl(equip ? kSelEquip : kSelClear)) b->SetVisible(false);
        if (CGUIControl* b = d->FindControl(equip ? kSelClear : kSelEquip)) b->SetVisible(true);
    }
    state.nDelay = kSelDelay;
}
