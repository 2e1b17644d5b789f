// The built client, headless on the sample data against the local servers: what a click picks
// up follows the mouse. The skill window's Heavy blow, clicked, is drawn see-through at the
// mouse and goes onto the quick slot clicked next, which the field server is told of; the
// bag's blade, clicked, is drawn at the mouse as the bag's cell showed it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleSkillIcons.h"

namespace {

struct HeldPoint {
    int x, y;
    std::string At() const { return std::to_string(x) + " " + std::to_string(y); }
};

// On the 1024 x 768 screen: the icon of Heavy blow, the skill window's fourth row of its first
// tab; a place in its sixth row, empty, where the held icon is looked at over the row's dark
// ground; the last quick slot of the first bar (N).
constexpr HeldPoint kHeavyBlowIcon{226, 272}, kOverEmptyRow{270, 358}, kLastQuickSlot{621, 730};
// The bag's first cell, which holds the blade, and a place in the sky right of the bag.
constexpr HeldPoint kBladeCell{152, 335}, kOverSky{600, 300};
// The cell's square on the screen (36 x 36 from its top-left corner).
constexpr int kBladeCellLeft = 136, kBladeCellTop = 318, kBladeCellSide = 36;
// The sample's pictures as the screen shows them: the row's dark ground and the blade's light
// steel.
constexpr uint32_t kRowGroundRgb = 0x081018, kBladeRgb = 0xA5AEB5;
// The icon's inside around its centre: the sample's skill icons are 32 x 32 with a one-pixel frame.
constexpr int kIconInside = 13;

std::string ClickHeldIcons(const HeldPoint& p) { return fixture::SettledClickScript(p.At()); }

// A colour drawn with an alpha (of 255) over another, channel by channel.
uint32_t HeldIconsBlend(uint32_t over, uint32_t under, int alpha) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>(over >> shift & 0xFF), b = static_cast<int>(under >> shift & 0xFF);
        out |= static_cast<uint32_t>((a * alpha + b * (255 - alpha)) / 255) << shift;
    }
    return out;
}

// Heavy blow's picture at its centre, as the icon file holds it (five bits a channel), held
// see-through (0xC8 of 255) over the row's ground: what the mouse shows once it holds the skill.
uint32_t HeldHeavyBlowRgb() {
    for (const fixture::SampleSkillIcon& icon : fixture::SampleSkillIcons())
        if (icon.skill == 7) {
            const uint32_t argb = fixture::SampleSkillIconPixels(icon)[16 * 32 + 16];
            uint32_t rgb = 0;
            for (int shift : {0, 8, 16}) {
                const uint32_t five = (argb >> (shift + 3)) & 0x1F;
                rgb |= ((five << 3) | (five >> 2)) << shift;
            }
            return HeldIconsBlend(rgb, kRowGroundRgb, 0xC8);
        }
    return 0;
}

std::string HeldIconsScript() {
    // D brings the skill window up; its rows drawn, the mouse out of the way.
    std::string s = fixture::InTheWorldScript() + fixture::HotKeyScript("68 32");
    s += "drawn \"Heavy blow\" move 1 1\n+2 dump skills\n";
    // Heavy blow picked; the mouse over the empty row shows it there.
    s += ClickHeldIcons(kHeavyBlowIcon) + "+10 move " + kOverEmptyRow.At() + "\n";
    s += fixture::PixelTrigger(kOverEmptyRow.x, kOverEmptyRow.y, HeldHeavyBlowRgb()) + "dump skill_held\n";
    // Dropped on the last quick slot: the mouse back over the row shows the row.
    s += ClickHeldIcons(kLastQuickSlot) + "+10 move " + kOverEmptyRow.At() + "\n";
    s += fixture::PixelTrigger(kOverEmptyRow.x, kOverEmptyRow.y, kRowGroundRgb) + "dump skill_dropped\n";
    // The skill window away, I brings the bag up; its blade picked, the mouse over the sky.
    s += "+10 hold 27 1\n+100ms release 27 1\ngone \"Heavy blow\" move 1 1\n" + fixture::HotKeyScript("73 23");
    s += "drawn \"12,500\" move 1 1\n+2 dump bag\n";
    s += ClickHeldIcons(kBladeCell) + "+10 move " + kOverSky.At() + "\n";
    s += fixture::PixelTrigger(kOverSky.x - 1, kOverSky.y, kBladeRgb) + "dump item_held\n";
    return s + "+0 dump last\n";
}

