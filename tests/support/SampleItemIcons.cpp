/*
 * Draws the item icons from code and writes them as the sprite and motion packs under
 * data/OBJ/Item. Fixed lists give each item an id, a main colour and a shape;
 * IconPixelsSampleItemIcons turns one such entry into 16-bit pixels, either by direct rules for
 * blades and flasks or by painting inks on a canvas and colouring them afterwards.
 * WriteSampleItemIcons and SampleItemIconRgb both go through that function and those lists, so the
 * colours a test expects come from the same pixels as the files. The lists are built on first use
 * and not changed afterwards.
 */
#include "support/SampleItemIcons.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "support/FixtureDir.h"
#include "support/SampleElderTrades.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {

namespace {

// The parts of a picture: its main colour, a darker and a lighter one of it, a fixed near-white
// and near-black, and the dark rim every figure gets along its edge.
enum InkSampleItemIcons : uint8_t { kInkNone, kInkBody, kInkDark, kInkLight, kInkWhite, kInkBlack, kInkRim };

// A picture being drawn: one ink per pixel, painted by regions tested at the pixels' centres.
struct IconCanvasSampleItemIcons {
    // The figures use fixed coordinates about the centre (16, 16), so they fit a side of 32 and do
    // not scale with this constant.
    static constexpr int s = kSampleItemIconSide;
    std::vector<uint8_t> ink = std::vector<uint8_t>(static_cast<size_t>(s) * s, kInkNone);

    // Inside is asked about each pixel's centre, so pixel 0 is tested at 0.5. A later call
    // overwrites an earlier one, kInkNone erases, and whatever a figure has beyond the canvas is
    // cut off, since only canvas pixels are visited.
    template <class Inside>
    void Paint(InkSampleItemIcons k, Inside inside) {
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x)
                if (inside(x + 0.5, y + 0.5)) ink[static_cast<size_t>(y) * s + x] = k;
    }
    // A centre on a whole number lies between pixels, which keeps a disc even on both sides:
    // radius 1.2 about (14, 16) takes just the centres half a pixel away, a block of 2 x 2.
    void Disc(InkSampleItemIcons k, double cx, double cy, double r) {
        Paint(k, [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
    }
    void Oval(InkSampleItemIcons k, double cx, double cy, double rx, double ry) {
        Paint(k, [=](double x, double y) {
            return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1;
        });
    }
    void Annulus(InkSampleItemIcons k, double cx, double cy, double r0, double r1) {
        Paint(k, [=](double x, double y) {
            // Both ends of the distance are included, so a ring from 9 to 10 comes out about one
            // pixel thick.
            const double d = std::hypot(x - cx, y - cy);
            return d >= r0 && d <= r1;
        });
    }
    // The pixels x0-x1, y0-y1, ends included.
    void Box(InkSampleItemIcons k, int x0, int y0, int x1, int y1) {
        // The 1 added takes in the end pixel, whose centre is at x1 + 0.5: a box from 16 to 16 is
        // one pixel wide, not empty.
        Paint(k, [=](double x, double y) { return x >= x0 && x <= x1 + 1 && y >= y0 && y <= y1 + 1; });
    }
    // A stroke of half-width w from a to b.
    void Line(InkSampleItemIcons k, double ax, double ay, double bx, double by, double w) {
        Paint(k, [=](double x, double y) {
            // len is the squared length, so t is the fraction of the way along the stroke, and
            // holding it within 0 and 1 gives round ends. For a stroke from (0, 0) to (10, 0), the
            // point (13, 4) has t = 1.3, held to 1, and lies hypot(3, 4) = 5 from the end. A
            // stroke of no length keeps t at 0 and paints a disc.
            const double dx = bx - ax, dy = by - ay, len = dx * dx + dy * dy;
            double t = len > 0 ? ((x - ax) * dx + (y - ay) * dy) / len : 0;
            t = t < 0 ? 0 : (t > 1 ? 1 : t);
            return std::hypot(x - ax - t * dx, y - ay - t * dy) <= w;
        });
    }
    void Polygon(InkSampleItemIcons k, std::initializer_list<std::pair<double, double>> points) {
        const std::vector<std::pair<double, double>> p(points);
        // Counts the edges crossed to the right of the point and flips in at each, so an odd count
        // is inside. j starts at the last corner to close the shape. A level edge never passes the
        // first test, so the division after it is never by zero. Capturing p by reference holds
        // because Paint finishes before p goes.
        Paint(k, [&p](double x, double y) {
            bool in = false;
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
                if ((p[i].second > y) != (p[j].second > y) &&
                    x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
                    in = !in;
            return in;
        });
    }
    // Every painted pixel beside a clear one (or on the picture's edge) becomes the rim.
    void Outline() {
        // The rim replaces the figure's own outermost pixels, so the figure does not grow. Holes
        // erased with kInkNone get a rim as well, and a part no more than two pixels thick with
        // clear ground on both sides turns wholly to rim. Neighbours touching only at a corner do
        // not count.
        std::vector<uint8_t> out = ink;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                if (ink[static_cast<size_t>(y) * s + x] == kInkNone) continue;
                const auto clear = [&](int cx, int cy) {
                    return cx < 0 || cy < 0 || cx >= s || cy >= s || ink[static_cast<size_t>(cy) * s + cx] == kInkNone;
                };
                if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))
                    out[static_cast<size_t>(y) * s + x] = kInkRim;
            }
        ink = std::move(out);
    }
};

