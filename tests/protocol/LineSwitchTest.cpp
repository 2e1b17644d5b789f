// The character-line switch end to end: the loopback field server sends message 609 (plain and
// in the server wrapper) and the client plays the switch on the local player, its figure in the
// character window and the other players: the sounds, the transformation animations, the second
// line's body and look, the costumes, the toggles put out, the quick slots of each line and the
// announcement of the line's end.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerIndex.h"
#include "features/CTaehwaLinkBuff.h"
#include "features/CVLMSoulPanel.h"
#include "gui/CGUIStatic.h"
#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "media/misc/CSystemMsg.h"
#include "objects/PetSoundFixture.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/LineSwitch.h"
#include "stage/MyStagePortalState.h"
#include "objects/jObject_Effect.h"
#include "stage/EffectPacks.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MotionWriter.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/StageRulesSkills.h"
#include "ui/QuickSlotEntry.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;
// The test's own player and the index shared by player slots 2 and 5. The tests use kOther + 1 as
// an index that no player has.
constexpr int kMe = 7, kOther = 21;
constexpr int32_t kPotion = 1100005;  // an item of the items tab
// kCostume has pictures in pack slots 73 and 74 and kBody in slot 65, installed by SetUp.
// kNoCostume has none, which makes it the costume that cannot be put on.
constexpr int32_t kCostume = 8700001, kNoCostume = 8700002, kBody = 9000001;

// 609's body from offset 12: index, mode, costume, effect level, announce flag.
Bytes SwitchBody(int16_t index, int16_t mode, uint8_t announce = 0, int32_t costume = 0, int16_t level = 0) {
    // The 12 bytes stand for packet offsets 12 to 23: index at 12, mode at 14, costume at 16,
    // level at 20 and the announce flag at 22, with one spare byte behind it. The parameters come
    // in another order, announce before costume and level, so a caller that passes a costume has
    // to give the flag first.
    Bytes b(12, 0);
    std::memcpy(&b[0], &index, 2);
    std::memcpy(&b[2], &mode, 2);
    std::memcpy(&b[4], &costume, 4);
    std::memcpy(&b[8], &level, 2);
    b[10] = announce;
    return b;
}

