// The stage's frame read back from the device's back buffer: the entry checks and the fade,
// the effect colour rule and the duel-field filter, the lowest-slot monster of step W10, the
// label minutes, the leave wait screen and the blackout.
#include "StageRenderFixture.h"

#include "protocol/COmokGame.h"
#include "protocol/NoticeResults.h"
#include "support/SolidSprite.h"
#include "tables/StringTbl.h"
#include "support/ScopedTextTables.h"

namespace {
using namespace renderstage;

// The tests below share one pattern: set the state, render, then read the back buffer or the
// fields that Render wrote. Many set g_nScreenAlpha to 1, because any fade from 1 to 254 leaves
// out the two project passes while the stage's own drawing still runs.
class StageFrame : public StageRender {};

// Each row breaks exactly one condition and keeps the other two good, so an empty screen can be
// traced to that condition alone. The fade of 300 shows that values past 255 count as full too,
// not just 255 itself.
TEST_F(StageFrame, NothingIsDrawnBeforeTheLoadBehindAFullFadeOrWithoutAPlayer) {
    jObject_Effect& e = Effect(0, 401, 300, 300, solid.get());
    jObject_Other& other = *project->m_Others.Get(0);
    Place(other, 500, 300, body.get());
    struct Case {
        const char* what;
        bool loaded;
        int fade;
        bool player;
    };
    const Case cases[] = {{"not loaded", false, 0, true},
                          {"fade 255", true, 255, true},
                          {"fade 300", true, 300, true},
                          {"no local player", true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        stage->m_bLoaded = c.loaded;
        g_nScreenAlpha = c.fade;
        stage->m_pMyPlayer = c.player ? &me : nullptr;
        stage->Render();
        EXPECT_FALSE(AnyDrawn());
    }
    // The counterproof: with all three conditions met, the same two objects appear. Without it the
    // empty frames above could come from objects that were never drawable.
    stage->m_pMyPlayer = &me;
    stage->m_bLoaded = true;
    g_nScreenAlpha = 0;
    Clear();
    stage->Render();
    EXPECT_TRUE(Shown(e));
    EXPECT_TRUE(Shown(other));
}

// The front effect (kind 401) is the stage's own draw; the other object only jProject::Render's.
TEST_F(StageFrame, AnyFadeBelowFullDrawsAllButTheTwoProjectPasses) {
    jObject_Effect& e = Effect(0, 401, 300, 300, solid.get());
    jObject_Other& other = *project->m_Others.Get(0);
    Place(other, 500, 300, body.get());
    jObject_Other& back = *project->m_Others.Get(1);
    // The trailing 2 puts this object in the second project pass, while the other object is left
    // to the first, so each pass is checked by an object of its own.
    Place(back, 560, 300, body.get(), 2);
    // 254 is the last value below a full fade. Only 0 lets the project passes run; even 1 leaves
    // both out.
    for (int fade : {0, 1, 128, 254}) {
        SCOPED_TRACE(fade);
        Clear();
        g_nScreenAlpha = fade;
        stage->Render();
        EXPECT_TRUE(Shown(e));
        EXPECT_EQ(Shown(other), fade == 0) << "layer 1 project pass";
        EXPECT_EQ(Shown(back), fade == 0) << "layer 2 project pass";
    }
}

TEST_F(StageFrame, EffectColourIsAllFourBytesOfTheAlphaForFormatOneImages) {
    // The two colour columns depend on this split: slot 0 must hold a format 1 image and slot 1
    // another format, or the test would compare the wrong rule.
    ASSERT_TRUE(worldrender::IsFormat1(Effect(0, 401, 300, 300, solid.get())));
    ASSERT_FALSE(worldrender::IsFormat1(Effect(1, 401, 400, 300, body.get())));
    struct Case {
        float alpha;
        uint32_t grey, colour;
    };
    // The alpha is cut to a whole number and capped at 255. 128.6 becomes 128, or 0x80: format 1
    // repeats it in all four bytes as 0x80808080, the other format keeps white below it as
    // 0x80FFFFFF. 300 must end as 0xFF; taking just its low byte would give 0x2C.
    const Case cases[] = {{255.0f, 0xFFFFFFFF, 0xFFFFFFFF}, {128.6f, 0x80808080, 0x80FFFFFF}, {300.0f, 0xFFFFFFFF,
                                                                                              0xFFFFFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        project->GetEffect(0)->m_fAlpha = c.alpha;
        project->GetEffect(1)->m_fAlpha = c.alpha;
        // No Clear is needed here, since the test reads the colour Render stores in each effect
        // and no pixels.
        stage->Render();
        EXPECT_EQ(project->GetEffect(0)->m_dwColor, c.grey);
        EXPECT_EQ(project->GetEffect(1)->m_dwColor, c.colour);
    }
}

TEST_F(StageFrame, OnTheDuelFieldOnlyTheTwoDuellistsEffectsAreDrawn) {
    g_nPairPartnerIndex = 9;
    // The last argument ties each effect to a player: 9 matches the partner index set above, 7
    // stands for the local player, and 12 is neither, so only the third effect may be filtered.
    jObject_Effect& mine = Effect(0, 401, 300, 300, solid.get(), 7);
    jObject_Effect& partner = Effect(1, 401, 400, 300, solid.get(), 9);
    jObject_Effect& third = Effect(2, 401, 500, 300, solid.get(), 12);
    struct Case {
        int theme, stage;
        bool thirdShown;
    };
    // The filter holds on stages 1 to 32 of theme 102. Stages 0 and 33 test both outer edges, and
    // 101/5 has a stage inside the range under the wrong theme.
    const Case cases[] = {{102, 1, false}, {102, 17, false}, {102, 32, false}, {102, 33, true},
                          {102, 0, true},  {101, 5, true},   {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.theme << "/" << c.stage);
        g_nTheme = c.theme, g_nStage = c.stage;
        g_nScreenAlpha = 1;  // only the stage's own effect draws
        Clear();
        stage->Render();
        EXPECT_TRUE(Shown(mine));
        EXPECT_TRUE(Shown(partner));
        EXPECT_EQ(Shown(third), c.thirdShown);
    }
}

TEST_F(StageFrame, OnlyTheLowestSlotMonsterOfTheTwoKindsIsDrawnHalfSeeThrough) {
    g_nScreenAlpha = 1;  // the project's monster pass stays out of the picture
    auto monster = [&](int slot, int kind, double x) -> jObject_Monster& {
        jObject_Monster& m = *project->GetMonster(slot);
        Place(m, x, 300, body.get());
        m.m_nKind = kind;
        return m;
    };
    // Slot 1 is lower than the expected winner but of the wrong kind, and slot 2 has a right kind
    // but is not shown. The search must pass over both and stop at slot 4; slot 6 also qualifies
    // but comes too late.
    jObject_Monster& other = monster(1, 1010002, 200);
    jObject_Monster& hidden = monster(2, 1010001, 260);
    hidden.m_bShow = false;
    jObject_Monster& first = monster(4, 1015003, 320);
    jObject_Monster& second = monster(6, 1010001, 380);
    // White blended over white stays white, so this pixel cannot tell whether the body was drawn.
    // The stored colour 0x80FFFFFF is what identifies the chosen monster here; the black screen
    // further down shows the blend itself.
    Clear(0xFFFFFFFF);
    stage->Render();
    int fx = 0, fy = 0;
    ScreenOf(first, fx, fy);
    EXPECT_EQ(Px(fx, fy), kWhite);
    EXPECT_EQ(first.m_dwColor, 0x80FFFFFFu);
    EXPECT_NE(second.m_dwColor, 0x80FFFFFFu);
    EXPECT_NE(other.m_dwColor, 0x80FFFFFFu);
    EXPECT_NE(hidden.m_dwColor, 0x80FFFFFFu);
    // On black the half-see-through body is grey, and only the first one shows.
    Clear();
    stage->Render();
    const uint16_t grey = Px(fx, fy);
    EXPECT_NE(grey, kBlack);
    EXPECT_NE(grey, kWhite);
    EXPECT_FALSE(Shown(second));
    EXPECT_FALSE(Shown(other));
    EXPECT_FALSE(Shown(hidden));
}

// Two thousand four hundred frames are one minute: the digits read 0 and 1.
TEST_F(StageFrame, LabelEffectsShowTheMinutesLeftAsTwoDigits) {
    std::unique_ptr<jSprite> digits = Sheet(10, 4);
    // release() gives up the test's ownership, so the sheet is not freed here while the stage
    // still points to it.
    stage->m_pSprBuffBoard = digits.release();
    g_nScreenAlpha = 1;
    jObject_Effect& e = Effect(0, 2616, 400, 400, solid.get());
    int x = 0, y = 0;
    ScreenOf(e, x, y);
    struct Case {
        int time, tens, ones;
    };
    // Whole minutes are time / 2400 with the rest dropped: 2399 gives 00, 24000 + 12000 = 36000
    // gives 15, and 237700 gives 99 with 100 frames left over.
    const Case cases[] = {{2400, 0, 1}, {2399, 0, 0}, {24000 + 5 * 2400, 1, 5}, {9 * 24000 + 9 * 2400 + 100, 9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        g_nEventCountdown = c.time;
        Clear();
        stage->Render();
        // The tens digit starts at x - 9 and the ones digit 13 pixels further right, at x + 4. The
        // added 1 reads inside the digit and not on its corner.
        EXPECT_EQ(Px(x - 9 + 1, y - 170 + 1), FramePx(c.tens));
        EXPECT_EQ(Px(x + 4 + 1, y - 170 + 1), FramePx(c.ones));
    }
    // A countdown of 0 differs from 2399: the latter still shows 00, while 0 removes the digits
    // and their backing and leaves the effect.
    g_nEventCountdown = 0;
    Clear();
    stage->Render();
    EXPECT_FALSE(AnyIn(x - 20, y - 180, x + 20, y - 160));
    EXPECT_FALSE(AnyIn(x - 40, y + 10, x + 40, y + 30)) << "no label backing";
    EXPECT_TRUE(Shown(e));
    // A kind without the label draws its effect only.
    e.m_nKind = 2605;
    g_nEventCountdown = 2400;
    Clear();
    stage->Render();
    EXPECT_TRUE(Shown(e));
    EXPECT_FALSE(AnyIn(x - 20, y - 180, x + 20, y - 160));
}

TEST_F(StageFrame, HiddenEffectsStatesSkipTheEffectLayers) {
    jObject_Effect& front = Effect(0, 401, 300, 300, solid.get());
    jObject_Effect& staged = Effect(1, 3417, 400, 300, solid.get());
    jObject_Effect& label = Effect(2, 2605, 500, 300, solid.get());
    g_nScreenAlpha = 1;
    struct Case {
        uint8_t status, override_;
        bool hidden;
    };
    // States 3, 12 and 67 hide the staged and label effects, and the override brings them back, as
    // the second row for 67 shows. State 4, next to 3, hides nothing.
    const Case cases[] = {{0, 0, false}, {3, 0, true}, {12, 0, true}, {67, 0, true}, {67, 1, false}, {4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        g_MyInfoState.m_byCharState = c.status;
        g_MyInfoState.m_bShowEffectsOverride = c.override_;
        Clear();
        stage->Render();
        EXPECT_TRUE(Shown(front)) << "the front effects are always drawn";
        EXPECT_EQ(Shown(staged), !c.hidden);
        EXPECT_EQ(Shown(label), !c.hidden);
    }
}

TEST_F(StageFrame, TheHitPointDrainTakesItsShareOnEveryFortiethFrameWhileItIsOn) {
    g_pMyPlayer = &me;
    struct Case {
        // A drain takes 1000 points but never goes below 1: 1500 leaves 500, 800 leaves 1, and 1
        // stays 1. Frame 41 is no multiple of 40 and the fourth row has the drain off, so neither
        // loses anything.
        uint8_t drain;
        int frame, hp, left;
    } cases[] = {{1, 40, 1500, 500}, {1, 80, 800, 1}, {1, 41, 1500, 1500}, {0, 40, 1500, 1500}, {1, 40, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "drain " << int(c.drain) << " frame " << c.frame << " hp " << c.hp);
        g_bHitPointDrain = c.drain;
        g_nFrameCount = c.frame;
        g_MyInfoState.m_nHP = c.hp;
        Clear();
        stage->Render();
        EXPECT_EQ(g_MyInfoState.m_nHP, c.left);
    }
    // These globals outlive the test, so they are put back; otherwise a later test could start
    // with the drain on or with a pointer to this test's player.
    g_bHitPointDrain = 0;
    g_nFrameCount = 0;
    g_MyInfoState.m_nHP = 0;
    g_pMyPlayer = nullptr;
}

class StageFrameTail : public StageRender {
protected:
    // The tests assert that these texts loaded before they read pixels, so that a failed load is
    // not mistaken for a text drawn in the wrong place.
    fixture::ScopedTextTables texts{{{1150004, "Leaving"}, {1010173, "Note"}, {1150082, "Wait"}}, {}};
};

// The test font's glyphs are solid 5 x 12 blocks; "6" centred on x 512 covers 509-513.
TEST_F(StageFrameTail, LeaveScreenShowsTheSecondsLeftAndNothingOfTheWorld) {
    ASSERT_TRUE(texts.Loaded());
    jObject_Effect& e = Effect(0, 401, 300, 300, solid.get());
    stage->m_nLeaveKind = 1;
    // The notice is switched on so that its frame counter staying at 0 proves something: the leave
    // screen ends the frame before the notice line is reached.
    stage->m_bNotice = 1;
    const uint16_t green = fixture::Rgb565(0x64FF64), white = fixture::Rgb565(0xFFFFFF);
    struct Case {
        int count;
        uint8_t service;
        int secondsY;
    };
    // Services 1 and 2 add a yellow line at 384 + 42, and the seconds move down 18 pixels, from
    // 384 + 51 to 384 + 69, to clear it. Services 0 and 3 have no such line.
    const Case cases[] = {{200, 0, 384 + 51}, {200, 3, 384 + 51}, {200, 1, 384 + 69}, {200, 2, 384 + 69}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " service " << int(c.service));
        stage->m_nLeaveCountdown = c.count;
        g_byServiceKind = c.service;
        // The screen starts white, so the black corner read below can only come from the leave
        // screen's own fill.
        Clear(0xFFFFFFFF);
        stage->Render();
        EXPECT_FALSE(Shown(e));
        EXPECT_EQ(Px(5, 5), kBlack) << "the screen is black";
        EXPECT_EQ(Px(511, c.secondsY + 5), green) << "one digit";
        EXPECT_EQ(Px(505, c.secondsY + 5), kBlack);
        EXPECT_EQ(Px(518, c.secondsY + 5), kBlack);
        EXPECT_EQ(Px(512, 384 + 22 + 5), white) << "the leaving text";
        EXPECT_EQ(Px(512, 384 + 42 + 5) == fixture::Rgb565(0xFFFF00), c.service == 1 || c.service == 2);
        EXPECT_EQ(stage->m_nNoticeFrames, 0) << "no notice line";
    }
    // 200 frames are five seconds, shown as 6; 40 frames or less show 1 or 2.
    struct Digit {
        int count;
        bool wide;
    };
    // The number shown is count / 40 + 1: 39 gives 1, a single digit, and 400 gives 11. Column 507
    // lies left of a single centred digit but inside a pair.
    for (const Digit& d : {Digit{39, false}, Digit{400, true}}) {
        SCOPED_TRACE(d.count);
        stage->m_nLeaveCountdown = d.count;
        g_byServiceKind = 0;
        Clear();
        stage->Render();
        EXPECT_EQ(Px(507, 384 + 51 + 5) == green, d.wide) << "two digits reach further left";
    }
}

TEST_F(StageFrameTail, BlackoutAppliesThePoseOnceAndShowsTheWaitingText) {
    ASSERT_TRUE(texts.Loaded());
    jObject_Effect& e = Effect(0, 401, 300, 300, solid.get());
    jObject_Player preview;
    // The blackout pose is action 19, so the motion needs 20 actions, numbered 0 to 19.
    std::vector<objfix::ActionSpec> actions(20, {"a", {objfix::LayerFrame(1, 0)}});
    std::unique_ptr<jMotion> poses = objfix::MakeMotion(actions);
    preview.m_pMotion = poses.get();
    g_pPreviewPlayer = &preview;
    g_bStageBlackout = 1;
    g_bBlackoutPose = 1;
    Clear();
    stage->Render();
    EXPECT_FALSE(Shown(e));
    EXPECT_EQ(Px(441, 725), fixture::Rgb565(0xFF0000)) << "the waiting text";
    EXPECT_EQ(preview.m_nAction, 19);
    EXPECT_EQ(g_bBlackoutPoseApplied, 1);
    // A different action is set by hand between two blackout frames. If Render applied the pose
    // again, it would return to 19; the applied flag prevents that.
    preview.SetAction(3);
    stage->Render();
    EXPECT_EQ(preview.m_nAction, 3) << "once per blackout";
    // The blackout ends: the overlay pass resets the pose and both flags.
    g_bStageBlackout = 0;
    stage->Render();
    EXPECT_EQ(preview.m_nAction, 0);
    EXPECT_EQ(g_bBlackoutPose, 0);
    EXPECT_EQ(g_bBlackoutPoseApplied, 0);
}

TEST_F(StageFrameTail, HiddenPlayerAndBoardGameSkipTheWorldButNotTheOverlay) {
    HeldIcon held;
    jObject_Effect& e = Effect(0, 401, 300, 300, solid.get());
    std::unique_ptr<jSprite> panel = Sheet(1, 20);
    stage->m_pSprFadePanel = panel.release();
    stage->m_bFadePanel = 1;
    // At full alpha the panel covers what lies below it, so its pixel can be compared with the
    // plain frame colour.
    stage->m_nFadePanelAlpha = 255;
    // The board game's background, centred on the screen, tells that the board screen was drawn.
    ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kBack1024), {{16, 16, FrameRgb(5)}}));
    struct Case {
        uint8_t hidden, board;
        bool boardDrawn;
    };
    // The hidden state and the board screen each suffice to skip the world. The board is drawn
    // whenever its flag is set, even for a hidden player, and the overlay runs in all three cases.
    for (const Case& c : {Case{1, 0, false}, Case{1, 1, true}, Case{0, 1, true}}) {
        SCOPED_TRACE(::testing::Message() << int(c.hidden) << int(c.board));
        stage->m_byMyHiddenState = c.hidden;
        g_bBoardGameScreen = c.board;
        Clear();
        stage->Render();
        EXPECT_FALSE(Shown(e));
        EXPECT_EQ(Px(kW / 2, kH / 2) == FramePx(5), c.boardDrawn);
        EXPECT_EQ(Px(held.kX, held.kY), kBlack) << "no interface pass: no drag icon";
        EXPECT_EQ(Px(512, 210), FramePx(0)) << "the overlay's fading panel";
    }
    g_OmokGame.Close();
}

}  // namespace
