// The effects of a special monster action from its skill-table record: the notice of a missing
// record, the mirrored pair of 9001 with its sound, and the shuffled set of twenty of 9004.
#include <algorithm>
#include <utility>
#include <vector>

#include "CreatorsFixture.h"
#include "core/AccountGrade.h"
#include "core/ScreenSize.h"
#include "data/M000011Tbl.h"
#include "support/MessageBoxProbe.h"
#include "support/ScrambledFileWriter.h"

using creatorfix::Creators;
using efffix::kMe;

namespace {

// Loads a small skill table, lets the stage spawn the effects of a monster action for an owner,
// and finds them again in the project's pool by kind: 400 for action 9001 and 401 for 9004. The
// owner is either the local player or a second player with another server id, layer and position,
// so the checks can tell whose data an effect took. The table, the account grade and the
// effect-show flag are globals, which the fixture sets before a test and resets after it.
class TableEffects : public Creators {
protected:
    void SetUp() override {
        Creators::SetUp();
        g_nAccountGrade = 0;
        fixture::ResetMessageBox();
        std::vector<SkillDataRec> recs;
        for (int id : {9001, 9002, 9004}) {
            SkillDataRec r;
            r.id = id;
            r.b1 = 6;
            r.byHitExtra = 9;
            SkillEffect fx;
            // Level n is stored at index n - 1 with the value 100 + n, so a wrong index shows in
            // the number: level 3 must give 103.
            for (int l = 0; l < kSkillLevels; ++l) fx.values[l] = 100.0f + static_cast<float>(l + 1);
            r.effects.push_back(fx);
            recs.push_back(r);
        }
        const auto bytes = fixture::SkillDataFile(recs);
        // Starts from an empty table, so the three ids above are the only ones a lookup can find.
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
        g_bEffectShowActive = false;
        other.m_bActive = true;
        other.m_nServerId = 41;
        // The two players differ in layer, 2 here and 1 for the local player, which lets the tests
        // see whose layer a copy received.
        other.m_byLayer = 2;
        other.SetPos(370, 300);
        me.m_nServerId = kMe;
        me.m_byLayer = 1;
        SoundFiles({"sound/VLM_SND/vd_is_04.wav"});
    }
    void TearDown() override {
        g_M000011Tbl = M000011Tbl();
        g_nAccountGrade = 0;
        g_bEffectShowActive = false;
        Creators::TearDown();
    }
    // Collects in pool order. Spawning fills the lowest free slot first, so in an empty pool this
    // is also the order of creation, which the tests on pair and set rely on.
    std::vector<jObject_Effect*> OfKind(int kind) {
        std::vector<jObject_Effect*> out;
        for (jObject_Effect& e : project->m_Effects)
            if (e.m_bActive && e.m_nKind == kind) out.push_back(&e);
        return out;
    }
    jObject_Player other;
};

TEST_F(TableEffects, AMissingRecordIsShownOnlyToGameMasters) {
    for (auto [grade, shown] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {3, true}, {4, false}}) {
        // Cleared for each grade, or the box from grade 3 would still be found when grade 4 is
        // checked.
        fixture::ResetMessageBox();
        g_nAccountGrade = grade;
        stage->SpawnTableEffect(&me, 9100, 1);
        EXPECT_EQ(fixture::MessageBoxShows(31102), shown) << grade;
        if (shown) { EXPECT_EQ(fixture::MessageBoxText(), u"Not Exist in Table"); }
    }
    // Ids of 0 or less are not looked up at all.
    fixture::ResetMessageBox();
    // Grade 1 would see the notice if a lookup took place, so its absence shows that 0 and -4 are
    // turned away before the table is asked.
    g_nAccountGrade = 1;
    stage->SpawnTableEffect(&me, 0, 1);
    stage->SpawnTableEffect(&me, -4, 1);
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_TRUE(OfKind(400).empty());
}

TEST_F(TableEffects, The9001PairOfAnotherPlayer) {
    stage->SpawnTableEffect(&other, 9001, 3);
    const std::vector<jObject_Effect*> pair = OfKind(400);
    ASSERT_EQ(pair.size(), 2u);
    // The copy facing -1 is made first, then the one facing 1; the full-pool test depends on this
    // order.
    EXPECT_EQ(pair[0]->GetDirection(), -1);
    EXPECT_EQ(pair[1]->GetDirection(), 1);
    for (jObject_Effect* e : pair) {
        EXPECT_EQ(e->GetX(), 370.0);
        EXPECT_EQ(e->GetY(), 300.0);
        EXPECT_EQ(e->m_nServerId, 41);
        EXPECT_EQ(e->GetMapLayer(), 2);
        EXPECT_EQ(e->Timer(), 150);
        EXPECT_EQ(e->m_nSkillId, 9001);
        EXPECT_EQ(e->m_bySkillLevel, 3);
        EXPECT_EQ(e->m_byEffect, 6);
        EXPECT_EQ(e->m_byHitExtra, 9);
        // The record's value for level 3, 100 + 3.
        EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 103.0f);
        EXPECT_EQ(e->GetAction(), 0);
        EXPECT_FALSE(e->IsLoop());
    }
    // Heard once, positioned at the owner: 70 px from the local player.
    EXPECT_TRUE(Holds(2634));
    EXPECT_EQ(Playing(), (std::vector<float>{CMSound::ConvertVolume(90)}));
}