// Sets up a map with the local player, its figure for the character window and two other players
// of one index, then lets the tests send 609 and look at the result. Each body and animation has a
// sprite of its own, so comparing sprite pointers tells which one a player wears. Much of the
// state is global, in g_LineSwitch, g_QuickSlots and g_MyInfoState, and has to be put back between
// tests.
class LineSwitch : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        sounds.Start({"vd_change", "vd_cancel"}, "sound/VLM_SND/");
        Start();
        strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1020016, "The line has ended."}},
                        std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(strings->Loaded());
        project = std::make_unique<jProject>();
        // The bounds contain the places given to the players below: 300,400 for the local player
        // and 602,500 and 605,500 for the other two.
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        me.m_bActive = true;
        me.m_nServerId = kMe;
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        // Two slots with the same server id, so that a switch applied only to the first match
        // would show.
        for (int slot : {2, 5}) {
            jObject_Player* p = project->GetPlayer(slot);
            p->m_bActive = true;
            p->m_nServerId = kOther;
            p->SetPos(600.0 + slot, 500.0);
            p->SetSprite(plain.sprite.get());
            p->m_pMotion = plain.motion.get();
            // The worn body is what a player goes back to when the second line ends, so it must be
            // known before any switch.
            p->m_anWorn[PlayerRecordFields::kWornBody] = kBody;
        }
        me.SetPos(300.0, 400.0);
        me.SetSprite(plain.sprite.get());
        me.m_pMotion = plain.motion.get();
        me.m_anWorn[PlayerRecordFields::kWornBody] = kBody;
        // The figure gets sprite and motion but no worn body; the test of the line's end still
        // expects the picture of kBody on it, as on the local player.
        figure.SetSprite(plain.sprite.get());
        figure.m_pMotion = plain.motion.get();
        g_pPreviewPlayer = &figure;
        packs.AddEffectRanges();
        for (int slot : {73, 74}) packfix::InstallRange(*g_pSpritePackList, slot, {kCostume});
        InstallBodyPack();
        // The models are globals that point into sprites owned by this fixture, which is why
        // TearDown empties them again.
        g_VlmBodyModel = {vlm.sprite.get(), vlm.motion.get()};
        g_BoyBodyModel = {boy.sprite.get(), boy.motion.get()};
        g_GirlBodyModel = {girl.sprite.get(), girl.motion.get()};
        g_LineStartModel = {start.sprite.get(), start.motion.get()};
        g_LineReturnModel = {back.sprite.get(), back.motion.get()};
        g_bTaehwaLinkTab = 0;
        g_bCharWindowExpanded = false, g_bCharWindowSecondState = true;
        g_MyInfoState.m_bLoaded = true;
        g_LineSwitch.Reset();
        ClearSlots();
        g_SystemMsg = CSystemMsg();
    }
    // Clears the globals that point at members of the fixture, such as the players, the models and
    // the project, before those members are destroyed. The inventory cell, the skill lists and the
    // toggles are cleared too, because single tests fill them and they would carry over into the
    // next one.
    void TearDown() override {
        g_pPreviewPlayer = nullptr;
        g_VlmBodyModel = g_BoyBodyModel = g_GirlBodyModel = FormModel{};
        g_LineStartModel = g_LineReturnModel = FormModel{};
        g_bTaehwaLinkTab = 0;
        g_bCharWindowExpanded = false, g_bCharWindowSecondState = true;
        g_MyInfoState.ClearSkillLists();
        g_MyStage.m_bToggleArmed = g_MyStage.m_bToggleSameSkill = 0;
        ClearSlots();
        g_LineSwitch.Reset();
        g_bMountRequestPending = 0;
        g_MyInfoState.m_aInven[2][10].Clear();
        g_MyInfoState.m_bLoaded = false;
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_SystemMsg = CSystemMsg();
        strings.reset();
        FieldSessionTest::TearDown();
        sounds.Stop();
    }
    // Goes over every row, including the fourth, which the line switch itself leaves alone.
    static void ClearSlots() {
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
    }
    // Page and index tell where the entry comes from. In these tests page 1 holds skills and page
    // 3 the items tab.
    static void Put(int row, int column, int32_t id, int16_t page, int16_t index) {
        g_QuickSlots[row][column] = QuickSlotEntry{id, page, index};
    }
    // Sends one 609 and returns whether it was delivered, which says nothing about its effect. The
    // tests vary wrapped from call to call, so that both ways of delivery are covered; it stands
    // before costume and level in the parameters.
    bool Send(int16_t index, int16_t mode, uint8_t announce, bool wrapped, int32_t costume = 0, int16_t level = 0) {
        return fixture::DeliverInOrder(
            peer, {fixture::GamePacket(609, SwitchBody(index, mode, announce, costume, level))}, wrapped);
    }
    // The in-use effects of the pool of that kind.
    std::vector<jObject_Effect*> EffectsOfKind(int kind) {
        std::vector<jObject_Effect*> out;
        // Slots of the pool can be empty, hence the null test before the flags are read. Effects
        // that are no longer active are left out, so the size of the result is the number now
        // playing.
        for (int i = 0; i < jProject::kEffects; ++i)
            if (jObject_Effect* e = project->GetEffect(i); e && e->m_bActive && e->m_nKind == kind) out.push_back(e);
        return out;
    }
    // The worn body: one picture and the 21 actions of a player body (20 lies down).
    static void InstallBodyPack() {
        fixture::MotionRecord rec;
        rec.name = "body";
        // The count has to reach past 20, because the test of a dead player expects action 20 on
        // this body.
        for (int a = 0; a < 21; ++a) {
            fixture::MotionActionRecord act;
            act.name = "a";
            act.frames.push_back(fixture::Frame(2, 0));
            rec.actions.push_back(act);
        }
        packfix::ReadInto(*g_pSpritePackList, 65, {{0, 0, {kBody}, fixture::SimpleSprite(1)}},
                          {{0, 0, {kBody}, fixture::WriteMotion(rec)}});
    }
    // The part is the pack slot: 73 gives the picture that replaces the body, 74 the one expected
    // in m_AvatarCostume.
    static jSprite* CostumeSprite(int part) {
        int entry = -1;
        return GetVLMAvatarSprite(entry, kCostume, part);
    }
    // Counts the lines that match in text, colour and life together, pure red and 1600. The same
    // text in another colour is not counted.
    int RedLines(const std::u16string& text) const {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i) == text && g_SystemMsg.m_anRed[i] == 255 &&
                g_SystemMsg.m_anGreen[i] == 0 && g_SystemMsg.m_anBlue[i] == 0 && g_SystemMsg.GetLife(i) == 1600)
                ++n;
        return n;
    }

    petsound::PetSoundFiles sounds;
    std::optional<fixture::ScopedTextTables> strings;
    packfix::ScopedPacks packs;
    // Sprites, map and project are declared before the two players. Members are destroyed in
    // reverse order, so the players go first, while the sprites they point to still exist.
    fixture::EffectArt plain = fixture::UniformEffectArt({1}, 1);
    fixture::EffectArt vlm = fixture::UniformEffectArt({1}, 1);
    fixture::EffectArt boy = fixture::UniformEffectArt({1}, 1);
    fixture::EffectArt girl = fixture::UniformEffectArt({1}, 1);
    fixture::EffectArt start = fixture::UniformEffectArt({4}, 1);
    fixture::EffectArt back = fixture::UniformEffectArt({4}, 1);
    jMap map;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
    jObject_Player figure;
};

}  // namespace

