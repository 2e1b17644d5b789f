// The ground item messages end to end: the loopback field server sends the item list (79), a
// monster's drop (74), one dropped item (78), an item being taken (75) and pick-up results
// (77) through the real sockets, framing, server wrapper and LZF; the table decodes them and
// the stage's handlers fill and change the item pools.
#include "GroundFixture.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/AccountId.h"
#include "core/EventWatch.h"
#include "core/PlayerIndex.h"
#include "support/ScopedCwd.h"
#include "support/Utf16ConfigWriter.h"
#include "media/jSpritePack.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Item.h"
#include "protocol/FieldMessageTable.h"
#include "support/ScopedTextTables.h"

namespace {

using groundfix::Bytes;
using groundfix::kStage;
using groundfix::kTheme;

// The four ids take different paths: the item list gives kPlain and kSeal no speed, kInFlight
// keeps the speeds sent, kSeal has no life limit and kInstant lands in a pool of its own.
constexpr int32_t kPlain = 8820001, kInFlight = 8846119, kSeal = 8990078, kInstant = 8899005;
constexpr int kMe = 7;  // the welcome's player index

// Every item id the bounce table's cases drop.
const int32_t kBounceIds[] = {7910000, 18209999, 7930001, 7200001, 8409998, 1100001, 8890113, 8890114,
                              8900000, 8510001, 8910001, 9800001, 9900001, 6900000};

class GroundItems : public groundfix::GroundSession {
protected:
    // GroundSession::SetUp calls this through the virtual function, so the icons are in place
    // before a message arrives. The grey of the bounce ids carries no meaning; the tests compare
    // sprite pointers, not pixels.
    std::vector<fixture::SolidArt> Icons() override {
        std::vector<fixture::SolidArt> icons = {{kPlain, 0xFF0000}, {kInFlight, 0x00FF00}, {kSeal, 0x0000FF},
                                                {kInstant, 0xFFFF00}, {9900002, 0xFF00FF}};
        for (int32_t id : kBounceIds) icons.push_back({id, 0x808080});
        return icons;
    }
    // Searches m_Items alone, so an instant-effect item gives null even when its key matches. The
    // result points at the pool's own object, so a test can go on reading it after a later message
    // has switched the item off.
    jObject_Item* Item(int32_t key) {
        for (jObject_Item& i : project().m_Items)
            if (i.m_bActive && i.m_nServerId == key) return &i;
        return nullptr;
    }
    int ItemsInUse() {
        int n = 0;
        for (jObject_Item& i : project().m_Items) n += i.m_bActive ? 1 : 0;
        for (jObject_Instantly_Item& i : project().m_InstantlyItems) n += i.m_bActive ? 1 : 0;
        return n;
    }
    // The lines of the refusal's colour and life on the main system list.
    // The refusal's lines: its own text in its colours (the delivery's money marker shows a
    // notice in the same colours).
    static int RefusalLines() {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            n += g_SystemMsg.m_abUsed[i] && g_SystemMsg.m_anRed[i] == 255 && g_SystemMsg.m_anGreen[i] == 255 &&
                 g_SystemMsg.m_anBlue[i] == 50 && g_SystemMsg.m_anLife[i] == 1600 &&
                 std::u16string_view(g_SystemMsg.GetText(i)) == u"Not picked up";
        return n;
    }
};

TEST_F(GroundItems, TheListOfAMapEnteredMakesEachItemAsSent) {
    std::vector<fixture::GroundItemEntry> list = {
        {11, kPlain, 100, 200, 5, -7.0f, -1, 3.0f},    // ordinary: speeds 0 whatever is sent
        {12, kInFlight, 300, 210, 6, -3.0f, -1, 1.5f},  // in flight: the sent speeds and direction
        {13, kSeal, 400, 220, 7},                       // never expires
        {14, kInstant, 500, 230, 8},                    // the instant pool with its effect
    };
    Deliver({Packet(79, fixture::GroundItemListBody(list))});
    struct Want {
        int32_t key;
        float move, travel;
        int8_t direction;
        int32_t life;
    } const wants[] = {{11, 0.0f, 0.0f, 1, 1400}, {12, -3.0f, 1.5f, -1, 1400}, {13, 0.0f, 0.0f, 1, -1}};
    for (const Want& w : wants) {
        jObject_Item* i = Item(w.key);
        ASSERT_NE(i, nullptr) << w.key;
        // The keys of the list run on from 11, so key 12 is entry 1; an entry added to the list
        // has to keep that run.
        const fixture::GroundItemEntry& e = list[static_cast<size_t>(w.key - 11)];
        EXPECT_EQ(i->m_nKind, e.itemId);
        EXPECT_EQ(i->GetX(), e.x);
        EXPECT_EQ(i->GetY(), e.y);
        // Entry 11 was sent with -7, 3 and direction -1 and must come out with 0, 0 and 1; entry
        // 12 keeps its -3, 1.5 and -1.
        EXPECT_EQ(i->m_fMaxSpeed, w.move) << w.key;
        EXPECT_EQ(i->m_fSpeed, w.travel) << w.key;
        EXPECT_EQ(i->GetDirection(), w.direction) << w.key;
        EXPECT_EQ(i->m_nFadeTimer, w.life) << w.key;
        EXPECT_EQ(i->m_nCount, e.extra);
        EXPECT_EQ(i->m_nParam1, 0);
        EXPECT_TRUE(i->m_bFlag4 && i->m_bFlag5);
        EXPECT_FALSE(i->m_bDroppedForMe);
    }
    // The instant pool was empty, so its first item has to be in slot 0; Item() would not find it.
    jObject_Instantly_Item* instant = project().m_InstantlyItems.Get(0);
    ASSERT_TRUE(instant->m_bActive);
    EXPECT_EQ(instant->m_nKind, kInstant);
    EXPECT_EQ(instant->m_nServerId, 14);
    EXPECT_EQ(instant->m_nCount, 8);
    EXPECT_EQ(instant->m_nFadeTimer, 1400);
    ASSERT_NE(instant->m_pAttached, nullptr);
    EXPECT_EQ(instant->m_pAttached->m_nKind, 167);
    EXPECT_EQ(ItemsInUse(), 4);
}

TEST_F(GroundItems, ListsThatDoNotApplyCreateNothing) {
    // The refusal counter is not reset here, so the test checks the difference. The count of 201
    // is refused while decoding and adds 1; the count of 0 passes the table and simply makes no
    // item.
    const int before = FieldDecodeRefusals();
    const fixture::GroundItemEntry one{21, kPlain, 100, 200};
    // Count 0; more than 200 (dropped by the table); another map than the field map.
    Deliver({Packet(79, fixture::GroundItemListBody({one}, 0)), Packet(79, fixture::GroundItemListBody({one}, 201))},
            false);
    EXPECT_EQ(ItemsInUse(), 0);
    EXPECT_EQ(FieldDecodeRefusals(), before + 1);
    // The field stage becomes 6 while the project's map stays at 5. The same list is sent again
    // once it is restored, so the stage number alone explains why the first one made nothing.
    g_nFieldStage = kStage + 1;
    Deliver({Packet(79, fixture::GroundItemListBody({one}))});
    EXPECT_EQ(ItemsInUse(), 0);
    g_nFieldStage = kStage;
    Deliver({Packet(79, fixture::GroundItemListBody({one}))});
    EXPECT_EQ(ItemsInUse(), 1);
}

TEST_F(GroundItems, AMonsterDropBouncesEachItemByTheFirstMatchingRange) {
    struct Case {
        int32_t id;
        float move, travel;
        int8_t direction;
    } const cases[] = {
        {7910000, -10.0f, 4.0f, -1}, {18209999, -10.0f, 4.0f, -1}, {7930001, -10.0f, 4.0f, -1},
        {7200001, -10.0f, 4.0f, 1},  {8409998, -10.0f, 4.0f, 1},   {1100001, -11.0f, 2.5f, -1},
        {8890113, -11.0f, 2.5f, -1},
        {8890114, 0.0f, 2.5f, -1},  // from 8,890,114 up the move speed it was made with stays
        {8900000, 0.0f, 2.5f, -1},   {8510001, -11.0f, 2.5f, 1},   {8910001, -12.0f, 1.0f, 1},
        {9800001, -12.0f, 1.0f, -1}, {6900000, -14.0f, 0.0f, 1},
    };
    int32_t key = 100;
    for (const Case& c : cases) {
        // The ids 8890113 and 8890114 in the table raise this flag when they drop, so it is
        // lowered for each case and none starts with what an earlier one left.
        g_bSpendIconOnce = false;
        Deliver({Packet(74, fixture::ItemDropBody({{++key, c.id, 640, 300, 3}}, kMe))});
        jObject_Item* i = Item(key);
        ASSERT_NE(i, nullptr) << c.id;
        EXPECT_EQ(i->m_fMaxSpeed, c.move) << c.id;
        EXPECT_EQ(i->m_fSpeed, c.travel) << c.id;
        EXPECT_EQ(i->GetDirection(), c.direction) << c.id;
        EXPECT_TRUE(i->m_bDroppedForMe);
        EXPECT_EQ(i->m_nCount, 3);
        EXPECT_TRUE(i->m_bFlag4 && i->m_bFlag5);
    }
    // The thrown items float: no gravity, their wobble set, their direction kept.
    Deliver({Packet(74, fixture::ItemDropBody({{++key, 9900001, 640, 300}}, kMe + 1))});
    // The key was raised inside the packet above, so it names the thrown item. Flags 4 and 5,
    // which the bouncing items have set, must both be off on this one.
    jObject_Item* thrown = Item(key);
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->m_fMaxSpeed, 0.0f);
    EXPECT_EQ(thrown->m_fSpeed, 1.4f);
    EXPECT_FALSE(thrown->m_bFlag4 || thrown->m_bFlag5);
    EXPECT_EQ(thrown->m_fWobble, 3.0f);
    EXPECT_EQ(thrown->m_fAccel, 1.0f);
    EXPECT_EQ(thrown->GetDirection(), 1);
    EXPECT_FALSE(thrown->m_bDroppedForMe) << "another owner";
}

