#include "support/SampleTutorialMap.h"

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SampleProject.h"
#include "support/SpriteWriter.h"

namespace fixture {

namespace {
constexpr int kExplainActions = 9;  // the areas play actions 0-8
constexpr int kExplainW = 220, kExplainH = 36;
}  // namespace

std::vector<uint8_t> SampleExplainSprite() {
    std::vector<FrameRecord> frames;
    for (int a = 0; a < kExplainActions; ++a) {
        std::vector<uint32_t> px(static_cast<size_t>(kExplainW) * kExplainH, 0xE0203050u);
        Frame(px, kExplainW, 0, 0, kExplainW, kExplainH, 0xFF000000u | kSampleExplainBorderRgb);
        const std::string text = "Explanation " + std::to_string(a);
        DrawText(px, kExplainW, kExplainH, (kExplainW - TextWidth(text)) / 2, (kExplainH - TextHeight()) / 2, text,
                 0xFFFFFF);
        FrameRecord f;
        f.body = {{0, 0, kExplainW, kExplainH}};
        f.hasImage = true;
        f.image = Image32(kExplainW, kExplainH, px);
        frames.push_back(f);
    }
    return WriteSprite("opening.spr", "sample", frames);
}

std::vector<uint8_t> SampleExplainMotion() {
    MotionRecord m;
    m.name = "opening.mot";
    for (int a = 0; a < kExplainActions; ++a) {
        MotionActionRecord act;
        act.key = a;
        act.name = "explain" + std::to_string(a);
        // An object's picture is drawn centred on its place plus the frame's offset: half the
        // sign's height up, it stands over the point it is placed at, centred on it.
        act.frames = {fixture::Frame(20, static_cast<int16_t>(a), 0, -kExplainH / 2)};
        m.actions.push_back(act);
    }
    return WriteMotion(m);
}

namespace {
// The circle marker the tutorial keeps hidden until it points at a place: a yellow ring, drawn
// centred over that place.
constexpr int kTutorialRingSide = 48;

std::vector<uint8_t> SampleTutorialRingSprite() {
    constexpr int side = kTutorialRingSide;
    std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0u);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = 2 * x + 1 - side, dy = 2 * y + 1 - side, d2 = dx * dx + dy * dy;
            if (d2 <= (side - 1) * (side - 1) && d2 >= (side - 9) * (side - 9)) px[static_cast<size_t>(y * side + x)] = 0xFFFFD040u;
        }
    FrameRecord f;
    f.body = {{0, 0, side, side}};
    f.hasImage = true;
    f.image = Image32(side, side, px);
    return WriteSprite("tutorial_round.spr", "sample", {f});
}

std::vector<uint8_t> SampleTutorialRingMotion() {
    MotionRecord m;
    m.name = "tutorial_round.mot";
    MotionActionRecord act;
    act.key = 0;
    act.name = "ring";
    // Centred on the place (an object's picture is drawn centred on its place plus the offset).
    act.frames = {fixture::Frame(20, 0, 0, 0)};
    m.actions.push_back(act);
    return WriteMotion(m);
}
}  // namespace

std::vector<std::pair<std::string, std::string>> TutorialSpriteResourceRows() {
    return {{"opening.spr", "Main"}, {"tutorial_round.spr", "Main"}};
}

bool WriteSampleTutorialGrid(const std::filesystem::path& root) {
    try {
        WriteAll(root / "Data/Map/t1_s91.map", SampleGrid(kSampleTutorialColumns, kSampleTutorialRows, kSampleTutorialGroundY / 32));
    } catch (...) {
        return false;
    }
    return true;
}

bool WriteTutorialSprites(const std::filesystem::path& localeRoot) {
    try {
        WriteAll(localeRoot / "Ui" / "Main" / "opening.spr", SampleExplainSprite());
        WriteAll(localeRoot / "Ui" / "Main" / "opening.mot", SampleExplainMotion());
        WriteAll(localeRoot / "Ui" / "Main" / "tutorial_round.spr", SampleTutorialRingSprite());
        WriteAll(localeRoot / "Ui" / "Main" / "tutorial_round.mot", SampleTutorialRingMotion());
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
