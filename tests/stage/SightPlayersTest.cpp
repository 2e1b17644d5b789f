// One entry of the players-in-sight list: the player it creates, what it keeps (floats 0, the
// worn items undressed, the companion records), its activity, and an entry for a player in
// sight changing nothing.
#include "PlayerRecordsFixture.h"

#include <array>

#include "media/PackLookup.h"
#include "support/ScopedTextTables.h"

using recordsfix::PlayerRecords;

namespace {

// Each test goes the same way: Entry fills a writer with defaults, the test changes the fields it
// is about, and Apply runs the result through the stage and returns the player to inspect.
class SightPlayers : public PlayerRecords {
protected:
    // Everything but the id and x is fixed here, so an expected "Sighted", y 200 or body item
    // further down comes from these defaults.
    static fixture::PlayerSightWriter Entry(int32_t id, int16_t x = 500) {
        fixture::PlayerSightWriter w;
        w.Id(id).Name("Sighted").Pos(x, 200).Gender(1).Body(recordsfix::kBody).ShowAll();
        return w;
    }
    // The player is looked up afterwards by the entry's first value, its id. For an id already in
    // sight this finds the existing player, and when there is none it yields null, so callers
    // assert on the pointer before they use it.
    jObject_Player* Apply(const fixture::PlayerSightWriter& w) {
        PlayerSightEntry e = Sight(w);
        stage->ApplySightPlayer(e);
        return stage->FindPlayerInSight(e.Get<int32_t>(0));
    }
};

}  // namespace

TEST_F(SightPlayers, CreatesThePlayerFacingRightWithFloatsZero) {
    fixture::PlayerSightWriter w = Entry(5, 1500);
    // Gender 0 replaces the helper's 1 here, and 1002 below is the kind expected for that entry.
    w.Guild("Owls").Level(12).Jobs(5, 7).Gender(0);
    jObject_Player* p = Apply(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetDirection(), 1);
    EXPECT_EQ(p->m_nKind, 1002);
    EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"Sighted");
    EXPECT_EQ(std::u16string(p->m_szGuildName.c_str()), u"Owls");
    EXPECT_EQ(p->m_nLevel, 12);
    // The entry carries the base job and the first advance, the steps after them none.
    const std::array<int8_t, 4> steps = {5, 7, 0, 0};
    EXPECT_EQ(p->JobSteps(), steps);
    // The two floats belong to the values the stage keeps for a player's record, which are reached
    // through the stage and not through the player object.
    const PlayerRecordValues& v = *stage->RecordValuesOf(p);
    EXPECT_FLOAT_EQ(v.afParams[0], 0.0f);
    EXPECT_FLOAT_EQ(v.afParams[1], 0.0f);
}

TEST_F(SightPlayers, AnEntryForAPlayerInSightChangesNothing) {
    jObject_Player* p = Apply(Entry(6));
    ASSERT_NE(p, nullptr);
    // A mark set by hand that no entry carries. If the second entry initialised the player again,
    // the 5 would be lost even where the name and position happened to agree.
    p->m_anFrameHold[0] = 5;
    fixture::PlayerSightWriter again = Entry(6, 1700);
    again.Name("Other name").Level(80);
    Apply(again);
    // Counting the players catches a second object made for id 6, which the lookup by id alone
    // could hide.
    EXPECT_EQ(PlayersInUse(), 1);
    EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"Sighted");
    EXPECT_EQ(p->m_anFrameHold[0], 5);
    EXPECT_EQ(p->GetX(), 500);
}

TEST_F(SightPlayers, WornItemsAreKeptNotDressed) {
    fixture::PlayerSightWriter w = Entry(8);
    fixture::WornSet worn;
    // Every item number is different, so two slots swapped while copying would show up as a
    // mismatch.
    worn.weapon = 8010001, worn.dress = 8110001, worn.dress2 = 9510001, worn.mantle = 8410001;
    worn.hair = 9010001, worn.hat = 8610001, worn.eye = 9110001, worn.face = 8710001, worn.face2 = 9410001;
    worn.hairAcc = 7300001;
    w.Worn(worn);
    jObject_Player* p = Apply(w);
    ASSERT_NE(p, nullptr);
    // The order is that of m_anWorn: weapon, dress, dress2, mantle, hair, hat, eye, face, face2
    // and hairAcc at 0 to 9. Index 10 stays 0 because nothing here sets it, and index 11 is the
    // body from Entry.
    const int32_t want[12] = {8010001, 8110001, 9510001, 8410001, 9010001, 8610001,
                              9110001, 8710001, 9410001, 7300001, 0,       recordsfix::kBody};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p->m_anWorn[i], want[i]) << i;
    EXPECT_EQ(p->m_AvatarDress.m_pSprite, nullptr);
}