TEST_F(GroundItems, ADropOfSevenEntriesSkipsTheEmptyOnesAndFlagsTheSpecialIds) {
    g_bSpendIconOnce = false;
    // Ids 0 and -4 both count as empty, so a drop made up of such entries creates nothing and
    // leaves the flag down.
    Deliver({Packet(74, fixture::ItemDropBody({{1, 0}, {2, -4}, {3, 0}}, kMe))});
    EXPECT_EQ(ItemsInUse(), 0);
    EXPECT_FALSE(g_bSpendIconOnce) << "no special id";
    // An instant-effect id goes to its pool with its own bounce.
    Deliver({Packet(74, fixture::ItemDropBody({{5, kInstant, 200, 100, 9}, {6, 0}, {7, kPlain, 210, 100}}, kMe))});
    EXPECT_EQ(ItemsInUse(), 2);
    jObject_Instantly_Item* instant = project().m_InstantlyItems.Get(0);
    ASSERT_TRUE(instant->m_bActive);
    // 8899005 lies above 8890114, yet its move speed is -11 where the ordinary items from 8890114
    // up stay at 0: the instant pool follows a rule of its own.
    EXPECT_EQ(instant->m_fMaxSpeed, -11.0f);
    EXPECT_EQ(instant->m_fSpeed, 2.5f);
    EXPECT_EQ(instant->GetDirection(), -1);
    EXPECT_TRUE(instant->m_bDroppedForMe);
    EXPECT_EQ(instant->m_nCount, 9);
    ASSERT_NE(instant->m_pAttached, nullptr);
    // One id of 8,890,110-8,890,114 anywhere in the drop sets the special-drop flag: the first
    // such item takes the special picture, the next its own icon.
    Deliver({Packet(74, fixture::ItemDropBody({{8, 0}, {9, 6900000, 300, 100}, {10, 0}, {11, 0}, {12, 8890113, 0, 0},
                                               {13, 0}, {14, 8890113, 0, 0}},
                                              kMe))});
    ASSERT_TRUE(Item(12) && Item(14));
    // Entry 9, id 6900000, comes before both special ids and does not use the flag up, since the
    // special picture still goes to entry 12. That spends the flag, so entry 14 gets its own icon
    // and the flag ends false.
    EXPECT_NE(Item(12)->m_pSprite.Get(), g_mapItemIcon[8890113].pSprite);
    EXPECT_EQ(Item(14)->m_pSprite.Get(), g_mapItemIcon[8890113].pSprite);
    EXPECT_FALSE(g_bSpendIconOnce);
}

