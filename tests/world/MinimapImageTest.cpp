// The minimap raster of a layer, the minimap image on both paths (render target and
// processor) over a fixture map, and the markers' blinking alpha.
#include <gtest/gtest.h>

#include <cstring>

#include "TileFixture.h"
#include "WorldFixture.h"
#include "media/misc/CSystemMsg.h"
#include "objects/ObjectFixture.h"
#include "world/jProject.h"

namespace {
using fixture::TileColour;

// Stands for a pixel the rasterizer did not touch: a buffer is filled with it first, and a pixel
// that still holds it afterwards counts as unwritten.
constexpr uint16_t kFill = 0x1234;

class Raster : public worldfix::TileDrawTest {
protected:
    void TearDown() override {
        // The scale is a global that one test here raises to 0.5625, so it goes back to 0.09375 (3
        // pixels for a 32-unit cell) before the next test runs.
        g_fMinimapScale = 0.09375f;
        worldfix::TileDrawTest::TearDown();
    }
    std::vector<uint16_t> buffer;
    int bw = 0, bh = 0;
    // Sets the size that At() uses as its row stride and overwrites the old contents, so a second
    // call within a test wipes the earlier raster.
    void Buffer(int w, int h) {
        bw = w, bh = h;
        buffer.assign(static_cast<size_t>(w) * h, kFill);
    }
    uint16_t At(int x, int y) const { return buffer[static_cast<size_t>(y) * bw + x]; }
};

// A cell is 32 x 0.09375 = 3 pixels wide but writes 4 samples, so it shares its last column and
// row with the next cell. The last cell has no neighbour to share with, which gives 100 x 3 + 1 =
// 301 by 40 x 3 + 1 = 121.
TEST_F(Raster, AHundredByFortyCellMapCovers301By121Pixels) {
    MakeMap(100, 40);
    for (int c = 0; c < 100; ++c)
        for (int r = 0; r < 40; ++r) SetTile(1, c, r, 1);
    Buffer(310, 130);
    map->RasterizeLayer(1, buffer.data(), bw, bh);
    int written = 0, outside = 0;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const bool in = x <= 300 && y <= 120;
            // The two counters separate coverage from overrun: a write past column 300 or row 120
            // lands in the spare margin of the 310 x 130 buffer and shows up in outside.
            if (At(x, y) != kFill) (in ? written : outside)++;
            if (in) {
                ASSERT_EQ(At(x, y), TileColour(1)) << x << ", " << y;
            }
        }
    EXPECT_EQ(written, 301 * 121);
    EXPECT_EQ(outside, 0);
    // Layer 2 is empty: nothing.
    Buffer(310, 130);
    map->RasterizeLayer(2, buffer.data(), bw, bh);
    for (uint16_t v : buffer) ASSERT_EQ(v, kFill);
}

TEST_F(Raster, SamplesFourByFourPointsAndSkipsBlack) {
    // Tile 2's pixels tell their position; its sample at (12, 20) is pure black.
    MakeMap(2, 2, 2, [](int t, int x, int y) {
        if (t != 2) return -1;
        // Five bits each for y and x under the opaque bit, so a wrong sample point reads back as a
        // wrong value: position (4, 12) gives 0x8000 | 0x80 | 0x0C = 0x808C.
        return (x == 12 && y == 20) ? 0 : 0x8000 | (x << 5) | y;
    });
    SetTile(1, 0, 0, 2);
    SetTile(1, 1, 0, 2);
    SetTile(1, 0, 1, -5);  // refused: not a sheet tile
    SetTile(1, 1, 1, 64);  // beyond the two sheet rows
    Buffer(8, 8);
    map->RasterizeLayer(1, buffer.data(), bw, bh);
    // Four samples over 32 pixels lie 8 apart and start half a step in, at 4, 12, 20 and 28.
    // Sample (1, 2) is therefore the black pixel at (12, 20), which the loops below leave out.
    const auto sample = [](int i, int k) { return static_cast<uint16_t>(0x8000 | ((4 + 8 * i) << 5) | (4 + 8 * k)); };
    for (int k = 0; k < 4; ++k) {
        // Stops at column 2, because column 3 would be this cell's sample at x = 28 but is
        // overwritten by the neighbour's sample at x = 4.
        for (int i = 0; i < 3; ++i)
            if (!(i == 1 && k == 2)) {
                EXPECT_EQ(At(i, k), sample(i, k)) << i << ", " << k;
            }
        // Column 3 is the second cell's first column: the later cell wins.
        for (int i = 0; i < 4; ++i)
            if (!(i == 1 && k == 2)) {
                EXPECT_EQ(At(3 + i, k), sample(i, k)) << 3 + i << ", " << k;
            }
    }
    // The black sample leaves the buffer as it was, once in each cell: column 1 of the first, and
    // column 3 + 1 = 4 of the second.
    EXPECT_EQ(At(1, 2), kFill);
    EXPECT_EQ(At(4, 2), kFill);
    // The lower cells would write rows 3 to 6. Their tile numbers are not drawable, so row 3 keeps
    // the upper cells' last samples and everything from row 4 down stays unwritten.
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, y), kFill) << x << ", " << y;
    EXPECT_EQ(At(7, 0), kFill);
}

