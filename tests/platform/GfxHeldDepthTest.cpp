// A one-texel fill through a depth test that always passes holds its depth rectangle instead of
// writing it (a name plate at depth 0, its texts under EQUAL, the plate again at depth 1): draws
// within its columns test its one depth, a fill over it replaces it, and it is written where a
// draw needs the rows as they are. On a table of draw sequences the pixels and the depths are
// those of the general per-pixel path, which writes every depth as it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

// One drawing or device call of a case. The table fills it by position, so the order of the fields
// matters: {HeldStep::Clear, 0, 0, 0, 0, 0.5f} reaches z with its sixth value, and
// {HeldStep::Workers} leaves the rest at their defaults.
struct HeldStep {
    enum Kind { Fill, Picture, Sheared, Clear, Workers } kind;
    // For Clear, z is the depth cleared to and the rectangle is ignored; Workers reads none of
    // these.
    float x = 0, y = 0, w = 0, h = 0, z = 0;
    ZFunc func = ZFunc::Always;
    bool write = true;
    uint32_t factor = 0x96000000;
    bool alphaTest = true;
    uint8_t ref = 0;
};

// A sequence run on a fresh pair of devices whose depth starts at clearZ; `what` names it when it
// fails.
struct HeldCase {
    std::string what;
    float clearZ = 1.0f;
    std::vector<HeldStep> steps;
};

// Leaves the alpha test at its defaults, on with ref 0, so a factor with a zero top byte would be
// refused and write neither colour nor depth.
HeldStep PlateHeld(float x, float y, float w, float h, float z, uint32_t factor = 0x96000000) {
    return {HeldStep::Fill, x, y, w, h, z, ZFunc::Always, true, factor};
}
// The default EQUAL passes where the stored depth is exactly z: a text at 0 shows on a plate at 0
// and is refused where the clear left 1.
HeldStep TextHeld(float x, float y, float w, float h, float z, ZFunc func = ZFunc::Equal, bool write = true) {
    return {HeldStep::Picture, x, y, w, h, z, func, write, 0xFFFFFFFF};
}