TEST_F(SightPlayers, TheStageDressesAnEntrysPlayerFromItsStoredItemsOnceBeforeDrawing) {
    // The packs hold pictures for the body and the dress, the two items this player wears, and
    // must be ready before the stage looks for a sprite.
    fixture::ScopedAvatarPacks dressPacks{{{recordsfix::kBody, 65, recordsfix::kBodyPx}, {8110001, 49, 0x83E0}}};
    ASSERT_TRUE(dressPacks.Ready());
    fixture::PlayerSightWriter w = Entry(9);
    fixture::WornSet worn;
    worn.dress = 8110001;
    w.Worn(worn);
    jObject_Player* p = Apply(w);
    ASSERT_NE(p, nullptr);
    // This proves the dress sprite can be found, so the null sprite on the player in the next
    // check means "not dressed yet" and not "no picture".
    ASSERT_NE(GetAvatarSprite(8110001), nullptr);
    EXPECT_EQ(p->m_AvatarDress.m_pSprite, nullptr);
    stage->DressSightPlayers();
    EXPECT_EQ(p->m_AvatarDress.m_pSprite, GetAvatarSprite(8110001));
    // Once only: what dresses the player afterwards is not undone from the entry's copy.
    p->m_anWorn[1] = 0;
    // The stored dress is 0 by now, so dressing again from the stored items would change the
    // sprite. That it stays the same shows the second pass leaves the player alone.
    stage->DressSightPlayers();
    EXPECT_EQ(p->m_AvatarDress.m_pSprite, GetAvatarSprite(8110001));
}

TEST_F(SightPlayers, ActivitySetsShopRestKiteSignOrBooth) {
    struct Case {
        uint8_t activity;
        int action;  // -1: the action stays 0
        uint8_t shopKind, restKind, pair99, signA, signB, signShown;
        int32_t booth;
        std::u16string title, sign;
    };
    // Activity 1 has its own row because the "two below" rule does not cover it: 1 - 2 would wrap
    // to 255, while the kind expected is 1. An empty title or sign means the text must not be
    // kept.
    const Case cases[] = {
        {1, -1, 1, 0, 0, 0, 0, 0, 0, u"Fine wares", u""},
        {3, 19, 0, 2, 0, 0, 0, 0, 0, u"", u""},
        {99, 12, 0, 0, 1, 0, 0, 0, 0, u"", u""},
        {110, 19, 0, 0, 0, 1, 1, 1, 0, u"", u"Sign here"},
        {111, 19, 0, 0, 0, 1, 2, 1, 0, u"", u"Sign here"},
        {112, 19, 0, 0, 0, 1, 2, 0, 0, u"", u""},
        {201, -1, 0, 0, 0, 0, 0, 0, 201, u"", u"Sign here"},
        // Any other value is a shop-title kind two below it: 0 gives 254.
        {0, -1, 254, 0, 0, 0, 0, 0, 0, u"Fine wares", u""},
        {7, -1, 5, 0, 0, 0, 0, 0, 0, u"Fine wares", u""},
    };
    // Each case takes a fresh id, from 21 up, because an entry for a player already in sight
    // changes nothing and would leave the previous case's values in place.
    int id = 20;
    for (const Case& c : cases) {
        fixture::PlayerSightWriter w = Entry(++id);
        // Both texts are written for every case, so the activity alone decides which one is kept:
        // 1 keeps the title, 110 the sign, and 112 neither.
        w.Activity(c.activity).ShopTitle("Fine wares").Sign("Sign here");
        jObject_Player* p = Apply(w);
        ASSERT_NE(p, nullptr) << int(c.activity);
        const PlayerRecordValues& v = *stage->RecordValuesOf(p);
        EXPECT_EQ(p->GetAction(), c.action < 0 ? 0 : c.action) << int(c.activity);
        EXPECT_EQ(v.byShopTitleKind, c.shopKind) << int(c.activity);
        EXPECT_EQ(v.byRestKind, c.restKind) << int(c.activity);
        EXPECT_EQ(v.ab99Pair[0], c.pair99);
        EXPECT_EQ(v.abSignPair[0], c.signA) << int(c.activity);
        EXPECT_EQ(v.abSignPair[1], c.signB) << int(c.activity);
        EXPECT_EQ(v.bSignShown, c.signShown) << int(c.activity);
        EXPECT_EQ(v.nBoothSign, c.booth);
        EXPECT_EQ(std::u16string(v.szShopTitle), c.title) << int(c.activity);
        EXPECT_EQ(std::u16string(v.szSign), c.sign) << int(c.activity);
    }
}

