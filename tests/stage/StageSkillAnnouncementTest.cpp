// The announced skill's bubble over the local player read back from the device's back buffer:
// its gates (list, theme, flag, hidden HUD, map, announce flag, countdown, active flag, the two
// silent names and the silent kind), the countdown that never goes below 0, the rise by the
// player's balloon size, and the shouted name in its colour beside the bubble.
#include <cstdlib>
#include <string>
#include <vector>

#include "StageRenderFixture.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/GUISprites.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/ScrambledFileWriter.h"

namespace {

using renderstage::FramePx;
using renderstage::kBlack;

// The slot of g_GUISprites the bubble is drawn from. The fixture fills it with a sheet of its own,
// so the tests need no game art.
constexpr int kBubbleSprite = 280;
// Ids of the records SetUp loads, each made to meet or miss one gate. 99999, used in the gate
// table, is deliberately not among them.
constexpr int kSkill = 21104, kPlainA = 21105, kPlainB = 21106, kSilent = 21107, kOtherKind = 21108, kNoRows = 21109;
constexpr int kList = 1, kIndex = 2;
// The player's place on the map.
constexpr int kPlayerX = 500, kPlayerY = 500;

// Builds one skill record for the data file. A negative firstKind leaves it without effect rows,
// which the draw must still accept. Otherwise the row of interest comes first and a 1001 row
// follows it: Fire Wave has the rows 12 and 1001 and is still announced, although 1001 in the
// first row silences Shield.
SkillDataRec Skill(int id, const char16_t* name, int firstKind) {
    SkillDataRec r;
    r.id = id;
    std::u16string(name).copy(r.name, 31);
    if (firstKind >= 0) {
        SkillEffect fx;
        fx.kind = static_cast<uint16_t>(firstKind);
        r.effects.push_back(fx);
        r.effects.push_back(SkillEffect{1001, {}});  // only the first row's kind counts
    }
    return r;
}

// The back buffer's pixels are read as 5-6-5: red in the top five bits, green in the middle six,
// blue in the low five. Red and blue therefore run to 31 and green to 63.
int Red5(uint16_t p) { return p >> 11; }
int Green6(uint16_t p) { return (p >> 5) & 63; }
int Blue5(uint16_t p) { return p & 31; }

// SetUp leaves every gate open with a countdown of 10, so a test closes the one gate it is about
// and can put any change down to it. The state lies partly in globals (skill table, sprite slot,
// player info, theme) and partly in the stage and project, and the tests change both.
class SkillAnnouncement : public renderstage::StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        ASSERT_TRUE(texts.Loaded());
        // Strike and Guard have the same kinds as Fire Wave, so only their names can silence them.
        // Shield's name matches neither text, so only its kind 1001 can. 1002 is the neighbouring
        // kind that must still show.
        const auto bytes = fixture::SkillDataFile({Skill(kSkill, u"Fire Wave", 12), Skill(kPlainA, u"Strike", 12),
                                                   Skill(kPlainB, u"Guard", 12), Skill(kSilent, u"Shield", 1001),
                                                   Skill(kOtherKind, u"Dash", 1002), Skill(kNoRows, u"Leap", -1)});
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        Learn(kList, kIndex, kSkill, true);
        // Four frames of their own colours; frame 2 is the bubble.
        FillBubbleSprite(4);
        Place(me, kPlayerX, kPlayerY, body.get());
        ScreenOf(me, sx, sy);
        // 255 is a size without a rise of its own, which gives the rise of 90 that BubbleShown and
        // the text checks count on.
        me.m_cBalloonSize = 255;
        g_nTheme = 3, g_nStage = 1;
        Announce(kList, kIndex, 10);
    }
    // The sprite slot, skill table and player info are globals that outlive the fixture, so they
    // are emptied here before the base class tears down.
    void TearDown() override {
        g_GUISprites[kBubbleSprite].Clear();
        g_M000011Tbl = M000011Tbl();
        fixture::ResetMyInfoState();
        StageRender::TearDown();
    }
public:
    // Replaces the slot's frames with a sheet of the given length. The frames are moved, so the
    // slot owns them once the local sheet is gone. A failed ASSERT leaves only this helper, not
    // the test that called it.
    static void FillBubbleSprite(int frames) {
        std::unique_ptr<jSprite> sheet = Sheet(frames, 8);
        ASSERT_NE(sheet, nullptr);
        jSprite& slot = g_GUISprites[kBubbleSprite];
        slot.Clear();
        slot.m_Frames = std::move(sheet->m_Frames);
        slot.m_nFrameCount = sheet->m_nFrameCount;
        slot.m_bLoaded = true;
    }
    // Writes one entry straight into the player's skill list, with the capacity from SkillList
    // guarding the index. The active argument lands in bValue3, the switch that the case "the
    // skill switched off" turns off.
    static void Learn(int list, int index, int id, bool active) {
        int cap = 0;
        _SKILL_INFO* l = g_MyInfoState.SkillList(list, &cap);
        ASSERT_NE(l, nullptr);
        ASSERT_LT(index, cap);
        l[index].nSkillID = id;
        l[index].cLevel = 1;
        l[index].bValue3 = active;
    }
    // Public because the gate table's lambdas call it through a SkillAnnouncement reference, which
    // protected access from the derived test class would not allow.
    void Announce(int list, int index, int countdown) {
        stage->m_nAnnouncedSkillList = list, stage->m_nAnnouncedSkillIndex = index;
        stage->m_bSkillAnnounceOn = 1;
        stage->m_nSkillAnnounceCountdown = countdown;
    }
