// What a newcomer sees of the sample's events on the second field reads: the war pictures say
// what they are in plain English (the Chaos War's logo its name, its icons what a click does,
// its score board's pieces, the league's icons, titles and banners), each caption looked for as
// ink in the frame as written, light on the picture's darker ground; and the notice box that
// slides down from the top edge, placed by the client on a 1024 pixel wide screen, names itself
// and stands clear of the status panel (with its life and mana texts) and of the minimap.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/CNoticeBox.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/NoticeBoxArt.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SamplePainter.h"
#include "support/SampleWarArt.h"
#include "support/TestDisplay.h"

namespace {

struct WarCaption {
    const char* sprite;
    int frame;
    std::vector<std::string> lines;  // each must be readable somewhere in the frame
};

const std::vector<WarCaption>& WarCaptions() {
    static const std::vector<WarCaption> captions = {
        {"ChaosWar_Logo.spr", 0, {"CHAOS WAR"}},
        {"ChaosWar_Logo.spr", 3, {"CHAOS WAR"}},
        {"ChaosWar_Icon_Join.spr", 0, {"JOIN", "CHAOS WAR"}},
        {"ChaosWar_Icon_Full.spr", 2, {"CHAOS WAR", "FULL"}},
        {"ChaosWar_Score_Board.spr", 0, {"SCORE"}},
        {"ChaosWar_Score_Board.spr", 3, {"CHAOS WAR"}},
        {"ChaosWar_Score_Board.spr", 4, {"FIELDS A"}},
        {"ChaosWar_Score_Board.spr", 5, {"FIELDS B"}},
        {"ChaosWar_Score_Board.spr", 7, {"YOUR TEAM"}},
        {"ChaosWar_Score_Board.spr", 8, {"YOUR TEAM"}},
        {"ChaosWar_Score_Number.spr", 7, {"7"}},
        {"ChaosWar_Score_Number.spr", 13, {"3"}},
        {"pvpleague_win.spr", 8, {"YOU WIN"}},
        {"pvpleague_lose.spr", 8, {"YOU LOSE"}},
        {"Dialog_CW_ATT_Rank.spr", 0, {"Chaos war ranking"}},
        {"Dialog_CW_ATT_Rank.spr", 1, {"Chaos war donations"}},
        {"Dialog_CW_ATT_Rank.spr", 2, {"Chaos war sign-up"}},
        {"Radio_CW_ATT_Ranking.spr", 0, {"Ranking"}},
        {"Radio_CW_ATT_Donate.spr", 1, {"Donate"}},
        {"Radio_CW_ATT_Apply.spr", 2, {"Sign up"}},
        {"btn_CW_ATT_Donate.spr", 0, {"Donate"}},
        {"btn_CW_ATT_Apply.spr", 0, {"Apply"}},
        {"gt_icon_join.spr", 0, {"JOIN", "LEAGUE"}},
        {"gt_icon_progress.spr", 1, {"LEAGUE", "ON NOW"}},
        {"gt_icon_full.spr", 0, {"LEAGUE", "FULL"}},
        {"gt_logo.spr", 0, {"PVP LEAGUE"}},
        {"img_gt_number.spr", 4, {"4"}},
        {"img_gt_title.spr", 0, {"NEXT MATCH"}},
        {"img_gt_title.spr", 1, {"VS"}},
        {"img_gt_title.spr", 2, {"LEAGUE NOTICE"}},
        {"img_gt_title.spr", 3, {"MATCH STARTS IN"}},
        {"pvpleague_score.spr", 5, {"2"}},
        {"pvpleague_score.spr", 32, {"9"}},
        {"pvpleague_start.spr", 15, {"FIGHT!"}},
    };
    return captions;
}

// Ink: brighter than every ground the war pictures are painted on.
bool WarInkLight(uint32_t argb) {
    const int luma = (30 * ((argb >> 16) & 0xFF) + 59 * ((argb >> 8) & 0xFF) + 11 * (argb & 0xFF)) / 100;
    return luma >= 150;
}

// Whether the line stands in the frame: at some place every strongly inked pixel of the
// rendered words is light in the frame and every clear pixel between them is not.
bool WarCaptionReads(const std::vector<uint32_t>& px, int w, int h, const std::string& line) {
    const int tw = fixture::TextWidth(line), th = fixture::TextHeight();
    if (tw <= 0 || th <= 0 || tw > w || th > h) return false;
    std::vector<uint32_t> mask(static_cast<size_t>(tw) * th, 0);
    fixture::DrawText(mask, tw, th, 0, 0, line, 0xFFFFFF);
    for (int y0 = 0; y0 + th <= h; ++y0)
        for (int x0 = 0; x0 + tw <= w; ++x0) {
            bool all = true;
            for (int y = 0; y < th && all; ++y)
                for (int x = 0; x < tw && all; ++x) {
                    // Strong strokes must be light in the frame, clear places dark; the glyphs'
                    // soft edges may be either.
                    const uint32_t m = mask[static_cast<size_t>(y) * tw + x];
                    const bool clear = (m >> 24) == 0, ink = !clear && (m & 0xFF) >= 0xCC;
                    if (clear || ink) all = ink == WarInkLight(px[static_cast<size_t>(y0 + y) * w + x0 + x]);
                }
            if (all) return true;
        }
    return false;
}

TEST(SampleWarCaptions, EveryWarPictureSaysWhatItIsInPlainEnglish) {
    for (const WarCaption& c : WarCaptions()) {
        int w = 0, h = 0;
        const std::vector<uint32_t> px = fixture::SampleWarFramePixels(c.sprite, c.frame, &w, &h);
        ASSERT_EQ(px.size(), static_cast<size_t>(w) * h) << c.sprite << " frame " << c.frame;
        ASSERT_FALSE(px.empty()) << c.sprite << " frame " << c.frame << " is not written";
        for (const std::string& line : c.lines)
            EXPECT_TRUE(WarCaptionReads(px, w, h, line)) << c.sprite << " frame " << c.frame << " does not read \"" << line << "\"";
    }
}

TEST(SampleNoticeBox, StandsBetweenTheStatusPanelAndTheMinimapAndNamesItself) {
    constexpr int kScreenW = 1024, kScreenH = 80;
    constexpr int kTextAreaTop = 26;  // where the box draws its text area, down from its top
    fixture::TestDisplay display(kScreenW, kScreenH);
    ASSERT_TRUE(display.Ready());
    fixture::FixtureDir dir("samplenoticebox");
    ASSERT_TRUE(fixture::WriteInterfaceSprites(dir.Path()));
    plat::fs::InvalidateCache();
    fixture::ResetNoticeBox(false);
    auto box = std::make_unique<jSprite>(), back = std::make_unique<jSprite>();
    ASSERT_TRUE(box->Load((dir.Path() / "Ui" / "Main" / "noticebox.spr").u16string()));
    ASSERT_TRUE(back->Load((dir.Path() / "Ui" / "Main" / "NoticeBox_Back.spr").u16string()));
    g_NoticeBox.m_pBoxSprite = box.release();
    g_NoticeBox.m_pBackSprite = back.release();
    g_NoticeBox.m_bLoaded = 1;
    ASSERT_TRUE(g_NoticeBox.Start(kScreenW, 1));
    const int panelRight = fixture::InterfaceSpriteLook("Dialog_charinfo.spr").w;
    const int minimapLeft = kScreenW - fixture::InterfaceSpriteLook("dialog_minimap2.spr").w;
    EXPECT_GE(g_NoticeBox.m_nX, panelRight) << "the box covers the status panel";
    EXPECT_LE(g_NoticeBox.m_nX + g_NoticeBox.m_nWidth, minimapLeft) << "the box covers the minimap";

    // Fully down, over a grey ground: the band above the text area carries light words.
    g_NoticeBox.m_nY = 0;
    display.Device().Clear(0xFF808080u, 1.0f);
    uint16_t grey = 0;
    ASSERT_TRUE(display.Pixel(0, kScreenH - 1, &grey));
    g_NoticeBox.Render();
    int drawn = 0, ink = 0, outside = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            uint16_t v = 0;
            ASSERT_TRUE(display.Pixel(x, y, &v));
            if (v == grey) continue;
            ++drawn;
            if (x < panelRight || x >= minimapLeft) ++outside;
            if (y < kTextAreaTop && ((v >> 11) & 0x1F) > 24 && ((v >> 5) & 0x3F) > 48) ++ink;
        }
    fixture::ResetNoticeBox(false);
    EXPECT_GT(drawn, 1000) << "the box is not drawn";
    EXPECT_EQ(outside, 0);
    EXPECT_GT(ink, 30) << "no words in the box's band";
}

}  // namespace
