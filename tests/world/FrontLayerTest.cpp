// The object layers in front of the players: pool 7 with the map view and pool 8 with the view of
// background layer 8, the see-through colour over the local player, the themes and kinds that
// never fade, and the colours chosen by kind.
#include <gtest/gtest.h>

#include "ObjectPassFixture.h"
#include "world/ObjectPassRules.h"

namespace {
using passfix::PassTest;

// Checks the colour and visibility that the two front object passes give each object, first
// through the alpha function alone and then through the project's draw calls. Tests put objects in
// pools 7 and 8, set the map, server and event globals, run DrawFrontObjects or DrawLayer8Objects,
// and read back the object's stored colour or the drawn pixels. Case tables reset the world for
// each row, because the globals and the pools are shared state that a previous row has changed.
TEST(SeeThrough, AlphaIsTheDepthInsideTheWidenedBox) {
    struct Case {
        const char* what;
        RECT object, player;
        bool up;
        int want;
    } cases[] = {
        // The object's box widened by 100 starts at x 0; the player reaches 30 into it.
        {"30 inside from the left", {100, 0, 200, 1000}, {-50, 400, 30, 500}, false, 225},
        {"120 inside never below 155", {100, 0, 200, 1000}, {-50, 400, 120, 500}, false, 155},
        {"deep inside", {100, 0, 200, 1000}, {120, 400, 180, 500}, false, 155},
        {"touching the widened edge", {100, 0, 200, 1000}, {-50, 400, 0, 500}, false, 255},
        {"one pixel short of it", {100, 0, 200, 1000}, {-50, 400, -1, 500}, false, 255},
        {"30 inside from the right", {100, 0, 200, 1000}, {270, 400, 400, 500}, false, 225},
        {"below: widened downward", {100, 0, 200, 300}, {120, 370, 180, 500}, false, 225},
        {"above: not widened upward", {100, 200, 200, 300}, {120, 50, 180, 150}, false, 255},
        {"above with up", {100, 200, 200, 300}, {120, 50, 180, 130}, true, 225},
    };
    // The wanted alpha is 255 minus the smallest overlap depth, with the depth capped at 100. In
    // the first row the player's right edge 30 lies 30 past the widened left edge 0, giving 225; a
    // depth of 120 would give 135 but stops at 155. A depth of 0 or less leaves 255.
    for (const Case& c : cases) EXPECT_EQ(SeeThroughAlpha(c.object, c.player, c.up), c.want) << c.what;
}

// Adds a layer 8 as large as the map and a local player at a fixed spot, so the same position can
// be compared in both pools.
class FrontLayer : public PassTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the lines below already use the project.
        PassTest::SetUp();
        project->m_rcLayer8 = {0, 0, 2048, 1536};  // the layer's view is the map's
        project->ResetWorld();
    }
    // The local player, a 4 x 4 box around (200, 300): {198, 298, 202, 302}.
    void PlaceLocalPlayer() {
        ASSERT_NE(project->CreateMyPlayer(sprite.get(), motion.get(), 1, 0, 200, 300, 1, 1, 1.0f), nullptr);
    }
};

// Places the same pair of objects in both pools to show that pool 7 widens boxes downward only,
// while pool 8 also widens them upward.
TEST_F(FrontLayer, ObjectsOverThePlayerFadeThroughTheirWidenedBoxes) {
    PlaceLocalPlayer();
    // Above: its box ends 60 above the player's head and reaches 40 into it widened downward.
    jObject_Object* above7 = Put(7, 3100001, 200, 236);
    // The box spans y 234 to 238 and widens down to 338. The player's top is 298, so the depth is
    // 40 and the alpha 255 - 40 = 215, which is 0xD7.
    jObject_Object* above8 = Put(8, 3100001, 200, 236);
    // Below: its box starts 60 below the feet; only pool 8 is widened upward.
    jObject_Object* below7 = Put(7, 3100001, 200, 364);
    // The top at 362 widens up to 262 and the player's bottom is 302, again a depth of 40. Without
    // the upward widening the boxes don't meet, so pool 7 keeps alpha 0xFF.
    jObject_Object* below8 = Put(8, 3100001, 200, 364);
    project->DrawFrontObjects(0x10, 0x20, 0x30);
    project->DrawLayer8Objects(0x10, 0x20, 0x30);
    EXPECT_EQ(above7->m_dwColor, 0xD7102030u);
    EXPECT_EQ(above8->m_dwColor, 0xD7102030u);
    EXPECT_EQ(below7->m_dwColor, 0xFF102030u);
    EXPECT_EQ(below8->m_dwColor, 0xD7102030u);
}

