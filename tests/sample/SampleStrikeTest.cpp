// The basic strike in the sample data: the sample character's weapon motion marks the swing of
// the attack action, and the sample effect packs hold the strike's art, so that the quick slot's
// use of 1002, loaded from the sample folder as the client loads it, makes the strike's effect
// with its pictures, and the strike meeting a monster reaches the loopback field server as a
// monster hit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SafeState.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerSkillUse.h"
#include "game/SkillExecution.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "media/input/cInputLayer.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "stage/MyStage.h"
#include "ui/QuickSlotEntry.h"
#include "support/EffectArt.h"
#include "support/FieldSessionTest.h"
#include "support/LearnedSkills.h"
#include "support/MotionWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/QuickSlotLayoutWriter.h"
#include "support/SampleClientData.h"
#include "support/SampleDataCache.h"
#include "support/ScopedCwd.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// The world weapon and dress of the sample character (the local field server's equipment).
constexpr int32_t kWeapon = 8010001, kDress = 8110001;
constexpr uint16_t kMonsterHit = 69;
// Z, the key of the first quick slot.
constexpr int kFirstSlotKey = 0x2C;

class SampleStrike : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(fixture::CopySampleData(m_cwd.Path()));
        plat::fs::InvalidateCache();
        m_savedPacks = g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        // The strike's pack as the client's resource list names it, and the worn pieces.
        ASSERT_TRUE(LoadSpritePackWithMotions(37, u"./data/obj/effect/attack.csp", u"./data/obj/effect/attack.cmo", true));
        for (const fixture::AvatarPackFile& p : fixture::AvatarPackFiles()) {
            if (p.pack != 48 && p.pack != 49) continue;
            const std::u16string base = u"./data/Avatar/" + std::u16string(p.base, p.base + std::char_traits<char>::length(p.base));
            ASSERT_TRUE(LoadSpritePackWithMotions(p.pack, (base + u".csp").c_str(), (base + u".cmo").c_str(), true));
        }
        plat::input::SetHeadless(true);
        plat::input::ResetForTest();
        input = std::make_unique<cInputLayer>(true);
        input->SetupDevices(nullptr);
        input->Update();
        g_pInputLayer = input.get();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_cJob1 = 1;
        g_MyInfoState.m_nGuildWarState = 0;
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 120;
        g_MyInfoState.m_aEquip[0].nItemID = kWeapon;
        g_MyInfoState.m_aEquip[1].nItemID = kDress;
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
        g_MyInfoState.m_nMP = g_MyInfoState.m_nMaxMP = 100;
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2048, 1000});
        map.SetCameraPos(0, 0);
        project->m_pMap = &map;
        g_pProject = project.get();
        me.Reset();
        g_MySkillUse = MySkillUseFields();
        me.m_pMotion = GetAvatarMotion(kDress);
        me.SetSprite(GetAvatarSprite(kDress));
        ASSERT_NE(me.m_pMotion, nullptr);
        me.m_bActive = me.m_bShow = true;
        me.m_byLayer = 1;
        me.m_nServerId = 7;
        me.SetPos(300, 640);
        me.SetDirection(-1);
        me.SetAvatarWeapon(GetAvatarSprite(kWeapon), GetAvatarMotion(kWeapon), true);
        me.m_AvatarWeapon.m_nItemId = kWeapon;
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        m_stageWasLoaded = g_MyStage.m_bLoaded;
        g_MyStage.m_bLoaded = true;
        g_nMyPlayerIndex = 7;
        g_nTheme = 1, g_nStage = 1;
        g_nSafeState = 0;
        // The sample skill table of the service the local run starts (KOREA), as the start-up reads it.
        ASSERT_TRUE(g_M000011Tbl.Load(u"./zKorea/table/M000011.spr"));
        ASSERT_NE(g_M000011Tbl.Find(1002), nullptr);
        Start();
    }
    void TearDown() override {
        me.ClearAvatarWeapon();
        g_MySkillUse = MySkillUseFields();
        g_MyStage.m_bFixedSpeed = false;
        g_MyStage.m_bLoaded = m_stageWasLoaded;
        g_pMyPlayer = nullptr;
        g_MyStage.m_pMyPlayer = nullptr;
        me.m_pMotion = nullptr;
        me.SetSprite(nullptr);
        if (project) {
            for (int i = 0; i < jProject::kEffects; ++i)
                if (jObject_Effect* e = project->GetEffect(i)) e->m_bActive = false;
            project->m_pMap = nullptr;
        }
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_nMyPlayerIndex = -1;
        g_M000011Tbl = M000011Tbl();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& slot : row) slot = QuickSlotEntry();
        g_pInputLayer = nullptr;
        input.reset();
        plat::input::ResetForTest();
        fixture::ResetMyInfoState();
        delete g_pSpritePackList;
        g_pSpritePackList = m_savedPacks;
        plat::fs::InvalidateCache();
        FieldSessionTest::TearDown();
    }
    // The learned skills: 1002 at list 1, entry 0, level 1; pumped until it is in.
    void SendSkillList() { ASSERT_TRUE(fixture::SendBasicStrikeList(peer)); }
    // The local field server's quick-slot layout: the basic strike in the first slot.
    void SendQuickSlots() {
        ASSERT_TRUE(peer.SendMessage(fixture::QuickSlotLayoutPacket({{0, 0, 1002, 1, 0}}), true));
        ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_QuickSlots[0][0].nID == 1002; }, 3000));
    }
    // A fresh press of the key, as the stage's keys read it.
    void PressKey(int key) {
        for (int k = 0; k < cInputLayer::kKeys; ++k) plat::input::SetKey(k, false);
        input->Update();
        plat::input::SetKey(key, true);
        input->Update();
    }
    jObject_Effect* LiveEffect(int kind) {
        for (int i = 0; i < jProject::kEffects; ++i)
            if (jObject_Effect* e = project->GetEffect(i); e && e->m_bActive && e->m_nKind == kind) return e;
        return nullptr;
    }
    // The player's updates until the strike is in the pool.
    jObject_Effect* PlayUntilStrike() {
        for (int step = 0; step < 200; ++step) {
            me.Update();
            if (jObject_Effect* e = LiveEffect(fixture::kSampleStrikeEffect)) return e;
        }
        return nullptr;
    }
    // The monster of the map, id 1, in a 40-pixel picture standing on the ground at (x, y).
    jObject_Monster& MonsterAt(double x, double y) {
        jObject_Monster* m = project->GetMonster(0);
        m->Reset();
        m->m_nKind = 1000101;
        m->m_nServerId = 1;
        fixture::Dress(*m, monsterArt);
        m->SetPos(x, y - 20);
        m->m_bActive = m->m_bShow = true;
        return *m;
    }

    fixture::ScopedCwd m_cwd{"samplestrike"};
    jSpritePackList* m_savedPacks = nullptr;
    bool m_stageWasLoaded = false;
    jMap map;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
    std::unique_ptr<cInputLayer> input;
    fixture::EffectArt monsterArt = fixture::UniformEffectArt({4}, 3, 40);
};