TEST(SampleHeldIconsRun, ASkillFromTheSkillWindowAndAnItemFromTheBagFollowTheMouse) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleheldicons", HeldIconsScript(), &run));
    plat::image::Bitmap skills, held, dropped, bag, item;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "skills.png", skills));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "skill_held.png", held));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "skill_dropped.png", dropped));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "bag.png", bag));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "item_held.png", item));

    // The held skill: its icon's picture, as the window draws it, at 0xC8 over the row's ground,
    // all over the icon's inside around the mouse; not the icon drawn opaque. The picture's
    // pixel under the mouse is the one at the icon's centre in the window (within a pixel of the
    // place the window's icon is clicked at, wherever its centre rounds to).
    const uint32_t ground = skills.At(kOverEmptyRow.x, kOverEmptyRow.y) & 0xFFFFFF;
    const int x0 = kOverEmptyRow.x - kIconInside, y0 = kOverEmptyRow.y - kIconInside;
    const int x1 = kOverEmptyRow.x + kIconInside, y1 = kOverEmptyRow.y + kIconInside;
    const int inside = (x1 - x0) * (y1 - y0);
    // How many of the inside's pixels show the window's icon, shifted by (dx, dy), see-through;
    // and of those where the see-through colour is not the opaque one (the picture's light
    // parts), how many there are and how many show it opaque.
    struct Match {
        int seeThrough = 0, apart = 0, opaque = 0;
    };
    const auto matching = [&](int dx, int dy) {
        Match m;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t icon = skills.At(x + dx, y + dy) & 0xFFFFFF, blended = HeldIconsBlend(icon, ground, 0xC8);
                m.seeThrough += fixture::NearRgb(held.At(x, y), blended);
                if (fixture::NearRgb(blended, icon)) continue;
                ++m.apart;
                m.opaque += fixture::NearRgb(held.At(x, y), icon);
            }
        return m;
    };
    Match best;
    const int dx0 = kHeavyBlowIcon.x - kOverEmptyRow.x, dy0 = kHeavyBlowIcon.y - kOverEmptyRow.y;
    for (int dy = dy0 - 1; dy <= dy0 + 1; ++dy)
        for (int dx = dx0 - 1; dx <= dx0 + 1; ++dx)
            if (const Match m = matching(dx, dy); m.seeThrough > best.seeThrough) best = m;
    EXPECT_EQ(best.seeThrough, inside) << "the held skill's icon, see-through";
    EXPECT_GT(best.apart, 20) << "the held icon's picture has too few light pixels to tell see-through from opaque";
    EXPECT_EQ(best.opaque, 0) << "the held skill's icon drawn opaque";
    EXPECT_EQ(fixture::CountNearRgb(skills, x0, y0, x1, y1, ground), inside) << "the row's ground before the pick";

    // Dropped on the quick slot: the bar takes Heavy blow (the first tab's list 0, its row 3),
    // and the mouse holds nothing.
    EXPECT_NE(run.served.find("quick slot 0/5 holds 7 (page 0, index 3)"), std::string::npos) << run.served;
    EXPECT_EQ(fixture::CountNearRgb(dropped, x0, y0, x1, y1, ground), inside) << "the skill still follows the mouse";

    // The held blade: as many of its steel's pixels around the mouse as its cell showed before.
    const int steel = fixture::CountNearRgb(bag, kBladeCellLeft, kBladeCellTop, kBladeCellLeft + kBladeCellSide,
                                            kBladeCellTop + kBladeCellSide, kBladeRgb);
    EXPECT_GT(steel, 30) << "the bag's first cell shows no blade";
    const int sx0 = kOverSky.x - kBladeCellSide, sy0 = kOverSky.y - kBladeCellSide;
    const int sx1 = kOverSky.x + kBladeCellSide, sy1 = kOverSky.y + kBladeCellSide;
    EXPECT_EQ(fixture::CountNearRgb(item, sx0, sy0, sx1, sy1, kBladeRgb), steel) << "the held blade at the mouse";
    EXPECT_EQ(fixture::CountNearRgb(bag, sx0, sy0, sx1, sy1, kBladeRgb), 0) << "the sky before the pick";
    // (The blade's tooltip, shown while the mouse was over its cell, is the tooltips' own.)
    for (const char* dump : {"skills", "skill_held", "skill_dropped", "bag"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";
}

}  // namespace
