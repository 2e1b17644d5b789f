/*
 * Tests the resource scene, which preloads the game's sprites, motions, packs and dialogs behind a
 * progress bar and then hands over to the stage. Some tests call Preload directly and inspect the
 * holders, the shared sprite pointers and the pack list; others run the phases in order, with
 * Init, FadeIn and Update until the loading is noticed, then FadeOut. Loaded pictures belong to
 * the scene's holders, while many globals merely point at them, so tests that load end with
 * DeleteHolders. Files are removed or altered in a temporary folder to see which failures end the
 * chain of steps.
 */
#include "features/vlkeeper/CVLKeeper.h"
#include "scenes/MyResource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <chrono>

#include "SceneFixture.h"
#include "core/MainWindow.h"
#include "core/SceneState.h"
#include "scenes/CMyChapter.h"
#include "features/CWorldMap.h"
#include "gui/GUISprites.h"
#include "gui/UILoaders.h"
#include "media/LoadCount.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "protocol/LoginState.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "platform/FrameHandoff.h"
#include "platform/HeadlessWindow.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/FixtureDir.h"
#include "support/MessageBoxProbe.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SamplePreloadFiles.h"
#include "support/SampleWorldSprites.h"
#include "support/SpriteWriter.h"
#include "support/WorldMapWriter.h"
#include "gui/GuiEvents.h"
#include "stage/MinimapMarks.h"
#include "stage/MyStage.h"
#include "stage/StagePlayerValues.h"
#include "world/WorldDrawSprites.h"
#include "ui/GameDialogs.h"

namespace {

using fixture::Rgb565;

// Gives each test a full set of preload files in its own working directory, an empty pack list and
// cleared load flags. Tests may delete files freely, since the next SetUp writes them again.
class MyResourceTest : public fixture::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(fixture::WritePreloadFiles(m_cwd->Path(), m_cwd->Path()));
        g_pSpritePackList = new jSpritePackList;
        g_mapItemIcon.clear();
        g_bResourcesLoaded = 0;
        g_nLoadCount = 0;
        g_bCountingLoads = 0;
        g_nAccountGrade = 0;
        fixture::ResetMessageBox();
        // Each test begins just before the scene's Init, the state that RunToFadeOut expects.
        SwitchScene(kSceneResource, kPhaseChange);
    }
    void TearDown() override {
        // The preload made the board game.
        DeleteVLKeeper();
        DestroyGameDialogs();
        g_bCountingLoads = 0;
        g_bResourcesLoaded = 0;
        g_nAccountGrade = 0;
        g_nLoadFade = 0;
        g_nLoadFadeTick = 0;
        g_mapItemIcon.clear();
        // The list was allocated in SetUp and is freed here; the pointer is nulled so that it does
        // not outlast the object.
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
        SceneFixture::TearDown();
    }
    void Remove(const std::string& relative) { std::filesystem::remove(m_cwd->Path() / relative); }
    // Runs the scene's phases as the driver does until it hands over (or gives up).
    void RunToFadeOut(MyResource& scene) {
        scene.Init();
        // A failed ASSERT leaves just this helper, not the test that called it, so later checks in
        // the test still run.
        ASSERT_EQ(g_nScenePhase.load(), kPhaseFadeIn);
        scene.FadeIn();
        // The thread notices the end of the preload at its next pass.
        for (int i = 0; i < 5000 && g_nScenePhase.load() == kPhaseRun; ++i) {
            // Polls from the test's thread while the scene's own thread loads. With 5000 passes of
            // at least 1 ms, the loop allows five seconds or more before the check below fails.
            scene.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(g_nScenePhase.load(), kPhaseFadeOut);
    }
};