TEST_F(Raster, TheExportScaleTakesNineteenSamplesACell) {
    g_fMinimapScale = 0.5625f;  // 18 pixels a cell
    MakeMap(2, 1);
    SetTile(1, 0, 0, 4);
    SetTile(1, 1, 0, 6);
    Buffer(40, 20);
    map->RasterizeLayer(1, buffer.data(), bw, bh);
    // The first sample of 19 at 32 / 19 / 2 falls on the tile's corner marker.
    EXPECT_EQ(At(0, 0), fixture::kTileMarker);
    // The second sample lies at about 2.5 tile pixels, already past the corner marker, so it gives
    // the plain tile colour.
    EXPECT_EQ(At(1, 0), TileColour(4));
    // Column 18 belongs to both cells, as the first covers 0-18 and the second 18-36, and the
    // later one wins. Column 17 is the last that the first cell keeps.
    EXPECT_EQ(At(18, 18), TileColour(6));
    EXPECT_EQ(At(17, 18), TileColour(4));
    EXPECT_EQ(At(36, 18), TileColour(6));
    EXPECT_EQ(At(37, 0), kFill);
    EXPECT_EQ(At(0, 19), kFill);
}

TEST_F(Raster, NothingWithoutGridOrBuffer) {
    jMap empty;
    Buffer(4, 4);
    empty.RasterizeLayer(1, buffer.data(), bw, bh);
    MakeMap(2, 2);
    // Gives the layer something to draw, so the two calls below write nothing because of the null
    // buffer and the zero width, not because the layer is empty.
    SetTile(1, 0, 0, 1);
    map->RasterizeLayer(1, nullptr, 4, 4);
    map->RasterizeLayer(1, buffer.data(), 0, 4);
    for (uint16_t v : buffer) EXPECT_EQ(v, kFill);
}

// --- the minimap image ---------------------------------------------------------------------

// Solid colours of the fixture objects (A1R5G5B5, opaque).
constexpr uint16_t kPool4 = 0xFFE0, kPool5 = 0x83FF, kPool7 = 0xFC1F, kAdditive = 0xC210, kPool1 = 0xA94A,
                   kPool8 = 0x9CE7;
constexpr uint16_t kClearRender = 0x7FFF;  // 0x00FFFFFF in A1R5G5B5