TEST_F(GroundItems, OneDroppedItemAndItsRemoval) {
    Deliver({Packet(78, fixture::ItemAppearBody({31, kPlain, 150, 250, 4})),
             Packet(78, fixture::ItemAppearBody({32, kInstant, 160, 250, 5})),
             Packet(78, fixture::ItemAppearBody({33, 0, 170, 250}))});
    EXPECT_EQ(ItemsInUse(), 2);
    jObject_Item* i = Item(31);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->m_fMaxSpeed, -12.0f);
    EXPECT_EQ(i->m_fSpeed, 0.0f);
    EXPECT_EQ(i->GetDirection(), 1);
    EXPECT_EQ(i->m_nCount, 4);
    EXPECT_EQ(i->m_nFadeTimer, 1400);
    jObject_Instantly_Item* instant = project().m_InstantlyItems.Get(0);
    // Message 78 gives this id a move speed of -12 where a drop gave it -11, so the drop's ranges
    // are not used here.
    EXPECT_EQ(instant->m_fMaxSpeed, -12.0f);
    EXPECT_EQ(instant->m_nCount, 5);
    // 75 fades the item of that key and id out; another id or key is ignored.
    Deliver({Packet(75, fixture::ItemTakenBody(31, kPlain + 1)), Packet(75, fixture::ItemTakenBody(30, kPlain))});
    EXPECT_FALSE(i->m_bFading);
    // One message type serves both pools: 31 lives in m_Items and 32 in m_InstantlyItems, and both
    // must start the same fade.
    Deliver({Packet(75, fixture::ItemTakenBody(31, kPlain)), Packet(75, fixture::ItemTakenBody(32, kInstant))});
    EXPECT_TRUE(i->m_bFading);
    EXPECT_EQ(i->m_fFadeStep, -6.0f);
    EXPECT_TRUE(instant->m_bFading);
    EXPECT_EQ(instant->m_fFadeStep, -6.0f);
}

