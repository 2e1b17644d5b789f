/*
 * Decides what a mouse press does to the item on the mouse, and keeps the inventory-style lists
 * and their scroll bars in size. HandlePressOutsideControls sends a press to the background rules
 * or to the throw rules; the throw rules run through a chain of refusals before they open the
 * count box or the throw-away question. g_HeldItem is the state these paths share: a refusal
 * usually clears it, while the paths that ask the player something keep it for the answer.
 * InventoryListUpkeep may shorten a grid during mouse handling, and InventoryListRestore gives it
 * back its full height.
 */
#include "features/CTraGrEvent.h"
#include "features/CQuestRuntimePanel.h"
#include "features/CChaosServerWar.h"
#include "ui/InventoryHooks.h"

#include <string>

#include "core/ItemRef.h"
#include "media/misc/CSystemMsg.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "ui/GameListRecords.h"
#include "ui/InvenGridState.h"
#include "gui/CGUIInvenListBox.h"
#include "ui/ItemSelectEntries.h"
#include "gui/MessageBox.h"
#include "protocol/LoginState.h"
#include "net/CFieldServer.h"
#include "objects/WorldObjects.h"
#include "platform/WinCodes.h"
#include "stage/MyStage.h"
#include "stage/StageHudValues.h"
#include "tables/StringTbl.h"
#include "gui/ControlState.h"
#include "ui/CWindowMode.h"
#include "ui/GuiEventWindows.h"
#include "world/ObjectCollision.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"

namespace {
bool VisibleInventoryHooks(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}
CGUIInvenListBox* InvenList(int dialog, int list) {
    CGUIDialog* d = FindGameDialog(dialog);
    return d ? static_cast<CGUIInvenListBox*>(d->GetControl(list, GUI_CONTROL_INVENLISTBOX)) : nullptr;
}

struct InvenListRule {
    int dialog, list, width, rowHeight, stripExtra;
};
// InventoryListUpkeep reads width and row height only for lists other than 11007; the two 11007
// grids use 226 and 37 written in the code, so changing those numbers here does not resize them.
constexpr InvenListRule kInvenLists[] = {
    {70928, 70931, 160, 39, 0}, {11000, 11007, 226, 37, 0}, {70712, 11007, 226, 37, 0},
    {50526, 50527, 123, 37, 10}, {71605, 71612, 158, 38, 0},
};

void RefuseInventoryHooks(int textId, int r, int g, int b, int life, bool sound) {
    g_SystemMsg.AddMsg(GetStringText(textId), r, g, b, life);
    if (sound) PlayErrorSound();
}
bool InRangesInventoryHooks(int32_t id, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    for (const auto& r : ranges)
        if (id >= r.first && id <= r.second) return true;
    return false;
}
bool StageIn(int theme, int lo, int hi) { return g_nTheme == theme && g_nStage >= lo && g_nStage <= hi; }

// The picked item's count asked for in the drop-count dialog.
void OpenDropCount(const _ITEM_INFO& rec) {
    // Null means dialog 33000 does not exist; the focus then stays as it was.
    CGUIDialog* d = OpenQuantityBox(rec, 5, 1010081);
    if (!d) return;
    // The next button release gives the focus back.
    CGUIDialog::ClearFocus();
    d->m_bFocus = true;
    d->UpdateRects();
    g_bEditKeyBlock = false;
}

}  // namespace

// The button, static and edit box are each optional: a missing one is skipped and the dialog is
// still shown. Null comes back only when the dialog itself is missing.
CGUIDialog* OpenQuantityBox(const _ITEM_INFO& rec, int keptValue, int textId) {
    CGUIDialog* d = FindGameDialog(33000);
    if (!d) return nullptr;
    if (CGUIButton* b = d->GetButton(33003)) b->m_nKeptValue = keptValue;
    if (CGUIStatic* s = d->GetStatic(33001)) s->SetText(GetStringText(textId));
    CGUIIMEEditBox* edit = d->GetIMEEditBox(33002);
    if (edit) {
        edit->m_nByteLimit = 4;
        edit->m_nWidthLimit = 32;
    }
    d->SetVisible(true);
    // The topmost dialog loses its focus before the edit box asks for it below; in the other order
    // this call could take the new focus away again.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    if (edit) {
        // A record with an id above 0 and a count of 37 prefills "37"; an empty record prefills
        // "1".
        const std::string n = std::to_string(rec.nItemID > 0 ? static_cast<int>(rec.sCount) : 1);
        edit->m_Buffer.Clear();
        // Copying char by char into UTF-16 is enough because the text holds only digits and
        // perhaps a minus sign.
        edit->SetText(std::u16string(n.begin(), n.end()).c_str());
        d->RequestFocus(edit);
    }
    return d;
}