// Each kind's figure, in the main colour with its darker and lighter parts.
void DrawShapeSampleItemIcons(IconCanvasSampleItemIcons& c, SampleIconShape shape) {
    // The order of calls inside a case is the layering, later parts covering earlier ones. A new
    // shape needs its case here, or its canvas stays empty and the icon comes out fully clear.
    switch (shape) {
    case SampleIconShape::Blade:
    case SampleIconShape::Flask:
        break;  // drawn by the first pictures' rules
    case SampleIconShape::Ring:
        c.Annulus(kInkBody, 16, 19, 6.5, 11);
        c.Annulus(kInkLight, 16, 19, 8.2, 9.2);
        // The stone reaches down to y = 11.5 and so covers the top of the band, which begins at y
        // = 8.
        c.Disc(kInkLight, 16, 7, 4.5);
        c.Disc(kInkWhite, 15, 6, 1.5);
        break;
    case SampleIconShape::Band:
        c.Annulus(kInkBody, 16, 16, 6, 13);
        c.Annulus(kInkDark, 16, 16, 9, 10);
        c.Disc(kInkLight, 10, 9, 1.6);
        break;
    case SampleIconShape::Coat:
        c.Box(kInkBody, 9, 5, 22, 28);
        // The box ends at pixel 22, so its right edge is x = 23; the sleeves start at 9 and 23 and
        // leave no gap.
        c.Polygon(kInkBody, {{9, 5}, {3, 10}, {3, 22}, {9, 22}});
        c.Polygon(kInkBody, {{23, 5}, {29, 10}, {29, 22}, {23, 22}});
        c.Polygon(kInkDark, {{12, 5}, {20, 5}, {16, 13}});
        c.Box(kInkDark, 16, 13, 16, 28);
        for (int y : {16, 21, 26}) c.Disc(kInkLight, 14, y, 1.2);
        break;
    case SampleIconShape::Hat:
        c.Oval(kInkBody, 16, 24, 15, 5);
        c.Box(kInkBody, 8, 11, 23, 24);
        c.Disc(kInkBody, 16, 12, 8);
        c.Box(kInkDark, 8, 19, 23, 21);
        c.Line(kInkLight, 21, 19, 27, 4, 1.8);
        break;
    case SampleIconShape::Cape:
        c.Polygon(kInkBody, {{10, 4}, {22, 4}, {29, 29}, {3, 29}});
        c.Box(kInkDark, 10, 4, 21, 7);
        c.Line(kInkDark, 13, 9, 10, 28, 0.7);
        c.Line(kInkDark, 19, 9, 22, 28, 0.7);
        c.Disc(kInkLight, 16, 6, 2);
        break;
    case SampleIconShape::Belt:
        c.Box(kInkBody, 1, 12, 30, 20);
        c.Box(kInkLight, 11, 9, 20, 23);
        c.Box(kInkDark, 14, 12, 17, 20);
        for (int x : {4, 24, 27}) c.Disc(kInkDark, x, 16, 1.1);
        break;
    case SampleIconShape::Sash:
        c.Line(kInkBody, 4, 4, 27, 27, 5);
        c.Line(kInkLight, 4, 4, 27, 27, 1);
        c.Disc(kInkDark, 21, 21, 5);
        c.Polygon(kInkBody, {{20, 23}, {16, 31}, {22, 31}});
        break;
    case SampleIconShape::Amulet:
        c.Line(kInkDark, 5, 2, 16, 16, 1.3);
        c.Line(kInkDark, 27, 2, 16, 16, 1.3);
        // The two cords meet at (16, 16) and the pendant's top is at y = 14, so painting it after
        // them hides the joint.
        c.Disc(kInkBody, 16, 22, 8);
        c.Disc(kInkLight, 16, 22, 3.5);
        c.Disc(kInkWhite, 15, 21, 1.2);
        break;
    case SampleIconShape::Tassel:
        c.Annulus(kInkDark, 16, 6, 2, 4.5);
        c.Box(kInkBody, 12, 10, 19, 14);
        c.Polygon(kInkBody, {{12, 14}, {20, 14}, {24, 30}, {8, 30}});
        // The cords fan out from the middle: the one at 12 ends at 12 - 4 x 0.4 = 10.4, the one at
        // 16 hangs straight, and the one at 20 ends at 21.6.
        for (double x : {12.0, 16.0, 20.0}) c.Line(kInkDark, x, 16, x + (x - 16) * 0.4, 29, 0.6);
        c.Box(kInkLight, 12, 11, 19, 11);
        break;
    case SampleIconShape::Pin:
        c.Line(kInkDark, 5, 29, 20, 12, 2.2);
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart, 6 from the centre (21, 10). Subtracting the cosine
            // puts the first straight up, at (21, 4), as y grows downwards.
            const double a = k * 2 * 3.14159265 / 5;
            c.Disc(kInkBody, 21 + 6 * std::sin(a), 10 - 6 * std::cos(a), 4.5);
        }
        c.Disc(kInkLight, 21, 10, 3);
        break;
    case SampleIconShape::Face:
        c.Oval(kInkBody, 16, 16, 10.5, 13.5);
        c.Disc(kInkDark, 12, 14, 2);
        c.Disc(kInkDark, 20, 14, 2);
        c.Box(kInkDark, 12, 22, 19, 22);
        c.Disc(kInkLight, 16, 18, 1.5);
        break;
    case SampleIconShape::Mask:
        c.Oval(kInkBody, 16, 15, 14, 9.5);
        c.Line(kInkDark, 2, 15, 30, 15, 0.7);
        // The eyeholes are erased after the dark line so that it does not cross them, and before
        // Outline, which gives them their rim.
        c.Oval(kInkNone, 10.5, 14, 3.5, 2.5);
        c.Oval(kInkNone, 21.5, 14, 3.5, 2.5);
        c.Polygon(kInkLight, {{14, 7}, {18, 7}, {16, 11}});
        c.Line(kInkBody, 16, 24, 16, 29, 1.4);
        break;
    case SampleIconShape::Eye:
        c.Paint(kInkWhite, [](double x, double y) {
            // The lids are two parabolas: half-height 9 at x = 16, 9 x (1 - 0.25) = 6.75 at x =
            // 23.5, and nothing at x = 1 and x = 31.
            const double t = (x - 16) / 15;
            return t * t < 1 && std::abs(y - 16) <= 9 * (1 - t * t);
        });
        c.Disc(kInkBody, 16, 16, 7);
        c.Disc(kInkBlack, 16, 16, 3);
        c.Disc(kInkLight, 14, 14, 1.3);
        break;
    case SampleIconShape::Hair:
        // Hair round an open face, a braid down one side.
        c.Paint(kInkBody,
                [](double x, double y) { return y <= 16 && (x - 16) * (x - 16) + (y - 16) * (y - 16) <= 169; });
        c.Polygon(kInkBody, {{3, 16}, {10, 16}, {9, 27}, {5, 27}});
        c.Polygon(kInkBody, {{22, 16}, {29, 16}, {27, 24}, {23, 24}});
        // The face opening is cut out of the crown and side locks together; the braid and strands
        // come after it so that the cut does not take them.
        c.Oval(kInkNone, 16, 19, 6.5, 8.5);
        for (double y : {25.0, 28.5}) c.Disc(kInkBody, 25, y, 2.6);
        for (double x : {9.0, 13.0, 17.0, 21.0}) c.Line(kInkDark, x, 6, x + 2, 12, 0.6);
        c.Line(kInkLight, 11, 4.5, 20, 4.5, 0.8);
        break;
    case SampleIconShape::Swatch:
        c.Disc(kInkBody, 16, 16, 13);
        c.Annulus(kInkDark, 16, 16, 9.5, 10.5);
        c.Disc(kInkLight, 12, 12, 4);
        break;
    case SampleIconShape::Paw:
        c.Oval(kInkBody, 16, 22, 8, 7);
        // Naming std::pair for the first toe gives the bare braces after it their type. The toes
        // mirror about x = 16: 7 with 25, 12.5 with 19.5.
        for (auto [x, y] : {std::pair{7.0, 13.0}, {12.5, 7.5}, {19.5, 7.5}, {25.0, 13.0}}) c.Disc(kInkBody, x, y, 4);
        c.Disc(kInkLight, 16, 22, 3);
        break;
    case SampleIconShape::Collar:
        c.Paint(kInkBody, [](double x, double y) {
            const double d = (x - 16) * (x - 16) / (14.0 * 14.0) + (y - 13) * (y - 13) / (9.0 * 9.0);
            const double e = (x - 16) * (x - 16) / (9.5 * 9.5) + (y - 13) * (y - 13) / (5.0 * 5.0);
            // Between the two ovals the band is 14 - 9.5 = 4.5 wide at the sides and 9 - 5 = 4 at
            // the top and bottom. The tag painted next reaches up to y = 20 and overlaps the band,
            // whose lower edge is at 22.
            return d <= 1 && e >= 1;
        });
        c.Disc(kInkLight, 16, 25, 5);
        c.Disc(kInkDark, 16, 25, 1.5);
        c.Disc(kInkLight, 5, 13, 1.5);
        break;
    case SampleIconShape::Lamp:
        c.Annulus(kInkDark, 16, 5, 2, 4);
        c.Box(kInkBody, 9, 8, 22, 11);
        c.Box(kInkLight, 10, 12, 21, 25);
        // The posts cover the outer columns of the glass, which then shows from 12 to 19.
        c.Box(kInkBody, 9, 12, 11, 25);
        c.Box(kInkBody, 20, 12, 22, 25);
        c.Box(kInkBody, 8, 26, 23, 29);
        c.Oval(kInkWhite, 16, 19, 2.5, 4);
        break;
    case SampleIconShape::Chest:
        c.Box(kInkBody, 3, 13, 28, 28);
        c.Oval(kInkDark, 16, 12, 13, 6);
        c.Box(kInkDark, 3, 12, 28, 13);
        c.Box(kInkLight, 14, 11, 17, 17);
        c.Box(kInkDark, 8, 14, 9, 28);
        c.Box(kInkDark, 22, 14, 23, 28);
        break;
    case SampleIconShape::GiftBox:
        c.Box(kInkBody, 4, 12, 27, 29);
        c.Box(kInkDark, 3, 11, 28, 15);
        c.Box(kInkLight, 14, 11, 17, 29);
        c.Disc(kInkLight, 11, 8, 4);
        c.Disc(kInkLight, 20, 8, 4);
        c.Disc(kInkBody, 11, 8, 1.5);
        c.Disc(kInkBody, 20, 8, 1.5);
        break;
    case SampleIconShape::Scroll:
        c.Box(kInkBody, 6, 6, 25, 25);
        c.Oval(kInkDark, 16, 6, 12, 3);
        c.Oval(kInkDark, 16, 26, 12, 3);
        for (int y : {11, 15, 19}) c.Box(kInkDark, 9, y, 22, y);
        c.Box(kInkLight, 9, 22, 15, 22);
        break;
    case SampleIconShape::Key:
        c.Annulus(kInkBody, 9, 9, 3, 7.5);
        c.Line(kInkBody, 13, 13, 28, 28, 2.6);
        c.Polygon(kInkBody, {{21, 25}, {25, 21}, {29, 25}, {25, 29}});
        c.Box(kInkBody, 18, 24, 21, 29);
        c.Box(kInkBody, 23, 28, 26, 31);
        c.Disc(kInkLight, 6, 6, 1.5);
        break;
    case SampleIconShape::Ticket:
        c.Box(kInkBody, 2, 8, 29, 23);
        // The notches are centred on the ticket's edges, x = 2 and x = 30, so each takes a half
        // disc out of it.
        c.Disc(kInkNone, 2, 15.5, 3);
        c.Disc(kInkNone, 30, 15.5, 3);
        for (int y = 9; y <= 22; y += 3) c.Box(kInkDark, 21, y, 21, y + 1);
        c.Polygon(kInkLight, {{11, 10}, {13, 14}, {17, 15}, {13, 17}, {11, 21}, {9, 17}, {5, 15}, {9, 14}});
        break;
    case SampleIconShape::Coin:
        c.Disc(kInkBody, 16, 16, 13);
        c.Annulus(kInkDark, 16, 16, 9, 10);
        c.Box(kInkLight, 14, 10, 17, 22);
        c.Box(kInkLight, 11, 13, 20, 15);
        break;
    case SampleIconShape::Rune:
        c.Box(kInkBody, 7, 5, 24, 27);
        c.Oval(kInkBody, 16, 5, 8.5, 3);
        c.Line(kInkLight, 12, 10, 20, 22, 1.1);
        c.Line(kInkLight, 20, 10, 12, 22, 1.1);
        c.Line(kInkLight, 16, 8, 16, 24, 1.1);
        break;
    case SampleIconShape::Gem:
        c.Polygon(kInkBody, {{16, 2}, {29, 13}, {16, 30}, {3, 13}});
        c.Polygon(kInkLight, {{16, 2}, {3, 13}, {16, 13}});
        c.Polygon(kInkDark, {{29, 13}, {16, 30}, {16, 13}});
        break;
    case SampleIconShape::Stone:
        c.Oval(kInkBody, 16, 19, 13, 9);
        c.Disc(kInkBody, 12, 13, 7);
        c.Disc(kInkBody, 21, 14, 5);
        c.Disc(kInkDark, 20, 21, 2);
        c.Disc(kInkDark, 11, 23, 1.5);
        c.Disc(kInkLight, 11, 11, 2.5);
        break;
    case SampleIconShape::Orb:
        c.Disc(kInkBody, 16, 16, 12);
        // The body disc painted next is shifted up and left, so it hides most of this shade there
        // and leaves it as a crescent at the lower right.
        c.Annulus(kInkDark, 16.5, 16.5, 9, 11.5);
        c.Disc(kInkBody, 15, 15, 9);
        c.Disc(kInkLight, 12, 12, 4);
        c.Disc(kInkWhite, 11, 11, 1.5);
        break;
    case SampleIconShape::Dust:
        // A heap: the half-width is (10 - 8) x 0.8 = 1.6 at the top and grows to 16 at y = 28, the
        // full width.
        c.Paint(kInkBody, [](double x, double y) { return y >= 10 && y <= 28 && std::abs(x - 16) <= (y - 8) * 0.8; });
        for (auto [x, y] : {std::pair{12.0, 20.0}, {19.0, 23.0}, {16.0, 15.0}, {9.0, 26.0}, {23.0, 26.0}})
            c.Disc(kInkLight, x, y, 1.3);
        c.Disc(kInkLight, 6, 9, 1.5);
        c.Disc(kInkLight, 26, 8, 1.5);
        break;
    case SampleIconShape::Jar:
        c.Box(kInkBody, 8, 12, 23, 28);
        c.Box(kInkBody, 12, 7, 19, 12);
        c.Box(kInkDark, 11, 4, 20, 7);
        c.Box(kInkLight, 11, 16, 20, 23);
        break;
    case SampleIconShape::Pouch:
        c.Disc(kInkBody, 16, 20, 10.5);
        c.Polygon(kInkBody, {{10, 3}, {22, 3}, {18, 11}, {14, 11}});
        c.Box(kInkDark, 12, 10, 19, 12);
        c.Disc(kInkLight, 12, 19, 2.5);
        break;
    case SampleIconShape::Fang:
        c.Polygon(kInkBody, {{6, 3}, {26, 3}, {22, 14}, {15, 30}, {12, 14}});
        c.Line(kInkLight, 10, 6, 15, 22, 1);
        c.Box(kInkDark, 6, 3, 25, 5);
        break;
    case SampleIconShape::Card:
        c.Box(kInkBody, 6, 2, 25, 29);
        c.Box(kInkLight, 8, 4, 23, 27);
        c.Box(kInkBody, 10, 6, 21, 25);
        c.Disc(kInkDark, 16, 15, 5);
        c.Disc(kInkLight, 16, 15, 2);
        break;
    case SampleIconShape::Arrows:
        // Each arrow is finished before the next, so its neighbour to the right overlaps it. At
        // the offset -5 the tail starts at x = -1 and is cut by the picture's edge; at 5 the head
        // reaches 31.
        for (double o : {-5.0, 0.0, 5.0}) {
            c.Line(kInkBody, 5 + o, 27, 22 + o, 10, 1.4);
            c.Polygon(kInkLight, {{26 + o, 6}, {18 + o, 10}, {22 + o, 14}});
            c.Line(kInkDark, 4 + o, 28, 7 + o, 25, 1.6);
        }
        break;
    }
    // Comes last because it needs the finished figure: a part painted after it would have no rim.
    c.Outline();
}

