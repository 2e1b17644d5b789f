// The start steps of a right click on the inventory grid, the preludes of locked items and of
// tabs 1, 2 and 4, and the rules of tabs 4 and 5.
#include "ui/ItemUseRightClick.h"

#include "core/CLog.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CWorldMap.h"
#include "objects/jObject_PET.h"
#include "protocol/RequestResults.h"
#include "protocol/PersonalShopMessages.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "stage/MyStageQuickSlotState.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseState.h"
#include "ui/RegistrationLocks.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace {

// kCells is the size of one page and bounds the record reads below; the time values hold three
// entries for each such cell.
constexpr int kPages = 5, kCells = 72;

bool Shown(int dialogId) { return inven::Visible(dialogId); }

bool ServiceWindowShown() {
    return Shown(800000) || Shown(70385) || Shown(70928) || Shown(71687) || Shown(75041);
}

bool OwnStallItem(int page, int cell) {
    return IsOwnStallOpen() && g_MyInfoState.IsShopSourceCell(page, cell);
}

// A confirmation box of its kind, the cell remembered for its answer.
void AskFor(int kind, int textId, int cell) {
    // The kind and cell are stored before the box opens, and the same kind goes to both, so an
    // answer can be matched to its item.
    g_ItemUseRemembered.nKind = kind;
    g_ItemUseRemembered.nCell = cell;
    Ask(kind, textId);
}

bool DuderAvoruvField() { return OnServerWarLobbyOrField(); }

// The run-time dialog whose item slots are 71992-72001, while it is up.
CGUIDialog* RegisterDialog() {
    for (int k = 0; k < g_GUIManager.m_Dialogs.GetSize(); ++k) {
        CGUIDialog* d = g_GUIManager.m_Dialogs.GetAt(k);
        // The dialog is found by its first item slot, not by an id, and a hidden one does not
        // count. The first match wins.
        if (d && d->m_bVisible && d->GetSlot(71992)) return d;
    }
    return nullptr;
}

// Durability items go into the register dialog's first free slot. True when the click ends.
bool RegisterDurabilityItem(int cell) {
    // Returning false lets InvenGridRightPress go on to its later checks, and this is also the
    // result after an item was placed. Only an item already registered in an open dialog ends the
    // click.
    CGUIDialog* d = RegisterDialog();
    if (!d) return false;
    const _ITEM_INFO rec = Rec(2, cell);
    g_HeldItem.Set(rec.nItemID, 2, static_cast<uint8_t>(cell));
    if (rec.nItemID <= 0) return false;
    if (IsItemRegisteredInOpenDialog(cell, -1, 0)) return true;
    const int32_t id = rec.nItemID;
    if (!(In(id, 8510011, 8510100) || id == 8510101)) {
        inven::Notice(1060086);
        DropHeld();
        return false;
    }
    // The item table's maximum of the catalyst; a maximum of 0 or less counts as not full.
    const std::optional<int32_t> max = GetCatalystMaxPoints(id);
    // The division cuts down, so with a maximum of 300, 299 points give 99 and count as not full;
    // 300 points give 100.
    const bool full = max && *max > 0 && ItemPoints(rec) * 100 / *max == 100;
    if (!full) {
        inven::Notice(1060087);
        DropHeld();
        return false;
    }
    for (int s = 71992; s <= 72001; ++s) {
        CGUISlot* slot = d->GetSlot(s);
        // A shown id below 1 marks a free slot. The ten slots are tried in order, and a missing
        // one is skipped.
        if (slot && slot->m_nShownId < 1) {
            slot->SetSlot(id, 2, cell);
            DropHeld();
            return false;
        }
    }
    inven::Notice(1046017);
    DropHeld();
    return false;
}