// Separates the project's theme and stage from the current map's, because the exemptions read
// different ones: theme 23 stage 16 stops the pool 8 fade only as the current map's, while 33, 17,
// 64 and 46 count as the project's.
TEST_F(FrontLayer, NoFadeThemesAndKinds) {
    struct Case {
        const char* what;
        int theme, stage;        // the project's
        int gTheme, gStage;      // the current map's
        int32_t kind;
        bool fades7, fades8;
    } cases[] = {
        {"plain", 5, 1, 5, 1, 3100001, true, true},
        {"theme 33", 33, 1, 0, 0, 3100001, false, false},
        {"theme 17 only pool 7", 17, 1, 0, 0, 3100001, false, true},
        {"theme 64 only pool 8", 64, 1, 0, 0, 3100001, true, false},
        {"theme 46 stage 2", 46, 2, 0, 0, 3100001, false, false},
        {"theme 46 stage 3", 46, 3, 0, 0, 3100001, true, true},
        {"current theme 23 stage 16", 5, 1, 23, 16, 3100001, true, false},
        {"project theme 23 stage 16", 23, 16, 0, 0, 3100001, true, true},
        {"current theme 23 stage 18", 5, 1, 23, 18, 3100001, true, true},
        {"never-fade kind", 5, 1, 0, 0, 3114211, false, false},
        {"never-fade last kind", 5, 1, 0, 0, 3673002, false, false},
        {"next to a never-fade kind", 5, 1, 0, 0, 3673003, true, true},
    };
    for (const Case& c : cases) {
        project->ResetWorld();
        PlaceLocalPlayer();
        project->m_nTheme = c.theme;
        project->m_nStage = c.stage;
        g_nTheme = c.gTheme;
        g_nStage = c.gStage;
        // Both objects stand where the player would fade them to 0xD7, so any other colour comes
        // from an exemption.
        jObject_Object* o7 = Put(7, c.kind, 200, 236);
        jObject_Object* o8 = Put(8, c.kind, 200, 236);
        // A marker colour the pass would not compute: finding it afterwards proves that pool 7
        // left the object's colour alone.
        o7->m_dwColor = 0x12345678;
        // Alpha 100 is 0x64, the top byte expected when pool 8 does not fade.
        o8->m_fAlpha = 100.0f;
        project->DrawFrontObjects(0x10, 0x20, 0x30);
        project->DrawLayer8Objects(0x10, 0x20, 0x30);
        EXPECT_EQ(o7->m_dwColor, c.fades7 ? 0xD7102030u : 0x12345678u) << c.what;  // else its own colour
        EXPECT_EQ(o8->m_dwColor, c.fades8 ? 0xD7102030u : 0x64102030u) << c.what;  // else (alpha, tint)
    }
}

TEST_F(FrontLayer, WithoutALocalPlayerPool7KeepsItsColourAndPool8TakesAlphaAndTint) {
    // The project always holds a local player object; one that is not placed is not there.
    jObject_Object* o7 = Put(7, 3100001, 20, 20);
    jObject_Object* o8 = Put(8, 3100001, 40, 20);
    o7->m_dwColor = 0xFF00FF00;
    // 200 is 0xC8, which joins the tint FF, F0, E0 as 0xC8FFF0E0.
    o8->m_fAlpha = 200.0f;
    project->DrawFrontObjects(0xFF, 0xF0, 0xE0);
    project->DrawLayer8Objects(0xFF, 0xF0, 0xE0);
    EXPECT_EQ(o7->m_dwColor, 0xFF00FF00u);
    EXPECT_EQ(o8->m_dwColor, 0xC8FFF0E0u);
    EXPECT_EQ(Px(20, 20), 0x07E0);  // drawn green
    EXPECT_TRUE(DrawnAt(40, 20));
}

TEST_F(FrontLayer, FormsThreeAndTwelveHideThePool7Objects) {
    // Forms 0 and 4 are the controls that must still draw; 4 sits right next to the hidden 3.
    for (int form : {0, 3, 12, 4}) {
        // Without clearing, pixels from the previous form would make a hidden object look drawn.
        m_device->Clear(0, 1.0f);
        g_MyInfoState.m_byCharState = static_cast<uint8_t>(form);
        project->ResetWorld();
        Put(7, 3100001, 20, 20);
        Put(8, 3100001, 40, 20);
        project->DrawFrontObjects(255, 255, 255);
        project->DrawLayer8Objects(255, 255, 255);
        EXPECT_EQ(DrawnAt(20, 20), form != 3 && form != 12) << form;
        EXPECT_TRUE(DrawnAt(40, 20)) << form;
    }
}

