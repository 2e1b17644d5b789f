/*
 * Paints the login picture and the logo as flat colours in memory, packs them as sprites and
 * writes them into one folder. The resource rows repeat the file names and the folder that the
 * writer uses, so both must change together.
 */
#include "support/SampleSceneSprites.h"

#include "support/FixtureDir.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

FrameRecord SampleSceneSpritesPicture(int w, int h, uint32_t topRgb, uint32_t bottomRgb) {
    FrameRecord r;
    r.body = {{0, 0, w, h}};
    r.hasImage = true;
    std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
    // Colours come without alpha and are made opaque here; at height 48, rows 0 to 23 take the top
    // colour.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) argb[static_cast<size_t>(y) * w + x] = 0xFF000000u | (y < h / 2 ? topRgb : bottomRgb);
    r.image = Image32(w, h, argb);
    return r;
}

}  // namespace

std::vector<uint8_t> LoginPictureBytes() {
    return WriteSprite("Login.spr", "sample", {SampleSceneSpritesPicture(kLoginPictureW, kLoginPictureH, kLoginTopRgb, kLoginBottomRgb)});
}

std::vector<uint8_t> LogoBytes() {
    return WriteSprite("intro.spr", "sample",
                       {SampleSceneSpritesPicture(kLogoW, kLogoH, kLogoRgb, kLogoRgb), SampleSceneSpritesPicture(kLogoW, kLogoH, kLogoOrxRgb, kLogoOrxRgb)});
}

bool WriteSceneSprites(const std::filesystem::path& localeRoot) {
    // An exception from building or writing becomes false; if the second file fails, the first
    // stays written.
    try {
        const auto main = localeRoot / "Ui" / "Main";
        WriteAll(main / "Login.spr", LoginPictureBytes());
        WriteAll(main / "intro.spr", LogoBytes());
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> SceneSpriteResourceRows() {
    return {{"Login.spr", "Main"}, {"intro.spr", "Main"}};
}

}  // namespace fixture