// The locked-item prelude, tabs 1-5 alike. True when it ended the click.
bool LockedPrelude(int tab, int cell, const _ITEM_INFO& rec) {
    // An unlocked item passes at once. For a locked one the first matching rule decides between a
    // question and a notice, so the order of the tests chooses the text.
    if (!ItemNoMove(rec)) return false;
    if (tab == 5) {
        CGUIDialog* d = FindGameDialog(15302);
        const CGUISlot* held = d ? d->GetSlot(15331) : nullptr;
        // The item already lies in slot 15331 of that dialog, so the click ends without a
        // question.
        if (held && held->m_nSourcePage == 5 && held->m_nSourceIndex == cell) return true;
    }
    // The locked place is kept with its page, because AskFor remembers only the cell.
    g_ItemUseRemembered.nLockedPage = tab;
    g_ItemUseRemembered.nLockedSlot = cell;
    const int32_t id = rec.nItemID;
    if (tab == 3 && id == 8849037 && g_nItem8849037Count >= 12) return AskFor(37525, 1074411, cell), true;
    if (ItemStateFlag(rec) == 1) return AskFor(37525, 1073014, cell), true;
    if (tab == 2 && In(id, 9010000, 9209999)) return AskFor(37525, 1074191, cell), true;
    // Looks for a second item of the same range on page 2, leaving out the clicked cell. Only if
    // one is found is question 37791 asked; a single item goes on to the general lock rules.
    if (tab == 2 && In(id, 8699001, 8699999)) {
        const int slots = GetInvenSlotCount(2);
        for (int s = 0; s < slots && s < kCells; ++s)
            if (s != cell && In(Rec(2, s).nItemID, 8699001, 8699999)) return AskFor(37791, 1074050, cell), true;
    }
    // An item with a lock state gets a notice and no question.
    if (ItemLockState(rec) >= 1) return inven::Notice(1075012), true;
    AskFor(37525, 1073013, cell);
    return true;
}

