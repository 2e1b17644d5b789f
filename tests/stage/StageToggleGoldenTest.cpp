// What the toggle rules put on the screen, read back from the device's back buffer: the second
// icon bar after the transformation flag swapped its icons, the buff bar shown again, and the
// buff cancel button beside the icon under the mouse.
#include <filesystem>
#include <memory>
#include <vector>

#include "IconBarsFixture.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/jObject_Object.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/SpriteWriter.h"
#include "support/StageRulesSkills.h"
#include "support/TestDisplay.h"

using fixture::SkillAt;

namespace {

constexpr int kW = 240, kH = 140;
constexpr uint32_t kIconRgb = 0xFF0000, kButtonRgb = 0x00FF00;
const uint16_t kButton565 = fixture::Rgb565(kButtonRgb);

// The button's sprite file: one opaque 8 x 8 frame of the button colour (X1R5G5B5).
std::vector<uint8_t> ButtonSprite() {
    fixture::FrameRecord frame;
    frame.hasImage = true;
    const auto px = static_cast<uint16_t>(0x8000 | (((kButtonRgb >> 19) & 0x1F) << 10) |
                                          (((kButtonRgb >> 11) & 0x1F) << 5) | ((kButtonRgb >> 3) & 0x1F));
    frame.image = fixture::Image16(1, 8, 8, std::vector<uint16_t>(64, px));
    return fixture::WriteSprite("btn", "btn", {frame});
}

class ToggleGolden : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        ASSERT_TRUE(display.Ready());
        icon = fixture::MakeSolidSprite({{24, 24, kIconRgb}});
        ASSERT_TRUE(icon);
        ASSERT_TRUE(fixture::LoadSkillKinds({{1, 1}, {21103, 1}, {40001, 1}, {114, 1}, {10107, 1}}));
        toggle.Dialog().SetLocation(40, 90);
        buffs.Dialog().SetLocation(150, 10);
    }
    void Clear() { display.Device().Clear(0xFF000000u, 1.0f); }
    bool IsIcon(int x, int y) { return Pixel(x, y) == fixture::Rgb565(kIconRgb); }
    uint16_t Pixel(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    }
    // Every slot of a bar draws our icon sprite.
    static void GiveIcons(CGUIDialog& d, jSprite* sprite) {
        for (int i = 0; i < d.GetControlCount(); ++i) d.GetControlAt(i)->m_pSprite = sprite;
    }

    fixture::TestDisplay display{kW, kH};
    std::unique_ptr<jSprite> icon;
};

TEST_F(ToggleGolden, TheTransformedFormShowsOnly114InTheSecondBarAndTheBuffBarAgain) {
    SkillAt(2, 0, 21103, 1, true);
    SkillAt(4, 0, 40001, 1, true);
    SkillAt(0, 0, 1, 1, true);
    SkillAt(6, 0, 114, 1, false);
    for (int id : {21103, 40001, 1}) stage->AddIconBar2Icon(id);
    stage->AddBuffIcon(10107, 100);
    buffs.Dialog().SetVisible(false);

    GiveIcons(toggle.Dialog(), icon.get());
    Clear();
    toggle.Dialog().OnRender();
    // Three icons: the first at x 2 of the bar, the next leftwards 32 apart.
    EXPECT_TRUE(IsIcon(40 + 2 + 12, 90 + 12));
    EXPECT_TRUE(IsIcon(40 + 5 - 32 + 12, 90 + 12));

    g_MyInfoState.m_bAltSkillSet = 1;
    stage->ApplyToggleSuspension();
    ASSERT_EQ(toggle.Dialog().GetControlCount(), 1);
    GiveIcons(toggle.Dialog(), icon.get());
    GiveIcons(buffs.Dialog(), icon.get());
    Clear();
    toggle.Dialog().OnRender();
    buffs.Dialog().OnRender();
    EXPECT_TRUE(IsIcon(40 + 2 + 12, 90 + 12));
    EXPECT_FALSE(IsIcon(40 + 5 - 32 + 12, 90 + 12));
    // The buff bar's first icon at (4, 32) of the bar.
    EXPECT_TRUE(IsIcon(150 + 4 + 12, 10 + 32 + 12));
    EXPECT_FALSE(IsIcon(150 + 4 + 30, 10 + 32 + 12));
}

TEST_F(ToggleGolden, TheCancelButtonStandsTwentyLeftOfTheMouse) {
    fixture::ScopedCwd cwd("buff_cancel_button");
    cwd.Dir().Write("btn_del2.spr", ButtonSprite());
    cwd.Dir().Write("Image/Ui/Motion/3btn.mot", fixture::SimpleMotion({fixture::Frame(10, 0)}));
    buffs.Show({10107, 10108});  // a cancellable buff and one that offers no button
    const RECT view{0, 0, kW, kH};

    stage->ShowBuffCancelButton(18623, 120, 60);
    EXPECT_EQ(stage->m_BuffCancelButton.pObject, nullptr);
    EXPECT_EQ(stage->m_nBuffCancelId, 18623);
    EXPECT_FALSE(stage->m_bBuffCancelShown);

    stage->ShowBuffCancelButton(18622, 120, 60);
    jObject_Object* button = stage->m_BuffCancelButton.pObject;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(stage->m_bBuffCancelShown);
    EXPECT_EQ(stage->m_nBuffCancelId, 18622);
    EXPECT_EQ(button->GetX(), 100.0);
    EXPECT_EQ(button->GetY(), 60.0);
    EXPECT_TRUE(button->m_bShow);
    EXPECT_TRUE(button->IsLoop());
    Clear();
    button->Draw(view, 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(100, 60), kButton565);
    EXPECT_EQ(Pixel(102, 62), kButton565);
    EXPECT_NE(Pixel(120, 60), kButton565);

    // A show whose motion fails to load keeps the button there is.
    std::filesystem::remove(cwd.Path() / "Image/Ui/Motion/3btn.mot");
    stage->ShowBuffCancelButton(18622, 200, 100);
    EXPECT_EQ(stage->m_BuffCancelButton.pObject, button);
    Clear();
    button->Draw(view, 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(100, 60), kButton565);
    EXPECT_NE(Pixel(180, 100), kButton565);
}

}  // namespace