namespace {

// Matters only while dialog 800000 is visible. The modes 500039, 500041, 500042, 500048-500050,
// 500058 and 500066 do not block a throw.
bool WindowModeBlocksThrow() {
    if (!VisibleInventoryHooks(800000)) return false;
    for (int m = 500001; m <= 500070; ++m) {
        const bool listed = m <= 500038 || m == 500040 || (m >= 500043 && m <= 500047) || (m >= 500051 && m <= 500057) ||
                            (m >= 500059 && m <= 500065) || m >= 500067;
        if (listed && IsWindowModeOpen(m)) return true;
    }
    return false;
}

// The order of the tests decides which notice the player sees and whether the item stays picked,
// so a new rule must be placed with care.
void PressOutside(CGUIDialog* d, int x, int y) {
    const int32_t id = g_HeldItem.nItemID;
    const int page = g_HeldItem.nPage;
    if (id <= 0) return;
    const bool boxOpen = VisibleInventoryHooks(33000) || VisibleInventoryHooks(15100) || VisibleInventoryHooks(15200);
    // Pages 12 and 13 pass even with one of the three boxes open. Pages below 6 need all three
    // closed, so a second press cannot start another throw while a count is being asked. A press
    // with any other page does nothing and keeps the item.
    const bool pageOk = page == 12 || page == 13 || (!boxOpen && page < 6);
    if (!pageOk) return;
    // A press over one of these two dialogs is not a throw: the item stays picked and only the
    // stall selection is dropped.
    for (int other : {19000, 29000}) {
        CGUIDialog* o = FindGameDialog(other);
        if (o && o->ContainsPoint(x, y)) {
            g_HeldSelection.Reset();
            return;
        }
    }
    (void)d;
    if (VisibleInventoryHooks(70712) || g_nTheme == 102) {
        g_HeldItem.Reset();
        return;
    }
    _ITEM_INFO rec;
    // The record is found through the held page and slot, so it has to be read before anything
    // resets g_HeldItem.
    g_MyInfoState.GetItem(&rec, page, g_HeldItem.nSlot);
    if (rec.DropLock() > 0) {
        ShowMessageBox(GetStringText(1075009), 31102, true, 0, 0, 0, 0);
        g_HeldItem.Reset();
        return;
    }
    // Every refusal through this helper clears both the held item and the stall selection. Paths
    // that must keep the pick call RefuseInventoryHooks directly.
    auto refuse = [](int text, int r, int g, int b, int life, bool sound) {
        RefuseInventoryHooks(text, r, g, b, life, sound);
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
    };
    if (!g_ItemManager.IsTradable(id) || g_ItemManager.GetItemKind(id) != 0) return refuse(1010082, 255, 50, 50, 1600, true);
    if (const jObject_MyPlayer* f = g_pMyPlayer; f && (f->m_byBusyA || f->m_byBusyB || f->m_nBusyC))
        return refuse(1030058, 255, 0, 0, 1600, true);
    const bool traGr = IsTraGrMap();
    const bool mapRule42 = g_nTheme == 100 && g_nStage == 42;
    // These classes are thrown by count, so they end in the count box instead of the yes-or-no
    // question. Both bounds belong to the range.
    if (InRangesInventoryHooks(id, {{8800001, 8909998}, {8910001, 8999998}, {7810001, 7909998}, {1100001, 1199998}, {1200001, 1299998}})) {
        if (id == 7830031 || id == 7849011) return refuse(1010082, 255, 0, 0, 1000, true);
        bool refused = mapRule42 || StageIn(102, 55, 64) || StageIn(110, 60, 68) ||
                       CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage);
        // Account grade 1 is stopped by dialog 24305 and skips the two tests of the other grades.
        // For those, stage 41 of theme 100 or quest state 1 on any map is enough to refuse.
        if (g_nAccountGrade == 1) refused = refused || VisibleInventoryHooks(24305);
        else refused = refused || StageIn(100, 41, 42) || (g_pQuestRuntimePanel && g_pQuestRuntimePanel->m_nState == 1);
        if (refused) return refuse(1010195, 255, 0, 0, 1000, true);
        if (traGr) {
            // The item stays picked.
            RefuseInventoryHooks(1065264, 255, 0, 0, 1600, false);
            return;
        }
        // The held item is kept, since the count still has to be applied to it.
        OpenDropCount(rec);
        g_HeldSelection.Reset();
        return;
    }
    if (traGr) {
        RefuseInventoryHooks(1065264, 255, 0, 0, 1600, false);
        return;
    }
    if (VisibleInventoryHooks(70712)) {
        g_HeldItem.Reset();
        return;
    }
    if (VisibleInventoryHooks(70409) || WindowModeBlocksThrow() || VisibleInventoryHooks(70385) || VisibleInventoryHooks(24305))
        return refuse(1074333, 255, 50, 50, 1600, false);
    // Stage 41 refuses an uncounted item only together with quest state 1, whereas for counted
    // items either one is enough unless the account grade is 1.
    if (mapRule42 || (g_nTheme == 100 && g_nStage == 41 && (g_pQuestRuntimePanel && g_pQuestRuntimePanel->m_nState == 1)) || StageIn(110, 60, 68) ||
        StageIn(102, 55, 64))
        return refuse(1010195, 255, 0, 0, 1000, true);
    // The throw-away question; its answer decides, the item stays picked for it.
    ShowMessageBox(GetStringText(1010161), 37527, true, 0, 0, 0, 0);
    g_HeldSelection.Reset();
}