// The prelude of the active tab: dialog 15000, the locked items and the first rule of tabs 1,
// 2 and 4. True when it ended the click.
bool Prelude(int tab, int cell, const _ITEM_INFO& rec) {
    // Window 15000 comes first: while it is shown, no other rule of the prelude is reached.
    if (Shown(15000)) return inven::Notice(1040007), true;
    if (LockedPrelude(tab, cell, rec)) return true;
    const int32_t id = rec.nItemID;
    if (tab == 1 && g_ItemManager.FindItem(id) && In(id, 8100001, 8100006)) {
        g_ItemUseRemembered.nValue = 1;
        return AskFor(70569, 1072009, cell), true;
    }
    if (tab == 2 && In(id, 6800000, 6999999)) {
        // War map refusals need state 1, and the server war fields refuse in any state. Each of
        // the three outcomes ends the click.
        if (CChaosWar::IsWarMap(g_nTheme, g_nStage) && (g_ChaosWar.GetState() == 1))
            Line(1065197, 255, 0, 0, 1600);
        else if (DuderAvoruvField())
            Line(1065207, 255, 0, 0, 1600);
        else
            AskFor(37758, 1034016, cell);
        return true;
    }
    if (tab == 4 && (In(id, 8990111, 8990114) || In(id, 8990158, 8990160)) && g_ItemManager.FindItem8910000(id)) {
        char16_t text[256];
        FormatText(text, 256, 1073118, g_ItemManager.GetName(id));
        g_ItemUseRemembered.nKind = 70889;
        g_ItemUseRemembered.nCell = cell;
        // The box opens but the function still returns false. UseTab4 runs next and has no rule
        // for these ids, so nothing more happens to the item.
        ShowMessageBox(text, 70889, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    }
    return false;
}

// The map-choosing item opens the region view to pick a place, or closes the open view.
void UseMapItem() {
    MyStage& s = g_MyStage;
    // State 2 is the open view: it goes to 3, and the item and picks are forgotten. In any other
    // state but 0 the click is ignored.
    if (s.m_nWorldMapState == 2) {
        s.m_nWorldMapState = 3;
        s.m_nMapItemId = -1;
        s.ResetWorldMapPicks();
        return;
    }
    if (s.m_nWorldMapState != 0) return;
    s.OpenWorldMap();
    // The state is read again because opening may leave it at 0; the item id is remembered only
    // once the view has left that state.
    if (s.m_nWorldMapState != 0) s.m_nMapItemId = CWorldMap::kMapItemId;
}

void UseTab4(int cell, int32_t id) {
    switch (id) {
    case 8950602:
        if (g_nTheme == 100 && g_nStage == 42) return inven::Notice(1140168);
        if (CGUIDialog* storage = FindGameDialog(24000)) storage->SetVisible(!storage->m_bVisible);
        return;
    case 8990104:
    case 8990103:
        // Both items are refused while the player is mounted, before their own questions are
        // asked.
        if (g_MyStage.m_KeyPlayer.bMounted) return inven::Notice(1020007);
        return id == 8990104 ? AskFor(37799, 1073009, cell) : AskFor(37808, 1074135, cell);
    default: break;
    }
    if (In(id, 8960001, 8960998)) {
        CGUIDialog* d = FindGameDialog(30012);
        if (!d) return;
        d->SetVisible(!d->m_bVisible);
        // The click toggles the dialog. If it has just been hidden, the focus and the edit box
        // must stay as they are.
        if (!d->m_bVisible) return;
        // The dialog on top gives up its focus before this one takes it, so that two do not claim
        // it together.
        if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != d) top->OnFocusOut();
        d->m_bFocus = true;
        g_ItemUseRemembered.nCell = cell;
        if (CGUIIMEEditBox* edit = d->GetIMEEditBox(30015)) {
            edit->m_Buffer.Clear();
            edit->SetText(u"");
            d->RequestFocus(edit);
        }
        return;
    }
    if (id == 8950605) {
        if (g_nTheme == 101 || g_nTheme == 102 || (g_nTheme == 100 && g_nStage == 42)) return Line(1010195, 255, 0, 0, 1000);
        if (Shown(15302)) return inven::Notice(1010194);
        // Unlike the dialogs above, this one is only shown; a second click does not hide it.
        if (CGUIDialog* d = FindGameDialog(30016)) d->SetVisible(true);
        return;
    }
    if (In(id, 8996001, 8996998)) {
        if (DuderAvoruvField()) return Line(1065207, 255, 0, 0, 1000);
        if (g_nTheme == 100 && (g_nStage == 41 || g_nStage == 42)) return Line(1010195, 255, 0, 0, 1000);
        return AskFor(15221, 1040027, cell);
    }
}

// The naming dialog 18600 with its prompt; the cell remembered.
void OpenNaming(int promptId, int cell) {
    CGUIDialog* d = FindGameDialog(18600);
    if (!d) return;
    if (CGUIStatic* s = d->GetStatic(18601)) s->SetText(GetStringText(promptId));
    g_ItemUseRemembered.nCell = cell;
    d->SetVisible(true);
    CGUIIMEEditBox* edit = d->GetIMEEditBox(18602);
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != d) top->OnFocusOut();
    if (edit) {
        // The limits are set on each opening, before the edit box takes the focus.
        edit->m_nByteLimit = 12;
        edit->m_nWidthLimit = 72;
        edit->m_Buffer.Clear();
        edit->SetText(u"");
        d->RequestFocus(edit);
    }
    d->m_bFocus = true;
}

void SendSlotRequest(uint16_t id, int cell) {
    // Any id other than 281 is sent as request 644, so a third request needs its own branch. Both
    // carry the cell in one byte at offset 12.
    if (id == 281) {
        PKT_CS_281 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(cell));
        g_FieldServer.SendReq281(r.Data());
    } else {
        PKT_CS_644 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(cell));
        g_FieldServer.Send(r.Data(), PKT_CS_644::kSize);
    }
}

