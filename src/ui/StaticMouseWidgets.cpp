/*
 * Carries out presses on statics that work as small widgets in the trade, pet, quest and emoticon
 * windows. The handlers check their conditions first, then open a box, start or reset a route on
 * g_MyStage, or move the one shortcut edit box over the pressed grid cell. In the grid a press
 * first stores the text pending in that box and then loads the new cell's shortcut, so that order
 * must be kept.
 */
#include "ui/StaticMouseWidgets.h"

#include <string>

#include "data/CEmoticonWordTable.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/InventoryHooks.h"
#include "ui/ItemUseCommon.h"
#include "ui/CGUIListBoxTree.h"


namespace {

constexpr int kEmoticonDialog = 14500, kEmoticonNames = 14701, kShortcutEdit = 14800;

void RedLine(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600); }

// Inventory pages are counted from 0, so index 4 is page five.
bool PageFiveHolds(int32_t id) {
    for (const _ITEM_INFO& it : g_MyInfoState.m_aInven[4])
        if (it.nItemID == id) return true;
    return false;
}

bool StaticMouseWidgetsChecked(CGUIDialog* d, int id) { return IsRadioChecked(d, id); }

}  // namespace

void TradeMoneyPress() {
    // While the counter is above 0 the press ends in a notice and no amount box opens.
    if (g_MyInfoState.m_nTradeMoneyCounter > 0) return MyStage::AddTradeNotice(1071020);
    CGUIDialog* d = OpenQuantityBox(_ITEM_INFO{}, 4, 1010214);
    if (!d) return;
    // The money starts empty, nine digits at most.
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(33002)) {
        edit->m_nByteLimit = 9;
        edit->m_nWidthLimit = 72;
        edit->m_Buffer.Clear();
    }
    // The next button release gives the focus back to the edit box.
    CGUIDialog::ClearFocus();
    d->m_bFocus = true;
    d->UpdateRects();
    g_bEditKeyBlock = false;
}

void PetRenamePress() {
    // Without the item, or when it cannot be used, the press ends silently; the refusals below
    // print a red line, and the first that applies is the one shown.
    if (!PageFiveHolds(7849001) || !g_MyInfoState.CanUsePetItem(7849001)) return;
    const int32_t worn = g_MyInfoState.m_aEquip[15].nItemID;
    if (itemuse::NoTransfer(worn)) return RedLine(1113102);
    if (itemuse::NotRenamable(worn)) return RedLine(1113094);
    if (itemuse::NotStorable(worn)) return RedLine(1074407);
    ShowMessageBox(GetStringText(1073046), 18519, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

void QuestPlacePress(CGUIStatic& s, int x, int y) {
    CGUIDialog* d = s.m_pDialog;
    if (!d || !s.GetText()[0]) return;
    if (s.m_nID == 15341) {
        if (!d->GetRadioButton(15337) || !d->GetRadioButton(15338) || !d->GetRadioButton(15339)) return;
        // The detail text answers under 15337 or 15339; with neither checked the press does
        // nothing.
        if (!StaticMouseWidgetsChecked(d, 15337) && !StaticMouseWidgetsChecked(d, 15339)) return;
        // The bracketed names of the detail text: the first under the cursor is routed to.
        for (QuestTextLink& m : g_QuestTextLinks) {
            if (!PtInRect(m.rc, x, y)) continue;
            m.bHover = true;
            return g_MyStage.RouteToName(3, m.szName);
        }
        return;
    }
    if (!d->GetRadioButton(16002) || !d->GetRadioButton(16003) || !d->GetRadioButton(16006)) return;
    if (StaticMouseWidgetsChecked(d, 16006)) g_MyStage.RouteToQuestGoalEx(3, g_nShownQuestIndex);
}

void QuestPlaceCancel() {
    // Without a running route guide the shown quest index is kept.
    if (!g_MyStage.m_bRouteGuide) return;
    g_MyStage.ResetRoute();
    g_nShownQuestIndex = -1;
}

bool EmoticonGridId(int id) {
    // The tens digit is the row and the units digit the column, both from 1: 14832 gives r = 2, c
    // = 1. The checks on c turn away ids between the pairs, such as 14813 or 14820.
    const int r = (id - 14800) / 10 - 1, c = (id - 14800) % 10 - 1;
    return id >= 14811 && id <= 14872 && r >= 0 && r <= 6 && c >= 0 && c <= 1;
}

void EmoticonGridPress(CGUIStatic& s) {
    CGUIDialog* d = s.m_pDialog;
    if (!d || d->m_nID != kEmoticonDialog) return;
    CGUICheckBox* editMode = d->GetCheckBox(14502);
    CGUIIMEEditBox* edit = d->GetIMEEditBox(kShortcutEdit);
    auto* names = static_cast<CGUIListBoxMCol*>(d->GetControl(kEmoticonNames, GUI_CONTROL_LISTBOX_MCOL));
    if (!editMode || !edit || !names || !editMode->GetChecked()) return;
    const int r = (s.m_nID - 14800) / 10 - 1, c = (s.m_nID - 14800) % 10 - 1;
    const int first = names->m_ScrollBar.GetTrackPos();
    // Page 0 stands when none of the page buttons is checked.
    int page = 0;
    for (int k = 0; k < CEmoticonWordTable::kLists; ++k)
        if (IsRadioChecked(d, 14601 + k)) {
            page = k;
            break;
        }
    // The cells answer as far as the page has emotes: the list shows that page, two a row. (The
    // key table's page is no measure: it is empty until the first shortcut is confirmed.)
    const int index = 2 * (first + r) + c;
    if (index >= g_EmoticonWordTable.List(page).GetCount()) return;
    char16_t text[25] = {};
    edit->GetText(text);
    // The pending text must be free in all three tables before the box may move; otherwise it
    // stays over its old cell with the text kept.
    if (!g_EmoticonKeyTable.IsTextFree(text) || !g_EmoticonWordTable.IsTextFree(text) || !names->IsNameFree(text)) {
        g_SystemMsg.AddMsg(GetStringText(1160116), 255, 50, 50, 1600);
        return;
    }
    // Runs before the box is cleared and moved, because the hook is given its old position, which
    // tells the cell the text belongs to.
    if (text[0] && g_GuiGameHooks.storeEmoticonShortcut)
        g_GuiGameHooks.storeEmoticonShortcut(d, edit->m_x, edit->m_y, text);
    edit->m_Buffer.Clear();
    edit->SetVisible(false);
    d->RequestFocus(edit);
    edit->SetVisible(true);
    // Cells are 152 pixels apart across and 42 down: c = 1, r = 2 puts the box at (209, 154).
    edit->SetLocation(57 + 152 * c, 70 + 42 * r);
    edit->SetSize(110, 16);
    // The clicked emote's shortcut moves into the box to be edited there.
    if (EmoticonPairRow* row = names->GetNameItem(first + r)) {
        edit->SetText(row->szShortcut[c]);
        // Emptied after the box has taken the text; from here the shortcut is in the box until the
        // next press stores it.
        row->szShortcut[c][0] = 0;
    }
}