void PressBackground(CGUIDialog* d) {
    if (VisibleInventoryHooks(70712) || VisibleInventoryHooks(70692) || VisibleInventoryHooks(70773)) return;
    const int id = d->m_nID;
    // For these two windows the pick survives while a control has the focus. Without one, either
    // grid that exists and is not being dragged is enough to drop it.
    if (id == 11000 || id == 50512) {
        if (!g_pControlFocus) {
            // A window that does not exist has no list to drag.
            CGUIInvenListBox* a = InvenList(11000, 11007);
            if (a && !a->m_bDrag) g_HeldItem.Reset();
            CGUIInvenListBox* b = InvenList(70712, 11007);
            if (b && !b->m_bDrag) g_HeldItem.Reset();
        }
    } else if (id != 33000 && id != 15100) {
        if (g_pStagePointerObject && !g_FieldServer.m_bMapFlag) {
            // A press that misses the pointer object drops the item. Dialogs 33000 and 15100 are
            // left out of this branch, so pressing the background of the count box does not lose
            // the item being counted.
            const RECT screen{0, 0, GetScreenWidth(), GetScreenHeight()};
            if (!IsPointInObject(screen, g_pStagePointerObject, static_cast<float>(g_nMouseX),
                                 static_cast<float>(g_nMouseY)))
                g_HeldItem.Reset();
        }
    }
    // The hovered skill survives only a press on dialog 12000 while a control has the focus.
    if (id != 12000 || !g_pControlFocus) g_nHoverSkillId = -1;
}
}  // namespace