// A blade from the lower left to the upper right with a dark hilt, or a flask: a round belly
// under a neck; the rest is clear. The pixels are A1R5G5B5, as the icon packs hold them: a
// colour packed as 5-6-5 would lose its opaque bit whenever its red is below half, and a dark
// blue flask would not show at all.
// The gift doll's icon is placed 40 pixels over the player's feet, about the chest of the
// sample's figures: its frame is twice as tall with the picture in its upper half, so that it
// floats over the player's head.
std::vector<uint16_t> IconPixelsSampleItemIcons(const SampleItemIcon& icon) {
    constexpr int s = kSampleItemIconSide;
    constexpr uint16_t kClear = 0x0000;
    const uint16_t kHilt = Opaque1555(0x404040), kRimPixel = Opaque1555(0x202020);
    // Both branches below write only the first s rows, so the added lower half stays clear.
    const int h = icon.id == kSampleGiftIcon ? 2 * s : s;
    std::vector<uint16_t> px(static_cast<size_t>(s) * h, kClear);
    const uint16_t body = Opaque1555(icon.rgb);
    if (icon.shape == SampleIconShape::Blade || icon.shape == SampleIconShape::Flask) {
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                uint16_t& p = px[static_cast<size_t>(y) * s + x];
                if (icon.shape == SampleIconShape::Blade) {
                    const int off = x + y - (s - 1);  // 0 on the diagonal
                    // off counts across a stroke five pixels wide whose outer ones are rim. On a
                    // side of 32, (20, 11) gives 0 and is body, (20, 13) gives 2 and is rim, and
                    // (5, 26) lies left of x = 8 and is hilt. The block x 6-10, y 19-23 is the
                    // guard; it is tested last, so the blade stays on top where they meet, as at
                    // (9, 22).
                    if (std::abs(off) <= 2 && x >= 8)
                        p = std::abs(off) == 2 ? kRimPixel : body;
                    else if (std::abs(off) <= 2 && x >= 3)
                        p = kHilt;
                    else if (x >= 6 && x <= 10 && y >= 19 && y <= 23 && std::abs(x - y + 13) <= 6)
                        p = kHilt;
                } else {
                    const int dx = x - s / 2, dy = y - 20;
                    // d is a squared distance: up to 81 is body, up to 100 rim, so (16, 29) is
                    // body and (16, 30) rim. The belly is tested before the neck and keeps its rim
                    // where they overlap, as at (16, 10).
                    const int d = dx * dx + dy * dy;
                    if (d <= 100)
                        p = d > 81 ? kRimPixel : body;
                    else if (x >= 13 && x <= 18 && y >= 3 && y < 11)
                        p = x == 13 || x == 18 ? kRimPixel : body;
                }
            }
    } else {
        IconCanvasSampleItemIcons c;
        DrawShapeSampleItemIcons(c, icon.shape);
        // Indexed by ink number, so the order must stay that of InkSampleItemIcons. The lighter
        // colour goes halfway to white in each channel, the mask dropping the bit that the shift
        // pushes in from the channel above: 0x40A050 leaves 0xBF5FAF, halved and masked 0x5F2F57,
        // which gives 0x9FCFA7. No channel can pass 0xFF, so the sum never carries.
        const uint16_t inks[] = {kClear,
                                 body,
                                 Opaque1555(Shade(icon.rgb, 60)),
                                 Opaque1555(icon.rgb + ((0xFFFFFF - icon.rgb) >> 1 & 0x7F7F7F)),
                                 Opaque1555(0xF0F0F0),
                                 Opaque1555(0x101010),
                                 kRimPixel};
        for (size_t i = 0; i < c.ink.size(); ++i) px[i] = inks[c.ink[i]];
    }
    return px;
}