TEST_F(MyResourceTest, BarGrowsWithTheCountAndStopsAtItsFrame) {
    const struct {
        // The widths follow count x 487 / 2900, rounded to the nearest whole: 3 gives 0.504 and so
        // 1, 1450 gives 243.5 and so 244. Negative counts give 0, and counts above 2900 stay at
        // 487.
        int count, width;
    } cases[] = {{0, 0}, {-5, 0}, {2, 0}, {3, 1}, {1450, 244}, {2899, 487}, {2900, 487}, {2901, 487}, {9000, 487}};
    for (const auto& c : cases) EXPECT_EQ(MyResource::BarWidth(c.count), c.width) << c.count;
}

TEST_F(MyResourceTest, PreloadOfEveryFileFillsTheHoldersAndCounts) {
    MyResource scene;
    DestroyGameDialogs();
    // The world-map table is read anew first: a name the folder's table gives is found after it.
    const std::vector<uint8_t> table = fixture::WorldMapEtb({fixture::WorldMapPlace(7, 1, 2, 3, 10, 10, u"Ashgrove")});
    fixture::WriteAll(m_cwd->Path() / "WorldMapData.etb", table);
    // Emptied first, so the name found below must come from the table that Preload reads.
    g_WorldMap.Clear();
    ASSERT_TRUE(scene.Preload());
    // Checked before the next line, because building a string from a null pointer is undefined.
    ASSERT_NE(g_WorldMap.FindName(2, 3), nullptr);
    EXPECT_EQ(std::u16string(g_WorldMap.FindName(2, 3)), u"Ashgrove");
    // The map and its region names are global and would otherwise keep Ashgrove for later tests.
    g_WorldMap.Clear();
    g_WorldMapRegionNames.clear();
    EXPECT_TRUE(GameDialogsBuilt());
    EXPECT_NE(FindGameDialog(19000), nullptr) << "the quick-slot bar is among the built dialogs";
    EXPECT_EQ(scene.m_bCounting.load(), 1) << "counting goes on until the fade-out";
    EXPECT_EQ(scene.m_pszFailedFile, nullptr);

    int sprites = 0, motions = 0;
    for (const MyResource::File& f : MyResource::Files()) {
        if (f.kind == MyResource::File::Sprite) ++sprites;
        if (f.kind == MyResource::File::Motion) ++motions;
        // Other kinds of files fill neither pointer that is compared below, so they are passed
        // over.
        if (f.kind != MyResource::File::Sprite && f.kind != MyResource::File::Motion) continue;
        const MyResource::Holder* h = scene.FindHolder(f.name);
        ASSERT_NE(h, nullptr);
        // The two pointers have unrelated types, and the conditional needs one common type, hence
        // the casts.
        EXPECT_NE(f.kind == MyResource::File::Sprite ? static_cast<void*>(h->pSprite) : static_cast<void*>(h->pMotion),
                  nullptr);
    }
    // A lower bound only, because the loop above leaves the other kinds of files out of its sum.
    EXPECT_GE(scene.m_nLoadCount.load(), sprites + motions);
    ASSERT_NE(g_pSpritePackList->GetPack(79), nullptr);
    EXPECT_FALSE(g_pSpritePackList->GetPack(79)->m_vSprites.empty());
    EXPECT_FALSE(g_pSpritePackList->GetPack(74)->m_vSprites.empty()) << "the last pack of the chain";
    EXPECT_FALSE(g_mapItemIcon.empty()) << "icon packs register their ids";
    scene.DeleteHolders();
    // The holder itself is still found after the release; what is gone is its sprite.
    EXPECT_EQ(scene.FindHolder(u"pshop.spr")->pSprite, nullptr);
}