void InventoryListUpkeep(CGUIDialog* d, unsigned msg, int x, int y, uintptr_t wp, intptr_t lp) {
    for (const InvenListRule& rule : kInvenLists) {
        if (!VisibleInventoryHooks(rule.dialog)) continue;
        CGUIInvenListBox* l = InvenList(rule.dialog, rule.list);
        if (!l) continue;
        // This is a reference, not a copy: the strip below uses the box as it was on entry, while
        // the scroll bar placement further down reads it after UpdateRects.
        const RECT& b = l->m_rcBoundingBox;
        // The strip starts at the list's right edge and is as wide as the scroll bar. For list
        // 50527 it reaches 10 further down. Outside it the bar is told that the mouse has left.
        const RECT strip{b.right, b.top, b.right + l->m_nSBWidth, b.bottom + rule.stripExtra};
        if (PtInRect(strip, x, y)) l->m_ScrollBar.HandleMouse(msg, x, y, wp, lp);
        else l->m_ScrollBar.OnMouseLeave();
        if (rule.list != 11007) {
            l->SetSize(rule.width, l->m_nRows * rule.rowHeight);
            l->UpdateRects();
            if (rule.list == 50527) {
                l->m_byTopOffset = 0;
                const int filled = CountFilledItemSelectEntries();
                // Entries stand three to a row, and the integer division drops the rest: 7 entries
                // give an end of 2, 9 give 3, and 10 or more give 4.
                l->m_ScrollBar.SetTrackRange(0, filled <= 9 ? filled / 3 : 4);
            }
            l->m_ScrollBar.SetPageSize(l->m_nRows);
            l->m_ScrollBar.UpdateRects();
            continue;
        }
        // Looked up in the dialog passed in, not in the rule's dialog, so it is found only when
        // the routed dialog owns it.
        CGUIControl* c11048 = d ? d->FindControl(11048) : nullptr;
        const int full = l->m_nRows * 37;
        if (c11048 && c11048->m_bVisible) {
            const bool over = c11048->ContainsPoint(x, y);
            // While the mouse is over control 11048 the grid gives up one row of height. With 6
            // rows, 222 becomes 185 and the top offset 37, while the scroll bar below keeps the
            // full 222.
            l->SetSize(226, over ? full - 37 : full);
            l->m_byTopOffset = over ? 37 : 0;
            l->UpdateRects();
            l->m_ScrollBar.SetPageSize(l->m_nRows);
            l->m_ScrollBar.SetLocation(b.right, b.top);
            l->m_ScrollBar.SetSize(16, full);
        } else {
            l->SetSize(226, full);
            l->UpdateRects();
            l->m_ScrollBar.SetPageSize(l->m_nRows);
        }
        l->m_ScrollBar.UpdateRects();
    }
}

// Undoes the shortened height and the top offset. Hidden windows are skipped and keep their
// values.
void InventoryListRestore(CGUIDialog*) {
    for (int dialog : {11000, 70712}) {
        if (!VisibleInventoryHooks(dialog)) continue;
        if (CGUIInvenListBox* l = InvenList(dialog, 11007)) {
            l->SetSize(226, l->m_nRows * 37);
            l->m_byTopOffset = 0;
        }
    }
    if (VisibleInventoryHooks(50526))
        if (CGUIInvenListBox* l = InvenList(50526, 50527)) {
            l->SetSize(123, l->m_nRows * 37);
            l->m_byTopOffset = 0;
            l->m_ScrollBar.UpdateRects();
        }
}

void HandlePressOutsideControls(CGUIDialog* d, int x, int y, bool inside) {
    if (!d) return;
    if (inside) PressBackground(d);
    else PressOutside(d, x, y);
}

// The last dialog in the list is not searched, an empty list gives false, and a null entry ends
// the search. Without compare the page argument is not read; the held item's page is used instead.
bool IsItemInOpenSlot(int slot, int page, bool compare) {
    CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
    const int top = list.GetSize() - 1;
    for (int i = 0; i < top; ++i) {
        CGUIDialog* d = list[i];
        if (!d) break;
        if (!d->m_bVisible) continue;
        for (int c = 0; c < d->GetControlCount(); ++c) {
            CGUIControl* ctl = d->GetControlAt(c);
            if (!ctl || ctl->m_nType != GUI_CONTROL_SLOT) continue;
            const auto* s = static_cast<CGUISlot*>(ctl);
            int text = 0;
            if (compare) {
                if (s->m_nSourcePage == page && s->m_nSourceIndex == slot) text = 1074334;
            } else if (g_HeldItem.nItemID >= 0) {
                // Without compare, a control that already holds the picked item gives 1074334. One
                // that holds the given slot of the same page gives 1010062, and so does the first
                // slot control found when the held id is 8856000-8856999 and dialog 50526 is
                // visible.
                if (s->m_nSourcePage == g_HeldItem.nPage && s->m_nSourceIndex == g_HeldItem.nSlot) text = 1074334;
                else if ((s->m_nSourceIndex == slot && s->m_nSourcePage == g_HeldItem.nPage) ||
                         (g_HeldItem.nItemID >= 8856000 && g_HeldItem.nItemID <= 8856999 && VisibleInventoryHooks(50526)))
                    text = 1010062;
            }
            if (text) {
                // The pick is dropped in both modes, so a call with compare is not a pure
                // question.
                g_HeldItem.Reset();
                g_SystemMsg.AddMsg(GetStringText(text), 255, 50, 50, 1600);
                return true;
            }
        }
    }
    return false;
}
