#include "support/SampleStageWorldSprites.h"

#include "support/FixtureDir.h"
#include "support/SolidSprite.h"

namespace fixture {

bool WriteStageWorldSprites(const std::filesystem::path& localeRoot) {
    try {
        // Each bar is a stretch of its frame: one small solid square each.
        WriteAll(localeRoot / "Ui" / "Main" / "gauge.spr",
                 SolidSpriteFile({{4, 4, kSampleGaugeHpRgb}, {4, 4, kSampleGaugeMpRgb}}));
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> StageWorldSpriteResourceRows() { return {{"gauge.spr", "Main"}}; }

}  // namespace fixture
