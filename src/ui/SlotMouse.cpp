/*
 * Routes mouse messages on item slots to their handlers by control id. SlotMouse sends moves to
 * SlotHover and button presses to LeftDown or RightDown. Hovering records what is under the cursor
 * in g_HoverInfo and g_SlotMouse, and parcel clicks later rely on that recorded index. The
 * handlers test id ranges from top to bottom and mostly return at the first match, so a new range
 * must not overlap an earlier one.
 */
#include "ui/SlotMouse.h"

#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/CVLMSoulPanel.h"
#include "features/CSeanceAlbum.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/CWindowMode.h"
#include "ui/GameLookups.h"
#include "ui/InterfaceHelpers.h"
#include "ui/InvenGridState.h"
#include "ui/KeyBindingSlots.h"
#include "ui/QuickSlotEntry.h"
#include "ui/QuickSlotInput.h"
#include "ui/SlotMouseMainWindow.h"
#include "ui/ParcelList.h"
#include "ui/SideWindow.h"
#include "ui/SlotMouseEquipDrops.h"
#include "ui/SlotMouseFeatureDrops.h"

SlotMouseState g_SlotMouse;

namespace {

// These are the Windows message numbers WM_MOUSEMOVE, WM_LBUTTONDOWN and WM_RBUTTONDOWN.
constexpr uint32_t kMove = 512, kLeftDown = 513, kRightDown = 516;

bool In(int id, int first, int last) { return id >= first && id <= last; }

bool Shown(int dialogId) {
    const CGUIDialog* d = FindGameDialog(dialogId);
    return d && d->IsVisible();
}

bool ButtonShown(CGUIDialog* d, int buttonId) {
    const CGUIControl* b = d ? d->GetButton(buttonId) : nullptr;
    return b && b->GetVisible();
}

bool SlotMouseRadioChecked(CGUIDialog* d, int radioId) {
    const CGUIRadioButton* r = d ? d->GetRadioButton(radioId) : nullptr;
    return r && r->GetChecked();
}

bool OnWhisperOfMonsterMap() {
    return IsWhisperOfMonsterField(g_nTheme, g_nStage) || IsWhisperOfMonsterLobby(g_nTheme, g_nStage);
}

// The card album takes its slot's messages except on the event's maps or under its dialog.
void ToAlbum(int id, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (OnWhisperOfMonsterMap() || Shown(71687)) return;
    g_SeanceAlbum.HandleMouse(id, msg, wp, lp);
}

// A choice among four reward entries: an entry with content becomes the choice, an empty one
// is marked -1.
void ChooseReward(QuestRewardEntry* table, int i, int32_t& choice) {
    // Clicking an empty entry leaves the earlier choice standing.
    if (table[i].nId > 0)
        choice = i;
    else
        table[i].nId = -1;
}

// The seven cells are the quick emoticon keys; the emoticon carried on the cursor (picked in
// the emote list or off another cell) is the held value.
void PressShelf(int i) {
    int32_t& cell = g_EmoticonKeyTable.m_anQuickKey[i];
    // With emoticon 12 on the cursor and 7 in the cell, the cell becomes 12 and the cursor -1.
    // With an empty cursor, the 7 moves to the cursor and the cell becomes 0. If both are empty,
    // nothing changes.
    if (g_nEmoticonOnCursor > 0) {
        // The cell's old value is dropped, not handed back.
        cell = g_nEmoticonOnCursor;
        g_nEmoticonOnCursor = -1;
    } else if (cell > 0) {
        g_nEmoticonOnCursor = cell;
        cell = 0;
    }
}

bool ParcelIndexValid(int i) { return i >= 0 && i < kParcelEntries; }

void PressParcel(int id) {
    const int h = g_SlotMouse.nParcelHover;
    // The hovered entry decides whether there is a parcel to select, and the clicked id gives the
    // index: 15313 is 0 and 15324 is 11. An empty entry clears the selection.
    g_nDialog15302Selected = ParcelIndexValid(h) && ParcelItemId(h) > 0 ? id - 15313 : -1;
}

void SendTakeParcel(int index) {
    uint8_t r[16];
    InitRecord(721, r, sizeof r);
    // The record is set up first, then byte 12 receives the parcel index.
    r[12] = static_cast<uint8_t>(index);
    g_FieldServer.Send(r, sizeof r);
}

// The right button on the selected parcel takes it into the inventory when its tab has room.
void TakeParcel() {
    const int sel = g_nDialog15302Selected;
    // The press counts only on the parcel that is both selected and hovered; with nothing
    // selected, -1 fails the index check.
    if (sel != g_SlotMouse.nParcelHover || !ParcelIndexValid(sel)) return;
    const int32_t item = ParcelItemId(sel);
    // Item 9800006 is taken without looking for a free slot.
    if (item == 9800006 || FindEmptyInvenSlot(g_ItemManager.GetInvenTab(item, -1)) >= 0) {
        SendTakeParcel(sel);
        // Dropping the selection keeps a second right click from requesting the same parcel again.
        g_nDialog15302Selected = -1;
    } else {
        g_SystemMsg.AddMsg(GetStringText(1015561), 255, 50, 50, 1000);
    }
}

void LeftDown(CGUISlot& s, uint32_t msg, uintptr_t wp, intptr_t lp) {
    const int id = s.m_nID;
    if (IsKeyBindingSlot(id)) return KeyBindingLeftClick(id);
    if (In(id, 19001, 19018) || id == 18409) return QuickSlotLeftClick(s);
    if (In(id, 800025, 800027)) return g_HeldItem.Reset();
    if (id == 800001) return MainWindowMainSlotDrop(s);
    if (In(id, 800002, 800007)) return MainWindowFurtherSlotDrop(s);
    if (In(id, 432, 435)) {
        // The choice is open only while this button is visible in the slot's own dialog. The next
        // range looks for its button in dialog 16024 instead.
        if (ButtonShown(s.m_pDialog, 16014)) ChooseReward(g_QuestReward, id - 432, g_anRewardSelection[0]);
        return;
    }
    if (In(id, 16032, 16035)) {
        if (ButtonShown(FindGameDialog(16024), 16038))
            ChooseReward(g_QuestItemReward, id - 16032, g_nQuestItemRewardChoice);
        return;
    }
    if (In(id, 14101, 14107)) return PressShelf(id - 14101);
    if (In(id, 15313, 15324)) return PressParcel(id);
    if (id == 18013) return ToAlbum(id, msg, wp, lp);
    // The side, equipment and feature windows' slots take the held item.
    if (CombinationSlotDrop(s) || EquipSlotDrop(s) || FeatureSlotDrop(s)) return;
}

void RightDown(CGUISlot& s, uint32_t msg, uintptr_t wp, intptr_t lp) {
    const int id = s.m_nID;
    // The gaps are deliberate limits of the range test: 60152, 60153 and 60164-60173 get no
    // right-click action here.
    if (In(id, 60083, 60151) || In(id, 60154, 60163) || In(id, 60174, 60185)) return KeyBindingRightClick(id);
    if (id == 18013) return ToAlbum(id, msg, wp, lp);
    if (In(id, 18611, 18618)) {
        // The flag is set before the call, so the toggle runs with it already armed.
        g_MyStage.m_bToggleArmed = 1;
        g_MyStage.UseIconBar2Toggle(id);
        return;
    }
    if (In(id, 15313, 15324)) TakeParcel();
}

// The first slot of page 5 that holds the item of bar entry 20, -1 when the entry no longer
// names the item at its index.
int PetBarColumn() {
    // With six entries to a row, row 3 and column 2 make 3 * 6 + 2 = 20. Inventory pages count
    // from 1 and the array from 0, so page 5 is m_aInven[4].
    const QuickSlotEntry& e = g_QuickSlots[3][2];
    const _ITEM_INFO* page = g_MyInfoState.m_aInven[4];
    if (e.nIndex < 0 || e.nIndex >= MyInfoState::kInvenSlots) return -1;
    const _ITEM_INFO& item = page[e.nIndex];
    if (item.nItemID != e.nID) return -1;
    // Items match by id and i64State11 together. The result may lie before e.nIndex if an equal
    // item does, and the search ends at e.nIndex at the latest because that item matches itself.
    for (int s = 0; s < MyInfoState::kInvenSlots; ++s)
        if (page[s].nItemID == item.nItemID && page[s].i64State11 == item.i64State11) return s;
    return -1;
}

void QuickSlotHover(CGUISlot& s) {
    const int id = s.m_nID;
    HoverInfo& h = g_HoverInfo;
    int row = -1, column = -1;
    if (id == 18409) {
        row = 5;
        column = PetBarColumn();
    } else if (In(id, 19001, 19018)) {
        QuickSlotPosition(id, &row, &column);
    }
    // Row 5 marks slot 18409 and is handled before g_QuickSlots is indexed with the row.
    if (row == 5) {
        h.nKind = 5;
        h.nIndex = static_cast<int16_t>(column);
        h.nItemID = -1;
    } else if (row >= 0) {
        const QuickSlotEntry& e = g_QuickSlots[row][column];
        // The index limits come before the array access, and the order matters. If the inventory
        // still holds the item there, the tooltip points at that inventory slot; otherwise it
        // falls back to the entry's item id.
        const bool onPage3 = e.nID >= 8800000 && e.nID <= 8909999 && e.nPage == 3 && e.nIndex >= 0 &&
                             e.nIndex < MyInfoState::kInvenSlots && g_MyInfoState.m_aInven[2][e.nIndex].nItemID == e.nID;
        if (onPage3) {
            h.nKind = 3;
            h.nIndex = e.nIndex;
            h.nItemID = -1;
        } else {
            g_VLMSoulPanel.m_bPickOpen = 0;
            h.nItemID = e.nID;
            h.nColumn = static_cast<int16_t>(column);
        }
    } else {
        // No bar entry belongs to the slot: the tooltip goes by its kind and index alone.
        h.nItemID = -1;
        h.nColumn = -1;
    }
    // While both windows are open, hovering any other slot that arrives here resets the material
    // to 0, and 800007 is among them.
    if (Shown(800000) && IsWindowModeOpen(500040)) g_SlotMouse.nMaterialHover = In(id, 800002, 800006) ? id : 0;
    // This comes last so that a slot with its own source overrides the kind and index chosen
    // above; nItemID keeps the value already set.
    if (s.m_nSourcePage >= 0 && s.m_nSourceIndex >= 0) {
        if (s.m_pDialog) h.nOwnerID = s.m_pDialog->m_nID;
        h.nKind = static_cast<int16_t>(s.m_nSourcePage);
        h.nIndex = static_cast<int16_t>(s.m_nSourceIndex);
    }
}

void RewardHover(int kind, int index, const QuestRewardEntry& first, bool overFirst) {
    g_HoverInfo.nKind = static_cast<int16_t>(kind);
    g_HoverInfo.nIndex = static_cast<int16_t>(index);
    // For the other entries, or a first id above 90000, nItemID keeps its previous value.
    if (overFirst && first.nId <= 90000) g_HoverInfo.nItemID = first.nId;
}

void QuestBookHover(int id) {
    CGUIDialog* book = FindGameDialog(15335);
    if (!SlotMouseRadioChecked(book, 15337) && !SlotMouseRadioChecked(book, 15338)) return;
    if (!g_bThreeSlotPanelOpen) return RewardHover(29, id - 15354, g_QuestReward[0], id == 15354);
    // The open panel replaces the whole reward table with two fixed items on every hover. Only the
    // first two slots then set an index, and the kind is left alone.
    for (QuestRewardEntry& e : g_QuestReward) e = QuestRewardEntry{};
    g_QuestReward[0].nId = 8891006;
    g_QuestReward[1].nId = 8990157;
    if (id == 15354) g_HoverInfo.nIndex = 0;
    if (id == 15355) g_HoverInfo.nIndex = 1;
}

void PublishSlotSource(const CGUISlot& s) {
    g_HoverInfo.nKind = static_cast<int16_t>(s.m_nSourcePage);
    g_HoverInfo.nIndex = static_cast<int16_t>(s.m_nSourceIndex);
    // The owner field receives the shown item id here, whereas QuickSlotHover stores the dialog id
    // in it.
    g_HoverInfo.nOwnerID = s.m_nShownId;
}

}  // namespace