protected:
    // One drawn frame of the announcement on a cleared screen.
    void Draw(bool flag = true) {
        // The clear is needed each time: BubbleAt wants black pixels beside the corner, and a
        // bubble left from the last draw would pass for a new one.
        Clear();
        stage->DrawSkillAnnouncement(flag);
    }
    // Whether the bubble's top-left corner sits at (x, y): its colour there, black just above
    // and to the left.
    bool BubbleAt(int x, int y) { return Px(x, y) == FramePx(2) && Px(x, y - 1) == kBlack && Px(x - 1, y) == kBlack; }
    // The bubble hangs from a point 90 above the player, with its corner another 39 up and 39
    // left. This holds only for the default balloon size; other sizes need BubbleAt.
    bool BubbleShown() { return BubbleAt(sx - 39, sy - 90 - 39); }
    // Lit pixels of the text's box right of the bubble whose colour the test names.
    int TextPixels(int base, bool (*wanted)(uint16_t)) {
        // The box begins 14 pixels right of the bubble's left edge. base is the player's y less
        // the rise, so the box moves up with the bubble.
        int n = 0;
        for (int y = base - 45; y <= base - 10; ++y)
            for (int x = sx - 25; x <= sx + 60; ++x)
                if (Px(x, y) != kBlack && wanted(Px(x, y))) ++n;
        return n;
    }

    // The two silent names come from these texts, which is why they repeat the names of kPlainA
    // and kPlainB. As a member, the tables are in place before SetUp runs and stay until after
    // TearDown.
    fixture::ScopedTextTables texts{{{1015502, "Strike"}, {1015503, "Guard"}}, {}};
    int sx = 0, sy = 0;  // the player's point on the screen
};

// countdownAfter tells where a gate stands. The draw's flag, list, index, theme, HUD and map stop
// the call before it counts, leaving 10. The announce flag, the entry, its data, name and kind are
// looked at with the count already taken, leaving 9 without a bubble. A countdown of 1 reaches 0
// in the call and draws nothing.
TEST_F(SkillAnnouncement, TheGatesOfTheBubbleAndItsCountdown) {
    struct Case {
        const char* what;
        void (*arrange)(SkillAnnouncement&, MyStage&, jProject&);
        bool flag;
        bool drawn;
        int countdownAfter;
    } cases[] = {
        {"announced", [](SkillAnnouncement&, MyStage&, jProject&) {}, true, true, 9},
        {"the draw's own flag clear", [](SkillAnnouncement&, MyStage&, jProject&) {}, false, false, 10},
        {"list 4 is announced", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { Learn(4, 0, kSkill, true), t.Announce(4, 0, 10); }, true, true, 9},
        {"list 5", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { t.Announce(5, kIndex, 10); }, true, false, 10},
        {"list 6", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { t.Announce(6, kIndex, 10); }, true, false, 10},
        {"list 7", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { t.Announce(7, kIndex, 10); }, true, false, 10},
        {"no list", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { t.Announce(-1, kIndex, 10); }, true, false, 10},
        {"no index", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { t.Announce(kList, -1, 10); }, true, false, 10},
        {"theme 0", [](SkillAnnouncement&, MyStage&, jProject&) { g_nTheme = 0; }, true, false, 10},
        {"hidden HUD", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { st.m_byHiddenHud = 1; }, true, false, 10},
        {"no map", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { pj.m_pMap = nullptr; }, true, false, 10},
        {"announce flag off", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { st.m_bSkillAnnounceOn = 0; }, true, false, 9},
        {"announce flag 2", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { st.m_bSkillAnnounceOn = 2; }, true, false, 9},
        {"the last frame of the countdown", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { st.m_nSkillAnnounceCountdown = 1; }, true, false, 0},
        {"a countdown at 0 stays there", [](SkillAnnouncement& t, MyStage& st, jProject& pj) { st.m_nSkillAnnounceCountdown = 0; }, true, false, 0},
        {"the skill switched off", [](SkillAnnouncement&, MyStage&, jProject&) { Learn(kList, kIndex, kSkill, false); }, true, false, 9},
        {"an empty entry", [](SkillAnnouncement&, MyStage&, jProject&) { Learn(kList, kIndex, 0, true); }, true, false, 9},
        {"a skill without data", [](SkillAnnouncement&, MyStage&, jProject&) { Learn(kList, kIndex, 99999, true); }, true, false, 9},
        {"the first plain name", [](SkillAnnouncement&, MyStage&, jProject&) { Learn(kList, kIndex, kPlainA, true); }, true, false, 9},
        {"the second plain name", [](SkillAnnouncement&, MyStage&, jProject&) { Learn(kList, kIndex, kPlainB, true); }, true, false, 9},
        {"kind 1001", [](SkillAnnouncement&, MyStage&, jProject&) { Learn(kList, kIndex, kSilent, true); }, true, false, 9},
        {"kind 1002", [](SkillAnnouncement&, MyStage&, jProject&) { Learn(kList, kIndex, kOtherKind, true); }, true, true, 9},
        {"data without rows", [](SkillAnnouncement&, MyStage&, jProject&) { Learn(kList, kIndex, kNoRows, true); }, true, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from open gates again, because the one before may have changed the
        // entry, theme, HUD or map. This must come before arrange, which closes the gate under
        // test.
        Learn(kList, kIndex, kSkill, true);
        Announce(kList, kIndex, 10);
        stage->m_byHiddenHud = 0;
        project->m_pMap = &map;
        g_nTheme = 3;
        c.arrange(*this, *stage, *project);
        Draw(c.flag);
        // Put back straight after the draw, so that a null map does not outlast its case even if
        // that row becomes the last.
        project->m_pMap = &map;
        EXPECT_EQ(BubbleShown(), c.drawn);
        EXPECT_EQ(stage->m_nSkillAnnounceCountdown, c.countdownAfter);
    }
}

// A countdown of n gives n - 1 frames with a bubble, since the count is taken before the test for
// 0: 3 becomes 2 and 1, both drawn, then 0, which is not.
TEST_F(SkillAnnouncement, TheBubbleGoesWhenItsCountdownRunsOutThoughTheFlagStaysOn) {
    Announce(kList, kIndex, 3);
    Draw();
    EXPECT_TRUE(BubbleShown());
    Draw();
    EXPECT_TRUE(BubbleShown());
    Draw();
    EXPECT_FALSE(BubbleShown()) << "the third call counts the countdown to 0";
    EXPECT_EQ(stage->m_nSkillAnnounceCountdown, 0);
    EXPECT_EQ(stage->m_bSkillAnnounceOn, 1);
    Draw();
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(stage->m_nSkillAnnounceCountdown, 0);
}

// Sizes 0, 1 and 2 have rises of their own; 3 and 255 both fall back to 90. For size 1 the corner
// is expected at sy - 148 - 39, that is sy - 187.
TEST_F(SkillAnnouncement, TheBalloonSizeRaisesTheBubble) {
    struct Case {
        uint8_t size;
        int rise;
    } cases[] = {{0, 130}, {1, 148}, {2, 164}, {3, 90}, {255, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.size));
        me.m_cBalloonSize = c.size;
        Announce(kList, kIndex, 10);
        Draw();
        EXPECT_TRUE(BubbleAt(sx - 39, sy - c.rise - 39));
    }
}

