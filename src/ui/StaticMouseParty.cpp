/*
 * Handles presses on the party panel by mapping a row to an entry of g_PartyTable. PartyPanelEntry
 * does that mapping for the item slots, which write the held item's page and slot into the
 * member's entry, while the menu press keeps its row number in g_nSelectedPartyMember.
 */
#include "ui/StaticMouseParty.h"

#include "core/ItemRef.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIStatic.h"
#include "protocol/PartyTable.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/events/community/PartyOptions.h"

namespace {

constexpr int kPartyMenu = 50407;

PartyEntry* PartyPanelMember(int row) {
    const int m = PartyPanelEntry(row);
    if (m < 0) return nullptr;
    PartyEntry& e = g_PartyTable.m_aEntries[m];
    return e.nIndex >= 0 ? &e : nullptr;
}

// 38035 gives row 2, counted from 0.
int ItemSlotRow(const CGUIStatic& s) { return (s.m_nID - 38015) / 10; }

}  // namespace

bool PartyRowId(int id) { return id >= 38011 && id <= 38051 && (id - 38011) % 10 == 0; }
bool PartyItemSlotId(int id) { return id >= 38015 && id <= 38055 && (id - 38015) % 10 == 0; }

int PartyPanelEntry(int row) {
    int m = 0;
    for (int seen = 0; m < kPartyEntries; ++m) {
        // Skipped entries do not raise seen: with the local player in entry 1, row 1 shows entry
        // 2.
        if (g_PartyTable.m_aEntries[m].nIndex == g_nMyPlayerIndex && g_nMyPlayerIndex >= 0) continue;
        if (seen++ == row) return m;
    }
    return -1;
}

void PartyMemberMenuPress(CGUIStatic& s, int x, int y) {
    CGUIDialog* menu = FindGameDialog(kPartyMenu);
    if (!menu || g_PartyTable.m_aEntries[0].nIndex < 0) return;
    if (menu->IsVisible()) {
        HidePartyMemberMenu();
        g_nSelectedPartyMember = -1;
        return;
    }
    // Counted from 1, unlike the panel rows: 38011 gives 1 and 38051 gives 5.
    g_nSelectedPartyMember = (s.m_nID - 38000) / 10;
    menu->SetLocation(x, y);
    // The three buttons stacked from (2, 4), each under the one above by its first frame.
    int top = 4;
    for (int id = 50409; id <= 50411; ++id) {
        CGUIButton* b = menu->GetButton(id);
        if (!b) continue;
        b->SetLocation(2, top);
        top += SpriteFrameH(b->m_pSprite);
        // Without the lead, the first two buttons go to state 4 and lose the focus; 50411 is left
        // as it is.
        if (id != 50411 && !g_PartyTable.LeaderIsMe()) {
            b->m_nState = 4;
            b->m_bHasFocus = false;
        }
        b->SetVisible(true);
    }
    if (CGUIControl* back = menu->FindControl(50408)) back->SetVisible(true);
    g_bPartyMenuShown = true;
    menu->m_bFocus = true;
    menu->SetVisible(true);
}

void PartyItemSlotPress(CGUIStatic& s) {
    const int32_t id = g_HeldItem.nItemID;
    if (id <= 0) return;
    if (g_ItemManager.GetInvenTab(id, g_HeldItem.nPage) == 3 && id >= 8800001 && id <= 8840101) {
        PartyEntry* e = PartyPanelMember(ItemSlotRow(s));
        if (!e) return;
        e->nItemPage = g_HeldItem.nPage;
        e->nItemSlot = g_HeldItem.nSlot;
    }
    // Reached for an unsuitable item too; a potion pressed on an empty row returned earlier and
    // stays in the hand.
    g_HeldItem.Reset();
}

void PartyItemSlotClear(CGUIStatic& s) {
    if (PartyEntry* e = PartyPanelMember(ItemSlotRow(s))) e->nItemSlot = -1;
}