TEST_F(GroundItems, WhileTheStageChangesTheItemMessagesAreIgnored) {
    g_MyStage.m_bChangingStage = 1;
    Deliver({Packet(74, fixture::ItemDropBody({{1, kPlain, 100, 100}}, kMe)),
             Packet(78, fixture::ItemAppearBody({2, kPlain, 100, 100}))});
    EXPECT_EQ(ItemsInUse(), 0);
    g_MyStage.m_bChangingStage = 0;
    // The item list has no such condition.
    g_MyStage.m_bChangingStage = 1;
    Deliver({Packet(79, fixture::GroundItemListBody({{3, kPlain, 100, 100}}))});
    g_MyStage.m_bChangingStage = 0;
    // The two earlier messages made nothing, so this one item is the list's, made while the flag
    // was still up.
    EXPECT_EQ(ItemsInUse(), 1);
}

TEST_F(GroundItems, ARefusedPickUpShowsItsNoticeOnce) {
    fixture::ScopedTextTables texts({{1074234, "Not picked up"}}, {});
    ASSERT_TRUE(texts.Loaded());
    Deliver({Packet(78, fixture::ItemAppearBody({41, kPlain, 150, 250}))});
    jObject_Item* i = Item(41);
    ASSERT_NE(i, nullptr);
    const fixture::PickupResult refused{-1, 41, kPlain};
    Deliver({Packet(77, fixture::ItemPickupBody(refused))});
    EXPECT_EQ(i->GetCountdown(), 400);
    EXPECT_TRUE(i->m_bFlag);
    EXPECT_EQ(RefusalLines(), 1);
    // The countdown is put to 0 by hand so that a second refusal would show as 400 again; the line
    // count staying at 1 shows that no second notice came either.
    i->SetCountdown(0);
    Deliver({Packet(77, fixture::ItemPickupBody(refused))});
    EXPECT_EQ(RefusalLines(), 1);
    EXPECT_EQ(i->GetCountdown(), 0) << "a refused item is not refused twice";
    EXPECT_TRUE(i->m_bActive);
}

TEST_F(GroundItems, ARemotePickerTakesOnlyItemsWithinHisReach) {
    // The picker at x 1000; the item vanishes when its x is beyond x + 100 x his facing.
    struct Case {
        int8_t facing;
        int16_t itemX;
        bool vanishes;
    } const cases[] = {{1, 1150, true}, {1, 1100, false}, {1, 1000, false}, {-1, 950, true}, {-1, 900, false}};
    jObject_Player* picker = project().m_Players.Get(3);
    picker->m_bActive = true;
    // 55 differs from the local index 7, so the result counts as another player's. It matches this
    // server id, not the pool slot 3 he stands in.
    picker->m_nServerId = 55;
    picker->SetPos(1000, 300);
    int32_t key = 60;
    for (const Case& c : cases) {
        // Facing 1, the limit is 1000 + 100 = 1100: 1150 lies beyond it and vanishes, 1100 is on
        // it and is taken. Facing -1, it is 1000 - 100 = 900: 950 lies beyond it and vanishes, 900
        // is taken.
        picker->SetDirection(c.facing);
        Deliver({Packet(78, fixture::ItemAppearBody({++key, kPlain, c.itemX, 300}))});
        jObject_Item* i = Item(key);
        ASSERT_NE(i, nullptr);
        Deliver({Packet(77, fixture::ItemPickupBody({55, key, kPlain}))});
        EXPECT_EQ(i->m_bActive, !c.vanishes) << int(c.facing) << " " << c.itemX;
        // An item out of reach is switched off at once instead of going to the picker, so it has
        // no owner, action or fade to check.
        if (c.vanishes) continue;
        EXPECT_EQ(i->m_nOwnerId, 55);
        EXPECT_EQ(i->GetAction(), 2);
        EXPECT_FALSE(i->m_bShow);
        EXPECT_TRUE(i->m_bFading);
        EXPECT_EQ(i->m_fSpeed, 2.0f);
    }
}