// Places objects in the project's pools over a fixed two-layer map and reads single texels of the
// finished minimap. World positions convert by 0.09375, so an object at (160, 256) is probed at
// (15, 24).
class MinimapImage : public worldfix::TileDrawTest {
protected:
    void SetUp() override {
        worldfix::TileDrawTest::SetUp();
        // 20 x 10 cells (640 x 320): a 60 x 30 image. Layer 2 fills columns 0-9 of rows 0-4,
        // layer 1 columns 10-19 and cell (1, 1).
        MakeMap(20, 10);
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 5; ++r) SetTile(2, c, r, 1);
        for (int c = 10; c < 20; ++c)
            for (int r = 0; r < 10; ++r) SetTile(1, c, r, 2);
        SetTile(1, 1, 1, 3);
        project = std::make_unique<worldfix::CurrentProject>(map.get());
        g_EventPhases = EventPhases{};
    }
    void TearDown() override {
        // The project was built on a raw pointer to the map, so it is dropped before the base
        // fixture tears down.
        project.reset();
        g_EventPhases = EventPhases{};
        g_fMinimapScale = 0.09375f;
        worldfix::TileDrawTest::TearDown();
    }
    // The fixture owns each sprite and hands out a raw pointer, which stays valid when the vector
    // grows because the elements are unique_ptrs. At the normal scale 64 units become 6 pixels.
    jSprite* Sprite(uint16_t colour, int blend = 0) {
        fixture::ImageRecord image = objfix::Solid16(64, 64, colour);
        image.blend = blend;
        sprites.push_back(objfix::MakeSprite({image}, true));
        return sprites.back().get();
    }
    jObject_Object* Add(int pool, uint16_t colour, double x, double y, int32_t kind = 1, int blend = 0) {
        jObject_Object* o = (*project)->AddObject(Sprite(colour, blend), motion.get(), kind, 0, x, y, pool, 0, 1, 1.0f);
        EXPECT_NE(o, nullptr);
        return o;
    }
    void Scenery() {
        Add(4, kPool4, 160, 64);    // under layer 2: covered
        Add(4, kPool4, 160, 256);   // over nothing: shown
        Add(5, kPool5, 224, 64);    // over layer 2
        Add(5, kPool5, 400, 160);   // under layer 1
        Add(7, kPool7, 480, 160);   // over layer 1
        Add(7, kAdditive, 544, 256, 1, 1);
        Add(1, kPool1, 96, 256);    // a background layer: only at the export scale
    }
    // Dereferences the minimap image unchecked, so it may be used only between a successful
    // CreateMinimap() and DeleteMinimap(), which leaves that pointer null.
    plat::gfx::Texture* Texture() { return (*project)->MinimapImage->m_pTexture.get(); }
    uint16_t Texel(int x, int y) {
        uint16_t v;
        std::memcpy(&v, Texture()->Row(y) + 2 * x, 2);
        return v;
    }
    struct Probe {
        int x, y;
        uint16_t want;
    };
    void Expect(const std::vector<Probe>& probes, const char* what) {
        for (const Probe& p : probes)
            EXPECT_EQ(Texel(p.x, p.y), p.want) << what << " at (" << p.x << ", " << p.y << ")";
    }
    jProject& P() { return *project->project; }

    std::unique_ptr<worldfix::CurrentProject> project;
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
    std::vector<std::unique_ptr<jSprite>> sprites;
};

TEST_F(MinimapImage, RenderTargetPathDrawsPoolsAndLayersInOrder) {
    Scenery();
    ASSERT_TRUE(P().CreateMinimap());
    ASSERT_EQ(P().MinimapImage->m_nWidth, 60);
    ASSERT_EQ(P().MinimapImage->m_nHeight, 30);
    // The order these texels prove, from the bottom up, is pool 4, layer 2, pool 5, layer 1, pool
    // 7. Each object that meets a tile layer is probed at its own centre, where the later draw
    // must win.
    Expect({{15, 6, TileColour(1)},    // pool 4 under layer 2
            {15, 24, kPool4},          // pool 4 alone
            {21, 6, kPool5},           // pool 5 over layer 2
            {37, 15, TileColour(2)},   // pool 5 under layer 1
            {45, 15, kPool7},          // pool 7 over layer 1
            {51, 24, TileColour(2)},   // additive frames stay out
            {9, 24, kClearRender},     // pool 1 only at the export scale
            {4, 4, TileColour(3)},     // layer 1 over layer 2
            {1, 1, TileColour(1)},
            {25, 20, kClearRender}},
           "render target");
    // The object is drawn one pixel larger on every side: 6 x 6 becomes 8 x 8 at (11, 20).
    Expect({{11, 20, kPool4}, {18, 27, kPool4}, {10, 24, kClearRender}, {19, 24, kClearRender}}, "grown");
    // The screen's target is back, and nothing was drawn on the screen.
    EXPECT_EQ(m_device->GetDevice()->RenderTarget(), m_device->GetDevice()->BackBuffer());
    EXPECT_EQ(Px(15, 24), 0);
}