// The statics look their pictures up by file name on every draw: any folder and any case find
// the holder of the name alone, and a name no step loads finds none.
TEST_F(MyResourceTest, AHolderIsFoundByItsFileNameWhateverItsFolderAndCase) {
    // No Preload runs here: the holders can be looked up by name before anything is loaded.
    MyResource scene;
    auto upper = [](std::u16string s) {
        for (char16_t& c : s)
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        return s;
    };
    int checked = 0;
    for (const MyResource::File& f : MyResource::Files()) {
        std::u16string name = f.name;
        // Cuts the folder off at the last slash or backslash; a name without either is kept whole.
        name = name.substr(name.find_last_of(u"/\\") == std::u16string::npos ? 0 : name.find_last_of(u"/\\") + 1);
        const MyResource::Holder* h = scene.FindHolder(name.c_str());
        ASSERT_NE(h, nullptr) << fixture::AsciiText(f.name);
        // Four spellings of one file: as listed, in upper case, behind a foreign folder with mixed
        // separators, and behind a dot folder in upper case.
        for (const std::u16string& other : {std::u16string(f.name), upper(name), u"other/dir\\" + name, u"./" + upper(name)})
            EXPECT_EQ(scene.FindHolder(other.c_str()), h) << fixture::AsciiText(other.c_str());
        ++checked;
    }
    // An empty file list would skip the loop and let the test pass without checking anything.
    EXPECT_GT(checked, 0);
    // Near misses: a missing extension, one letter too many, one letter too few, and paths ending
    // in a slash, which leave an empty file name.
    for (const char16_t* none : {u"", u"cooltime", u"cooltime.spr2", u"ooltime.spr", u"cooltime.spr/", u"data/"})
        EXPECT_EQ(scene.FindHolder(none), nullptr) << fixture::AsciiText(none);
    // Null is a permitted argument and finds nothing, just like an unknown name.
    EXPECT_EQ(scene.FindHolder(nullptr), nullptr);
    EXPECT_EQ(scene.FindHolder(u"COOLTIME.SPR"), scene.FindHolder(u"cooltime.spr"));
    EXPECT_NE(scene.FindHolder(u"cooltime.spr"), scene.FindHolder(u"miniicon.spr"));
}

