// Floating numbers: the pieces (digits, symbol, icon) each a particle of the floating-number
// kind at its place, and one number as the device draws it.
#include <vector>

#include "CreatorsFixture.h"
#include "media/DisplayTestDevice.h"
#include "stage/EffectPacks.h"

using creatorfix::Creators;
using packfix::NumberPiece;

namespace {

// One expected picture: its entry number and its x relative to the number's own x, so that the
// tables do not depend on where the number is shown.
struct Piece {
    int entry, dx;
};

class DamageNumbers : public Creators {
protected:
    // The pieces made, as (entry, x offset from the number's x); all at y with the speeds given.
    std::vector<Piece> Shown(int x, int y, float vx, float vy) {
        std::vector<Piece> out;
        for (const NumberPiece& p : packfix::NumberPieces(particles)) {
            EXPECT_EQ(p.y, static_cast<float>(y));
            EXPECT_EQ(p.vx, vx);
            EXPECT_EQ(p.vy, vy);
            out.push_back({p.entry, static_cast<int>(p.x) - x});
        }
        // The particles are removed once read, so the next case sees only its own pieces.
        particles.Clear();
        return out;
    }
};

// EXPECT_EQ on two vectors of pieces needs this comparison, and the operator below lets a failure
// print them readably.
bool operator==(const Piece& a, const Piece& b) {
    return a.entry == b.entry && a.dx == b.dx;
}
std::ostream& operator<<(std::ostream& o, const Piece& p) {
    return o << "(" << p.entry << " at " << p.dx << ")";
}

TEST_F(DamageNumbers, PiecesByStyleValueAndIcon) {
    // A digit's entry is the first digit picture of the style plus the digit: style 1 starts at
    // 10, so 90817 gives 19, 10, 18, 11, 17. Digits stand 20 apart, centred on x up to five of
    // them (4005 starts at -30), while six start at -60. A symbol stands at -10 times the digit
    // count plus one, and the icon 10 further left: 96 in style 4 has them at -30 and -40. Icon n
    // is entry 113 + n.
    struct Case {
        int style, value, icon;
        std::vector<Piece> pieces;  // symbol, icon, then the digits from the left
    } const cases[] = {
        {0, 123456, 0, {{1, -60}, {2, -40}, {3, -20}, {4, 0}, {5, 20}, {6, 40}}},
        {1, 90817, 0, {{19, -40}, {10, -20}, {18, 0}, {11, 20}, {17, 40}}},
        {0, 4005, 0, {{4, -30}, {0, -10}, {0, 10}, {5, 30}}},
        {2, 305, 0, {{30, -40}, {23, -20}, {20, 0}, {25, 20}}},
        {3, 45, 0, {{34, -10}, {35, 10}}},
        {5, 7, 2, {{104, -20}, {115, -30}, {50, 0}}},
        {4, 96, 1, {{103, -30}, {114, -40}, {42, -10}, {39, 10}}},
        {10, 120000, 4, {{109, -70}, {117, -80}, {94, -60}, {95, -40}, {93, -20}, {93, 0}, {93, 20}, {93, 40}}},
        {0, 8, 5, {{8, 0}}},
        {0, 8, 0, {{8, 0}}},
        // Only six digit images: larger numbers show the largest six-digit one.
        {0, 1000000, 0, {{9, -60}, {9, -40}, {9, -20}, {9, 0}, {9, 20}, {9, 40}}},
        {6, 2147483647, 0, {{105, -70}, {62, -60}, {62, -40}, {62, -20}, {62, 0}, {62, 20}, {62, 40}}},
    };
    for (const Case& c : cases) {
        // The speeds passed here are checked on each piece by Shown, since all the pieces have to
        // move together.
        EXPECT_TRUE(stage->ShowDamageNumber(c.style, c.value, 500, 300, 1, -8.0f, -10.0f, static_cast<uint8_t>(c.icon)));
        EXPECT_EQ(Shown(500, 300, -8.0f, -10.0f), c.pieces) << c.style << " " << c.value;
    }
}

TEST_F(DamageNumbers, TheMissMarkStandsAloneOnAnyTheme) {
    // The value -1 in style 3 gives the single entry 31 at x itself. The icon 2 that is passed
    // along is not shown.
    for (int theme : {1, 0}) {
        g_nTheme = theme;
        EXPECT_TRUE(stage->ShowDamageNumber(3, -1, 400, 200, 1, 0.0f, -10.0f, 2));
        EXPECT_EQ(Shown(400, 200, 0.0f, -10.0f), (std::vector<Piece>{{31, 0}})) << theme;
    }
    // -1 in another style is no number at all.
    g_nTheme = 1;
    // The call still reports success although nothing is made.
    EXPECT_TRUE(stage->ShowDamageNumber(2, -1, 400, 200, 1, 0.0f, -10.0f, 2));
    EXPECT_TRUE(Shown(400, 200, 0.0f, -10.0f).empty());
}

TEST_F(DamageNumbers, OffTheMapOnlySymbolAndIcon) {
    // With theme 0 the digits are left out. Symbol and icon keep the places they would have beside
    // the digit, -20 and -30, and style 0 has neither, so nothing is left of 77.
    g_nTheme = 0;
    EXPECT_TRUE(stage->ShowDamageNumber(5, 7, 500, 300, 1, 8.0f, -10.0f, 2));
    EXPECT_EQ(Shown(500, 300, 8.0f, -10.0f), (std::vector<Piece>{{104, -20}, {115, -30}}));
    EXPECT_TRUE(stage->ShowDamageNumber(0, 77, 500, 300, 1, 8.0f, -10.0f, 0));
    EXPECT_TRUE(Shown(500, 300, 8.0f, -10.0f).empty());
}

TEST_F(DamageNumbers, RefusedOrEmpty) {
    // A value of zero or below succeeds without making any piece, not even the symbol of style 5.
    // A style outside 0 to 10 is refused, and so is every number while effects are hidden, the
    // miss mark included.
    struct Case {
        int style, value;
        bool hidden, result;
    } const cases[] = {
        {0, 0, false, true},   {5, 0, false, true},   {0, -5, false, true}, {11, 5, false, false},
        {-1, 5, false, false}, {3, -1, true, false},  {0, 5, true, false},
    };
    for (const Case& c : cases) {
        g_bEffectHide = c.hidden;
        EXPECT_EQ(stage->ShowDamageNumber(c.style, c.value, 500, 300, 1, 0.0f, 0.0f, 1), c.result)
            << c.style << " " << c.value;
        EXPECT_TRUE(Shown(500, 300, 0.0f, 0.0f).empty()) << c.style << " " << c.value;
    }
}

TEST_F(DamageNumbers, PiecesWithoutPicturesAreLeftOutAndTheCallSucceeds) {
    packfix::ScopedPacks only;
    only.AddRange(80, 0, 0);  // a pack of one entry: nothing but entry 0 exists
    EXPECT_TRUE(stage->ShowDamageNumber(0, 105, 500, 300, 1, 0.0f, 0.0f, 0));
    // Of the digits 1, 0 and 5 only the 0 has a picture, so one particle is made and the other two
    // are skipped.
    EXPECT_EQ(packfix::NumberPieces(particles).size(), 1u);
}

// The device's picture of one number: style 5, value 12 and icon 1 at (60, 30).
class DamageNumberPicture : public DisplayTest {
protected:
    void SetUp() override {
        // The base class comes first, because the device cleared at the end of this method is its
        // own.
        DisplayTest::SetUp();
        map.SetBounds({0, 0, 2000, 1000});
        // With the camera at the origin, map and screen coordinates are the same, so the test can
        // read pixels at the places it gave to the number.
        map.SetCameraPos(0, 0);
        project.m_pMap = &map;
        g_pProject = &project;
        packs.AddNumberPieces();
        particles.Start();
        g_pParticleManager = &particles;
        // Theme 0 would leave out the digits, so the picture needs another theme.
        g_nTheme = 1;
        g_bEffectHide = false;
        m_device->Clear(0, 1.0f);
    }
    void TearDown() override {
        // The globals point at members of this fixture, so they are set back to null before those
        // are destroyed.
        particles.Clear();
        g_pParticleManager = nullptr;
        g_nTheme = 0;
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        DisplayTest::TearDown();
    }
    jMap map;
    jProject project;
    packfix::ScopedPacks packs;
    CParticleManager particles;
    MyStage stage;
};

TEST_F(DamageNumberPicture, EachPieceIsDrawnAtItsPlace) {
    ASSERT_TRUE(stage.ShowDamageNumber(5, 12, 60, 30, 1, 0.0f, 0.0f, 1));
    particles.Render(RECT{0, 0, kW, kH}, 0, 255, 255, 255, 0, 0);
    // With two digits around x 60, the digits stand at 50 and 70, the symbol at 60 - 30 = 30 and
    // the icon at 20. The empty cells between and around them show that the pieces do not run into
    // each other.
    struct Cell {
        int x, y, entry;  // -1: nothing drawn
    } const table[] = {
        {20, 30, 114}, {30, 30, 104}, {50, 30, 44}, {70, 30, 45},  // icon, symbol, digits 1 and 2
        {10, 30, -1},  {25, 30, -1},  {40, 30, -1}, {60, 30, -1}, {80, 30, -1}, {50, 20, -1}, {50, 40, -1},
    };
    for (const Cell& p : table)
        EXPECT_EQ(Px(p.x, p.y), p.entry < 0 ? 0 : packfix::PiecePixel(p.entry)) << p.x << "," << p.y;
}

}  // namespace