// In 5-6-5 the colour 0xFFC800 becomes red 31, green 50, blue 0. The limits accept red from 29,
// green 46 to 52 and blue up to 2, which leaves room for rounding and slight blending.
TEST_F(SkillAnnouncement, TheNameIsShoutedInYellowBesideTheBubble) {
    // 0xFFC800 at full strength; blended toward the black shadow at the glyphs' edges, which
    // keeps blue at 0.
    const auto yellow = [](uint16_t p) { return Red5(p) >= 29 && std::abs(Green6(p) - 49) <= 3 && Blue5(p) <= 2; };
    const auto bluish = [](uint16_t p) { return Blue5(p) > 2; };
    Draw();
    const int base = sy - 90;
    EXPECT_GT(TextPixels(base, yellow), 0);
    EXPECT_EQ(TextPixels(base, bluish), 0) << "the text is drawn in its colour only, on its black shadow";
    // Nothing of it lands far from its place.
    EXPECT_FALSE(AnyIn(sx + 100, base - 60, sx + 300, base));
    // A frame later with the HUD hidden the screen stays dark.
    stage->m_byHiddenHud = 1;
    Draw();
    EXPECT_EQ(TextPixels(base, yellow), 0);
    EXPECT_FALSE(BubbleShown());
}

// The bubble is frame 2, which a sheet of two frames lacks. The draw must skip the bubble alone
// and still go on to the name.
TEST_F(SkillAnnouncement, ASpriteOfTwoFramesDrawsNoBubbleButTheName) {
    FillBubbleSprite(2);
    Draw();
    EXPECT_FALSE(AnyIn(sx - 39, sy - 90 - 39, sx - 32, sy - 90 - 32));
    EXPECT_TRUE(AnyIn(sx - 25, sy - 90 - 45, sx + 60, sy - 90 - 10));
}

// Goes through the whole stage frame instead of calling the draw directly. A countdown of 9 after
// one Render shows that the announcement ran once; a second call would have left 8. With the HUD
// hidden the count stays at 9, as that gate comes before it.
TEST_F(SkillAnnouncement, TheStagesFrameShowsTheBubbleOncePerFrame) {
    g_nScreenAlpha = 1;  // the project passes stay out of the picture
    Clear();
    stage->Render();
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(stage->m_nSkillAnnounceCountdown, 9);
    stage->m_byHiddenHud = 1;
    Clear();
    stage->Render();
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(stage->m_nSkillAnnounceCountdown, 9);
}

}  // namespace
