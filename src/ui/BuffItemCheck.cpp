/*
 * Decides whether a buff item may be used by comparing its record with the buffs shown on the buff
 * bar. The first shown buff of the same kind that is at least as strong refuses it with a message.
 * Whatever cannot be judged, such as a slot out of range, an unknown item or a missing bar, allows
 * the use.
 */
#include "ui/BuffItemCheck.h"

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "tables/StringTbl.h"

namespace {

constexpr int kBuffBarDialog = 18621;
constexpr int kFirstBuffSlot = 18622;
constexpr int kSlotControlType = 1;
constexpr int kBuffUseKind = 47;
constexpr int kBuffPage = 3;
constexpr int kRefusalText = 1074093;
constexpr int kRefusalKind = 31102;

}  // namespace

bool CanUseBuffItem(int slot) {
    if (slot < 0 || slot >= MyInfoState::kSlots) {
        g_Log.Write("buff item check: slot %d is outside the page", slot);
        return true;
    }
    _ITEM_INFO item;
    g_MyInfoState.GetItem(&item, kBuffPage, slot);
    const ItemRec8800000* candidate = g_ItemManager.FindItem8800000(item.nItemID);
    if (!candidate || static_cast<int32_t>(candidate->d1) != kBuffUseKind) return true;
    CGUIDialog* bar = FindGameDialog(kBuffBarDialog);
    if (!bar) return true;
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        // Ids are tried upwards from 18622, and gaps are skipped.
        CGUISlot* shown = static_cast<CGUISlot*>(bar->GetControl(kFirstBuffSlot + i, kSlotControlType));
        if (!shown) continue;
        const ItemRec8800000* buff = g_ItemManager.FindItem8800000(shown->m_nShownId);
        // A shown value of 20 refuses 10 and 20 but lets 30 through.
        if (buff && static_cast<int32_t>(buff->d1) == kBuffUseKind && buff->baseValue >= candidate->baseValue) {
            ShowMessageBox(GetStringText(kRefusalText), kRefusalKind, true, 0, 0, 0, -1);
            return false;
        }
    }
    return true;
}
