// What follows a page message: the full-page hints, quick slots rebound when their stack ran
// out, the movement datagram when the name plate changed, and the quest marks and list.
#include "game/MyInfoState.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "core/CLog.h"
#include "game/QuestMarks.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "ui/QuestList.h"
#include "ui/QuickSlotEntry.h"
#include "world/jProject.h"
#include "stage/MyStage.h"

namespace {

constexpr int kSlotsPagesAfter = MyInfoState::kInvenSlots;
// Pages count from 1 in entries and messages, so every access to m_aInven subtracts one.
constexpr int kAmmoPagePagesAfter = 3;

// Both bounds are excluded: with 8820000 and 8829999, the ids 8820001 to 8829998 match.
bool InPagesAfter(int32_t id, int32_t above, int32_t below) { return id > above && id < below; }
bool OneOf(int32_t id, std::initializer_list<int32_t> ids) {
    for (int32_t v : ids)
        if (v == id) return true;
    return false;
}

// How an entry bound to an item finds its replacement in page 3.
enum class Refill { None, Range, SameOnly, Flagged, Clear };
// The id arrays are pointed to, not copied, so they need static storage like the tables below.
struct RefillRule {
    Refill kind = Refill::None;
    int32_t above = 0, below = 0;            // Range: the family's ids
    const int32_t* replacements = nullptr;  // Flagged: the ids that may replace
    size_t replacementCount = 0;
};

constexpr int32_t kHpPotions[] = {8843001, 8843002, 8843003, 8843004, 8843005, 8843028};
constexpr int32_t kMpPotions[] = {8843006, 8843007, 8843008, 8843009, 8843010};
constexpr int32_t kOtherPotions[] = {8843021, 8843022, 8843023, 8843024, 8843025, 8890202};

template <size_t N>
RefillRule Flagged(const int32_t (&ids)[N]) {
    return {Refill::Flagged, 0, 0, ids, N};
}

// Picks the family by the id the entry holds, first match wins. Id 8850021 gives a remainder of 0
// and is cleared, while 8850022 gets no rule and its entry stays untouched.
RefillRule RuleOf(int32_t id) {
    if (InPagesAfter(id, 8820000, 8829999)) return {Refill::Range, 8820000, 8829999};
    if (InPagesAfter(id, 8810000, 8819999)) return {Refill::Range, 8810000, 8819999};
    if (InPagesAfter(id, 8890000, 8899999)) return {Refill::SameOnly};
    // More ids start this rule than may replace: 8843013 can give way to 8843005, but it is itself
    // no candidate for another id.
    if ((id >= 8843001 && id <= 8843005) || OneOf(id, {8843013, 8843015, 8843017, 8843028, 8843271}))
        return Flagged(kHpPotions);
    if ((id >= 8843006 && id <= 8843010) || OneOf(id, {8843014, 8843016, 8843018, 8843272})) return Flagged(kMpPotions);
    if ((id >= 8843021 && id <= 8843025) || id == 8890202) return Flagged(kOtherPotions);
    if (id >= 8850011 && id <= 8850121 && (id - 8850011) % 10 == 0) return {Refill::Clear};
    return {};
}

// The slot of page 3 that replaces the entry's item, or -1. A slot whose count ran out holds
// nothing to bind.
int FindReplacement(const _ITEM_INFO* page, int32_t id, const RefillRule& rule) {
    const auto held = [&](int s) { return page[s].nItemID > 0 && page[s].sCount > 0; };
    const bool flagged = rule.kind == Refill::Flagged;
    // Another stack of the same item wins over the rest of the family, lowest slot first. For
    // SameOnly this pass is the whole search.
    for (int s = 0; s < kSlotsPagesAfter; ++s)
        if (held(s) && page[s].nItemID == id && (!flagged || page[s].byFlag == 0)) return s;
    int best = -1;
    for (int s = 0; s < kSlotsPagesAfter; ++s) {
        if (!held(s)) continue;
        const int32_t v = page[s].nItemID;
        bool takes = false;
        if (rule.kind == Refill::Range) takes = InPagesAfter(v, rule.above, rule.below);
        if (flagged)
            takes = page[s].byFlag == 0 &&
                    std::find(rule.replacements, rule.replacements + rule.replacementCount, v) !=
                        rule.replacements + rule.replacementCount;
        // The highest id wins, and the strict comparison keeps the lower slot on a tie. With
        // 8843001 in slot 2 and 8843004 in slot 9, slot 9 is taken.
        if (takes && (best < 0 || v > page[best].nItemID)) best = s;
    }
    return best;
}

}  // namespace