// All refusals come before the effect and the request, and the first that applies gives the
// message.
void Fusion(int cell) {
    jObject_MyPlayer* player = g_MyStage.m_pMyPlayer;
    if (g_bPetFlag == 1) return Line(1113100, 255, 0, 0, 1600);
    if (In(Rec(0, 10).nItemID, 9212000, 9212999)) return Line(1020057, 255, 0, 0, 1600);
    if (g_MyStage.m_KeyPlayer.bMounted) return Line(1020007, 255, 0, 0, 1600);
    if (g_QuickSlotFeatures.nPetCount <= 0) return Line(1020060, 255, 0, 0, 1600);
    // The guard is set to 400 after a request. While it is above 0 a further click is refused.
    if (g_MyStage.m_nFusionGuard > 0) return Line(1020090, 255, 0, 0, 1600);
    if (g_MyStage.IsRidingPet()) return Line(1073032, 255, 0, 0, 1600);
    // Without a player object only the effect is left out; the request is still sent.
    if (player)
        g_MyStage.CreateCharEffect(g_nMyPlayerIndex, 2610, static_cast<int>(player->GetX()),
                                   static_cast<int>(player->GetY()), player->GetDirection(), 0, 0, 1);
    inven::Sound(535);
    SendSlotRequest(644, cell);
    g_MyStage.m_nFusionGuard = 400;
}

void UseTab5(int cell, const _ITEM_INFO& rec) {
    if (DuderAvoruvField()) return inven::Notice(1065207);
    const int32_t id = rec.nItemID;
    if (!In(id, 7810000, 7909999) && !In(id, 9211000, 9211999)) return;
    if (g_MyStage.m_bDuel) return;
    // The sound plays before the item's own rules, so an item refused further down is heard as
    // well.
    inven::Sound(402);
    // The cell's first time value decides, and 0 or less means none left. Such an item leads to
    // the same question as ids 7850000 to 7859999, and no question is asked while window 800000 is
    // shown.
    const bool noTime = In(id, 9211000, 9211999) && g_MyInfoState.m_anPageValue[cell * 3] <= 0;
    if (In(id, 7850000, 7859999) || noTime || id == 7810601) {
        if (!Shown(800000)) AskFor(18522, 1113086, cell);
        return;
    }
    if (id == 7830011) {
        // The prelude normally stops a locked item, but it is skipped while window 800000 is
        // shown. This test keeps the locked riding item from being used then.
        if (ItemNoMove(rec)) {
            g_ItemUseRemembered.nLockedPage = 5;
            g_ItemUseRemembered.nLockedSlot = cell;
            return AskFor(37525, ItemStateFlag(rec) == 1 ? 1073014 : 1073013, cell);
        }
        if (g_nTheme == 104 || (g_nTheme == 100 && (In(g_nStage, 1, 4) || g_nStage == 101))) return inven::Notice(1073071);
        if (g_bPetFlag == 1) return inven::Notice(1020054);
        if (CTeamMatch::IsMatchMap(0) || CTeamMatch::IsMatchMap(1)) return inven::Notice(1074412);
        if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) return inven::Notice(1065197);
        if (DuderAvoruvField()) return inven::Notice(1065207);
        if (CInfinityDungeon::IsDungeonMap()) return inven::Notice(1074285);
        // The riding item's own action: off the ridden pet, or the ride asked of the server.
        return g_MyStage.TogglePetRide();
    }
    // These two are chosen in the pet windows, as first items of modes 500005 and 500006, and do
    // nothing on their own.
    if (id == 7830031 || id == 7849011) return;
    // The player state says whether the pet item may be used now, and shows its own refusal.
    if (!g_MyInfoState.CanUsePetItem(id)) return;
    if (id == 7820501) return OpenNaming(1113058, cell);
    if (id == 7849001) {
        // The item acts on what is worn in slot 15, so the rules are tested on that item and not
        // on the one clicked.
        const int32_t worn = Rec(0, 15).nItemID;
        if (NoTransfer(worn)) return Line(1113102, 255, 0, 0, 1600);
        if (NotRenamable(worn)) return Line(1113095, 255, 0, 0, 1600);
        if (NotStorable(worn)) return Line(1074413, 255, 0, 0, 1600);
        return OpenNaming(1074376, cell);
    }
    if (In(id, 7810511, 7810525)) return Fusion(cell);
    // Whatever passed the rules above and has none of its own is asked for with the general
    // request.
    SendSlotRequest(281, cell);
}

}  // namespace

