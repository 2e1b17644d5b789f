// The sample's pictures and values of the world's small HUD marks, drawn through the device as
// the client draws them: the helper character beside the buff bar is a figure per look that fits
// where the stage puts it, the mark under the region banner says the map's kind, the character
// list's link-bonus box labels its four percentages, the chat log's first line stands below the
// filter bar's boxes, and the field monster the local servers send belongs to no team.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "protocol/MonsterSpawn.h"
#include "support/FixtureDir.h"
#include "support/GroundMessages.h"
#include "support/SampleHudTexts.h"
#include "support/SampleHudWindowArt.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleStageSprites.h"
#include "support/SampleTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

constexpr uint32_t kHudPictureGround = 0x808080;

int HudPictureW(jSprite& s, int n) {
    jSpriteFrame* f = s.GetFrame(n);
    return f && f->m_pImage ? f->m_pImage->m_nWidth : 0;
}
int HudPictureH(jSprite& s, int n) {
    jSpriteFrame* f = s.GetFrame(n);
    return f && f->m_pImage ? f->m_pImage->m_nHeight : 0;
}

class SampleHudPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(fixture::WriteStageSprites(Locale()));
        ASSERT_TRUE(fixture::WriteInterfaceSprites(Locale()));
        ASSERT_TRUE(fixture::WriteSampleHudWindowArt(Locale()));
        plat::fs::InvalidateCache();
    }
    void TearDown() override { plat::fs::InvalidateCache(); }
    uint16_t Shown(uint32_t rgb) { return display.Shown(rgb); }
    bool Load(jSprite& s, const std::string& name) {
        return s.Load((Locale() / "Ui" / "Main" / name).u16string());
    }
    // The pixels of the w x h box at (x, y) after frame n was drawn centred at its middle over
    // the grey ground (kept in ground), white and opaque, as the stage draws these pictures.
    std::vector<uint16_t> DrawnCentred(jSprite& s, int n, int x, int y, int w, int h) {
        display.Device().Clear(0xFF000000u | kHudPictureGround, 1.0f);
        display.Pixel(0, 0, &ground);
        s.DrawCenterEx(n, x + w / 2, y + h / 2, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0, 0);
        std::vector<uint16_t> px;
        for (int py = y; py < y + h; ++py)
            for (int pxx = x; pxx < x + w; ++pxx) {
                uint16_t v = 0;
                display.Pixel(pxx, py, &v);
                px.push_back(v);
            }
        return px;
    }
    fixture::TestDisplay display{256, 128};
    uint16_t ground = 0;  // the cleared ground as the back buffer holds it
    fixture::FixtureDir dir{"samplehudpictures"};
    // The locale folder, inside the scratch folder: the helper's motion is written beside it.
    std::filesystem::path Locale() const { return dir.Path() / "zKorea"; }
};

// The stage places the helper at x = screen width + 15 - w (w and h its first look's frame) and
// 20 pixels above the toggle bar, rows of 32 higher; drawn centred, a figure narrower than 30
// would stand partly off the screen's right edge and one taller than 34 would reach into the
// bar's switch, which stands 3 pixels above the bar.
TEST_F(SampleHudPictures, EachHelperLookIsAFigureThatFitsBesideTheBuffBar) {
    std::set<std::vector<uint16_t>> looks;
    for (int look = 1; look <= 8; ++look) {
        SCOPED_TRACE(look);
        jSprite s;
        ASSERT_TRUE(Load(s, "helper_npc" + std::to_string(look) + ".spr"));
        ASSERT_GE(s.GetFrameCount(), 2) << "the helper's motion plays two frames";
        const int w = HudPictureW(s, 0), h = HudPictureH(s, 0);
        EXPECT_GE(w, 30) << "stays on the screen";
        EXPECT_LE(w, 48);
        EXPECT_LE(h, 34) << "stands above the toggle bar's switch";
        EXPECT_GE(h, 24);
        const std::vector<uint16_t> px = DrawnCentred(s, 0, 100, 40, w, h);
        const size_t clear = static_cast<size_t>(std::count(px.begin(), px.end(), ground));
        std::set<uint16_t> colours(px.begin(), px.end());
        // A figure, not a box: the ground shows round it, and it has a face, a coat and legs.
        EXPECT_GT(clear, px.size() / 5) << "no plain box";
        EXPECT_LT(clear, px.size() * 4 / 5) << "something is drawn";
        EXPECT_GE(colours.size(), 5u);
        EXPECT_NE(DrawnCentred(s, 1, 100, 40, w, h), px) << "the second frame moves";
        looks.insert(px);
    }
    EXPECT_EQ(looks.size(), 8u) << "each look its own";
}