TEST_F(TableEffects, The9001PairOfTheLocalPlayerTakesNoRecordValue) {
    // The global index now equals the server id of me, which marks this owner as the local player.
    // The record's extra hit 9 and its value 103 must then stay out of the copies.
    g_nMyPlayerIndex = kMe;
    stage->SpawnTableEffect(&me, 9001, 3);
    const std::vector<jObject_Effect*> pair = OfKind(400);
    ASSERT_EQ(pair.size(), 2u);
    for (jObject_Effect* e : pair) {
        EXPECT_EQ(e->m_nServerId, kMe);
        EXPECT_EQ(e->m_byHitExtra, 0);
        EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 0.0f);
    }
    // The owner is the local player, so there is no distance to lower the volume, unlike the 90
    // heard for the other player.
    EXPECT_EQ(Playing(), (std::vector<float>{CMSound::ConvertVolume(100)}));
}

TEST_F(TableEffects, The9001PairOutOfViewIsSilent) {
    // Far enough to the side to be out of view. The pair is still made, but the sound is neither
    // loaded nor played.
    other.SetPos(1900, 300);
    stage->SpawnTableEffect(&other, 9001, 1);
    EXPECT_EQ(OfKind(400).size(), 2u);
    EXPECT_FALSE(Holds(2634));
    EXPECT_TRUE(Playing().empty());
}

TEST_F(TableEffects, AFullPoolEndsThePair) {
    for (jObject_Effect& e : project->m_Effects) e.m_bActive = true;
    // A single free slot: the first copy takes it, the second finds none, and the work ends before
    // the sound.
    project->m_Effects.Get(jProject::kEffects - 1)->m_bActive = false;
    stage->SpawnTableEffect(&other, 9001, 1);
    const std::vector<jObject_Effect*> made = OfKind(400);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetDirection(), -1);
    EXPECT_TRUE(Playing().empty()) << "the sound belongs to the second pass";
}

TEST_F(TableEffects, OtherIdsAndNoOwnerMakeNothing) {
    // 9002 has a record in the table, so this shows that a record alone makes no effect; the id
    // must also be one that is handled.
    stage->SpawnTableEffect(&other, 9002, 1);
    stage->SpawnTableEffect(nullptr, 9001, 1);
    stage->SpawnTableEffect(nullptr, 9004, 1);
    EXPECT_TRUE(OfKind(400).empty());
    EXPECT_TRUE(OfKind(401).empty());
}

TEST_F(TableEffects, The9004SetIsAShuffleOfItsTwentyOffsets) {
    std::vector<std::pair<int, int>> before;
    // The stage shuffles its own offset table in place, so a copy has to be taken before the call.
    for (auto& o : stage->m_anTableEffectOffsets) before.emplace_back(o[0], o[1]);
    stage->SpawnTableEffect(&other, 9004, 2);
    EXPECT_TRUE(g_bEffectShowActive);
    std::vector<std::pair<int, int>> after;
    for (auto& o : stage->m_anTableEffectOffsets) after.emplace_back(o[0], o[1]);
    // Compares the pairs regardless of order: the shuffle may move offsets but not lose, repeat or
    // change one.
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
    const std::vector<jObject_Effect*> set = OfKind(401);
    ASSERT_EQ(set.size(), 20u);
    // Halved as integers, so an odd screen size drops its half pixel before the value becomes a
    // double.
    const double cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
    for (int i = 0; i < 20; ++i) {
        jObject_Effect* e = set[static_cast<size_t>(i)];
        EXPECT_EQ(e->GetX(), cx) << i;
        // Copy i takes entry i of the table as it stands after the shuffle. Only the vertical part
        // is in the position; the copies all start at the horizontal centre.
        EXPECT_EQ(e->GetY(), cy + after[static_cast<size_t>(i)].second) << i;
        EXPECT_EQ(e->m_nCoordMode, 2);
        EXPECT_EQ(e->GetMapLayer(), 1) << "the local player's layer";
        // The set belongs to the local player although another player was passed as the owner.
        EXPECT_EQ(e->m_nServerId, kMe);
        EXPECT_EQ(e->Timer(), 120);
        EXPECT_EQ(e->m_nState, i);
        EXPECT_EQ(e->m_nLife, i) << "copy i starts i steps late";
        EXPECT_EQ(e->m_nSkillId, 9004);
        EXPECT_EQ(e->m_bySkillLevel, 2);
        // Serials run from 1 to 20 while the state and the start delay run from 0 to 19.
        EXPECT_EQ(e->m_nCastSerial, i + 1);
    }
}

TEST_F(TableEffects, The9004SetNeedsALocalPlayer) {
    // The owner is valid, so the empty result is due to the missing local player. The offsets may
    // be reordered even then, but must stay the same twenty pairs.
    stage->m_pMyPlayer = nullptr;
    std::vector<std::pair<int, int>> before;
    for (auto& o : stage->m_anTableEffectOffsets) before.emplace_back(o[0], o[1]);
    stage->SpawnTableEffect(&other, 9004, 2);
    std::vector<std::pair<int, int>> after;
    for (auto& o : stage->m_anTableEffectOffsets) after.emplace_back(o[0], o[1]);
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
    EXPECT_TRUE(OfKind(401).empty());
    // Put back because the fixture set this player up for the stage and its teardown follows.
    stage->m_pMyPlayer = &me;
}

TEST_F(TableEffects, ALevelOutsideTheRecordGivesNoValue) {
    // With level n at index n - 1, levels 0 and -3 would read in front of the values. The pair is
    // made all the same and carries 0 as its value.
    for (int level : {0, 41, -3}) {
        stage->SpawnTableEffect(&other, 9001, level);
        const std::vector<jObject_Effect*> pair = OfKind(400);
        ASSERT_EQ(pair.size(), 2u) << level;
        for (jObject_Effect* e : pair) EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 0.0f) << level;
        // Empties the pool, or the next level would count the old pair too and find four.
        FreeAll();
    }
}

}  // namespace