// Handles the click in a fixed order: deposit, service windows, stall and register dialog, trade,
// held item, prelude, then the rule of the tab. Each step may end the click, so moving one changes
// which window gets the item.
bool InvenGridRightPress(CGUIInvenListBox& grid) {
    const int tab = grid.GetTabIndex() + 1;
    int cell = grid.m_nSelected;
    // Only the upper end is tested here. A negative cell may still pass to the window steps and is
    // stopped before the record is read.
    if (cell >= kCells) {
        g_Log.Write("right click refused: cell %d", cell);
        return false;
    }
    if (Shown(24000)) {
        bool goOn = false;
        const bool result = DepositByRightClick(grid, goOn);
        if (!goOn) return result;
    }
    // The page is kept only while no item is held. The book rule of the double click reads it and
    // asks nothing when it is -1.
    if (g_HeldItem.nItemID <= 0 && tab >= 1 && tab <= kPages) g_nUsePage = tab;
    if (ServiceWindowShown()) {
        if (cell >= 0 && tab >= 1 && tab <= kPages)
            g_HeldItem.Set(Rec(tab, cell).nItemID, static_cast<uint8_t>(tab), static_cast<uint8_t>(cell));
        const ItemRef held = g_HeldItem;
        // Page 255 marks an empty held item. It is turned into -1 for page and slot, which the
        // window rules take as nothing chosen.
        const bool empty = held.nItemID < 0 || held.nPage == 255;
        ItemUseByWindowMode(held.nItemID, empty ? -1 : held.nSlot, empty ? -1 : held.nPage);
        // The item was held only for the window rules. Left in place, it would trip the held-item
        // test below and end the click.
        g_HeldItem.Reset();
    }
    if (Shown(15000)) {
        if (IsOwnStallOpen()) {
            if (tab == 3 && OwnStallItem(3, cell)) {
                inven::Sound(400);
                g_HeldItem.Reset();
                return true;
            }
        } else {
            // With window 15000 shown but the own stall not open, the other selection is dropped.
            g_HeldSelection.Reset();
        }
    } else if (tab == 2 && RegisterDialog() && cell >= 0) {
        if (RegisterDurabilityItem(cell)) return true;
    }
    if (g_MyInfoState.GetTradeState() > 0) {
        MyStage::AddTradeNotice(1042022);
        return false;
    }
    // An item still held at this point blocks the use of the clicked one.
    if (g_HeldItem.nItemID > 0 && g_HeldItem.nPage != 255) return false;
    if (tab < 1 || tab > kPages) return false;
    if (cell < 0) return false;
    const _ITEM_INFO rec = Rec(tab, cell);
    // Window 800000 skips the prelude on all tabs, window 70385 only on tabs 1 and 2. The
    // locked-item questions are then not asked from here.
    const bool preludeRuns = !Shown(800000) && !(tab <= 2 && Shown(70385));
    if (preludeRuns && Prelude(tab, cell, rec)) return false;
    switch (tab) {
    case 3:
        if (rec.nItemID == CWorldMap::kMapItemId) return UseMapItem(), false;
        return UseConsumableByRightClick(cell);
    case 4: UseTab4(cell, rec.nItemID); return false;
    case 5: UseTab5(cell, rec); return false;
    // Tabs 1 and 2 have no rule beyond the prelude, so their click ends here.
    default: return false;
    }
}