TEST_F(GroundItems, TheLocalPickerAndPetsAndTheThrownItems) {
    Deliver({Packet(78, fixture::ItemAppearBody({71, kPlain, 150, 250})),
             Packet(78, fixture::ItemAppearBody({72, kPlain, 160, 250})),
             Packet(78, fixture::ItemAppearBody({73, 9900002, 170, 250}))});
    jObject_Item* mine = Item(71);
    jObject_Item* byPet = Item(72);
    jObject_Item* thrown = Item(73);
    ASSERT_TRUE(mine && byPet && thrown);
    fixture::PickupResult local{kMe, 71, kPlain};
    local.slot = 9;
    // A pet pick-up without a pet only fades the item.
    Deliver({Packet(77, fixture::ItemPickupBody(local)), Packet(77, fixture::ItemPickupBody({kMe, 72, kPlain, 1})),
             Packet(77, fixture::ItemPickupBody({kMe, 73, 9900002}))});
    EXPECT_EQ(mine->m_nOwnerId, kMe);
    EXPECT_EQ(mine->GetAction(), 2);
    // The result for the thrown item 73 is handled last, yet the mark still names kPlain in slot
    // 9: a thrown item does not take the mark over.
    EXPECT_EQ(g_MyInfoState.m_nNewItemID, kPlain) << "the new item is marked";
    EXPECT_EQ(g_MyInfoState.m_byNewItemSlot, 9);
    EXPECT_TRUE(byPet->m_bFading);
    EXPECT_EQ(byPet->m_nPetOwnerId, -1);
    EXPECT_NE(byPet->GetAction(), 2);
    EXPECT_EQ(thrown->m_fSpeed, 4.0f);
    EXPECT_FALSE(thrown->m_bFading) << "a thrown item flies without fading";
    // GroundSession's TearDown does not clear the highlight, so the test does it itself; otherwise
    // the next test would start with an item marked.
    g_MyInfoState.ClearNewItemHighlight();
}

TEST_F(GroundItems, TheEventItemOfTheAccountCountsTheLocalPickUpsToItsTarget) {
    // The config is written into the scoped directory and read back by its bare name, so the usual
    // working directory is left alone.
    fixture::ScopedCwd cwd;
    const std::u16string account = g_szAccountId;
    // copy writes no terminating zero, so the whole array is zeroed first. The account "picker"
    // and the config's "Picker" differ in case, and the watch must still come on.
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    std::u16string(u"picker").copy(g_szAccountId, kAccountIdChars);
    const std::string digits = std::to_string(kPlain);
    const std::u16string idText(digits.begin(), digits.end());
    fixture::WriteUtf16Config(cwd.Path() / "event_item.cfg", {u"Picker", idText, u"2"});
    ReadEventWatch(u"event_item.cfg", g_szAccountId, g_ItemWatch);
    ASSERT_TRUE(g_ItemWatch.on);
    for (int key = 81; key <= 84; ++key) Deliver({Packet(78, fixture::ItemAppearBody({key, kPlain, 150, 250}))});
    Deliver({Packet(77, fixture::ItemPickupBody({kMe, 81, kPlain}))});
    EXPECT_EQ(g_ItemWatch.counter, 1);
    Deliver({Packet(77, fixture::ItemPickupBody({55, 82, kPlain}))});
    EXPECT_EQ(g_ItemWatch.counter, 1) << "another player's pick-up counts nothing";
    // Pick-ups 81 and 83 bring the counter to 2; 84 would make it 3, but the target of 2 holds it
    // there.
    Deliver({Packet(77, fixture::ItemPickupBody({kMe, 83, kPlain})), Packet(77, fixture::ItemPickupBody({kMe, 84, kPlain}))});
    EXPECT_EQ(g_ItemWatch.counter, 2) << "capped at the target";
    // The watch and the account name are globals, so both are put back. Zeroing the name first
    // keeps the tail of "picker" from showing behind a shorter one.
    g_ItemWatch = WatchRecord{};
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    account.copy(g_szAccountId, kAccountIdChars);
    g_MyInfoState.ClearNewItemHighlight();
}

}  // namespace
