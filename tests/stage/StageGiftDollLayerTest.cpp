// The gift doll among the stage's layers, read back from the back buffer: the doll walking in
// the world, the icon over the player's head and its speech box lie under a window drawn over
// them and under the card album, as the world does; the countdown box over the HUD's gift
// button stays over the HUD, and only while the HUD shows that button.
#include "StageRenderFixture.h"

#include "features/CGiftDoll.h"
#include "features/CSeanceAlbum.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIManager.h"
#include "objects/jObject_PET.h"
#include "stage/MyStageTimers.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"

namespace {
using namespace renderstage;

constexpr uint32_t kIconRgb = 0xFF8000, kDollRgb = 0xC020C0, kWindowRgb = 0x3060C0, kAlbumRgb = 0x30A040;
constexpr uint32_t kClearColour = 0xFF808080;
// The icon over the player's head on the screen; the speech box stands above it to the left.
constexpr int kIconX = 500, kIconY = 400;
// Where the doll walks on the map, a little below and to the right of the icon.
constexpr double kDollX = 560.0, kDollY = 450.0;
// The speech box's rectangle about the icon, the text box's frame included.
constexpr int kBoxLeft = kIconX - 50, kBoxTop = kIconY - 58, kBoxRight = kIconX + 40, kBoxBottom = kIconY - 30;

class StageGiftDollLayer : public StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        ASSERT_TRUE(texts.Loaded());
        ASSERT_TRUE(iconArt && dollArt && windowArt && albumArt);
        g_nScreenAlpha = 1;  // the project passes stay out of the picture
        doll = new CGiftDoll;  // the stage owns it
        stage->m_pGiftDoll = doll;
        doll->Create(CGiftDoll::kIconItem, CGiftDoll::kDollItem);
        // The cycle in its last state: the gift waiting over the player, its speech box shown.
        doll->m_nGiftCount = 1;
        doll->m_nState = 5;
        doll->m_bSpeechShown = 1;
        doll->m_nSpeechCounter = 0;
        doll->m_Icon.SetSprite(iconArt.get());
        doll->m_Icon.m_pMotion = motion.get();
        doll->m_Icon.SetAction(0);
        doll->m_Icon.SetFrame(0);
        doll->m_Icon.SetPos(kIconX, kIconY);
        doll->m_Icon.m_bShow = true;
        Place(*doll->m_pDoll, kDollX, kDollY, dollArt.get());
        ScreenOf(*doll->m_pDoll, dollScreenX, dollScreenY);
    }
    void TearDown() override {
        CloseAlbum();
        StageRender::TearDown();
    }
    void OpenAlbum() {
        CGUIDialog& album = g_SeanceAlbum.m_Album;
        album.m_pBackgroundSprite = albumArt.get();
        album.SetSize(300, 240);
        album.SetLocation(kBoxLeft - 20, kBoxTop - 20);
        album.SetVisible(true);
    }
    static void CloseAlbum() {
        CGUIDialog& album = g_SeanceAlbum.m_Album;
        album.SetVisible(false);
        album.m_pBackgroundSprite = nullptr;
    }
    // Clears the back buffer to the grey ground and gives that ground as the buffer holds it.
    uint16_t ClearToGround() {
        Clear(kClearColour);
        return Px(0, 0);
    }
    // Pixels of the rectangle that are not the given colour.
    int Others(int x0, int y0, int x1, int y1, uint16_t colour) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += Px(x, y) != colour ? 1 : 0;
        return n;
    }

    fixture::ScopedTextTables texts{{{1016091, "A gift for you! Click me."}, {100070, "%d"}}, {}};
    std::unique_ptr<jSprite> iconArt = fixture::MakeSolidSprite({{12, 10, kIconRgb}});
    std::unique_ptr<jSprite> dollArt = fixture::MakeSolidSprite({{16, 16, kDollRgb}});
    std::unique_ptr<jSprite> windowArt = fixture::MakeSolidSprite({{300, 240, kWindowRgb}});
    std::unique_ptr<jSprite> albumArt = fixture::MakeSolidSprite({{300, 240, kAlbumRgb}});
    CGiftDoll* doll = nullptr;
    int dollScreenX = 0, dollScreenY = 0;
};