std::vector<uint8_t> IconPicture(const SampleItemIcon& icon) {
    constexpr int s = kSampleItemIconSide;
    const std::vector<uint16_t> px = IconPixelsSampleItemIcons(icon);
    const int h = static_cast<int>(px.size()) / s;
    FrameRecord f;
    f.body = {{0, 0, s, h}};
    f.hasImage = true;
    f.image = Image16(1, s, h, px);
    return WriteSprite("icon", "sample", {f});
}

// An item's motion has two actions: 0 while it flies (dropped, or let fall by the gift doll)
// and 1 once it has landed; without the second a falling item could never land.
std::vector<uint8_t> IconMotionSampleItemIcons() {
    MotionRecord m;
    m.name = "icon";
    // Both actions use the same one frame, so an item looks alike in the air and on the ground.
    m.actions.push_back({0, "fly", {Frame(8, 0)}, -1});
    m.actions.push_back({1, "rest", {Frame(8, 0)}, -1});
    return WriteMotion(m);
}

bool WriteIconPack(const std::filesystem::path& root, const std::string& base,
                   const std::vector<SampleItemIcon>& icons) {
    std::vector<PackEntryRecord> sprites, motions;
    for (const SampleItemIcon& icon : icons) {
        sprites.push_back({0, 0, {icon.id}, IconPicture(icon)});
        motions.push_back({0, 0, {icon.id}, IconMotionSampleItemIcons()});
    }
    try {
        WriteAll(root / "data" / "OBJ" / "Item" / (base + ".csp"), WriteSpritePack(sprites));
        WriteAll(root / "data" / "OBJ" / "Item" / (base + ".cmo"), WriteMotionPack(motions));
    } catch (...) {
        return false;
    }
    return true;
}