TEST_F(MinimapImage, ProcessorPathFillsTheTextureInTheSameOrder) {
    Scenery();
    ASSERT_TRUE(P().CreateMinimap());
    ASSERT_TRUE(P().BuildMinimap(60, 30));
    // CreateMinimap() has already left a picture in this texture, with 0x7FFF where nothing is
    // drawn. The zeros expected at (9, 24) and (25, 20) show that BuildMinimap() replaced the
    // background too.
    Expect({{15, 6, TileColour(1)},
            {15, 24, kPool4},
            {21, 6, kPool5},
            {37, 15, TileColour(2)},
            {45, 15, kPool7},
            {51, 24, kAdditive},  // this path keeps additive frames
            {9, 24, 0},
            {4, 4, TileColour(3)},
            {25, 20, 0}},
           "processor");
    // The buffer copy is one pixel larger on every side too.
    Expect({{11, 20, kPool4}, {18, 27, kPool4}, {10, 24, 0}, {19, 24, 0}}, "grown");
}

TEST_F(MinimapImage, TheExportScaleAddsTheBackgroundLayers) {
    g_fMinimapScale = 0.5625f;
    Add(1, kPool1, 96, 256);
    // This kind is left out although its pool is drawn: at its place layer 1 shows, while the
    // other pool 8 object appears above layer 1. Its centre (270, 144) is a cell corner, where the
    // tile's marker pixel is sampled, so the probe sits a little off it.
    Add(8, kPool8, 480, 256, 3360418);
    Add(8, kPool8, 320, 256);
    ASSERT_TRUE(P().CreateMinimap());
    ASSERT_EQ(P().MinimapImage->m_nWidth, 360);
    Expect({{54, 144, kPool1}, {275, 150, TileColour(2)}, {180, 144, kPool8}}, "export scale");
}

TEST_F(MinimapImage, EventObjectsFollowThePhases) {
    struct Case {
        int pool;
        int32_t kind;
        int theme, stage;
        EventPhases phases;
        bool drawn;
    };
    // The first row is drawn, and the next four each change one phase value of it and hide the
    // object. With another stage or theme the same kind shows even at zero phases. The pool
    // matters as well: kind 3360205 at zero phases is hidden in pool 4 but drawn in pools 5 and 7.
    const Case cases[] = {
        {4, 3380921, 42, 3, {2, 0, 2, 0}, true},   {4, 3380921, 42, 3, {4, 0, 2, 0}, false},
        {4, 3380921, 42, 3, {2, 0, 0, 0}, false},  {4, 3380921, 42, 3, {2, 0, 2, 1}, false},
        {4, 3380921, 42, 3, {2, 2, 2, 0}, false},  {4, 3380921, 42, 5, {0, 0, 0, 0}, true},
        {4, 3380921, 41, 3, {0, 0, 0, 0}, true},   {4, 3360205, 0, 0, {0, 0, 0, 0}, false},
        {4, 3360205, 0, 0, {0, 0, 0, 1}, true},    {4, 3360205, 0, 0, {0, 2, 0, 0}, false},
        {4, 3360212, 0, 0, {0, 0, 0, 0}, true},    {4, 3360417, 0, 0, {0, 0, 0, 0}, false},
        {4, 3360418, 0, 0, {0, 0, 0, 0}, true},    {5, 3360212, 0, 0, {0, 0, 0, 0}, false},
        {5, 3360212, 0, 0, {0, 1, 0, 0}, true},    {5, 3360205, 0, 0, {0, 0, 0, 0}, true},
        {5, 3360408, 0, 0, {0, 0, 0, 0}, false},   {7, 3360205, 0, 0, {0, 0, 0, 0}, true},
    };
    for (const Case& k : cases) {
        for (int path = 0; path < 2; ++path) {
            P().DeleteMinimap();
            // Every case puts its object at the same spot, so one left over from the previous
            // round would be drawn there and hide a wrong result.
            P().m_ObjectPool4.ResetAll();
            P().m_ObjectPool5.ResetAll();
            P().m_ObjectPool7.ResetAll();
            P().m_nTheme = k.theme;
            P().m_nStage = k.stage;
            // Theme, stage and phases have to be in place before CreateMinimap(), which already
            // draws the objects.
            g_EventPhases = k.phases;
            Add(k.pool, kPool7, 160, 256, k.kind);
            ASSERT_TRUE(P().CreateMinimap());
            if (path == 1) {
                ASSERT_TRUE(P().BuildMinimap(60, 30));
            }
            // An undrawn object leaves the path's own background, since no tile covers texel (15,
            // 24).
            const uint16_t background = path == 0 ? kClearRender : 0;
            EXPECT_EQ(Texel(15, 24), k.drawn ? kPool7 : background)
                << "pool " << k.pool << " kind " << k.kind << " theme " << k.theme << "/" << k.stage << " path "
                << path;
        }
    }
}