// The written cases aim at the borders of a held rectangle. In "a text at the plate's last column"
// the plate ends at 10 + 45 = 55; the text at 25 ends there too (25 + 30), and the one at 26
// reaches 56, one column past it.
std::vector<HeldCase> HeldCases() {
    std::vector<HeldCase> cases = {
        {"a plate, its text within it, the plate again at 1", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), TextHeld(14, 22, 30, 11, 0), PlateHeld(10, 20, 45, 15, 1, 0x01000000)}},
        {"a text taller than its plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), TextHeld(12, 14, 30, 28, 0), PlateHeld(10, 20, 45, 15, 1, 0x01000000)}},
        {"a text wider than its plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), TextHeld(4, 22, 60, 11, 0), PlateHeld(10, 20, 45, 15, 1, 0x01000000)}},
        {"a text at the plate's last column", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), TextHeld(25, 22, 30, 11, 0), TextHeld(26, 22, 30, 11, 0)}},
        {"a text beside its plate", 1.0f,
         {PlateHeld(10, 20, 20, 15, 0), TextHeld(40, 18, 20, 11, 0), TextHeld(12, 36, 20, 6, 0)}},
        {"plates in turn, the later text over the earlier plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), TextHeld(14, 22, 30, 11, 0), PlateHeld(10, 20, 45, 15, 1, 0x01000000),
          PlateHeld(20, 28, 45, 15, 0), TextHeld(16, 24, 40, 16, 0), PlateHeld(20, 28, 45, 15, 1, 0x01000000),
          TextHeld(5, 5, 70, 50, 0)}},
        {"a text writing another depth within the plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), TextHeld(14, 22, 30, 11, 0.5f, ZFunc::GreaterEqual), TextHeld(14, 18, 30, 20, 0.5f)}},
        {"a text writing the plate's depth", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0.5f), TextHeld(14, 16, 30, 22, 0.5f, ZFunc::LessEqual), TextHeld(12, 14, 40, 30, 0.5f)}},
        {"a text refused within the plate and passing beside it", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0.5f), TextHeld(14, 12, 30, 30, 0.75f, ZFunc::Less, false)}},
        {"a fill the alpha test refuses over a plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), {HeldStep::Fill, 5, 15, 60, 30, 1, ZFunc::Always, true, 0x00FFFFFF, true, 0},
          TextHeld(14, 22, 30, 11, 0)}},
        {"fills over, within and across the plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), PlateHeld(8, 18, 50, 20, 0.5f), TextHeld(12, 20, 40, 12, 0.5f),
          PlateHeld(20, 22, 10, 5, 0), TextHeld(18, 20, 20, 12, 0), PlateHeld(25, 10, 40, 20, 1), TextHeld(10, 8, 60, 30, 0.5f)}},
        {"a fill without depth writes over the plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), {HeldStep::Fill, 12, 21, 30, 10, 0.5f, ZFunc::Always, false, 0x80FF0000},
          TextHeld(14, 22, 30, 11, 0)}},
        {"a clear over a held plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), {HeldStep::Clear, 0, 0, 0, 0, 0.5f}, TextHeld(14, 22, 30, 11, 0.5f),
          TextHeld(14, 22, 30, 11, 0)}},
        {"a plate at the cleared depth", 0.5f,
         {PlateHeld(10, 20, 45, 15, 0), TextHeld(14, 22, 30, 11, 0), PlateHeld(10, 20, 45, 15, 0.5f), TextHeld(5, 5, 70, 50, 0.5f)}},
        {"a plate at the cleared depth over rows written before", 1.0f,
         {TextHeld(20, 24, 20, 6, 0.25f, ZFunc::LessEqual), PlateHeld(10, 20, 45, 15, 0), PlateHeld(10, 20, 45, 15, 1),
          TextHeld(5, 5, 70, 50, 0.25f)}},
        {"a turned text over the plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), {HeldStep::Sheared, 14, 22, 30, 11, 0, ZFunc::Equal, true, 0xFFFFFFFF},
          PlateHeld(10, 20, 45, 15, 1, 0x01000000)}},
        {"workers started over a held plate", 1.0f,
         {PlateHeld(10, 20, 45, 15, 0), {HeldStep::Workers}, TextHeld(14, 22, 30, 11, 0), PlateHeld(10, 20, 45, 15, 1)}},
        {"a plate past the target's edges", 1.0f,
         {PlateHeld(-6, -4, 30, 15, 0), TextHeld(0, 0, 20, 8, 0), PlateHeld(60, 50, 40, 20, 0), TextHeld(62, 52, 12, 16, 0),
          PlateHeld(-20, 70, 10, 5, 0), TextHeld(0, 40, 78, 20, 0)}},
    };
    // Every depth test, with and without writes, within the plate's rows and columns, across
    // its rows and beside it.
    const ZFunc funcs[] = {ZFunc::Never, ZFunc::Less,     ZFunc::Equal,        ZFunc::LessEqual,
                           ZFunc::Greater, ZFunc::NotEqual, ZFunc::GreaterEqual, ZFunc::Always};
    // Over the plate's depth 0 and the clear's 1, the two values of z part the tests: at z = 0,
    // Less fails on the plate (0 < 0) and passes beside it (0 < 1), while GreaterEqual does the
    // reverse. The last text comes after the plate is drawn again at 1, so it tests the replaced
    // depth. 8 tests x 2 write modes x 2 depths add 32 cases.
    for (ZFunc f : funcs)
        for (bool write : {false, true})
            for (float z : {0.0f, 0.5f})
                cases.push_back({"test " + std::to_string(static_cast<int>(f)) + (write ? " writing" : "") + " at " + std::to_string(z),
                                 1.0f,
                                 {PlateHeld(10, 20, 45, 15, 0), TextHeld(14, 22, 30, 11, z, f, write), TextHeld(14, 12, 30, 30, z, f, write),
                                  TextHeld(2, 40, 60, 6, z, f, write), PlateHeld(10, 20, 45, 15, 1, 0x01000000),
                                  TextHeld(14, 22, 30, 11, 0.5f, f, write)}});
    return cases;
}

// Both devices after the steps: the pixels, then the depths shown by opaque colours drawn
// over the whole target where the depth is each one the steps use (and beside them).
bool SameAfterHeld(PixelPair& pair, const Texture& fill) {
    for (Device* d : {pair.fast.get(), pair.general.get()}) d->Flush();
    // The pixels are compared first, because the probes below paint over them.
    if (!pair.Same()) return false;
    const float w = static_cast<float>(pair.fast->BackBuffer()->W()), h = static_cast<float>(pair.fast->BackBuffer()->H());
    // A depth newly used by a step belongs in this list before the last entry, and the 5 below
    // moves with it. The final 0.6 is drawn with Less, so it marks whatever lies deeper than 0.6,
    // listed or not.
    const float depths[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.6f};
    for (int i = 0; i < 6; ++i) {
        pair.Both([&](Device& d) { DepthProbeState(d, fill, i, i < 5 ? ZFunc::Equal : ZFunc::Less); });
        pair.Quad(0, 0, w, h, &fill, 0, 0, depths[i]);
        for (Device* d : {pair.fast.get(), pair.general.get()}) d->Flush();
        // Compared after each probe: the 0.6 one also covers pixels at 0.75 and 1, and could hide
        // a difference shown there.
        if (!pair.Same()) return false;
    }
    return true;
}

