#include "support/SampleGiftDollArt.h"

#include <string>

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {

namespace {

constexpr uint32_t kGiftDollOpaque = 0xFF000000u;
constexpr uint32_t kGiftDollSkin = 0xF6D2B4, kGiftDollApron = 0xF2D65A, kGiftDollBox = 0xC8283C,
                   kGiftDollRibbon = 0xF8E070, kGiftDollShoe = 0x3A2A4A, kGiftDollEye = 0x202020;

void GiftDollBox(std::vector<uint32_t>& px, int x0, int y0, int x1, int y1, uint32_t rgb) {
    Fill(px, kSampleGiftDollW, x0, y0, x1, y1, kGiftDollOpaque | rgb);
}

// The wrapped gift, its ribbon crossing it and a bow on top, its top-left corner at (x, y).
void GiftDollGift(std::vector<uint32_t>& px, int x, int y) {
    GiftDollBox(px, x, y + 2, x + 9, y + 9, kGiftDollBox);
    GiftDollBox(px, x + 4, y + 2, x + 5, y + 9, kGiftDollRibbon);
    GiftDollBox(px, x, y + 5, x + 9, y + 6, kGiftDollRibbon);
    GiftDollBox(px, x + 2, y, x + 4, y + 2, kGiftDollRibbon);
    GiftDollBox(px, x + 5, y, x + 7, y + 2, kGiftDollRibbon);
}

}  // namespace

std::vector<uint32_t> SampleGiftDollLook(int frame) {
    constexpr int w = kSampleGiftDollW, h = kSampleGiftDollH, cx = w / 2;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    const bool lifted = frame == 2;
    const int step = frame == 1 ? 1 : 0;
    // The dress, flared below the waist, the apron over it, and the two legs in their shoes,
    // one a pixel ahead of the other in the second step.
    for (int y = 13; y < h - 6; ++y) {
        const int half = 4 + (y - 13) / 4;
        GiftDollBox(px, cx - half, y, cx + half, y + 1, kSampleGiftDollDressRgb);
    }
    GiftDollBox(px, cx - 3, 19, cx + 3, h - 8, kGiftDollApron);
    GiftDollBox(px, cx - 4 - step, h - 6, cx - 1 - step, h - 2, kGiftDollSkin);
    GiftDollBox(px, cx + 1 + step, h - 6, cx + 4 + step, h - 2, kGiftDollSkin);
    GiftDollBox(px, cx - 5 - step, h - 2, cx - 1 - step, h, kGiftDollShoe);
    GiftDollBox(px, cx + 1 + step, h - 2, cx + 5 + step, h, kGiftDollShoe);
    // The round head with button eyes and a smile, under a mop of red yarn with two bunches.
    for (int y = 1; y < 13; ++y)
        for (int x = cx - 6; x <= cx + 6; ++x) {
            const int dx = x - cx, dy = y - 7;
            if (dx * dx + dy * dy <= 30) GiftDollBox(px, x, y, x + 1, y + 1, kGiftDollSkin);
        }
    GiftDollBox(px, cx - 6, 0, cx + 7, 4, kSampleGiftDollHairRgb);
    GiftDollBox(px, cx - 8, 3, cx - 5, 9, kSampleGiftDollHairRgb);
    GiftDollBox(px, cx + 6, 3, cx + 9, 9, kSampleGiftDollHairRgb);
    GiftDollBox(px, cx - 3, 6, cx - 1, 8, kGiftDollEye);
    GiftDollBox(px, cx + 2, 6, cx + 4, 8, kGiftDollEye);
    GiftDollBox(px, cx - 1, 10, cx + 2, 11, 0xB04050);
    // The arms: down at its sides with the gift held before it while it walks, up over its
    // head with the gift on its hands when it gives it.
    if (lifted) {
        GiftDollBox(px, cx - 6, 12, cx - 4, 16, kGiftDollSkin);
        GiftDollBox(px, cx + 5, 12, cx + 7, 16, kGiftDollSkin);
        GiftDollGift(px, cx - 4, 0);
    } else {
        GiftDollBox(px, cx - 7, 15, cx - 5, 21, kGiftDollSkin);
        GiftDollBox(px, cx + 5, 15, cx + 7, 21, kGiftDollSkin);
        GiftDollGift(px, cx - 4, 17 + step);
    }
    return px;
}

bool WriteSampleGiftDollArt(const std::filesystem::path& root) {
    const std::string base = kSampleGiftDollFigure;
    try {
        std::vector<FrameRecord> frames;
        for (int n = 0; n < 3; ++n) {
            FrameRecord f;
            f.body = {{0, 0, kSampleGiftDollW, kSampleGiftDollH}};
            f.hasImage = true;
            f.image = Image32(kSampleGiftDollW, kSampleGiftDollH, SampleGiftDollLook(n));
            frames.push_back(std::move(f));
        }
        WriteAll(root / (base.substr(1) + ".spr"), WriteSprite(base + ".spr", base + ".spr", frames));
        // The picture is drawn centred on the doll's place: lifted by half its height, its
        // place is its foot, as the fields' figures stand.
        constexpr auto lift = static_cast<int16_t>(-kSampleGiftDollH / 2);
        MotionRecord m;
        m.name = base + ".mot";
        m.actions = {{0, "walk", {Frame(8, 0, 0, lift), Frame(8, 1, 0, lift)}}, {1, "give", {Frame(8, 2, 0, lift)}}};
        WriteAll(root / (base.substr(1) + ".mot"), WriteMotion(m));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