// Mode 1 plays the change sound and mode 4 the cancel sound, for the local player and for another
// alike. Modes 2 and 3 are silent, and so is an index that belongs to nobody on the map.
TEST_F(LineSwitch, TheSwitchSoundsPlayForThePlayersOnTheMapOnly) {
    struct Case {
        int16_t index, mode;
        bool wrapped;
        const char* change;  // what slot 2600 holds afterwards
        const char* cancel;  // and slot 2601
    } cases[] = {
        {kMe, 1, false, "vd_change", ""},     {kMe, 4, true, "", "vd_cancel"},
        {kOther, 1, true, "vd_change", ""},   {kOther, 4, false, "", "vd_cancel"},
        {kOther, 2, false, "", ""},           {kOther + 1, 1, false, "", ""},
        {kOther + 1, 4, true, "", ""},        {kMe, 3, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " mode " << c.mode);
        // Restarting the sounds empties what the slots hold; without it the "vd_change" of one
        // case would still be there when the next expects nothing.
        sounds.Stop();
        sounds.Start({"vd_change", "vd_cancel"}, "sound/VLM_SND/");
        g_LineSwitch.Reset();
        ASSERT_TRUE(Send(c.index, c.mode, 0, c.wrapped));
        EXPECT_EQ(sounds.Held(2600), c.change);
        EXPECT_EQ(sounds.Held(2601), c.cancel);
    }
}

TEST_F(LineSwitch, TheLocalPlayersSwitchAnswersTheMountRequest) {
    // Another player's switch is no answer; the local player's is, whatever its mode.
    for (int16_t mode : {1, 4, 0}) {
        SCOPED_TRACE(mode);
        // Set again for each mode, since the local player's message clears it every time. Mode 0
        // matters because it has no switch to play here and still counts as the answer.
        g_bMountRequestPending = 1;
        ASSERT_TRUE(Send(kOther, mode, 0, false));
        EXPECT_EQ(g_bMountRequestPending, 1);
        ASSERT_TRUE(Send(kMe, mode, 0, mode == 4));
        EXPECT_EQ(g_bMountRequestPending, 0);
    }
}

TEST_F(LineSwitch, NothingIsPlayedWithoutAMapOrTheLocalPlayer) {
    // The map and the local player are taken away one at a time, each with an otherwise valid
    // message. The last send, with both back, shows that the silence came from what was absent and
    // not from the setup.
    project->m_pMap = nullptr;
    ASSERT_TRUE(Send(kOther, 1, 0, false));
    project->m_pMap = &map;
    g_MyStage.m_pMyPlayer = nullptr;
    ASSERT_TRUE(Send(kMe, 1, 0, true));
    EXPECT_EQ(sounds.Held(2600), "");
    g_MyStage.m_pMyPlayer = &me;
    ASSERT_TRUE(Send(kMe, 1, 0, false));
    EXPECT_EQ(sounds.Held(2600), "vd_change");
}

TEST_F(LineSwitch, EachLineKeepsItsOwnQuickSlots) {
    // One entry in each of the three rows that belong to a line, plus one in the fourth as a
    // control.
    Put(0, 0, 101, 1, 4);
    Put(1, 3, 202, 2, 0);
    Put(2, 5, 303, 1, 1);
    Put(3, 2, 404, 1, 2);  // the fourth row is not a line's
    ASSERT_TRUE(Send(kMe, 2, 0, false));
    EXPECT_EQ(me.m_bVlm, 1);
    // The second line starts with its own (empty) slots.
    for (int r = 0; r < kLineSlotRows; ++r)
        for (int c = 0; c < kQuickSlotsPerRow; ++c) EXPECT_EQ(g_QuickSlots[r][c].nID, -1) << r << "," << c;
    EXPECT_EQ(g_QuickSlots[3][2].nID, 404);
    // Placed while the second line is active, so it belongs to that line. Going back with mode 4
    // must store 909 in aSecondSaved and bring 101, 202 and 303 back into the rows; the next mode
    // 2 must return 909 and put 101 away again.
    Put(0, 1, 909, 1, 7);
    ASSERT_TRUE(Send(kMe, 4, 0, true));
    EXPECT_EQ(me.m_bVlm, 0);
    EXPECT_EQ(g_QuickSlots[0][0].nID, 101);
    EXPECT_EQ(g_QuickSlots[0][0].nIndex, 4);
    EXPECT_EQ(g_QuickSlots[1][3].nID, 202);
    EXPECT_EQ(g_QuickSlots[2][5].nID, 303);
    EXPECT_EQ(g_QuickSlots[0][1].nID, -1);
    EXPECT_EQ(g_LineSwitch.aSecondSaved[0][1].nID, 909);
    // The normal line's copy is spent; switching again brings the second line's slots back.
    EXPECT_EQ(g_LineSwitch.aNormalSaved[0][0].nID, -1);
    ASSERT_TRUE(Send(kMe, 2, 0, false));
    EXPECT_EQ(g_QuickSlots[0][1].nID, 909);
    EXPECT_EQ(g_QuickSlots[0][0].nID, -1);
}

