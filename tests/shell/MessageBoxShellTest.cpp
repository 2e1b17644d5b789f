// The lost-connection box end to end: the forced-disconnect message through the queue, the
// 31103 box in the presented frame, and its button ending the program.
#include <cstring>

#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "platform/GfxDevice.h"
#include "shell/ShellFixture.h"
#include "support/FixtureDir.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleGuiSprites.h"

namespace {

class MessageBoxShellTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The shared interface start-up fills these slots from the sample files.
        for (int number : {GUI_SPRITE_DIALOG_MESSAGE, GUI_SPRITE_BTN_OK}) {
            const std::string path = m_dir.Write("s" + std::to_string(number) + ".spr", fixture::GuiSpriteFileBytes(number)).string();
            ASSERT_TRUE(LoadRegistrySpriteByPath(number, std::u16string(path.begin(), path.end()).c_str()));
        }
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        for (int number : {GUI_SPRITE_DIALOG_MESSAGE, GUI_SPRITE_BTN_OK}) g_GUISprites[number].Clear();
        fixture::ResetMessageBox();
        ShellTest::TearDown();
    }
    static void PumpAll() {
        plat::win::Msg m;
        while (plat::win::PeekMessage(m, true)) plat::win::Dispatch(m);
    }
    static uint16_t Presented(const plat::gfx::Frame& f, int x, int y) {
        uint16_t v = 0;
        std::memcpy(&v, f.px.data() + static_cast<size_t>(y) * f.pitch + 2 * x, 2);
        return v;
    }
    fixture::FixtureDir m_dir{"boxshell"};
};

TEST_F(MessageBoxShellTest, AForcedDisconnectShowsTheExitBoxWhoseButtonQuits) {
    plat::win::Post(m_wnd, plat::WM_FORCED_DISCONNECT, 7, 0);
    PumpAll();
    ASSERT_TRUE(fixture::MessageBoxShows(31103));
    EXPECT_EQ(fixture::MessageBoxText(), u"NonData[code:7]");
    EXPECT_EQ(fixture::MessageBoxButtons(), std::vector<int>{31004});

    RenderFrame();
    plat::gfx::Frame frame;
    ASSERT_TRUE(plat::gfx::TakePublishedFrame(frame, 0));
    const int x0 = g_MessageBoxDialog.m_x, y0 = g_MessageBoxDialog.m_y;
    const fixture::BoxFrame box = fixture::MessageBoxFrame(0);
    ASSERT_EQ(x0, GetScreenWidth() / 2 - box.w / 2);
    ASSERT_EQ(y0, GetScreenHeight() / 2 - box.h / 2);
    auto rgb565 = [](uint32_t rgb) {
        const uint32_t g5 = (rgb >> 11) & 0x1F;
        return static_cast<uint16_t>((((rgb >> 19) & 0x1F) << 11) | (((g5 << 1) | (g5 >> 4)) << 5) | ((rgb >> 3) & 0x1F));
    };
    EXPECT_EQ(Presented(frame, x0 + 3, y0 + 3), rgb565(fixture::kBoxRgb));
    EXPECT_EQ(Presented(frame, x0 + 150 + 5, y0 + 59 + 5), rgb565(fixture::ButtonColour(GUI_SPRITE_BTN_OK)));
    EXPECT_EQ(Presented(frame, x0 - 2, y0 - 2), 0u);

    EXPECT_FALSE(IsQuitRequested());
    const intptr_t at = plat::win::MakeLParam(x0 + 160, y0 + 65);
    plat::win::Post(m_wnd, plat::WM_MOUSEMOVE, 0, at);
    plat::win::Post(m_wnd, plat::WM_LBUTTONDOWN, 1, at);
    plat::win::Post(m_wnd, plat::WM_LBUTTONUP, 0, at);
    PumpAll();
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

}  // namespace