TEST_F(MyResourceTest, TheWorldsSharedSpritesAreTheLoadedOnesUntilTheRelease) {
    // The engine start has loaded the interface's chat balloon sheet before the preload runs.
    m_cwd->Dir().Write("chatBalloon_Renewal.spr", fixture::SampleWorldSpriteBytes("chatBalloon_Renewal.spr"));
    // Slot 280 is filled by hand in place of the engine start. The preload does not load this
    // sheet; it points the balloon global at the slot.
    ASSERT_TRUE(LoadRegistrySprite(280, u"chatBalloon_Renewal.spr"));
    MyResource scene;
    ASSERT_TRUE(scene.Preload());
    struct Case {
        // A reference to the global and not a copy of its value: the same table sees the pointer
        // that Preload sets and, later, the null left by DeleteHolders.
        jSprite*& global;
        const char16_t* file;
    };
    const Case cases[] = {
        {g_pPShopSprite, u"pshop.spr"},
        {g_MyStage.m_pShopSignSprite, u"cpshop.spr"},
        {g_MyStage.m_pSprPvpIcon, u"pvpicon.spr"},
        {g_MyStage.m_pSprPvpIcon2, u"pvpicon2.spr"},
        {g_MyStage.m_pSprThirtyMinIcon, u"thirtyminuteevent.spr"},
        {g_MyStage.m_pSprDonateStoneIcon, u"icon_DonateStone.spr"},
        {g_MyStage.m_pSprTagIcon, u"icon_Tag.spr"},
        {g_MyStage.m_pSprZorniIcon, u"zorniminuteevent.spr"},
        {g_pEBalloonSprite, u"eballoon.spr"},
        {g_pSignBoardSprite, u"omok_signboard.spr"},
        {g_pBadukBoardSprite, u"omok_badukboard.spr"},
        {g_pBloodGateSprite, u"BloodGate_Mark.spr"},
        {g_apNameBoardSprite[0], u"nameboard3.spr"},
        {g_apNameBoardSprite[1], u"nameboard5.spr"},
        {g_apNameBoardSprite[2], u"nameboard7.spr"},
        {g_apNameBoardSprite[3], u"nameboard9.spr"},
        {g_pArrowSprite, u"data/OBJ/Item/Arrow.spr"},
        {g_pMiniIconSprite, u"miniicon.spr"},
    };
    for (const Case& c : cases) {
        const MyResource::Holder* h = scene.FindHolder(c.file);
        ASSERT_NE(h, nullptr);
        // Without this check, two null pointers would compare equal below and hide a sprite that
        // was not loaded.
        ASSERT_NE(h->pSprite, nullptr);
        EXPECT_EQ(c.global, h->pSprite) << fixture::AsciiText(c.file);
    }
    // Each name board is its own sheet, in the order of the board sets.
    EXPECT_EQ(g_apNameBoardSprite[1]->GetFrameCount(), 50);
    EXPECT_NE(g_apNameBoardSprite[0], g_apNameBoardSprite[3]);
    const struct {
        jObject*& global;
        const char16_t* file;
    } objects[] = {{g_pLetterObj, u"BellLetter.spr"}, {g_pCashButtonAnim, u"btn_soulshop_ReS3.spr"}};
    for (const auto& o : objects) {
        ASSERT_NE(scene.FindHolder(o.file)->pObject, nullptr);
        EXPECT_EQ(o.global, scene.FindHolder(o.file)->pObject) << fixture::AsciiText(o.file);
    }
    // Unlike the sprites above, the balloon is an entry of the shared interface table and belongs
    // to no holder.
    EXPECT_EQ(g_pBalloonSprite, &g_GUISprites[280]);
    EXPECT_EQ(g_pBalloonSprite->GetFrameCount(), fixture::kBalloonSheetFrames);
    // No file is theirs: they stay empty.
    EXPECT_EQ(g_pOverheadIconSprite, nullptr);
    EXPECT_EQ(g_pNpcIconSprite, nullptr);
    EXPECT_EQ(g_pPetGaugeSprite, nullptr);

    scene.DeleteHolders();
    for (const Case& c : cases) EXPECT_EQ(c.global, nullptr) << fixture::AsciiText(c.file);
    for (const auto& o : objects) EXPECT_EQ(o.global, nullptr) << fixture::AsciiText(o.file);
    // The release drops the pointer alone. The slot keeps its frames, which is why the test clears
    // it next.
    EXPECT_EQ(g_pBalloonSprite, nullptr);
    g_GUISprites[280].Clear();

    // Without the sheet (an engine start that did not find it) the balloons have no pieces.
    MyResource again;
    // A missing balloon sheet is no failure: the preload succeeds and leaves that one pointer
    // null.
    ASSERT_TRUE(again.Preload());
    EXPECT_EQ(g_pBalloonSprite, nullptr);
    EXPECT_NE(g_pPShopSprite, nullptr);
    again.DeleteHolders();
}