TEST_F(LineSwitch, AnItemOfTheItemsTabComesBackOnlyWhereItWasSaved) {
    struct Case {
        // Page 3 of a quick slot is m_aInven[2] with the same index, 10. The entry returns only if
        // that cell still holds the saved id: an empty cell and a different item both leave the
        // quick slot empty.
        int32_t held;     // what page 3, index 10 holds when the line ends
        bool restored;
    } cases[] = {{kPotion, true}, {0, false}, {kPotion + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        g_LineSwitch.Reset();
        ClearSlots();
        g_MyInfoState.m_aInven[2][10].Clear();
        g_MyInfoState.m_aInven[2][10].nItemID = kPotion;
        Put(1, 1, kPotion, 3, 10);
        Put(1, 2, 555, 1, 3);  // a skill is kept whatever the inventory holds
        ASSERT_TRUE(Send(kMe, 2, 0, false));
        // Changes the inventory while the second line is active, between saving the normal line's
        // slots and restoring them. The check therefore has to look at the inventory of this
        // moment, not at the one that was saved.
        g_MyInfoState.m_aInven[2][10].nItemID = c.held;
        ASSERT_TRUE(Send(kMe, 4, 0, true));
        EXPECT_EQ(g_QuickSlots[1][1].nID, c.restored ? kPotion : -1);
        EXPECT_EQ(g_QuickSlots[1][1].nPage, c.restored ? 3 : -1);
        EXPECT_EQ(g_QuickSlots[1][2].nID, 555);
    }
}

TEST_F(LineSwitch, TheEndOfTheLineIsAnnouncedInRedOnlyWithTheFlag) {
    struct Case {
        int16_t mode;
        bool second;  // in the second line when the message comes
        uint8_t announce;
        int lines;
        // Mode 9 is none of the named modes: it ends the line like mode 4 if the player is in the
        // second line, and does nothing otherwise, even with the flag set. A flag of 2 announces
        // as well as 1, so any nonzero value in the table counts.
        bool ended;
    } cases[] = {{4, true, 1, 1, true}, {4, true, 0, 0, true}, {9, true, 2, 1, true},
                 {9, false, 1, 0, false}, {0, true, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " flag " << int(c.announce));
        g_SystemMsg = CSystemMsg();
        g_LineSwitch.Reset();
        // A case starts from the normal line. Only those marked second go through mode 2 first,
        // which also makes the rows the second line's own before 707 is put there.
        me.m_bVlm = me.m_bMusaForm = 0;
        ClearSlots();
        if (c.second) { ASSERT_TRUE(Send(kMe, 2, 0, false)); }
        Put(0, 4, 707, 1, 0);
        ASSERT_TRUE(Send(kMe, c.mode, c.announce, c.mode == 9));
        EXPECT_EQ(RedLines(u"The line has ended."), c.lines);
        EXPECT_EQ(me.m_bVlm, 0);
        // Ending the line saves the slots it held.
        EXPECT_EQ(g_LineSwitch.aSecondSaved[0][4].nID, c.ended ? 707 : -1);
    }
}

TEST_F(LineSwitch, TheLocalPlayerGoesIntoTheSecondLineWithItsFigure) {
    std::vector<std::unique_ptr<fixture::ScopedGameDialog>> windows;
    for (int id : kLineSwitchHiddenWindows) windows.push_back(std::make_unique<fixture::ScopedGameDialog>(id, 10, 10));
    // The positions depend on the order of kLineSwitchHiddenWindows: entry 1 is used as the
    // character window and entry 3 as the panel whose width is checked. Reordering that list
    // breaks this test.
    CGUIDialog& panel = **windows[3];
    CGUIDialog& charWindow = **windows[1];
    for (int id : {10032, 10058}) charWindow.AddStatic(id, 0, 0, nullptr, 0, true);
    charWindow.GetStatic(10058)->SetVisible(true);
    g_bCharWindowExpanded = true, g_bCharWindowSecondState = false;
    panel.m_pBackgroundSprite = plain.sprite.get();  // 64 pixels wide
    // 300 differs from the 64 pixels of the background picture, so the check below shows that mode
    // 1 sets the width back to the picture's.
    panel.m_width = 300;
    // The first slot has skill 7 at level 5; skill 1 sits in slot 3 at level 2 and is on. The two
    // levels differ so that the request can show which of them was sent.
    fixture::SkillAt(0, 0, 7, 5);
    fixture::SkillAt(0, 3, 1, 2, true);
    ASSERT_TRUE(fixture::LoadSkillKinds({{1, 4}}));
    g_MyStage.m_bToggleArmed = g_MyStage.m_bToggleSameSkill = 1;
    g_LineSwitch.anSkillWindowSel[1] = 12;

    ASSERT_TRUE(Send(kMe, 1, 0, true));
    for (auto& w : windows) EXPECT_FALSE((*w)->IsVisible()) << (*w)->m_nID;
    EXPECT_EQ(panel.m_width, 64);
    ASSERT_NE(me.m_pLineAnim, nullptr);
    EXPECT_EQ(me.m_pLineAnim->GetSprite(), start.sprite.get());
    EXPECT_EQ(me.m_pLineAnim->m_nKind, 1);
    EXPECT_TRUE(me.m_pLineAnim->m_bActive);
    // On the way in the animation runs hidden at first, whereas mode 4 shows the way back at once.
    // Neither of them loops.
    EXPECT_FALSE(me.m_pLineAnim->m_bShow);
    EXPECT_FALSE(me.m_pLineAnim->m_bLoop);
    EXPECT_EQ(me.m_pLineAnim->GetAction(), 0);
    EXPECT_EQ(me.m_nLineSwitchTimer, 0);
    EXPECT_FALSE(g_LineSwitch.bSwitching);
    // Skill 1 goes out and the server hears it at the first slot's level, with its kind byte.
    EXPECT_FALSE(fixture::SkillAt(0, 3, 1, 2, false).bValue3);
    // The request reaches the server side some time after the switch, so the test waits for it, up
    // to 3000, before it counts.
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    const std::vector<fixture::ClientRequest> sent = peer.Requests();
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& req = sent[0].packet;
    // The bytes up to offset 17 are read below, so a shorter packet has to stop the test here.
    ASSERT_GE(req.size(), 18u);
    EXPECT_EQ(req[2] | req[3] << 8, 118);
    // The third byte is 5, the level of the first slot, not the 2 of skill 1 itself. The fourth is
    // 4, the kind that was loaded for skill 1.
    EXPECT_EQ(Bytes(req.begin() + 12, req.begin() + 18), (Bytes{0, 0, 5, 4, 0, 0}));

    // The second step of the switch: mode 1 started the animation, mode 2 removes it, changes the
    // body and hands level 9 to both the player and its figure.
    ASSERT_TRUE(Send(kMe, 2, 0, false, 0, 9));
    EXPECT_EQ(me.m_bVlm, 1);
    EXPECT_EQ(me.m_bMusaForm, 1);
    for (jObject* p : {static_cast<jObject*>(&me), static_cast<jObject*>(&figure)}) {
        EXPECT_EQ(p->GetSprite(), vlm.sprite.get());
        EXPECT_EQ(p->m_pMotion, vlm.motion.get());
        EXPECT_EQ(p->GetAction(), 0);
    }
    EXPECT_FLOAT_EQ(me.m_fSpeed, 0.0f);
    EXPECT_EQ(me.m_nVlmEffectLevel, 9);
    EXPECT_EQ(figure.m_bVlm, 1);
    EXPECT_EQ(figure.m_nVlmEffectLevel, 9);
    EXPECT_EQ(me.m_pLineAnim, nullptr);
    const auto grow = EffectsOfKind(2519);
    ASSERT_EQ(grow.size(), 1u);
    // The local player's effect grows by 0.1 a step; for other players the step is 0.01.
    EXPECT_FLOAT_EQ(grow[0]->m_fGrowStep, 0.1f);
    EXPECT_DOUBLE_EQ(grow[0]->GetX(), 300.0);
    // The character window shows its character tab.
    EXPECT_TRUE(charWindow.GetStatic(10032)->GetVisible());
    EXPECT_FALSE(charWindow.GetStatic(10058)->GetVisible());
    EXPECT_EQ(g_MyStage.m_bToggleArmed, 0);
    EXPECT_EQ(g_MyStage.m_bToggleSameSkill, 0);
    EXPECT_EQ(g_LineSwitch.anSkillWindowSel[1], -1);
    EXPECT_FALSE(g_LineSwitch.bSwitching);
}

TEST_F(LineSwitch, TheCharacterWindowShowsTheTabOfItsLayout) {
    fixture::ScopedGameDialog window(10000, 0, 0);
    for (int id : {10032, 10058}) window->AddStatic(id, 0, 0, nullptr, 0, true);
    g_bCharWindowExpanded = true, g_bCharWindowSecondState = false;
    // The link flag chooses the tab: 10032 without it, 10058 with it. Both are first set to the
    // wrong visibility, so that leaving them untouched fails.
    for (bool link : {false, true}) {
        g_bTaehwaLinkTab = link ? 1 : 0;
        window->GetStatic(10032)->SetVisible(link);
        window->GetStatic(10058)->SetVisible(!link);
        ASSERT_TRUE(Send(kMe, 2, 0, link));
        EXPECT_EQ(window->GetStatic(10032)->GetVisible(), !link) << link;
        EXPECT_EQ(window->GetStatic(10058)->GetVisible(), link) << link;
    }
}

TEST_F(LineSwitch, WithoutTheAnimationsPicturesThePlayerCountsNoAnimation) {
    g_LineStartModel = FormModel{};
    // A count of 3 left from before must go back to 0. The timer reads -1 when no animation exists
    // and 0 when one has started.
    me.m_nLineAnimCount = 3;
    ASSERT_TRUE(Send(kMe, 1, 0, false));
    EXPECT_EQ(me.m_pLineAnim, nullptr);
    EXPECT_EQ(me.m_nLineAnimCount, 0);
    EXPECT_EQ(me.m_nLineSwitchTimer, -1);
    jObject_Player* other = project->GetPlayer(2);
    ASSERT_TRUE(Send(kOther, 1, 0, true));
    EXPECT_EQ(other->m_pLineAnim, nullptr);
    EXPECT_EQ(other->m_nLineSwitchTimer, -1);
}

TEST_F(LineSwitch, TheCostumeGoesOnOnlyWithItsPicturesAndComesOffInTheSecondLine) {
    ASSERT_TRUE(Send(kMe, 2, 0, false));
    // The player is already in the second line, so a refused costume must leave the second line's
    // body and not the plain one.
    ASSERT_TRUE(Send(kMe, 3, 0, true, kNoCostume));
    EXPECT_EQ(me.GetSprite(), vlm.sprite.get());
    EXPECT_EQ(me.m_bVlmAvatar, 0);

    ASSERT_TRUE(Send(kMe, 3, 0, false, kCostume));
    ASSERT_NE(CostumeSprite(73), nullptr);
    for (jObject* p : {static_cast<jObject*>(&me), static_cast<jObject*>(&figure)}) {
        // The costume picture takes the place of the body itself, on the figure too, while the
        // part from slot 74 goes into m_AvatarCostume beside it.
        EXPECT_EQ(p->GetSprite(), CostumeSprite(73));
        EXPECT_EQ(p->GetAction(), 0);
    }
    EXPECT_EQ(me.m_bVlmAvatar, 1);
    EXPECT_EQ(me.m_nVlmAvatarItem, kCostume);
    EXPECT_EQ(figure.m_nMusaAvatarItem, kCostume);
    EXPECT_EQ(me.m_AvatarCostume.m_pSprite, CostumeSprite(74));
    EXPECT_EQ(figure.m_AvatarCostume.m_pSprite, CostumeSprite(74));

    // Any other mode takes it off again: the second line's body, no costume.
    ASSERT_TRUE(Send(kMe, 7, 0, true));
    for (jObject* p : {static_cast<jObject*>(&me), static_cast<jObject*>(&figure)})
        EXPECT_EQ(p->GetSprite(), vlm.sprite.get());
    EXPECT_EQ(me.m_bVlmAvatar, 0);
    EXPECT_EQ(me.m_nVlmAvatarItem, 0);
    EXPECT_EQ(me.m_nMusaAvatarItem, 0);
    EXPECT_EQ(figure.m_bVlmAvatar, 0);
    EXPECT_EQ(me.m_bVlm, 1);
}

TEST_F(LineSwitch, TheEndOfTheLinePutsItsTogglesOutAndTakesTheWornBodyBack) {
    std::vector<std::unique_ptr<fixture::ScopedGameDialog>> windows;
    for (int id : kLineSwitchHiddenWindows) windows.push_back(std::make_unique<fixture::ScopedGameDialog>(id, 10, 10));
    ASSERT_TRUE(Send(kMe, 2, 0, false));
    // The skill that is on gets a running time of 80 and a value of 40, the other one a time of
    // 50, to show that only the former is wiped. The quick slots refer to both by their index, 2
    // and 4.
    _SKILL_INFO& on = fixture::SkillAt(1, 2, 3101, 1, true);
    on.nValue7 = 40;
    on.nBuffTime = 80;
    _SKILL_INFO& off = fixture::SkillAt(1, 4, 3102, 1, false);
    off.nBuffTime = 50;
    Put(0, 0, 3101, 1, 2);
    Put(0, 1, 3102, 1, 4);
    for (int i = 0; i < 7; ++i) me.SetMusaPart(i, vlm.sprite.get(), vlm.motion.get());
    me.m_bDead = 1;
    // Shows the windows again, so that finding them hidden below is the work of mode 4 and not of
    // the switch into the line.
    for (auto& w : windows) (*w)->SetVisible(true);

    ASSERT_TRUE(Send(kMe, 4, 0, true));
    EXPECT_FALSE(on.bValue3);
    EXPECT_EQ(on.nValue7, 0);
    EXPECT_EQ(on.nBuffTime, 0);
    EXPECT_EQ(off.nBuffTime, 50);  // a skill that was not on keeps its time
    for (auto& w : windows) EXPECT_FALSE((*w)->IsVisible()) << (*w)->m_nID;
    ASSERT_NE(me.m_pLineAnim, nullptr);
    EXPECT_EQ(me.m_pLineAnim->GetSprite(), back.sprite.get());
    EXPECT_EQ(me.m_pLineAnim->m_nKind, 2);
    EXPECT_TRUE(me.m_pLineAnim->m_bShow);
    EXPECT_FALSE(me.m_pLineAnim->m_bLoop);
    for (jObject* p : {static_cast<jObject*>(&me), static_cast<jObject*>(&figure)}) {
        EXPECT_EQ(p->GetSprite(), GetAvatarSprite(kBody));
        EXPECT_EQ(p->m_pMotion, GetAvatarMotion(kBody));
    }
    // Guards the comparisons above: if the body pack were absent, two null pointers would count as
    // equal.
    ASSERT_NE(GetAvatarSprite(kBody), nullptr);
    EXPECT_EQ(me.GetAction(), 20);  // a dead player lies down again
    for (int i = 0; i < 7; ++i) EXPECT_EQ(me.m_MusaPart[i].m_pSprite, nullptr) << i;
    EXPECT_EQ(me.m_bVlm, 0);
    EXPECT_EQ(figure.m_bVlm, 0);
    EXPECT_TRUE(g_LineSwitch.bSwitching);  // until the way back has played
}

TEST_F(LineSwitch, OtherModesOfTheLocalPlayerFollowItsLineAndCostume) {
    struct Case {
        bool second, costume;
        bool ended;      // played as the end of the line
        // Mode 0 acts by state. In the second line a costume comes off first and the line goes on;
        // without a costume the line ends. In the normal line nothing changes, even with the
        // costume flag set.
        bool takenOff;   // the costume came off
    } cases[] = {{true, false, true, false}, {false, false, false, false}, {true, true, false, true},
                 {false, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "second " << c.second << " costume " << c.costume);
        sounds.Stop();
        sounds.Start({"vd_change", "vd_cancel"}, "sound/VLM_SND/");
        me.m_bVlm = me.m_bMusaForm = c.second;
        me.m_bVlmAvatar = me.m_bMusaAvatar = c.costume;
        me.m_nVlmAvatarItem = c.costume ? kCostume : 0;
        me.SetSprite(plain.sprite.get());
        // Preset to true, so the result shows both outcomes: it stays set when the line ends or
        // the costume comes off, and is cleared when the message changes nothing.
        g_LineSwitch.bSwitching = true;
        ASSERT_TRUE(Send(kMe, 0, 0, c.second));
        EXPECT_EQ(sounds.Held(2601), c.ended ? "vd_cancel" : "");
        EXPECT_EQ(g_LineSwitch.bSwitching, c.ended || c.takenOff);
        EXPECT_EQ(me.GetSprite(), c.takenOff ? vlm.sprite.get() : c.ended ? GetAvatarSprite(kBody) : plain.sprite.get());
        EXPECT_EQ(me.m_bVlmAvatar, c.costume && !c.takenOff);
    }
}

TEST_F(LineSwitch, EveryMatchingOtherPlayerPlaysTheSwitchIntoTheSecondLine) {
    // Mode 1 leaves the body alone and starts a hidden animation on both slots. Mode 2 then
    // removes it and brings body, level and one growing effect per slot, so two in all.
    ASSERT_TRUE(Send(kOther, 1, 0, false));
    for (int slot : {2, 5}) {
        jObject_Player* p = project->GetPlayer(slot);
        ASSERT_NE(p->m_pLineAnim, nullptr) << slot;
        EXPECT_EQ(p->m_pLineAnim->m_nKind, 1);
        EXPECT_FALSE(p->m_pLineAnim->m_bShow);
        EXPECT_EQ(p->m_nLineSwitchTimer, 0);
    }
    ASSERT_TRUE(Send(kOther, 2, 0, true, 0, 4));
    for (int slot : {2, 5}) {
        jObject_Player* p = project->GetPlayer(slot);
        EXPECT_EQ(p->m_bVlm, 1) << slot;
        EXPECT_EQ(p->GetSprite(), vlm.sprite.get());
        EXPECT_FLOAT_EQ(p->m_fSpeed, 0.0f);
        EXPECT_EQ(p->m_nVlmEffectLevel, 4);
        EXPECT_EQ(p->m_pLineAnim, nullptr);
    }
    const auto grow = EffectsOfKind(2519);
    ASSERT_EQ(grow.size(), 2u);
    for (jObject_Effect* e : grow) EXPECT_FLOAT_EQ(e->m_fGrowStep, 0.01f);
    ASSERT_TRUE(Send(kOther, 3, 0, false, kCostume));
    for (int slot : {2, 5}) {
        jObject_Player* p = project->GetPlayer(slot);
        EXPECT_EQ(p->GetSprite(), CostumeSprite(73)) << slot;
        EXPECT_EQ(p->m_AvatarCostume.m_pSprite, CostumeSprite(74));
        EXPECT_EQ(p->m_nVlmAvatarItem, kCostume);
    }
    // The local player and a player on no slot are left alone.
    EXPECT_EQ(me.m_bVlm, 0);
    EXPECT_EQ(figure.m_bVlm, 0);
    EXPECT_EQ(project->GetPlayer(3)->m_bVlm, 0);
}

TEST_F(LineSwitch, AnotherPlayerLeavesTheSecondLineByItsModeAndCostume) {
    // The values index the want array in the loop, so both have to keep the same order.
    enum Body { kVlmBody, kBoy, kGirl, kWorn, kUnchanged };
    struct Case {
        bool second, costume;
        int16_t mode;
        uint8_t gender;
        const char* cancel;
        Body body;
        bool wayBack;
        // The costume number expected after the message. Mode 4 stores the number it carries,
        // 4321, and picks the boy or girl body by gender. Mode 8 sets it to 0 in the second line,
        // and leaves the old costume in place for a player who is not in that line.
        int32_t costumeAfter;
    } cases[] = {
        {true, false, 4, 1, "vd_cancel", kBoy, true, 4321},      {true, true, 4, 2, "vd_cancel", kGirl, true, 4321},
        {true, true, 8, 1, "", kVlmBody, false, 0},              {true, false, 8, 2, "vd_cancel", kWorn, true, 0},
        {false, false, 8, 1, "", kUnchanged, false, 0},          {false, true, 8, 1, "", kUnchanged, false, kCostume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " second " << c.second << " costume " << c.costume);
        sounds.Stop();
        sounds.Start({"vd_change", "vd_cancel"}, "sound/VLM_SND/");
        jObject_Player* p = project->GetPlayer(5);
        // An animation left over from the previous case would pass for the way back, so it is
        // removed first.
        p->m_pLineAnim.reset();
        p->m_bVlm = p->m_bMusaForm = c.second;
        p->m_bVlmAvatar = p->m_bMusaAvatar = c.costume;
        p->m_nVlmAvatarItem = p->m_nMusaAvatarItem = c.costume ? kCostume : 0;
        p->m_byGender = c.gender;
        p->SetSprite(plain.sprite.get());
        // The message reaches both slots of the index, but only slot 5 was prepared and is
        // checked. Mode 8 travels wrapped and mode 4 plain.
        ASSERT_TRUE(Send(kOther, c.mode, 0, c.mode == 8, 4321));
        EXPECT_EQ(sounds.Held(2601), c.cancel);
        jSprite* const want[] = {vlm.sprite.get(), boy.sprite.get(), girl.sprite.get(), GetAvatarSprite(kBody),
                                 plain.sprite.get()};
        EXPECT_EQ(p->GetSprite(), want[c.body]);
        EXPECT_EQ(p->m_pLineAnim != nullptr, c.wayBack);
        if (c.wayBack) {
            EXPECT_EQ(p->m_pLineAnim->m_nKind, 2);
            EXPECT_TRUE(p->m_pLineAnim->m_bShow);
            EXPECT_EQ(p->m_bVlm, 0);
        }
        EXPECT_EQ(p->m_nVlmAvatarItem, c.costumeAfter);
    }
}