// Each branch writes only the hover fields it needs, so the remaining ones keep their values from
// an earlier hover.
void SlotHover(CGUISlot& s, uint32_t msg, uintptr_t wp, intptr_t lp) {
    const int id = s.m_nID;
    SlotMouseState& st = g_SlotMouse;
    if (In(id, 432, 435)) return RewardHover(27, id - 432, g_QuestReward[0], id == 432);
    if (In(id, 16032, 16035)) return RewardHover(28, id - 16032, g_QuestItemReward[0], id == 16032);
    if (In(id, 15354, 15357)) return QuestBookHover(id);
    if (In(id, 15313, 15324)) {
        st.bParcelHover = 1;
        st.nParcelHover = static_cast<int16_t>(id - 15313);
        return;
    }
    if (id == 18013) return ToAlbum(id, msg, wp, lp);
    if (In(id, 18611, 18616)) {
        g_HoverInfo.nItemID = s.m_nShownId;
        return;
    }
    if (id == 18670 || id == 70721 || In(id, 70762, 70770) || In(id, 71689, 71693) || In(id, 800025, 800027)) {
        PublishSlotSource(s);
        if (id == 18670) s.m_bMouseOver = true;
        return;
    }
    if (id == 37915 || id == 37916) {
        (id == 37915 ? st.b37915 : st.b37916) = 1;
        s.m_bMouseOver = true;
        return;
    }
    if (id == 70514 || id == 71357 || id == 71360) {
        (id == 70514 ? st.b70514 : id == 71357 ? st.b71357 : st.b71360) = 1;
        return;
    }
    if (In(id, 73939, 73941)) {
        g_HoverInfo.nKind = 1000;
        s.m_bMouseOver = true;
        return;
    }
    if (id == 75042 || In(id, 75045, 75048)) {
        // An empty slot publishes nothing and is not marked as hovered.
        if (s.m_nShownId <= 0) return;
        PublishSlotSource(s);
        s.m_bMouseOver = true;
        return;
    }
    // Only 19001-19018 and 18409 have a bar position; the others rely on their own source page and
    // index.
    if (In(id, 19001, 19018) || id == 18409 || id == 24309 || In(id, 70393, 70396) || In(id, 800001, 800007))
        QuickSlotHover(s);
}

void SlotMouse(CGUISlot& s, uint32_t msg, int, int, uintptr_t wp, intptr_t lp) {
    // Moves are handled before the exchange-window test below, so hovering still works while
    // clicks are blocked.
    if (msg == kMove) return SlotHover(s, msg, wp, lp);
    if (msg != kLeftDown && msg != kRightDown) return;
    // Under the exchange windows only the exchange slot answers.
    if ((Shown(70692) || Shown(70712) || Shown(70773)) && s.m_nID != 70721) return;
    if (msg == kLeftDown)
        LeftDown(s, msg, wp, lp);
    else
        RightDown(s, msg, wp, lp);
}
