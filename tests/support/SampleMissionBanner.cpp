#include "support/SampleMissionBanner.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

constexpr char kBannerFile[] = "img_Dailymission_NoticeBackGround.spr", kWordsFile[] = "img_Dailymission_NoticeString.spr";
constexpr uint32_t kRibbonEdge = 0xFF776633, kRibbonRoll = 0xFFBB9966, kTokenRgb = 0xDDAA33;
constexpr int kRollW = 8, kTitleScale = 2;

// The client draws these centred on their point by the picture's size.
FrameRecord CentredMissionBanner(int w, int h, std::vector<uint32_t> px) {
    FrameRecord f;
    f.hasImage = true;
    f.body = {std::array<int32_t, 4>{0, 0, w, h}};
    f.image = Image32(w, h, px);
    return f;
}

// The ribbon at one width: its rolled ends, an edge, and the light ground between.
FrameRecord MissionRibbon(int w) {
    const int h = kMissionBannerH;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | kMissionBannerRgb);
    Frame(px, w, 0, 4, w, h - 4, kRibbonEdge);
    Fill(px, w, 0, 0, kRollW, h, kRibbonRoll);
    Fill(px, w, w - kRollW, 0, w, h, kRibbonRoll);
    Frame(px, w, 0, 0, kRollW, h, kRibbonEdge);
    Frame(px, w, w - kRollW, 0, w, h, kRibbonEdge);
    return CentredMissionBanner(w, h, px);
}

// Words, large for a title, on a clear ground.
std::vector<uint32_t> MissionWordPixels(const std::string& text, int scale, uint32_t rgb, int* w, int* h) {
    *w = TextWidth(text) * scale + 4;
    *h = TextHeight() * scale + 4;
    std::vector<uint32_t> px(static_cast<size_t>(*w) * *h, 0);
    DrawTextScaled(px, *w, 2, 2, scale, text, rgb);
    return px;
}

FrameRecord MissionWords(const std::string& text, int scale, uint32_t rgb) {
    int w = 0, h = 0;
    std::vector<uint32_t> px = MissionWordPixels(text, scale, rgb, &w, &h);
    return CentredMissionBanner(w, h, std::move(px));
}

// The bullet before each mission: a small diamond, drawn from its top-left corner.
FrameRecord MissionBullet() {
    constexpr int side = 7;
    std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::abs(x - side / 2) + std::abs(y - side / 2) <= side / 2)
                px[static_cast<size_t>(y) * side + x] = 0xFF000000u | kMissionTitleRgb;
    FrameRecord f;
    f.hasImage = true;
    f.body = {std::array<int32_t, 4>{0, 0, side, side}};
    f.image = Image32(side, side, px);
    return f;
}

// The token the missions earn, drawn right of the line that says they are done.
FrameRecord MissionToken() {
    constexpr int side = 22;
    std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = 2 * x - side + 1, dy = 2 * y - side + 1, r2 = dx * dx + dy * dy;
            if (r2 <= side * side) px[static_cast<size_t>(y) * side + x] = 0xFF000000u | (r2 >= (side - 4) * (side - 4) ? 0x776633 : kTokenRgb);
        }
    return CentredMissionBanner(side, side, px);
}

}  // namespace

MissionTitleLayout NewMissionsTitleLayout() {
    MissionTitleLayout l{0, 0, -1, -1};
    const std::vector<uint32_t> px = MissionWordPixels(kMissionTitle, kTitleScale, kMissionTitleRgb, &l.w, &l.h);
    // The first letter's pixel in full colour, looked for from the middle row down.
    for (int y = l.h / 2; y < l.h && l.inkX < 0; ++y)
        for (int x = 0; x < l.w && l.inkX < 0; ++x)
            if (px[static_cast<size_t>(y) * l.w + x] == (0xFF000000u | kMissionTitleRgb)) l.inkX = x, l.inkY = y;
    return l;
}

int MissionBannerWidth(int frame) {
    return kMissionBannerClosedW + (kMissionBannerW - kMissionBannerClosedW) * frame / (kMissionBannerFrames - 1);
}

const std::vector<std::string>& MissionBannerSpriteNames() {
    static const std::vector<std::string> names = {kBannerFile, kWordsFile};
    return names;
}

std::vector<uint8_t> MissionBannerSpriteBytes(const std::string& name) {
    std::vector<FrameRecord> frames;
    if (name == kBannerFile) {
        for (int f = 0; f < kMissionBannerFrames; ++f) frames.push_back(MissionRibbon(MissionBannerWidth(f)));
    } else if (name == kWordsFile) {
        // 0 the title of new missions, 1 the bullet, 2 the title of missions done, 3 and 4 the
        // line under it and its token.
        frames.push_back(MissionWords(kMissionTitle, kTitleScale, kMissionTitleRgb));
        frames.push_back(MissionBullet());
        frames.push_back(MissionWords(kMissionsDoneTitle, kTitleScale, kMissionTitleRgb));
        frames.push_back(MissionWords("Your token is waiting", 1, 0x101010));
        frames.push_back(MissionToken());
    } else {
        return {};
    }
    return WriteSprite(name, "sample", frames);
}

}  // namespace fixture