// The helper's tooltip and its click's two answers are texts of the sample.
TEST_F(SampleHudPictures, TheHelpersTooltipAndAnswersAreSampleTexts) {
    const std::vector<std::pair<int32_t, std::string>> texts = fixture::SampleTexts();
    for (int32_t id : {190000, 190001, 1011006, 1011007}) {
        auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == id; });
        ASSERT_NE(it, texts.end()) << id;
        EXPECT_EQ(it->second.find("Text "), std::string::npos) << id << " is a filler";
    }
}

// The mark under the region banner: frame t (the theme table's value) is the region word t of the
// map panel, in its colour; it fits under the 320-pixel banner.
TEST_F(SampleHudPictures, TheThemeMarkOfEachMapKindIsItsRegionWord) {
    jSprite s;
    ASSERT_TRUE(Load(s, "ThemeAttribute.spr"));
    const std::vector<fixture::SampleRegionWord>& words = fixture::SampleRegionWords();
    ASSERT_EQ(s.GetFrameCount(), static_cast<int>(words.size()));
    ASSERT_EQ(words.size(), 7u) << "the stage draws kinds 0-6";
    for (size_t t = 0; t < words.size(); ++t) {
        SCOPED_TRACE(words[t].word);
        const int w = HudPictureW(s, static_cast<int>(t)), h = HudPictureH(s, static_cast<int>(t));
        EXPECT_LE(w, 320);
        EXPECT_LE(h, 24);
        const std::vector<uint16_t> px = DrawnCentred(s, static_cast<int>(t), 60, 40, w, h);
        // The word's strokes in its colour, blended a little at their edges.
        const uint16_t rgb = Shown(words[t].rgb);
        EXPECT_GT(std::count_if(px.begin(), px.end(), [&](uint16_t v) { return fixture::ShownNear(v, rgb); }), 8);
    }
}

// The character list's link-bonus box: the percentages stand centred at 35, 91, 147 and 203
// pixels from its left and 60 below its top; the box holds them, and a label stands above each.
TEST_F(SampleHudPictures, TheLinkBonusBoxHoldsItsPercentagesUnderTheirLabels) {
    jSprite s;
    ASSERT_TRUE(Load(s, "Dialog_taehwaLink_buff_info.spr"));
    const int w = HudPictureW(s, 0), h = HudPictureH(s, 0);
    EXPECT_GE(w, 203 + 30) << "the last percentage fits";
    EXPECT_GE(h, 60 + 14);
    ASSERT_EQ(fixture::SampleLinkBonusLabels().size(), 4u);
    display.Device().Clear(0xFF000000u | kHudPictureGround, 1.0f);
    s.Draw(0, 0, 0);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Bright strokes in the label's band above the percentage's column.
        int lit = 0;
        for (int y = 36; y < 58; ++y)
            for (int x = 35 + 56 * k - 26; x < 35 + 56 * k + 26; ++x) {
                uint16_t v = 0;
                ASSERT_TRUE(display.Pixel(x, y, &v));
                lit += ((v >> 5) & 0x3F) > 40 ? 1 : 0;
            }
        EXPECT_GT(lit, 10);
    }
}

// The chat window lays its log out at the handle's height + 21 and its filter bar's boxes at 20
// below its top: the log's first line must start under the boxes, or it is drawn over them.
TEST_F(SampleHudPictures, TheChatLogStartsBelowTheFilterBarsBoxes) {
    jSprite handle, box;
    ASSERT_TRUE(Load(handle, "btn_chatSize_ReS3.spr"));
    ASSERT_TRUE(Load(box, "check_chatshow_normal_ReS3.spr"));
    ASSERT_GE(handle.GetFrameCount(), 2);
    EXPECT_GE(HudPictureH(handle, 1) + 21, 20 + HudPictureH(box, 0));
    EXPECT_EQ(HudPictureH(handle, 1), fixture::kChatHandleH);
}

// The sample monster is a field monster: its state byte, in both spawn messages, names no team,
// so no team mark is drawn over it.
TEST_F(SampleHudPictures, TheSampleFieldMonsterBelongsToNoTeam) {
    const fixture::MonsterEntry m = fixture::SampleMonster();
    const fixture::RecordBody all = fixture::MonsterAllCreateBody({m});
    const fixture::RecordBody regen = fixture::MonsterRegenBody(m);
    ASSERT_EQ(all.size(), 2568u - 12);
    ASSERT_EQ(regen.size(), 52u - 12);
    // The bodies start after the 12-byte frame header.
    EXPECT_EQ(monster_spawn::StateIndex(all[2516 - 12]), -1);
    EXPECT_EQ(monster_spawn::StateIndex(regen[49 - 12]), -1);
}

}  // namespace