void MyInfoState::SendQuickSlotSet(int bar, int index, int32_t itemId, int page, int slot, bool riding) {
    PKT_CS_168 r;
    r.Init();
    r.Set<uint16_t>(12, static_cast<uint16_t>(bar));
    r.Set<uint16_t>(14, static_cast<uint16_t>(index));
    r.Set<int32_t>(16, itemId);
    r.Set<uint16_t>(20, static_cast<uint16_t>(page));
    r.Set<uint16_t>(22, static_cast<uint16_t>(slot));
    r.Set<uint8_t>(24, riding ? 1 : 0);
    for (int k = 25; k < 28; ++k) r.Set<uint8_t>(k, 0);
    g_FieldServer.Send(r.Data(), PKT_CS_168::kSize);
}

// Takes a slot index of page 3, counted from 0 and not checked here. It does nothing while that
// slot still has a count, so it must run after the new count is stored.
void MyInfoState::RefillQuickSlots(int slot) {
    const _ITEM_INFO* page = m_aInven[kAmmoPagePagesAfter - 1];
    if (page[slot].sCount > 0) return;
    const bool riding = g_pMyPlayer && g_MyStage.IsRidingPet();
    const auto refill = [&](QuickSlotEntry& e, int bar, int index) {
        // Entries bound to another page or slot keep their binding, even if they hold the same
        // item id.
        if (e.nPage != kAmmoPagePagesAfter || e.nIndex != slot) return;
        const RefillRule rule = RuleOf(e.nID);
        if (rule.kind == Refill::None) return;
        // Clear skips the search, so such an entry is emptied even when another stack of its item
        // is held.
        const int with = rule.kind == Refill::Clear ? -1 : FindReplacement(page, e.nID, rule);
        if (with < 0) {
            // The reset changes only the local entry; the function returns before the server
            // message.
            e.Reset();
            return;
        }
        e.nID = page[with].nItemID;
        e.nPage = kAmmoPagePagesAfter;
        e.nIndex = static_cast<int16_t>(with);
        SendQuickSlotSet(bar, index, e.nID, kAmmoPagePagesAfter, with, riding);
    };
    // One slot can be bound in several places, so every entry of both bar sets is tested, and each
    // one rebound sends its own message.
    for (int b = 0; b < 4; ++b)
        for (int k = 0; k < 6; ++k) refill(g_QuickSlots[b][k], b, k);
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 6; ++k) refill(g_PetQuickSlotBars[b][k], b, k);
}

void MyInfoState::ShowInventoryForCostumeBox() {
    CGUIDialog* inventory = FindGameDialog(11000);
    // A window that is already open is left alone, along with its check box.
    if (!inventory || inventory->IsVisible()) return;
    inventory->SetVisible(true);
    if (CGUICheckBox* box = inventory->GetCheckBox(11003)) box->SetChecked(true);
}

void MyInfoState::ReselectPage5Item() {
    SelectedItem& sel = g_SelectedPage5Item;
    // Only a selection that names a slot of page 5 is tested; a cleared one stays cleared.
    if (sel.nPage != 5 || sel.nSlot < 0 || sel.nSlot >= kInvenSlots) return;
    // The selection stays as long as its own stack has a count left.
    if (m_aInven[4][sel.nSlot].sCount > 0) return;
    // Cleared before the search, so a search that finds nothing leaves the selection empty.
    sel = SelectedItem();
    for (int s = 0; s < kInvenSlots; ++s) {
        const int32_t id = m_aInven[4][s].nItemID;
        // Accepts ids 7810111 to 7810200; the first slot in order wins.
        if (id > 7810110 && id < 7810201) {
            sel = SelectedItem{id, 5, s};
            break;
        }
    }
    // Sent whether or not a replacement was found, so the server also learns of an emptied
    // selection.
    SendQuickSlotSet(3, 2, sel.nItemID, sel.nPage, sel.nSlot, false);
}

