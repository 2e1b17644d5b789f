/*
 * Paints one titled window ground with a sunken cell and passes it to the shared art writer with
 * an empty button set.
 */
#include "support/SampleMasterFeeArt.h"

#include <vector>

#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace fixture {
namespace {

WindowArtPixels MasterFeePixels(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    // The cell frames the fee list with 2 pixels on each side: the list's (10, 79) and 184 x 21
    // become (8, 77) and 188 x 25.
    WindowArtCell(px, g.w, 8, 77, 188, 25);
    return px;
}

const std::vector<WindowArtGroundLook>& MasterFeeGrounds() {
    static const std::vector<WindowArtGroundLook> grounds = {
        {"dialog_ChangeRatio.spr", kSampleMasterFeeW, kSampleMasterFeeH, kSampleMasterFeeTitle},
    };
    return grounds;
}

}  // namespace

bool WriteSampleMasterFeeArt(const std::filesystem::path& localeRoot) {
    return WriteWindowArtSet(localeRoot / "Ui" / "Main", MasterFeeGrounds(), MasterFeePixels, {});
}

}  // namespace fixture