TEST_F(SightPlayers, RestPoseIsOneToThreeEachTime) {
    bool seen[4] = {};
    // Sixty new ids give sixty poses. If they are drawn evenly, the chance that one of the three
    // never turns up is below one in a billion.
    for (int id = 40; id < 100; ++id) {
        fixture::PlayerSightWriter w = Entry(id);
        w.Activity(2);
        jObject_Player* p = Apply(w);
        ASSERT_NE(p, nullptr);
        const uint8_t pose = stage->RecordValuesOf(p)->byRestPose;
        // The range is asserted, not just expected, because the pose is used as an index into
        // seen; a value above 3 would write past its end.
        ASSERT_GE(pose, 1);
        ASSERT_LE(pose, 3);
        seen[pose] = true;
        EXPECT_EQ(p->GetAction(), 10);
        EXPECT_EQ(stage->RecordValuesOf(p)->byRestKind, 1);
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST_F(SightPlayers, CompanionRecordsCarryTheEntrysValues) {
    // The doll's name in the entry is the number of a text, so the table must hold 1015322 for the
    // lookup to give "Lantern doll".
    fixture::ScopedTextTables texts({{1015322, "Lantern doll"}}, {});
    ASSERT_TRUE(texts.Loaded());
    fixture::PlayerSightWriter w = Entry(9);
    w.Pet(9210051, "Pip", 4, 21, 22, 9220011).Doll(9232111, "1015322", 2, 31, 32);
    jObject_Player* p = Apply(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::u16string(p->m_PetRecord.szName), u"Pip");
    // The entry's 21 and 22 land at 0 and 1 and the item 9220011 at 3; the values at 2 and 4 stay
    // 0.
    const int32_t pet[5] = {21, 22, 0, 9220011, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p->m_PetRecord.anValue[i], pet[i]) << i;
    EXPECT_EQ(p->m_DollRecord.nItem, 9232111);
    EXPECT_EQ(std::u16string(p->m_DollRecord.szName), u"Lantern doll");
    EXPECT_EQ(p->m_DollRecord.anValue[0], 31);
    EXPECT_EQ(p->m_DollRecord.anValue[1], 32);
    EXPECT_EQ(p->m_DollRecord.anValue[2], 0);
    // Another doll item keeps the name as written.
    fixture::PlayerSightWriter w2 = Entry(10);
    // Only the item number differs from the first doll, so the item decides whether the name is
    // looked up.
    w2.Doll(9232113, "1015322", 2, 31, 32);
    jObject_Player* q = Apply(w2);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(std::u16string(q->m_DollRecord.szName), u"1015322");
}

TEST_F(SightPlayers, DuelParticipantWhenThePendingChangeGoesToTheDuelMaps) {
    struct Case {
        int theme, stage;
        uint8_t want;
    };
    // Theme 10 is tried at both ends of the range, 63 and 68, and one step outside each, 62 and
    // 69. Theme 110 with stage 63 fails if only the stage is compared.
    const Case cases[] = {{10, 63, 1}, {10, 68, 1}, {10, 62, 0}, {10, 69, 0}, {110, 63, 0}};
    int id = 120;
    for (const Case& c : cases) {
        // The pending theme and stage have to be set before Apply, since the flag is worked out
        // while the entry creates its player.
        g_nNextTheme = c.theme, g_nNextStage = c.stage;
        jObject_Player* p = Apply(Entry(++id));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_bDuelParticipant, c.want) << c.theme << "/" << c.stage;
    }
}