// Applies one step to both devices alike. A drawing step sets all the state it depends on, so
// nothing carries over from the step before except the pixels, the depths and the workers.
void RunHeldStep(PixelPair& pair, const HeldStep& s, const Texture& fill, const Texture& text) {
    switch (s.kind) {
    case HeldStep::Clear: pair.Both([&](Device& d) { d.Clear(0x123456, s.z); }); return;
    case HeldStep::Workers: pair.Both([](Device& d) { d.SetWorkerThreads(1); }); return;
    default: break;
    }
    // Fills take the one-texel texture, which the held path needs; both picture kinds take the
    // large random one.
    const Texture* tex = s.kind == HeldStep::Fill ? &fill : &text;
    pair.Both([&](Device& d) {
        d.SetTexture(tex);
        d.SetTextureFactor(s.factor);
        d.SetAlphaBlend(true);
        d.SetBlend(B::SrcAlpha, B::InvSrcAlpha);
        // An alpha equal to ref is refused: the case with factor 0x00FFFFFF and ref 0 counts on it
        // to leave the plate's depth alone.
        d.SetAlphaTest(s.alphaTest, s.ref);
        d.SetFilter(Filter::Point);
        d.SetZEnable(true);
        d.SetZWrite(s.write);
        d.SetZFunc(s.func);
    });
    if (s.kind != HeldStep::Sheared) return pair.Quad(s.x, s.y, s.w, s.h, tex, 0, 0, s.z);
    // The quad's lower edge moved right by a third of its height: no longer an axis rectangle.
    const float tw = static_cast<float>(tex->W()), th = static_cast<float>(tex->H());
    // Centre and size of the quad, then centre and size of its texture window. For the 30 x 11
    // text at (14, 22) the centre is (29, 27.5), and the window is 30/80 wide about 15/80, so it
    // starts at the texture's left edge, one texel a pixel.
    const float c[8] = {s.x + s.w * 0.5f, s.y + s.h * 0.5f, s.w, s.h, s.w * 0.5f / tw, s.h * 0.5f / th, s.w / tw, s.h / th};
    // In units of the quad's width, since the corners are scaled by it: 11 / 3 / 30 = 0.122, which
    // is 3.67 pixels on the target.
    const float shift = s.h / 3.0f / s.w;
    // Corners go round the quad, as a fan needs: upper left, upper right, lower right, lower left.
    const float q[12] = {-0.5f, -0.5f, s.z, 0.5f, -0.5f, s.z, 0.5f + shift, 0.5f, s.z, -0.5f + shift, 0.5f, s.z};
    pair.Both([&](Device& d) {
        d.SetVertexShaderConstantF(0, c, 2);
        d.DrawSpriteFan(q, 4);
    });
}

TEST(GfxHeldDepth, FillsTextsAndClearsOverAHeldDepthMatchTheGeneralPath) {
    Texture fill(1, 1, Fmt::A4R4G4B4);
    // Both bytes of the 16-bit texel are set, so it is opaque white and the texture factor alone
    // decides a fill's colour and alpha.
    fill.Row(0)[0] = fill.Row(0)[1] = 0xFF;
    const std::vector<HeldCase> cases = HeldCases();
    ForEachVectorWidth([&] {
        // Restarted for each vector width, so a case meets the same random data at all of them.
        // Seeds follow the table's order: a case inserted in the middle changes the data of those
        // after it.
        uint32_t seed = 7;
        for (const HeldCase& c : cases) {
            PixelRng rng{seed++};
            // Large enough for the biggest texts of the table, 70 x 50 and 78 x 20, to be drawn
            // one texel a pixel.
            Texture text(80, 60, Fmt::A4R4G4B4);
            // Random alphas leave holes in a text, where the alpha test refuses a texel and the
            // depth beneath must stay.
            for (auto& b : text.Bytes()) b = static_cast<uint8_t>(rng.Next());
            // Takes the generator after the text has drawn from it, so swapping the two changes
            // the data. The edge case relies on 78 x 64: its plate at (60, 50) of 40 x 20 runs
            // past both the right and the lower edge.
            PixelPair pair(78, 64, Fmt::R5G6B5, rng, c.clearZ);
            for (const HeldStep& s : c.steps) RunHeldStep(pair, s, fill, text);
            EXPECT_TRUE(SameAfterHeld(pair, fill)) << c.what;
        }
    });
}

}  // namespace