// One pair of pack files: base is the file name without .csp or .cmo, and the icons go into both.
struct IconPackSampleItemIcons {
    const char* base;
    std::vector<SampleItemIcon> icons;
};

// The packs past the first two, each holding the kinds its name says.
const std::vector<IconPackSampleItemIcons>& LaterPacksSampleItemIcons() {
    // FindSampleItemIcon stops at the first entry with an id, so an id entered twice would be
    // looked up with its first colour and shape.
    static const std::vector<IconPackSampleItemIcons> packs = {
        {"DP_dress",
         {{8110001, 0x8890A0, SampleIconShape::Coat},
          {8110021, 0x586070, SampleIconShape::Coat},
          {8111003, 0x3050A8, SampleIconShape::Coat},
          // The dresses of Brisk's and Corvin's friend profiles.
          {8120011, 0x40A050, SampleIconShape::Coat},
          {8140011, 0xA04040, SampleIconShape::Coat}}},
        {"DP_ring",
         {{8410005, 0xC87840, SampleIconShape::Ring},
          {7200001, 0xB89858, SampleIconShape::Ring},
          {7991013, 0xF0E068, SampleIconShape::Ring},
          {7510001, 0x7888A0, SampleIconShape::Band}}},
        {"DP_necklace", {{7530001, 0x40C880, SampleIconShape::Amulet}, {9510011, 0xF08830, SampleIconShape::Amulet}}},
        {"DP_mantle", {{8497001, 0x587848, SampleIconShape::Cape}, {9518072, 0xB83058, SampleIconShape::Cape}}},
        {"DP_hat",
         {{8699001, 0x906838, SampleIconShape::Hat},
          {8610001, 0x4868C8, SampleIconShape::Hat},
          {8610011, 0x88D8F8, SampleIconShape::Rune}}},
        {"DP_face", {{8711131, 0xE0B090, SampleIconShape::Face}}},
        {"DP_face2", {{9419003, 0xE058A8, SampleIconShape::Mask}}},
        {"DP_eye",
         {{9110001, 0x3070E0, SampleIconShape::Eye},
          {9110002, 0xD09020, SampleIconShape::Eye},
          {9110003, 0x8890A0, SampleIconShape::Eye},
          // The first character's own eyes and hair, worn in the equipment list.
          {9150941, 0x3060C0, SampleIconShape::Eye}}},
        {"DP_hair",
         {{9010001, 0x703818, SampleIconShape::Hair},
          {9010002, 0xE0E0F0, SampleIconShape::Hair},
          {9050321, 0x3A2A1A, SampleIconShape::Hair}}},
        {"DP_skin", {{9000001, 0xE0A070, SampleIconShape::Swatch}, {9000002, 0xFCE4D4, SampleIconShape::Swatch}}},
        {"DP_hairaccessory", {{7380001, 0xC8C8E0, SampleIconShape::Pin}}},
        {"DP_weaponAcc", {{7419001, 0xD84040, SampleIconShape::Tassel}}},
        {"DP_belt",
         {{8210001, 0xA87050, SampleIconShape::Belt},
          {8211051, 0x505878, SampleIconShape::Belt},
          {7520001, 0x806038, SampleIconShape::Belt},
          {8390001, 0xD05088, SampleIconShape::Sash}}},
        {"DP_pet",
         {{9210001, 0xC88040, SampleIconShape::Paw},
          {9210011, 0x806050, SampleIconShape::Paw},
          {9220011, 0xE04848, SampleIconShape::Collar},
          {7810002, 0xF0C040, SampleIconShape::Lamp},
          {7830031, 0x60A840, SampleIconShape::Chest}}},
        {"DP_seance",
         {{6800001, 0x58A048, SampleIconShape::Card},
          {6800002, 0x4878D0, SampleIconShape::Card},
          {6800003, 0xE05830, SampleIconShape::Card},
          {6800004, 0xA88850, SampleIconShape::Card},
          {6800011, 0x9870D0, SampleIconShape::Card}}},
        {"DP_spend2",
         {{1100230, 0xE8E0C8, SampleIconShape::Fang},
          {1200001, 0x60C0D8, SampleIconShape::Gem},
          {8410011, 0x8080F0, SampleIconShape::Gem},
          {8800601, 0x60E080, SampleIconShape::Gem},
          {8921011, 0x70F0D0, SampleIconShape::Gem},
          {8800602, 0x40C040, SampleIconShape::Orb},
          {8800501, 0x909098, SampleIconShape::Stone},
          {8844025, 0xC0A0E0, SampleIconShape::Stone},
          {8849005, 0x60A0C0, SampleIconShape::Stone},
          {8849046, 0xD0C060, SampleIconShape::Stone},
          {8844016, 0xF07030, SampleIconShape::Dust},
          {8844110, 0xA0E0F8, SampleIconShape::Dust},
          {8844117, 0xB8A0F0, SampleIconShape::Dust},
          {8800502, 0xD8D040, SampleIconShape::Jar},
          {8800005, 0xD06080, SampleIconShape::Pouch},
          {8530011, 0xE08030, SampleIconShape::Lamp},
          {8880011, 0xC09060, SampleIconShape::Arrows}}},
        {"DP_other",
         {{8950602, 0xE0C040, SampleIconShape::Key},
          {8950304, 0x90A8D0, SampleIconShape::Key},  // the warehouse page's lock key
          {8980097, 0xE8D8A8, SampleIconShape::Scroll},
          {8990163, 0x80C0E0, SampleIconShape::Ticket},
          {8990164, 0xC8C8C8, SampleIconShape::Coin},
          // The elder's look coupon and her exchange's token.
          {kSampleLookCoupon, 0xF0A0C8, SampleIconShape::Ticket},
          {kSampleElderToken, 0xB07040, SampleIconShape::Coin},
          {9800006, 0xF8D048, SampleIconShape::Coin},
          {9610001, 0x906030, SampleIconShape::Chest},
          {9650071, 0x80E080, SampleIconShape::GiftBox},
          {9650072, 0x80A8F8, SampleIconShape::GiftBox}}},
    };
    return packs;
}

}  // namespace