// The rows also fix which rule wins: an additive frame beats the never-fade list, and theme 57
// stage 3 draws the server kind in white even on server 1, where it is skipped elsewhere.
TEST_F(FrontLayer, Pool7ColoursByKind) {
    struct Case {
        const char* what;
        int32_t kind;
        bool additiveFrame;
        int gTheme, gStage, server;
        uint32_t want;  // 0: skipped, colour left as it was
    } cases[] = {
        {"3560185", 3560185, false, 0, 0, 0, 0xCCCCCCCC},
        {"3560185 on theme 57", 3560185, false, 57, 1, 0, 0xCCCCCCCC},
        {"theme 57 stage 21", 3100001, false, 57, 21, 0, 0xFFFFFFFF},
        {"theme 57 stage 4 fades", 3100001, false, 57, 4, 0, 0xD7102030},
        {"20013", 20013, false, 0, 0, 0, 0xFFFFFFFF},
        {"3103152", 3103152, false, 0, 0, 0, 0xFFFFFFFF},
        {"3320002", 3320002, false, 0, 0, 0, 0xFFFFFFFF},
        {"3900000", 3900000, false, 0, 0, 0, 0xFFFFFFFF},
        {"3219109", 3219109, false, 0, 0, 0, 0x5A102030},
        {"additive frame", 3100001, true, 0, 0, 0, 0x5A5A5A5A},
        {"additive never-fade kind", 3114211, true, 0, 0, 0, 0x5A5A5A5A},
        {"server kind elsewhere", 3790002, false, 0, 0, 1, 0},
        {"server kind on server 5", 3790002, false, 0, 0, 5, 0xD7102030},
        {"server kind on theme 57", 3790002, false, 57, 3, 1, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        project->ResetWorld();
        PlaceLocalPlayer();
        g_nTheme = c.gTheme;
        g_nStage = c.gStage;
        g_MyCharSelect.m_nServerIndex = c.server;
        jObject_Object* o = Put(7, c.kind, 200, 236, c.additiveFrame ? additive.get() : nullptr);
        // 90 is 0x5A. Additive frames expect it in all four bytes, whereas kind 3219109 combines
        // it with the tint as 0x5A102030.
        o->m_fAlpha = 90.0f;
        // Zero doubles as the mark of a skipped object, since each row that draws wants a nonzero
        // colour.
        o->m_dwColor = 0;
        project->DrawFrontObjects(0x10, 0x20, 0x30);
        EXPECT_EQ(o->m_dwColor, c.want) << c.what;
    }
}

// Kind 3900009 is the control: it draws while slot 0 is active, so only 3900008 waits.
TEST_F(FrontLayer, TheGuardOfTheme1961WaitsForMonsterSlot0) {
    project->m_nTheme = 1961;
    project->m_nStage = 1;
    Put(7, 3900008, 20, 20);
    Put(7, 3900009, 40, 20);
    project->GetMonster(0)->m_bActive = true;
    project->DrawFrontObjects(255, 255, 255);
    EXPECT_FALSE(DrawnAt(20, 20));
    EXPECT_TRUE(DrawnAt(40, 20));
    project->GetMonster(0)->m_bActive = false;
    // No clear is needed before this second pass, as the check above found the spot at (20, 20)
    // still empty.
    project->DrawFrontObjects(255, 255, 255);
    EXPECT_TRUE(DrawnAt(20, 20));
}

// For the event kind, a 1 in the last phase value shows it, while 3 in the first and third or 2 in
// the second does not. The server kind needs server 5, as in pool 7.
TEST_F(FrontLayer, Pool8EventKinds) {
    struct Case {
        const char* what;
        int32_t kind;
        bool board;
        EventPhases phases;
        int server;
        bool shown;
    } cases[] = {
        {"board kind without the flag", 3109010, false, {}, 0, false},
        {"board kind with the flag", 3109010, true, {}, 0, true},
        {"event kind without a flag", 3360418, false, {3, 0, 3, 0}, 0, false},
        {"event kind with the upper flag", 3360418, false, {0, 0, 0, 1}, 0, true},
        {"event kind with flag 2", 3360418, false, {0, 2, 0, 0}, 0, false},
        {"server kind", 3790999, false, {}, 0, false},
        {"server kind on server 5", 3790999, false, {}, 5, true},
    };
    for (const Case& c : cases) {
        m_device->Clear(0, 1.0f);
        project->ResetWorld();
        g_bTraGrEventFlag = c.board;
        g_EventPhases = c.phases;
        g_MyCharSelect.m_nServerIndex = c.server;
        Put(8, c.kind, 20, 20);
        project->DrawLayer8Objects(255, 255, 255);
        EXPECT_EQ(DrawnAt(20, 20), c.shown) << c.what;
    }
}

TEST_F(FrontLayer, Pool8UsesTheLayerViewExceptOnTheme57) {
    // Layer 8 half the map's excess: at camera (512, 384) its view starts at (256, 192).
    project->m_rcLayer8 = {0, 0, 1536, 1152};
    // The layer scrolls half as far as the map, so the object at (300, 230) lands at (300 - 256,
    // 230 - 192) = (44, 38). The map's view would put it off the screen at x -212.
    SetCamera(512, 384);
    jObject_Object* o = Put(8, 3100001, 300, 230);
    project->DrawLayer8Objects(255, 255, 255);
    EXPECT_EQ(Px(44, 38), passfix::kWhite);

    // Removes the first drawing, so the white pixel checked below can only come from the theme 57
    // pass.
    m_device->Clear(0, 1.0f);
    g_nTheme = 57;
    g_nStage = 2;
    o->SetPos(530, 400);  // in the layer's view; drawn with the map's at (18, 16)
    // The black tint shows that theme 57 ignores it, as the object must still come out white. The
    // position follows the camera: 530 - 512 = 18 and 400 - 384 = 16.
    project->DrawLayer8Objects(0, 0, 0);
    EXPECT_EQ(o->m_dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(Px(18, 16), passfix::kWhite);
}

}  // namespace