// The frames of a worn piece's motion that carry an event code, as (action, frame).
std::vector<std::pair<int, int>> CodedFrames(jMotion* m) {
    std::vector<std::pair<int, int>> out;
    for (int a = 0; m && a < m->m_nActionCount; ++a)
        for (int f = 0; f < m->GetFrameCount(a); ++f)
            if (const jMotionFrame* frame = m->GetAction(a)->GetFrame(f); frame && frame->sEffect != 0)
                out.emplace_back(a, f);
    return out;
}

TEST_F(SampleStrike, OnlyTheWeaponsAttackSwingCarriesACode) {
    using Frames = std::vector<std::pair<int, int>>;
    ASSERT_NE(GetAvatarMotion(kWeapon), nullptr);
    ASSERT_NE(GetAvatarMotion(kDress), nullptr);
    // The swing of the attack action's second frame; the body's own frame codes stay quiet.
    EXPECT_EQ(CodedFrames(GetAvatarMotion(kWeapon)), (Frames{{11, 1}}));
    EXPECT_EQ(CodedFrames(GetAvatarMotion(kDress)), Frames{});
}

TEST_F(SampleStrike, TheJobLine5StrikeOfTheFifthQuickSlotPlaysAndReachesTheServer) {
    // The sample's 51602 as the local field server sends it: list 3 (32-bit ids), entry 0,
    // level 1, on the fifth slot of the first bar (key B).
    ASSERT_NE(g_M000011Tbl.Find(51602), nullptr);
    fixture::RecordBodyWriter skills(708);
    skills.Put<int32_t>(172, 51602).Put<uint8_t>(252, 1);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(115, skills.Bytes()), true));
    ASSERT_TRUE(
        fixture::PumpMessagesUntil([] { return g_MyInfoState.SkillList(3, nullptr)[0].nSkillID == 51602; }, 3000));
    ASSERT_TRUE(peer.SendMessage(fixture::QuickSlotLayoutPacket({{0, 4, 51602, 3, 0}}), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_QuickSlots[0][4].nID == 51602; }, 3000));
    PressKey(0x30);
    g_MyStage.ProcessQuickSlotKeys(&me);
    ASSERT_EQ(me.m_nSkillID, 51602);
    EXPECT_EQ(me.m_nMotionState, 1);
    EXPECT_EQ(me.GetAttackDamage(), 132) << "the roll 120 at 110 %";
    const auto sent = Received(118);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][12], 3) << "the list";
    EXPECT_EQ(sent[0][13], 0) << "the entry";
    me.Update();
    EXPECT_TRUE(g_MySkillUse.bPlaying) << "the player's action plays the strike";
}