// Goes into DP_weapon. Callers may keep the returned reference and pointers into it, because the
// vector is built once and stays as it is until the program ends.
const std::vector<SampleItemIcon>& SampleWeaponIcons() {
    static const std::vector<SampleItemIcon> icons = {
        {8100001, 0xC8D0D8, SampleIconShape::Blade},
        {8100002, 0xE8C050, SampleIconShape::Blade},
        {8010001, 0xA0A8B0, SampleIconShape::Blade},
        {8010021, 0x80B0E0, SampleIconShape::Blade},
        // The cash shop's wooden sword, which the cash storage holds in its first slot.
        {8010002, 0xC08850, SampleIconShape::Blade},
        // The weapons of the item use and of the warehouse, and the warden's blade.
        {8010011, 0xB0B8A0, SampleIconShape::Blade},
        {8010012, 0x98A8C8, SampleIconShape::Blade},
        {8060001, 0xD8E0F0, SampleIconShape::Blade},
        // The weapons Brisk and Corvin wear in the messenger's friend profile.
        {8030012, 0x70C0A0, SampleIconShape::Blade},
        {8070012, 0xC07050, SampleIconShape::Blade}};
    return icons;
}

// Goes into DP_spend. Each entry is a flask, told apart by colour; kSampleGiftIcon is the one
// drawn on a double-height frame.
const std::vector<SampleItemIcon>& SampleSpendIcons() {
    static const std::vector<SampleItemIcon> icons = {{8810001, 0xE03030, SampleIconShape::Flask},
                                                      {8820001, 0x30A0E0, SampleIconShape::Flask},
                                                      {8800001, 0xE06060, SampleIconShape::Flask},
                                                      // The enchantment's helpful items: the two wards and the charm.
                                                      {8844028, 0xD0D0E0, SampleIconShape::Flask},
                                                      {8844029, 0xA0C0A0, SampleIconShape::Flask},
                                                      {8844101, 0xF0D040, SampleIconShape::Flask},
                                                      // The gift doll's icon, which it leaves above the player.
                                                      {kSampleGiftIcon, 0xE04890, SampleIconShape::Flask},
                                                      // The refilling flask and the gift doll's two gifts.
                                                      {8800021, 0x40A0F8, SampleIconShape::Flask},
                                                      {8810042, 0xF87048, SampleIconShape::Flask},
                                                      {8820042, 0x5060F0, SampleIconShape::Flask},
                                                      // The tonic of the elder's exchange.
                                                      {kSampleElderTonic, 0x60D890, SampleIconShape::Flask}};
    return icons;
}