TEST_F(MinimapImage, FailuresRestoreTheScreenTarget) {
    ASSERT_TRUE(P().CreateMinimap());
    plat::gfx::Device* dev = m_device->GetDevice();
    dev->SetFormatSupported(plat::gfx::Fmt::A1R5G5B5, false);
    EXPECT_FALSE(P().RenderMinimap(60, 30));
    EXPECT_EQ(dev->RenderTarget(), dev->BackBuffer());
    // The format works again and the image is deleted, so the next two failures come from the
    // missing image alone.
    dev->SetFormatSupported(plat::gfx::Fmt::A1R5G5B5, true);
    P().DeleteMinimap();
    EXPECT_EQ(P().MinimapImage, nullptr);
    EXPECT_FALSE(P().RenderMinimap(60, 30));
    EXPECT_FALSE(P().BuildMinimap(60, 30));
}

TEST_F(MinimapImage, ACopyNarrowerThanTheTextureKeepsToTheTargetRows) {
    ASSERT_TRUE(P().CreateMinimap());
    Texture()->Fill(0xFF0000FF);  // blue, so the copied part shows
    // A 40-pixel target has shorter rows than the 60-pixel texture: each row copies 40 pixels.
    ASSERT_TRUE(P().RenderMinimap(40, 30));
    // Column 39 is the last one copied, and from column 40 on the blue fill remains, which is
    // 0x801F in A1R5G5B5. Copying by the texture's width would read 20 pixels past each target
    // row.
    Expect({{0, 0, TileColour(1)}, {39, 29, TileColour(2)}, {40, 0, 0x801F}, {59, 29, 0x801F}}, "narrow copy");
}

// Compares the whole text of each slot in use and skips unused ones. The std::u16string makes it a
// comparison of characters, not of pointers.
bool HasSystemLine(const char16_t* text) {
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.GetText(i)) == text) return true;
    return false;
}

TEST_F(MinimapImage, ADeveloperLineReportsTheRenderTarget) {
    const int grade = g_nAccountGrade;
    const bool dev = g_bDevMsg.Get();
    g_SystemMsg = CSystemMsg();
    g_bDevMsg.Set(true);
    g_nAccountGrade = 1;
    ASSERT_TRUE(P().CreateMinimap());
    EXPECT_TRUE(HasSystemLine(u"RenderTarget Minimap OK"));
    // Empties the lines again, or the message from the first run would still be found. The
    // developer flag stays on, so the account grade alone makes the difference.
    g_SystemMsg = CSystemMsg();
    g_nAccountGrade = 0;
    P().DeleteMinimap();
    ASSERT_TRUE(P().CreateMinimap());
    EXPECT_FALSE(HasSystemLine(u"RenderTarget Minimap OK"));
    g_bDevMsg.Set(dev);
    g_nAccountGrade = grade;
}

TEST(MinimapBlink, FallsToFiftyThenRisesToTheTop) {
    auto project = std::make_unique<jProject>();
    project->MinimapBlinkAlpha = 200;
    project->MinimapBlinkRising = 0;
    std::vector<int> seen;
    // A hundred steps cover one full fall and rise and the start of the next fall.
    for (int i = 0; i < 100; ++i) {
        project->UpdateMinimapBlink();
        seen.push_back(project->MinimapBlinkAlpha);
    }
    EXPECT_EQ(seen[0], 196);
    EXPECT_EQ(seen[36], 52);
    // Steps are 4, so the 38th update would reach 200 - 152 = 48; it is held at 50 and the
    // direction turns. The top works alike: 254 + 4 is held at 255.
    EXPECT_EQ(seen[37], 50);
    EXPECT_EQ(seen[38], 54);
    // 54 + 4 x 50 = 254, then 255 and falling again.
    EXPECT_EQ(seen[88], 254);
    EXPECT_EQ(seen[89], 255);
    EXPECT_EQ(seen[90], 251);
    for (int v : seen) {
        EXPECT_GE(v, 50);
        EXPECT_LE(v, 255);
    }
}

}  // namespace