TEST_F(SampleStrike, TheQuickSlotsUseDrawsTheStrikeAndItsHitReachesTheServer) {
    SendSkillList();
    SendQuickSlots();
    PressKey(kFirstSlotKey);
    g_MyStage.ProcessQuickSlotKeys(&me);
    ASSERT_EQ(me.m_nMotionState, 1) << "the slot's key carries out the strike";
    ASSERT_EQ(Received(118).size(), 1u);
    jObject_Effect* e = PlayUntilStrike();
    ASSERT_NE(e, nullptr) << "the weapon's swing makes the strike";
    EXPECT_EQ(me.GetAction(), 11);
    // The strike shows the sample pack's own art.
    ASSERT_NE(GetEffectSprite(fixture::kSampleStrikeEffect), nullptr);
    EXPECT_EQ(e->GetSprite(), GetEffectSprite(fixture::kSampleStrikeEffect));
    EXPECT_EQ(e->m_pMotion, GetEffectMotion(fixture::kSampleStrikeEffect));
    EXPECT_EQ(e->m_nAttack, 120);
    // The sample monster 60 pixels ahead of the player (who faces west), as in the sample run
    // (the player next to the tree, the monster beyond it): the strike's steps meet it and
    // report the hit.
    MonsterAt(e->GetX() - 60, e->GetY());
    for (int step = 0; step < 20 && e->m_bActive; ++step) {
        e->Update();
        g_MyStage.ProcessEffect(e);
    }
    const auto hits = Received(kMonsterHit);
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_EQ(hits[0].size(), 52u);
    int16_t monster = 0, effect = 0;
    int32_t skill = 0;
    std::memcpy(&monster, hits[0].data() + 14, 2);
    std::memcpy(&effect, hits[0].data() + 46, 2);
    std::memcpy(&skill, hits[0].data() + 28, 4);
    EXPECT_EQ(monster, 1);
    EXPECT_EQ(effect, fixture::kSampleStrikeEffect);
    EXPECT_EQ(skill, 1002);
}

TEST_F(SampleStrike, TheSampleSoulSkillPlaysFromTheFifthQuickSlot) {
    // The soul skill 2011 at list 1, index 4, as the local field server lists it (it puts it on
    // the sixth slot; any slot plays it the same way).
    fixture::RecordBodyWriter skills(708);
    skills.Put<int16_t>(60, 2011).Put<uint8_t>(96, 1);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(115, skills.Bytes()), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.SkillList(1, nullptr)[4].nSkillID == 2011; }, 3000));
    ASSERT_TRUE(peer.SendMessage(fixture::QuickSlotLayoutPacket({{0, 4, 2011, 1, 4}}), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_QuickSlots[0][4].nID == 2011; }, 3000));
    constexpr int kFifthSlotKey = 0x30;  // B
    PressKey(kFifthSlotKey);
    g_MyStage.ProcessQuickSlotKeys(&me);
    EXPECT_EQ(me.m_nSkillID, 2011);
    EXPECT_EQ(me.m_nSpellState, 1) << "a soul skill casts";
    EXPECT_EQ(me.GetAttackDamage(), 132) << "the physical roll wins: 120 at 110 %";
    EXPECT_EQ(me.m_sSkillEffectKind, 1600);
    const auto sent = Received(118);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][13], 4) << "the index";
}

}  // namespace