TEST_F(StageGiftDollLayer, TheDollItsIconAndItsSpeechBoxLieUnderTheWindowsThatCoverThem) {
    const struct {
        const char* what;
        bool window, album;
    } cases[] = {{"nothing over them", false, false}, {"a window over them", true, false}, {"the card album open", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<fixture::ScopedGameDialog> window;
        if (c.window) {
            window = std::make_unique<fixture::ScopedGameDialog>(18000, kBoxLeft - 20, kBoxTop - 20);
            (*window)->m_pBackgroundSprite = windowArt.get();
            (*window)->SetSize(300, 240);
        }
        if (c.album) OpenAlbum();
        const uint16_t ground = ClearToGround();
        stage->Render();
        if (!c.window && !c.album) {
            EXPECT_EQ(Px(kIconX, kIconY), fixture::Rgb565(kIconRgb)) << "the icon";
            EXPECT_EQ(Px(dollScreenX, dollScreenY), fixture::Rgb565(kDollRgb)) << "the doll";
            EXPECT_GT(Others(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, ground), 100)
                << "the speech box";
        } else {
            const uint16_t cover = fixture::Rgb565(c.window ? kWindowRgb : kAlbumRgb);
            EXPECT_EQ(Px(kIconX, kIconY), cover) << "the icon";
            EXPECT_EQ(Px(dollScreenX, dollScreenY), cover) << "the doll";
            EXPECT_EQ(Others(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, cover), 0) << "the speech box";
        }
        CloseAlbum();
    }
}

// While the stage's 400-step display flag is up (a leave for a channel or server move raises
// it), the icon and its speech box are not drawn; the doll walking in the world still is. The
// stage's clock takes the flag down after its 400 steps, and the icon is back.
TEST_F(StageGiftDollLayer, WhileThe400StepDisplayFlagIsUpOnlyTheDollIsDrawn) {
    g_nDisplayFlag400Steps = kDisplayFlag400Steps;
    g_bDisplayFlag400 = 1;
    struct Case {
        int steps;  // the stage's update steps counted before the frame
        bool gift;
    };
    for (const Case& c : {Case{0, false}, Case{399, false}, Case{1, true}}) {
        SCOPED_TRACE(c.steps);
        for (int i = 0; i < c.steps; ++i) g_MyStage.UpdateDisplayFlag400();
        const uint16_t ground = ClearToGround();
        stage->Render();
        EXPECT_EQ(Px(kIconX, kIconY) == fixture::Rgb565(kIconRgb), c.gift) << "the icon";
        EXPECT_EQ(Others(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, ground) > 100, c.gift) << "the speech box";
        EXPECT_EQ(Px(dollScreenX, dollScreenY), fixture::Rgb565(kDollRgb)) << "the doll";
    }
    g_bDisplayFlag400 = 0;
    g_nDisplayFlag400Steps = kDisplayFlag400Steps;
}

// The countdown box belongs to the HUD's gift button: it stays over the HUD window that holds it,
// and only while that window and its button are shown; the closed bag leaves no box where its
// button would be.
TEST_F(StageGiftDollLayer, TheCountdownBoxOfTheHudGiftButtonStaysOverTheHudWhileItIsShown) {
    const struct {
        const char* what;
        bool hudShown, buttonShown, boxDrawn;
    } cases[] = {{"the bag and its button shown", true, true, true},
                 {"the bag closed", false, true, false},
                 {"the button hidden", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::ScopedGameDialog hud{11000, 200, 500};
        hud->m_pBackgroundSprite = windowArt.get();
        hud->SetSize(300, 240);
        CGUIButton* button = nullptr;
        ASSERT_TRUE(hud->AddButton(11035, 20, 20, nullptr, 0, true, &button));
        ASSERT_NE(button, nullptr);
        button->SetVisible(c.buttonShown);
        hud->SetVisible(c.hudShown);
        doll->m_bClickable = 0;
        const uint16_t ground = ClearToGround();
        stage->Render();
        // The box stands at (button x + HUD x + 40, button y + HUD y + 30) = (260, 550).
        const uint16_t under = c.hudShown ? fixture::Rgb565(kWindowRgb) : ground;
        if (c.boxDrawn)
            EXPECT_GT(Others(250, 540, 290, 565, under), 20) << "the countdown box over the HUD";
        else
            EXPECT_EQ(Others(250, 540, 290, 565, under), 0) << "no countdown box";
    }
}

}  // namespace