void MyInfoState::AfterPage4() {
    jObject_MyPlayer* me = g_pMyPlayer;
    const int32_t plate = GetNamePlateKind();
    // A negative plate on either side suppresses the datagram, and so does an unchanged one. The
    // new plate is not stored in the player object here.
    if (me && me->m_nNamePlateKind >= 0 && plate >= 0 && plate != me->m_nNamePlateKind) {
        // The movement datagram as the player object sends it, with the new plate.
        auto r = myplayer::Datagram<PKT_UDP_PLAYER_MOVE>();
        const uint8_t* guild = g_MessengerServer.Community().m_GuildRecord;
        int32_t guildValue;
        // The record is a plain byte array, so the value is copied out instead of read through a
        // cast pointer that might be misaligned.
        std::memcpy(&guildValue, guild + 12, 4);
        r.Set<int32_t>(12, me->m_nServerId);
        r.Set<float>(16, static_cast<float>(me->m_dX.Get()));
        r.Set<float>(20, static_cast<float>(me->m_dY.Get()));
        r.Set<float>(24, me->m_fSpeed);
        r.Set<int8_t>(28, me->GetDirection());
        r.Set<uint8_t>(29, static_cast<uint8_t>(GetDecorationKind()));
        r.Set<int32_t>(32, g_GuildValues.nGuildId + 1);
        // Two numbers share one field: effect kind 2 with guild value 5 is sent as 2 * 1000 + 5 +
        // 1 = 2006.
        r.Set<int16_t>(36, static_cast<int16_t>(GetEffectItemKind() * 1000 + guildValue + 1));
        r.Set<int32_t>(40, plate);
        r.Set<int32_t>(44, g_pProject && g_pProject->FindPlayer(me->m_nServerId) ? 1 : 0);
        g_UdpClient.SendPlayerMove(&r);
        myplayer::ToServer(r);
    }
    // The index is tested before it is used on page 4. The 0xFF stored below fails that test, so
    // the cleared state cannot index the page.
    if (m_nField187 > 0 && m_byField188 < kSlotsPagesAfter && m_aInven[3][m_byField188].nItemID <= 0) {
        m_nField187 = -1;
        m_byField188 = 0xFF;
        uint8_t rec[44];
        InitRecord(543, rec, sizeof rec);
        // Bytes 12 to 41 become 0, and the last two bytes carry -1.
        std::memset(rec + 12, 0, 30);
        const int16_t none = -1;
        std::memcpy(rec + 42, &none, 2);
        g_FieldServer.Send(rec, sizeof rec);
    }
}

void MyInfoState::ShowFullPageHint(int page) {
    // Pages outside 1 to 4 have no hint, and the hints stop after level 20.
    if (page < 1 || page > 4 || m_byLevel > 20) return;
    const _ITEM_INFO* slots = m_aInven[page - 1];
    // A page is full when no slot has id 0. A full page 2 shows hint 6.
    if (std::none_of(slots, slots + kSlotsPagesAfter, [](const _ITEM_INFO& it) { return it.nItemID == 0; }))
        g_MyStage.ShowHint(4 + page, 1);
}

void MyInfoState::AfterItemPage(int page, bool listedMapOnly) {
    ShowFullPageHint(page);
    RefreshQuestsAfterItems(listedMapOnly);
}

void MyInfoState::RefreshQuestsAfterItems(bool listedMapOnly) {
    // The flag limits only the marks to listed maps; the quest list is rebuilt on every call.
    if (!listedMapOnly || IsListedMap()) RefreshNpcQuestMarks();
    UpdateQuestList();
}