TEST_F(MyResourceTest, DisplayObjectsTakeTheirRolesLook) {
    MyResource scene;
    ASSERT_TRUE(scene.Preload());
    struct Case {
        const char16_t* file;
        bool shown, loop;
        double x, y;
    };
    // The hidden objects all wait at (100, 100), and the shown ones sit at the origin. The
    // exception is btn_soulshop_ReS3.spr at (706, 746), which is also the one object here that
    // does not loop.
    const Case cases[] = {
        {u"GM_Event.spr", true, true, 0, 0},
        {u"mouseclick.spr", true, true, 0, 0},
        {u"BellLetter.spr", false, true, 100, 100},
        {u"img_TaehwaSlot_Selectbox.spr", false, true, 100, 100},
        {u"btn_soulshop_ReS3.spr", true, false, 706, 768 - 22},
        {u"other_work.spr", true, true, 0, 0},
        {u"ShoutItem.spr", false, true, 100, 100},
        {u"EF_Equip_Refine_Basic.spr", true, true, 0, 0},
        {u"Coin_event.spr", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        const MyResource::Holder* h = scene.FindHolder(c.file);
        ASSERT_NE(h, nullptr);
        ASSERT_NE(h->pObject, nullptr);
        const jObject& o = *h->pObject;
        EXPECT_TRUE(o.m_bActive);
        EXPECT_EQ(o.m_bShow, c.shown);
        EXPECT_EQ(o.m_bLoop, c.loop);
        EXPECT_EQ(o.m_nAction, 0);
        EXPECT_EQ(o.GetX(), c.x);
        EXPECT_EQ(o.GetY(), c.y);
        // The object draws the very sprite of its holder, so the two share it and must be released
        // together.
        EXPECT_EQ(o.GetSprite(), h->pSprite);
    }
    // Having a sprite does not imply a display object: this holder has the first without the
    // second.
    EXPECT_EQ(scene.FindHolder(u"pshop.spr")->pObject, nullptr);
    scene.DeleteHolders();
}

TEST_F(MyResourceTest, OnlyTheListedStepsEndTheChain) {
    struct Case {
        const char* file;
        // True when the missing file makes Preload return false and skip the steps after it. False
        // when the chain carries on without that file.
        bool ends;
    };
    // The result hangs on the single step and not on the kind of file: Progress.mot ends the chain
    // and Progress.spr beside it does not, while nameboard7.spr is a sprite that does.
    const Case cases[] = {
        {"data/OBJ/Seance/Cards.csp", true},
        {"nameboard7.spr", true},
        {"Data/Obj/Other/Progress.mot", true},
        {"Data/Obj/Other/Progress.spr", false},
        {"Emoticon_play.cmo", true},
        {"data/OBJ/Item/DP_money.cmo", true},
        {"data/OBJ/Item/DP_hat.csp", true},
        {"data/Avatar/VLM/VeskDress_Weapon.csp", true},
        {"Data/Obj/Effect/VlmTransReleaseEffect.mot", true},
        {"SystemHelpMessageTitle.spr", true},
        {"data/OBJ/VLM_body.mot", true},
        {"pshop.spr", false},
        {"GM_Event.mot", false},
        {"Data/Obj/Effect/GuideEventEffect.mot", false},
        {"img_ComboBack2.spr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = m_cwd->Path() / c.file;
        // Kept so that the file can be written back after the round. The check below also catches
        // a misspelled path, whose removal would prove nothing.
        const auto bytes = fixture::ReadAll(path);
        ASSERT_FALSE(bytes.empty());
        std::filesystem::remove(path);
        // Each run fills a fresh pack list, as the one preload of a program run does.
        delete g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        g_mapItemIcon.clear();
        MyResource scene;
        // Dialogs left from the round before would satisfy the GameDialogsBuilt check, so they are
        // destroyed first.
        DestroyGameDialogs();
        EXPECT_EQ(scene.Preload(), !c.ends);
        EXPECT_TRUE(GameDialogsBuilt()) << "the stage gets its dialogs either way";
        // The last step of the chain runs only when nothing ended it.
        EXPECT_EQ(scene.FindHolder(u"img_ComboBack2.spr")->pSprite != nullptr,
                  !c.ends && std::string(c.file) != "img_ComboBack2.spr");
        scene.DeleteHolders();
        // Each round must lack its own file alone, so this one returns before the next is removed.
        fixture::WriteAll(path, bytes);
    }
}

TEST_F(MyResourceTest, AMissingCardPackEndsThePreloadBeforeAnythingElse) {
    Remove("data/OBJ/Seance/Cards.csp");
    MyResource scene;
    EXPECT_FALSE(scene.Preload());
    EXPECT_NE(scene.FindHolder(u"npc_314015.spr")->pSprite, nullptr) << "the one step before it";
    // This sprite belongs to a later step, so it must still be missing when the chain stops at the
    // card pack.
    EXPECT_EQ(scene.FindHolder(u"omok_signboard.spr")->pSprite, nullptr);
    // The pack itself exists in the list before anything is loaded into it, so it can be asked for
    // its sprites.
    EXPECT_TRUE(g_pSpritePackList->GetPack(28)->m_vSprites.empty());
    EXPECT_EQ(std::u16string(scene.m_pszFailedFile), u"./data/OBJ/Seance/Cards.csp");
    scene.DeleteHolders();
}

TEST_F(MyResourceTest, TheBodyFilesMustCarryTheirNames) {
    // The file is present and has a frame, but the name stored inside it is other.spr. That
    // mismatch alone must fail the step.
    fixture::WriteAll(m_cwd->Path() / "data/OBJ/VLM_body.spr",
                      fixture::WriteSprite("other.spr", "sample", {fixture::FrameRecord{}}));
    MyResource scene;
    EXPECT_FALSE(scene.Preload());
    EXPECT_EQ(std::u16string(scene.m_pszFailedFile), u"./data/OBJ/VLM_body.spr");
    scene.DeleteHolders();
}

TEST_F(MyResourceTest, LoadingFrameDrawsTheBackgroundTextAndBar) {
    // Each frame has one colour, so a pixel tells which was drawn: red is the bar's frame and
    // green its filling.
    FillGUISprite(MyResource::kBarSpriteSlot, {{4, 4, 0x808080}, {4, 4, 0xF80000}, {4, 4, 0x00FC00}});
    MyResource scene;
    ASSERT_TRUE(LoadSpriteByName(scene.m_pBackground, u"ResourceLoading.spr"));
    // By the rule of BarWidth this count gives a filling of 244 pixels, about half of the full
    // 487.
    scene.m_nLoadCount = 1450;
    scene.DrawLoadingFrame(255, 0);
    const int w = kW, h = kH;
    EXPECT_EQ(Px(1, 1), Rgb565(fixture::kLoadingPictureRgb));
    EXPECT_EQ(Px(fixture::kLoadingPictureW, 1), 0) << "the background is drawn at its size";
    // The frame: 500 x 15 from (W/2 - 240, H - 20); the bar: 244 x 8 from (W/2 - 233, H - 16).
    EXPECT_EQ(Px(w / 2 - 240, h - 20), Rgb565(0xF80000));
    // The last pixel of the frame: 500 columns from W/2 - 240 end at W/2 + 259, and 15 rows from H
    // - 20 end at H - 6.
    EXPECT_EQ(Px(w / 2 + 259, h - 6), Rgb565(0xF80000));
    EXPECT_EQ(Px(w / 2 + 260, h - 6), 0);
    EXPECT_EQ(Px(w / 2 - 233, h - 16), Rgb565(0x00FC00));
    EXPECT_EQ(Px(w / 2 - 233 + 243, h - 9), Rgb565(0x00FC00));
    // The filling covers columns 0 to 243, so the next one shows the red frame again, as does the
    // row below its eight.
    EXPECT_EQ(Px(w / 2 - 233 + 244, h - 9), Rgb565(0xF80000));
    EXPECT_EQ(Px(w / 2 - 233, h - 8), Rgb565(0xF80000));
    // The green text line sits between the bar and the picture.
    bool green = false;
    // In a 565 pixel 0x07E0 masks green and 0xF81F masks red and blue, so a hit is pure, full
    // green. One such pixel is enough, which keeps the test free of glyph shapes.
    for (int y = h - 70; y < h - 50 && !green; ++y)
        for (int x = 0; x < w && !green; ++x) green = (Px(x, y) & 0x07E0) == 0x07E0 && (Px(x, y) & 0xF81F) == 0;
    EXPECT_TRUE(green);
}

TEST_F(MyResourceTest, ScenePreloadsThenHandsOverToTheStage) {
    MyResource scene;
    // The step count further down rests on this start: 13 steps of 20 reach 260, and the
    // fourteenth hands over.
    g_nScreenAlpha = 0;
    RunToFadeOut(scene);
    EXPECT_EQ(g_bResourcesLoaded.load(), 1);
    EXPECT_FALSE(fixture::MessageBoxShown());
    // The scene still draws while it waits for its fade-out. After the hand-over the background is
    // gone and the same call gives 0.
    EXPECT_EQ(scene.Render(), 1);
    int steps = 0;
    while (g_nScene.load() == kSceneResource && steps < 100) {
        scene.FadeOut();
        ++steps;
    }
    EXPECT_EQ(steps, 14) << "20 a step from 0 past 255, then the hand-over";
    EXPECT_EQ(g_nScene.load(), kSceneStage);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseChange);
    EXPECT_EQ(g_nScreenAlpha, 255);
    EXPECT_EQ(g_nLoadFade, 1);
    // Counting, left on by Preload, ends with the fade-out, so later loads no longer move the bar.
    EXPECT_EQ(scene.m_bCounting.load(), 0);
    EXPECT_EQ(scene.m_pBackground, nullptr);
    EXPECT_EQ(scene.Render(), 0);
    scene.FadeOut();  // not scene 4 any more: nothing
    EXPECT_EQ(g_nScene.load(), kSceneStage);
    scene.DeleteHolders();
}

TEST_F(MyResourceTest, AFailedPreloadStillEntersTheStageAndTellsEveryAccount) {
    const struct {
        // Grade 0 is told the path of the file that failed, while grades 1 and 3 get a fixed text
        // in the same box.
        int grade;
        const char16_t* text;
    } cases[] = {{0, u"FileLoadFail [./data/OBJ/Seance/Cards.csp]"}, {1, u"GM Test"}, {3, u"GM Test"}};
    Remove("data/OBJ/Seance/Cards.csp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        g_nAccountGrade = c.grade;
        g_bResourcesLoaded = 0;
        fixture::ResetMessageBox();
        // The round before ended in the fade-out phase, so the scene is put back to its start.
        SwitchScene(kSceneResource, kPhaseChange);
        MyResource scene;
        RunToFadeOut(scene);
        // 2 marks a preload that ended early and 1 a complete one; either way the scene moves on
        // to the fade-out.
        EXPECT_EQ(g_bResourcesLoaded.load(), 2);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), c.text);
        scene.DeleteHolders();
    }
}