// Looks through the weapon, spend and later lists in turn. The pointer leads into those static
// lists, and an unknown id gives null.
const SampleItemIcon* FindSampleItemIcon(int32_t id) {
    for (const auto* icons : {&SampleWeaponIcons(), &SampleSpendIcons()})
        for (const SampleItemIcon& icon : *icons)
            if (icon.id == id) return &icon;
    for (const IconPackSampleItemIcons& pack : LaterPacksSampleItemIcons())
        for (const SampleItemIcon& icon : pack.icons)
            if (icon.id == id) return &icon;
    return nullptr;
}

// Gives the colours as they are after the 16-bit packing, not the list's rgb. An unknown id gives
// an empty vector.
std::vector<uint32_t> SampleItemIconRgb(int32_t id) {
    const SampleItemIcon* icon = FindSampleItemIcon(id);
    if (!icon) return {};
    std::vector<uint32_t> rgb;
    const std::vector<uint16_t> px = IconPixelsSampleItemIcons(*icon);
    // Stops after one square, so the gift icon's clear lower half is left out.
    for (size_t i = 0; i < static_cast<size_t>(kSampleItemIconSide) * kSampleItemIconSide && i < px.size(); ++i) {
        const uint16_t p = px[i];
        // Five bits become eight by repeating the top three below them, so the range reaches both
        // ends: 0 stays 0, 8 gives 64 + 2 = 66, and 31 gives 248 + 7 = 255.
        const auto widen = [p](int shift) {
            return static_cast<uint32_t>((p >> shift & 0x1F) << 3 | (p >> shift & 0x1F) >> 2);
        };
        // The top bit marks an opaque pixel; a clear one becomes 0.
        rgb.push_back(p & 0x8000 ? widen(10) << 16 | widen(5) << 8 | widen(0) : 0);
    }
    return rgb;
}

// Stops at the first pack that cannot be written and returns false; packs written before it stay
// on disk.
bool WriteSampleItemIcons(const std::filesystem::path& root) {
    if (!WriteIconPack(root, "DP_weapon", SampleWeaponIcons()) || !WriteIconPack(root, "DP_spend", SampleSpendIcons()))
        return false;
    for (const IconPackSampleItemIcons& pack : LaterPacksSampleItemIcons())
        if (!WriteIconPack(root, pack.base, pack.icons)) return false;
    // The icon packs' shared motion index: every item, in the world or dropped by the gift doll,
    // moves by its first motion.
    try {
        WriteAll(root / "data" / "OBJ" / "Item" / "itemicon.cmo",
                 WriteMotionPack({{0, 0, {1}, IconMotionSampleItemIcons()}}));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
