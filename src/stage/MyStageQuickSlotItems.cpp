// The item entries of the quick slots: which items a slot may use, the refusals in their
// order, the rows by item kind and id, and the requests a use sends.
#include <cstdlib>

#include "core/CLog.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "features/fatewar/CFateWar.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/Truncate.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "data/ItemRecords.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CKBQuiz.h"
#include "features/GroupItems.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/GatheringMessages.h"
#include "protocol/FieldSenders.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStagePortalState.h"
#include "stage/MyStageQuickSlotState.h"
#include "tables/StringTbl.h"
#include "ui/handlers/auction/AuctionTabs.h"
#include "ui/handlers/npc/NpcGambleButtons.h"
#include "ui/ItemUseState.h"
#include "ui/QuickSlotEntry.h"

namespace {

// These bounds match the inventory array as this file reads it: pages count from 1 in the
// quick-slot entries but from 0 in m_aInven, while slots count from 0 in both. Page 5, slot 71 is
// therefore m_aInven[4][71], the last cell a slot may name.
constexpr int kItemPages = 5, kItemSlots = 72;
constexpr int kItemNoticeKind = 31102;
constexpr const char16_t* kItemUseSound = u"sound/Ui_Effect/UI_remedyselect.wav";
constexpr const char16_t* kItemFusionSound = u"sound/Pet_Fusion/PetCombine01.wav";

// Both ends belong to the range, so neighbouring id ranges in the rows below must not share a
// border value.
bool ItemIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool ItemOneOf(int32_t v, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
        if (v == id) return true;
    return false;
}

void ItemLine(int text, int r, int g, int b, int life) { g_SystemMsg.AddMsg(GetStringText(text), r, g, b, life); }
void ItemRedLine(int text) { ItemLine(text, 255, 0, 0, 1600); }
void ItemRoseLine(int text) { ItemLine(text, 255, 50, 50, 1600); }
void ItemGreenLine(int text) { ItemLine(text, 0, 255, 0, 1000); }
// The question box at the keyboard's fixed place.
void ItemQuestion(int text, int kind) { ShowMessageBox(GetStringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

bool ItemShown(int dialog) {
    CGUIDialog* d = FindGameDialog(dialog);
    return d && d->IsVisible();
}

// The page (1-5) and slot (0-71) are checked by the caller.
const _ITEM_INFO& ItemAtSlot(int page, int slot) { return g_MyInfoState.m_aInven[page - 1][slot]; }

// The slot of page 5 that holds the item (-1 none).
int ItemSlotInPage5(int32_t id) {
    // Only the id is compared, not the count, and the first match wins when several stacks of the
    // item lie on the page.
    for (int s = 0; s < kItemSlots; ++s)
        if (g_MyInfoState.m_aInven[4][s].nItemID == id) return s;
    return -1;
}

// Unlike ItemSlotInPage5 this looks through all pages and wants a count above 0, so an owned item
// may still have no slot on page 5.
bool ItemOwned(int32_t id) {
    for (const auto& page : g_MyInfoState.m_aInven)
        for (const _ITEM_INFO& item : page)
            if (item.nItemID == id && item.sCount > 0) return true;
    return false;
}

// The kinds an item may have on the Duder Avoruv Eva maps.
bool ItemKindAllowedOnWarMap(int kind) {
    // The use kinds 14, 17, 18, 19, 20 and 26 are not in the list, so on those maps their rows in
    // UseQuickSlotItem are not reached.
    return ItemOneOf(kind, {0, 1, 2, 3, 5, 6, 11, 12, 13, 21, 22, 23, 24, 29, 35, 36, 39, 41});
}

bool ItemPlaySound(int32_t id) {
    return ItemIn(id, 8810011, 8840101) ||
           ItemOneOf(id, {8846017, 8846033, 8871004, 8871005, 8890125, 8890126, 8890135, 8890148, 8890149}) ||
           ItemIn(id, 8846039, 8846044) || ItemIn(id, 8846047, 8846054) || ItemIn(id, 8846713, 8846751);
}

// The request ids the premium and pet-fusion items send (plain records, slot byte at 12).
void ItemSendSlotRequest(uint16_t id, uint32_t seq, int slot) {
    // The record starts zeroed, so bytes 13 to 15 go out as 0. One byte is enough for the slot,
    // which is at most 71. The page is not part of the record.
    uint8_t r[16] = {};
    WriteGameHeader(r, kGameMagic, id, sizeof r, seq);
    r[12] = static_cast<uint8_t>(slot);
    // Request 281 has its own sender; other ids go out as plain bytes.
    if (id == 281) g_FieldServer.SendReq281(r);
    else g_FieldServer.Send(r, sizeof r);
}

}  // namespace

// Request 112: the player's place (16-bit each), the page and the slot.
void SendItemPlaceRequest(const jObject_MyPlayer& player, int page, int slot) {
    PKT_CS_112 r;
    r.Init();
    // The position is cut down to whole 16-bit coordinates, since the record has two bytes for
    // each.
    r.Set<int16_t>(12, TruncToInt16(player.GetX()));
    r.Set<int16_t>(14, TruncToInt16(player.GetY()));
    r.Set<uint8_t>(16, static_cast<uint8_t>(page));
    r.Set<uint8_t>(17, static_cast<uint8_t>(slot));
    r.Set<uint8_t>(18, 0);
    r.Set<uint8_t>(19, 0);
    g_FieldServer.SendReq112(r.Data());
}

// The peer message after some items: the player, the effect and the value 200, to the peers
// and to the server.
void SendItemCondition(int effect) {
    PKT_UDP_PLAYER_CONDITION r;
    r.Init();
    // The clearing must come before the fields are set, or it would wipe them again.
    r.ClearBody();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<uint16_t>(16, static_cast<uint16_t>(effect));
    r.Set<int32_t>(20, 200);
    r.Set<uint8_t>(32, 1);  // the record's own preset, which the cleared body lost
    g_UdpClient.SendPlayerCondition(&r);
    myplayer::ToServer(r);
}

// Writes the text into the list of the trade dialog and scrolls down to it. Without the dialog or
// its list the notice is dropped silently, so callers need not check whether a trade is open.
void MyStage::AddTradeNotice(int textId) {
    CGUIDialog* trade = FindGameDialog(25000);
    auto* list = trade ? static_cast<CGUIListBox*>(trade->GetControl(25010, GUI_CONTROL_LISTBOX)) : nullptr;
    if (!list) return;
    list->AddText(GetStringText(textId), 0xFFFF0000u, 0);
    list->UpdateRects();
    list->m_ScrollBar.ScrollToEnd();
}

// Runs one press of an item quick slot as a chain of refusals followed by one row per item kind or
// id; the first matching row decides, so the order of the rows matters. The result does not tell
// whether the item was used: true comes from several early refusals, whereas a completed use ends
// in false, as do many other paths. Row and column index g_QuickSlots unchecked, so the caller
// must pass valid ones.
bool MyStage::UseQuickSlotItem(jObject_MyPlayer* player, int row, int column, bool whisperWaiting) {
    // A copy, so the page and slot stay fixed for the whole call even though the end of the method
    // may repoint the quick slots.
    const QuickSlotEntry entry = g_QuickSlots[row][column];
    const int32_t id = entry.nID;
    const int page = entry.nPage, slot = entry.nIndex;
    // This check is what lets ItemAtSlot index the inventory without one of its own; it has to
    // stay ahead of each call to it.
    if (page < 1 || page > kItemPages || slot < 0 || slot >= kItemSlots) {
        g_Log.Write("quick slot %d/%d refused: item %d at page %d slot %d", row, column, id, page, slot);
        return false;
    }
    if (COXQuiz::IsQuizMap() || IsKBQuizMap()) return true;
    QuickSlotFeatures& f = g_QuickSlotFeatures;
    const bool riding = g_MyStage.IsRidingPet();

    // With bPremiumOverride set these ids skip the block, fail the range check after it and end in
    // false without sound or request.
    if (ItemIn(id, 7810000, 7909999) && !f.bPremiumOverride) {
        // Within this block the test covers 7810000 to 7899999; ids from 7900000 on still go
        // through while a whisper waits.
        if (whisperWaiting && ItemIn(id, 7800000, 7899999)) return true;
        // The sound comes before the ownership check, so it is also heard for an item that is then
        // refused.
        PlayEffectSound(402, kItemUseSound);
        if (id == 7830011 || !ItemOwned(id)) return false;
        if (id == 7820501 || id == 7849001) {
            CGUIDialog* box = FindGameDialog(18600);
            if (!box) return false;
            if (CGUIStatic* text = box->GetStatic(18601)) text->SetText(GetStringText(id == 7820501 ? 1113058 : 1074481));
            CGUIIMEEditBox* edit = box->GetIMEEditBox(18602);
            if (edit) edit->SetText(u"");
            // The dialog keeps the item's page 5 slot as its user value; this is -1 when the owned
            // item lies on another page.
            box->m_nUserValue = ItemSlotInPage5(id);
            box->SetVisible(true);
            box->m_bFocus = true;
            if (edit) box->RequestFocus(edit);
            return false;
        }
        // The refusals run from the equipped item and the mount to the pets, the guard and the
        // riding state, and only the first that holds is shown. The request goes out when none
        // does.
        if (ItemIn(id, 7810511, 7810525)) {
            if (ItemIn(g_MyInfoState.m_aEquip[10].nItemID, 9212000, 9212999)) ItemRedLine(1020057);
            else if (m_KeyPlayer.bMounted) ItemRedLine(1020007);
            else if (f.nPetCount <= 0) ItemRedLine(1020060);
            else if (m_nFusionGuard > 0) ItemRedLine(1020032);
            else if (m_nFusionGuard < 0) {
            } else if (riding) ItemRedLine(1073032);
            else if (f.byAutoLoot != 0 && f.byAutoLoot != 255) ItemQuestion(1020059, 70609);
            else {
                const int fusionSlot = ItemSlotInPage5(id);
                // Leaving here happens before the effect, the sound and the guard, so a missing
                // item does not block the next try.
                if (fusionSlot < 0) return false;
                CreateCharEffect(g_nMyPlayerIndex, 2610, static_cast<int>(player->GetX()),
                                 static_cast<int>(player->GetY()), player->GetDirection(), 0, 0, 1);
                PlayEffectSound(535, kItemFusionSound);
                ItemSendSlotRequest(644, 0, fusionSlot);
                m_nFusionGuard = 400;
            }
            return false;
        }
        CGUIDialog* bar = FindGameDialog(18400);
        CGUIButton* shown = bar ? bar->GetButton(30042) : nullptr;
        // The request is held back only while button 30042 is visible. A missing dialog or button
        // counts as not visible, so the request goes out then too.
        if (!(shown && shown->GetVisible())) ItemSendSlotRequest(281, g_PacketSeq, slot);
        return false;
    }

    // The two ranges leave a gap: 8880001 to 8890010 is refused without a line, for example
    // 8885000.
    if (!ItemIn(id, 8800001, 8880000) && !ItemIn(id, 8890011, 8899999)) return false;
    // While a whisper waits, only 8800001 to 8829999 and 8843000 to 8843029 can still be used from
    // a slot; the other ids stop here silently.
    if (whisperWaiting && (ItemIn(id, 8830000, 8842999) || ItemIn(id, 8843030, 8899999))) return true;
    if (ItemPlaySound(id)) PlayEffectSound(402, kItemUseSound);
    const ItemRec8800000* rec = g_ItemManager.FindItem8800000(id);
    if (!rec) return false;
    // The use kind is the 32-bit field after the record's first byte (the sex requirement), the
    // sub-kind the 32-bit field after it.
    const int kind = static_cast<int32_t>(rec->d1);
    const int subKind = rec->baseValue;
    const _ITEM_INFO& item = ItemAtSlot(page, slot);

    // The comma form shows the line and then returns true. These early refusals stand before the
    // rows by kind and id, so they hold for all of them.
    if (f.bFateWarBlock) return ItemRedLine(1010195), true;
    if ((g_nTheme == 100 && g_nStage == 42) || (g_nStage == 41 && f.bTimedQuest))
        return ItemLine(1010195, 255, 0, 0, 1000), true;
    // A class value of 0 fits any job. Otherwise it must equal the player's first job, and a
    // mismatch is refused without a line.
    if (rec->classValue != 0 && rec->classValue != g_MyInfoState.m_cJob1) return true;
    // A flagged item on page 3 is not used at once: its kind and slot are left pending and a
    // question is asked. Taking a portal clears the same two values again. Flagged items on other
    // pages pass on to the rows below.
    if (item.byFlag && page == 3) {
        g_nPendingItemKind = 3;
        g_nPendingItemSlot = slot;
        ItemQuestion(item.sState5 == 1 ? 1073014 : 1073013, 37525);
        return true;
    }
    if (OnServerWarLobbyOrField() && !ItemKindAllowedOnWarMap(kind)) return ItemLine(1065207, 255, 0, 0, 1000), true;
    if (m_bDuel && (ItemOneOf(kind, {2, 3, 21}) || ItemIn(id, 8843021, 8843025) ||
                    ItemOneOf(id, {8890202, 8890238, 8890239})))
        return ItemRedLine(g_nTheme == 102 ? 1065035 : 1065031), true;
    if (g_nTheme == 102 && ItemIn(g_nStage, 55, 64)) return ItemRedLine(1074394), true;

    // Set only where a request for the item was sent. The clean-up at the end depends on it, so a
    // new row that sends its own request without use() must set it as well.
    bool used = false;
    const auto use = [&] {
        SendItemUse(page, slot);
        used = true;
    };
    // Keeps the slot before asking, because the press is over by the time the player answers.
    // Nothing is sent and used stays false, so the quick slots are left alone.
    const auto question = [&](int text, int questionKind) {
        m_nQuickSlotItemSlot = slot;
        ItemQuestion(text, questionKind);
    };
    // Runs the given step only while dialog 800000 is hidden; otherwise the player just gets the
    // line.
    const auto withFreePanel = [&](auto then) {
        if (ItemShown(800000)) return ItemRoseLine(1010062);
        then();
    };
    const auto themeStages = [](int theme, int lo, int hi) { return g_nTheme == theme && ItemIn(g_nStage, lo, hi); };

    if (kind == 17 && ItemOneOf(subKind, {3, 5, 6, 7, 8, 125, 126})) {
        // The place block refuses silently, the guard with a line. The guard is set to 200 before
        // the request goes out, so a quick second press does not send another.
        if (g_bPlaceBlock) return false;
        if (m_nPlaceGuard > 0) return ItemLine(1073029, 255, 50, 50, 1000), false;
        m_nPlaceGuard = 200;
        SendItemPlaceRequest(*player, page, slot);
        used = true;
    } else if (kind == 18) {
        if (subKind != 0) {
            question(1022054, kItemNoticeKind);
        } else if (CGUIDialog* stats = FindGameDialog(24321)) {
            stats->SetVisible(true);
            stats->m_bFocus = true;
            // The edit copy starts from the current stats each time the dialog is opened, which
            // drops changes left from an earlier opening.
            std::copy(std::begin(g_MyInfoState.m_asStat), std::end(g_MyInfoState.m_asStat),
                      std::begin(g_MyInfoState.m_asStatEdit));
            stats->m_nUserValue = slot;
        }
    } else if (kind == 19) {
        struct Counted {
            int32_t item;
            int text, kind;
        };
        // The order of the rows is tied to f.anQuestionCounter: row i is asked only while counter
        // i is above 0. Item 8841017 is row 2, so it needs anQuestionCounter[2] above 0; inserting
        // a row in the middle would shift the counters of those after it.
        static constexpr Counted kCounted[] = {
            {8841014, 1074066, 37556}, {8841015, 1074069, 37557}, {8841017, 1074416, 37563}, {8841020, 1074621, 37967}};
        if (subKind != 0) question(1090046, kItemNoticeKind);
        else if (id == 8841013) question(1131009, 37532);
        else
            for (size_t i = 0; i < std::size(kCounted); ++i)
                if (id == kCounted[i].item && f.anQuestionCounter[i] > 0) question(kCounted[i].text, kCounted[i].kind);
    } else if (kind == 17 && id == 8890276) {
        question(1140000, kItemNoticeKind);
    } else if (kind == 17 && ItemOneOf(id, {8890266, 8890309, 8890296})) {
        // Items 8890266 and 8890309 both start the charge with 49190, so only the remembered id
        // below tells them apart; 8890296 passes its own id.
        OnNpcGambleChargeStart(id == 8890296 ? id : 49190);
        m_nQuickSlotItemId = id, m_nQuickSlotItemPage = page, m_nQuickSlotItemSlot = slot;
    } else if (kind == 26) {
        if (themeStages(23, 16, 17)) ItemRedLine(1074346);
        else if (themeStages(35, 2, 3)) ItemRedLine(1074418);
        else if (player->m_chCondition == 3) ItemRedLine(1020037);
        else if (themeStages(10, 60, 68)) ItemRedLine(1074394);
        else question(1073027, 37607);
    } else if (kind == 20) {
        if (f.bMessageItemLock) {
            ItemQuestion(1073047, kItemNoticeKind);
        } else {
            m_nQuickSlotItemId = id, m_nQuickSlotItemPage = page, m_nQuickSlotItemSlot = slot;
            // The shout window's send reads the item as the item use remembers it.
            g_ItemUseRemembered.nItemID = id;
            const bool first = ItemOneOf(id, {8842001, 8842002});
            // Items 8842001 and 8842002 open dialog 24301, 8842011 to 8842013 open 24305. Another
            // item of this kind opens nothing, though its id, page and slot are already
            // remembered.
            const int dialog = first ? 24301 : ItemIn(id, 8842011, 8842013) ? 24305 : 0;
            if (CGUIDialog* d = dialog ? FindGameDialog(dialog) : nullptr) {
                // A second press hides the dialog again; slot, position and key focus are set only
                // when it has just been shown.
                d->SetVisible(!d->IsVisible());
                if (d->IsVisible()) {
                    d->m_nUserValue = slot;
                    // Shown in the middle of the screen with its message line taking the keys.
                    d->CenterOnScreen(0, 0);
                    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(first ? 24304 : 24308)) d->RequestFocus(edit);
                }
            }
        }
    } else if (id == 8844104) {
        if (m_KeyPlayer.bMounted) ItemQuestion(1020007, kItemNoticeKind);
        else question(1074218, 37778);
    } else if (id == 8844105) {
        question(1073054, 70567);
    } else if (id == 8847020) {
        ShowItemAgeNotice2(GetItemDaysElapsed(slot));
    } else if (id == 8890150) {
        ShowItemAgeNotice(GetItemDaysElapsed(slot));
    } else if (ItemOneOf(id, {8849003, 8849036, 8890201})) {
        if (IsDungeonTheme(g_nTheme) || CInfinityDungeon::IsDungeonMap()) ItemRedLine(1010141);
        else if (!f.bMapTestA) ItemQuestion(1100091, kItemNoticeKind);
        else if (!f.bMapTestB) ItemQuestion(1010062, kItemNoticeKind);
        else if (f.bPropertyPanelBusy) ItemQuestion(1082015, kItemNoticeKind);
        else if (CGUIDialog* d = FindGameDialog(50301)) {
            d->SetVisible(true);
            // The slot is handed on as the user value of dialog 11000 here, not through
            // m_nQuickSlotItemSlot as in the question rows.
            if (CGUIDialog* inventory = FindGameDialog(11000)) inventory->m_nUserValue = slot;
        }
    } else if (ItemIn(id, 8849019, 8849021)) {
        withFreePanel([&] { question(1073030, 70573); });
    } else if (id == 8849023) {
        withFreePanel([&] { question(1074419, 70658); });
    } else if (id == 8849040) {
        if (themeStages(1, 50, 54)) {
            OpenAuctionSearchWindow();
        } else {
            ItemQuestion(1074582, kItemNoticeKind);
        }
    } else if (id == 8841018) {
    } else if (ItemIn(id, 8844051, 8844054)) {
        withFreePanel([&] {
            // The earlier selection is reset before the question, and only if the panel is free; a
            // refused press leaves it as it was.
            f.abEnchantSelect[0] = f.abEnchantSelect[1] = 255;
            f.nEnchantIndex = -1;
            question(1073028, 70656);
        });
    } else if (id == 8890011 || id == 8890021 || id == 8840111 || id == 8840112) {
        // The buffs are read once, before any icon is removed. Item 8890011 gives way to each of
        // the others, while 8890021 and the 88401xx pair replace it: with 8890011 running, using
        // 8890021 removes that icon and then sends the use. A running 8890021 blocks all four
        // items unless 8890011 is also running, which is tested first.
        const bool has11 = HasBuffIcon(8890011), has21 = HasBuffIcon(8890021);
        const bool has111 = HasBuffIcon(8840111) || HasBuffIcon(8840112);
        if (id == 8890011) {
            if (has11) ItemGreenLine(1074296);
            else if (has21) ItemGreenLine(1074360);
            else if (has111) ItemGreenLine(1073096);
            else use();
        } else if (id == 8890021) {
            if (has11) RemoveBuffIcon(8890011), use();
            else if (has21) ItemGreenLine(1074360);
            else if (has111) ItemGreenLine(1073096);
            else use();
        } else if (has11) {
            RemoveBuffIcon(8890011), use();
        } else if (has21) {
            ItemGreenLine(1074360);
        } else {
            ItemGreenLine(1073098), use();
        }
    } else if (id == 8890194) {
        use();
    } else if (id == 8849034) {
        if (g_bItemMode8849034 || g_nRewardState == 2) use();
        else ItemQuestion(1073103, kItemNoticeKind);
    } else if (ItemOneOf(id, {8850011, 8850021, 8850031, 8850041, 8850051, 8850061, 8850071, 8850081, 8850091,
                              8850101, 8850111, 8850121, 8850141, 8850161})) {
        // One long chain in which only the first reason found is shown. These refusals fall
        // through to the end of the method and return false, unlike the early ones above.
        if (themeStages(23, 16, 17)) ItemRedLine(1074346);
        else if (themeStages(35, 2, 3)) ItemRedLine(1064043);
        else if (g_byFishingStage > 0) ItemRedLine(1120016);
        else if (g_byCollectState > 0) ItemRedLine(1120046);
        else if (g_MyInfoState.m_nGuildWarState == 2) ItemRedLine(1061051);
        else if (themeStages(15, 21, 28) || (themeStages(10, 21, 28) && g_FateWar.GetState() == 1 && g_MyCharSelect.GetChannelIndex() == 5))
            ItemRedLine(1065118);
        else if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) ItemRedLine(1065197);
        else if (CInfinityDungeon::IsDungeonMap()) ItemRedLine(1074285);
        else if (OnServerWarLobbyOrField()) ItemRedLine(1065207);
        else if (riding) ItemRedLine(1073040);
        else if (m_KeyPlayer.bVehicle) ItemRedLine(1074243);
        else if ((m_abyLinkBytes[0] != 255 && m_abyLinkBytes[1] != 255) || (g_pVLKeeper && g_pVLKeeper->m_SoloDialog.IsVisible()))
            ItemRedLine(1030058);
        else if (f.bPropertyPanelBusy) ItemRedLine(1082015);
        else CancelToggleSkills(1), use();
    } else if (ItemOneOf(id, {8890204, 8890214, 8890215})) {
        if (CTeamMatch::IsMatchMap(0) || CTeamMatch::IsMatchMap(1) || g_nTheme == 102) return false;
        if (id == 8890214 && m_nGuard8890214 > 0) return ItemRedLine(1010145), true;
        use();
        // One roll per use, taken after the request: about one use in two of 8890204, one in ten
        // of 8890214 and one in five of 8890215 also tells the peers of a condition. A roll of 20
        // would do so for all three, a roll of 15 only for 8890215.
        const int roll = std::rand();
        if (id == 8890204 && roll % 2 == 0) SendItemCondition(5);
        if (id == 8890214 && roll % 10 == 0) SendItemCondition(5);
        if (id == 8890215 && roll % 5 == 0) SendItemCondition(11);
    } else if (ItemOneOf(id, {8890507, 8890537, 8890543, 8890544, 8890548, 8890396, 8890397}) ||
               ItemIn(id, 8890361, 8890363)) {
        use();
    } else if (ItemOneOf(id, {8849008, 8890183, 8890193})) {
        m_nQuickSlotItemSlot = slot;
        ++f.nStatWindowRefreshes;
        CancelToggleSkills(1);
    } else if (ItemIn(id, 8843013, 8843018) || ItemOneOf(id, {8843271, 8843272})) {
        // Folds two id ranges into one counter index: 8843013 to 8843018 give 0 to 5, 8843271 and
        // 8843272 give 6 and 7. Item 8843272, for example, is 6 + 1 = 7.
        const int counter = id >= 8843271 ? 6 + (id - 8843271) : id - 8843013;
        if (f.anBuffCounter[counter] < 1) ItemLine(1074482, 255, 50, 50, 1600);
    } else if (ItemOneOf(id, {8871705, 8871706, 8874012, 8874015})) {
        if (g_bGroupItemMode) use();
        else ItemQuestion(1050033, kItemNoticeKind);
    } else if (id == 8874017) {
        if (themeStages(10, 60, 68)) ItemRedLine(1010141);
    } else if (f.nQuestion1074578Item > 0 && id == f.nQuestion1074578Item) {
        ItemQuestion(1074578, 70771);
    } else if (rec->b4) {
        // The last row takes items no row above has claimed, and only if their record has b4 set.
        // Kind 14 is refused while the first pending state is on.
        if (g_abPendingState[0] && kind == 14) ItemLine(1100038, 255, 50, 50, 1600);
        else use();
    }
    // The count is read anew after the request. An emptied stack gives up its quick slot unless
    // its kind is 21, 22 or 29 or its id lies in one of the two ranges: item 8810011 keeps its
    // entry at count 0, ready for the next stack.
    if (used && ItemAtSlot(page, slot).sCount < 1 && !ItemOneOf(kind, {21, 22, 29}) && !ItemIn(id, 8810001, 8819998) &&
        !ItemIn(id, 8820001, 8829998)) {
        // The group entries of the used-up stack go with it.
        if (g_bGroupItemMode)
            for (GroupItemEntry& e : g_aGroupItem)
                if (e.nPage == page && e.nIndex == slot) e.Clear();
        RepointQuickSlots(row, column);
    }
    return false;
}