TEST_F(MyResourceTest, FramesOfTheLoadingThreadReachTheWindowWhileThePreloadRuns) {
    namespace win = plat::win;
    win::ResetForTest();
    ASSERT_TRUE(win::RegisterClass("ResourceTest", [](win::Wnd, uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; }, 0));
    // The window has the size of the frame published below, whose rows of 64 two-byte pixels take
    // 128 bytes each.
    g_hMainWnd = win::CreateWindow("ResourceTest", "t", plat::WS_VISIBLE, 0, 0, 64, 48, 0, 949);
    ASSERT_NE(g_hMainWnd, 0u);
    // Taken as a base, because creating the window may already have shown something.
    const uint64_t before = win::headless::Window().framesShown;
    // A frame the loading thread has presented and nobody has shown yet.
    win::PublishFrame(std::make_shared<const std::vector<uint8_t>>(64 * 48 * 2, 0x5A), 64, 48, 128,
                      win::PixelFormat::R5G6B5);
    MyResource scene;
    // Nothing in the test pumps messages or shows the frame itself, so the one extra frame counted
    // afterwards must have been shown from within Preload.
    ASSERT_TRUE(scene.Preload());
    EXPECT_EQ(win::headless::Window().framesShown, before + 1);
    scene.DeleteHolders();
    // Cleared together with the window system, so the global does not name a window that the reset
    // has discarded.
    g_hMainWnd = 0;
    win::ResetForTest();
}

}  // namespace
