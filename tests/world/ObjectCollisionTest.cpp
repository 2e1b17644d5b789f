// Contacts are decided from the frames' boxes placed at each object's anchor. Every piece is a
// 40 x 40 image centred on its position, so a piece at (100, 100) shows at 80-120 x 80-120.
#include <gtest/gtest.h>

#include "media/device/jSpriteFrame.h"
#include "world/CollisionFixture.h"
#include "world/ObjectCollision.h"

using worldfix::BoxedPiece;
using worldfix::ProjectWithMap;

// Places pieces with known body and attack boxes and checks which contacts, edge codes, depths and
// contact points the collision functions give. Box coordinates count from an anchor at the image's
// left edge, or at its right edge when facing -1, so a piece at 100 facing +1 has its anchor at
// 80. This first test pins the screen rectangle on which the numbers of the later tests rest. The
// camera stays at its default except where the contact point is checked, since that point is
// stored in world coordinates.
TEST(ObjectCollision, PiecesShowWhereTheTestsAssume) {
    BoxedPiece p({{0, 0, 10, 10}}, {}, 100, 100);
    ProjectWithMap w;
    RECT r{};
    ASSERT_TRUE(p.obj.GetScreenRect(w.map.GetViewRect(), &r));
    EXPECT_EQ(r.left, 80);
    EXPECT_EQ(r.top, 80);
    EXPECT_EQ(r.right, 120);
    EXPECT_EQ(r.bottom, 120);
}

TEST(ObjectCollision, BodyBoxesMeetOnSharedEdgesAndAnchorByDirection) {
    // A's box is 0-10 from its anchor: 80-90 facing +1 or 0, 110-120 facing -1 (right edge).
    // B's box spans x - 20 to x - 10.
    struct Case { int8_t dir; double bx; int hit; } cases[] = {
        {1, 110, 1}, {1, 111, 0}, {-1, 140, 1}, {-1, 141, 0}, {-1, 110, 0}, {0, 110, 1}, {0, 140, 0},
    };
    ProjectWithMap w;
    // With A facing +1, B at 110 has its box at 90-100 and shares the edge 90, which counts; at
    // 111 the box starts at 91 and misses. Facing -1, A's box ends at 120, so B touches at 140 and
    // misses at 141.
    for (const auto& c : cases) {
        BoxedPiece a({{0, 0, 10, 10}}, {}, 100, 100, c.dir);
        BoxedPiece b({{0, 0, 10, 10}}, {}, c.bx, 100);
        EXPECT_EQ(TestBodyOverlap(w.project.get(), &a.obj, &b.obj), c.hit) << int(c.dir) << " " << c.bx;
        EXPECT_EQ(TestBodyOverlapAll(w.project.get(), &a.obj, &b.obj), c.hit) << int(c.dir) << " " << c.bx;
    }
}

TEST(ObjectCollision, ZeroWidthBoxIsIgnoredOnlyByTheAreaTest) {
    ProjectWithMap w;
    BoxedPiece a({{5, 0, 5, 10}}, {}, 100, 100);             // a line at x = 85
    BoxedPiece b({{0, 0, 10, 10}}, {{0, 0, 10, 10}}, 105, 100);  // boxes at 85-95
    // A's line at 85 lies on the left edge of B's box. The first function drops a box without
    // width, while the other two accept it as touching.
    EXPECT_EQ(TestBodyOverlap(w.project.get(), &a.obj, &b.obj), 0);
    EXPECT_EQ(TestBodyOverlapAll(w.project.get(), &a.obj, &b.obj), 1);
    EXPECT_EQ(TestBodyToAttack(w.project.get(), &a.obj, &b.obj), 1);
}

TEST(ObjectCollision, BoxesOutsideTheirImagesOnlyCountWhenTheImagesMeet) {
    ProjectWithMap w;
    BoxedPiece a({{0, 0, 100, 10}}, {}, 100, 100);  // reaches 80-180, image ends at 120
    BoxedPiece b({{0, 0, 10, 10}}, {}, 200, 100);   // image and box start at 180
    // The boxes share the edge 180 and would count by themselves, but the images, 80-120 and
    // 180-220, do not meet, and that rules the contact out first.
    EXPECT_EQ(TestBodyOverlapAll(w.project.get(), &a.obj, &b.obj), 0);
    BoxedPiece near({{0, 0, 10, 10}}, {}, 140, 100);  // image 120-160, box 120-130
    EXPECT_EQ(TestBodyOverlapAll(w.project.get(), &a.obj, &near.obj), 1);
}

TEST(ObjectCollision, MissingPiecesGiveNoContact) {
    ProjectWithMap w;
    BoxedPiece a({{0, 0, 10, 10}}, {{0, 0, 10, 10}}, 100, 100);
    // B stands exactly on A, so each zero below comes from the missing project, map, object or
    // frame, or from the kind, and not from distance.
    BoxedPiece b({{0, 0, 10, 10}}, {{0, 0, 10, 10}}, 100, 100);
    jProject noMap;
    jObject noFrame;
    int depth = 0;
    EXPECT_EQ(TestBodyOverlap(nullptr, &a.obj, &b.obj), 0);
    EXPECT_EQ(TestBodyOverlap(&noMap, &a.obj, &b.obj), 0);
    EXPECT_EQ(TestBodyOverlap(w.project.get(), nullptr, &b.obj), 0);
    EXPECT_EQ(TestBodyOverlap(w.project.get(), &a.obj, &noFrame), 0);
    EXPECT_EQ(IsPointOnBody(&noMap, &a.obj, 85, 85), 0);
    EXPECT_EQ(IsPointInObject({0, 0, 1024, 768}, &noFrame, 85, 85), 0);
    // Kind 1 takes A's body boxes and kind 2 its attack boxes. The values on either side select
    // nothing, even with both sets overlapping B.
    for (int kind : {0, 3}) {
        EXPECT_EQ(TestBoxesToAttack(w.project.get(), &a.obj, &b.obj, kind), 0) << kind;
        EXPECT_EQ(TestObjectHit(w.project.get(), &a.obj, &b.obj, kind, 0, &depth, 0, 0), 0) << kind;
    }
    EXPECT_EQ(TestBoxesToAttack(w.project.get(), &a.obj, &b.obj, 1), 1);
    EXPECT_EQ(TestBoxesToAttack(w.project.get(), &a.obj, &b.obj, 2), 1);
}

TEST(ObjectCollision, HitReportsTheEdgeOfBCoveredAndItsDepth) {
    // B's body is its whole image, 80-120 both ways, widened by the margins; A's attack box is
    // given relative to A's anchor (80, 80).
    struct Case {
        const char* what;
        worldfix::Box attack;  // left, top, right, bottom
        float ml, mr;
        int result, depth;
    } cases[] = {
        {"covers the left edge", {-10, 10, 5, 20}, 0, 0, 3, 6},
        {"covers the right edge", {35, 10, 50, 20}, 0, 0, 2, 6},
        {"covers the top edge", {10, -10, 20, 5}, 0, 0, 5, 6},
        {"covers the bottom edge", {10, 30, 20, 45}, 0, 0, 4, 11},
        {"strictly inside", {10, 10, 20, 20}, 0, 0, 0, -1},
        {"left margin widens", {-10, 10, 5, 20}, 5, 5, 3, 11},
        {"margin truncated toward zero", {-10, 10, 5, 20}, 2.5f, 0, 3, 9},
        {"a wide right margin leaves the box inside", {35, 10, 50, 20}, 0, 20, 0, -1},
        {"too far left", {-30, 10, -5, 20}, 0, 0, 0, -1},
        {"reached by the left margin", {-30, 10, -5, 20}, 5, 0, 3, 1},
    };
    // The depth is the overlap measured from the covered edge, plus one. An attack box at 70-85
    // over the left edge 80 gives 85 - 80 + 1 = 6. The widened edge is what gets truncated: a
    // margin of 2.5 moves it to 77.5, cut to 77, hence 85 - 77 + 1 = 9.
    ProjectWithMap w;
    for (const auto& c : cases) {
        BoxedPiece a({}, {c.attack}, 100, 100);
        BoxedPiece b({{0, 0, 40, 40}}, {}, 100, 100);
        // Starting at -1 shows that the depth is left untouched when no edge is covered, as in the
        // rows with result 0.
        int d1 = -1, d2 = -1;
        EXPECT_EQ(TestObjectHit(w.project.get(), &a.obj, &b.obj, 2, 1, &d1, c.ml, c.mr), c.result) << c.what;
        EXPECT_EQ(d1, c.depth) << c.what;
        // This function takes no kind. It finds A's attack box here and A's body box in the next
        // test.
        EXPECT_EQ(TestObjectContact(w.project.get(), &a.obj, &b.obj, 1, &d2, c.ml, c.mr), c.result) << c.what;
        EXPECT_EQ(d2, c.depth) << c.what;
    }
}

TEST(ObjectCollision, WithoutReportTheFirstMeetingPairGivesOneAndNoDepth) {
    ProjectWithMap w;
    BoxedPiece a({{10, 10, 20, 20}}, {}, 100, 100);
    BoxedPiece b({{0, 0, 40, 40}}, {}, 100, 100);
    int depth = -7;
    // A lies strictly inside B, which gives 0 when an edge is asked for. With the report argument
    // 0 the same overlap gives 1, and the depth keeps its -7.
    EXPECT_EQ(TestObjectHit(w.project.get(), &a.obj, &b.obj, 1, 0, &depth, 0, 0), 1);
    EXPECT_EQ(TestObjectContact(w.project.get(), &a.obj, &b.obj, 0, &depth, 0, 0), 1);
    EXPECT_EQ(depth, -7);
}

TEST(ObjectCollision, HitStoresTheContactPointEvenWhenItReportsNothing) {
    // Camera (300, 200): pieces at world (400, 300) show at 80-120 on screen.
    struct Case {
        const char* what;
        worldfix::Box a;
        int result;
        int x, y;
    } cases[] = {
        {"inside: A's top-left", {10, 10, 20, 20}, 0, 90 + 300, 90 + 200},
        {"over the left edge: B's left plus half its width", {-10, -10, 50, 50}, 3, 80 + 20 + 300, 80 + 20 + 200},
    };
    // The camera's x and y differ, so swapped or forgotten offsets would give other numbers. A's
    // inner box starts at 90 on screen, which is stored as (390, 290).
    ProjectWithMap w(300, 200);
    for (const auto& c : cases) {
        BoxedPiece a({c.a}, {}, 400, 300);
        BoxedPiece b({{0, 0, 40, 40}}, {}, 400, 300);
        int depth = 0;
        // In the second case A spans 70-130 and covers all four edges of B, yet the left edge,
        // code 3, is the one reported.
        EXPECT_EQ(TestObjectHit(w.project.get(), &a.obj, &b.obj, 1, 1, &depth, 0, 0), c.result) << c.what;
        // The point is written into A's own fields, x in m_wValue6 and y in m_wValue7, even in the
        // case where the result is 0.
        EXPECT_EQ(a.obj.m_wValue6, c.x) << c.what;
        EXPECT_EQ(a.obj.m_wValue7, c.y) << c.what;
    }
}

// The box's centre turns about the origin while the box keeps its size and stays upright. With y
// pointing down, 90 degrees takes the centre (10, 0) to (0, 10). The tests allow one unit of
// rounding in position and size.
TEST(ObjectCollision, RotateBoxTurnsOnlyTheCentre) {
    struct Case { float angle; float cx, cy; } cases[] = {{0, 10, 0}, {90, 0, 10}, {180, -10, 0}, {-90, 0, -10}};
    const jBox in{5, 15, -5, 5};  // centre (10, 0), 10 x 10
    for (const auto& c : cases) {
        jBox out{};
        RotateBox(&out, &in, c.angle);
        EXPECT_NEAR((out.left + out.right) / 2.0, c.cx, 1.0) << c.angle;
        EXPECT_NEAR((out.top + out.bottom) / 2.0, c.cy, 1.0) << c.angle;
        EXPECT_GE(out.right - out.left, 9) << c.angle;
        EXPECT_LE(out.right - out.left, 10) << c.angle;
        EXPECT_GE(out.bottom - out.top, 9) << c.angle;
        EXPECT_LE(out.bottom - out.top, 10) << c.angle;
    }
    // At angle 0 no rounding is allowed: all four edges must come back exactly.
    jBox same{};
    RotateBox(&same, &in, 0);
    EXPECT_EQ(same.left, 5);
    EXPECT_EQ(same.right, 15);
    EXPECT_EQ(same.top, -5);
    EXPECT_EQ(same.bottom, 5);
}

// Unturned, A's body covers 85-95 x 75-85 and misses B's attack box. Turned by 90 degrees it
// covers about 75-85 x 85-95 and meets it. The kinds 1222 and 1229 turn while their neighbours
// 1221 and 1230 do not, and 1321 turns while 1322 does not.
TEST(ObjectCollision, BodyToAttackTurnsTheBodyOfSomeEffectKinds) {
    // A's body box is centred 10 px right of its anchor (80, 80); turned by 90 degrees it lies
    // 10 px below it, where only B's attack box (70-78 x 88-92) is.
    struct Case { int kind; float angle; int hit; } cases[] = {
        {1343, 90, 1}, {1343, 0, 0}, {1230, 90, 0}, {1222, 90, 1}, {1229, 90, 1}, {1221, 90, 0},
        {1296, 90, 1}, {1319, 90, 1}, {1321, 90, 1}, {1322, 90, 0},
    };
    ProjectWithMap w;
    for (const auto& c : cases) {
        BoxedPiece a({{5, -5, 15, 5}}, {}, 100, 100);
        BoxedPiece b({}, {{-10, 8, -2, 12}}, 100, 100);
        a.obj.m_nKind = c.kind;
        a.obj.SetAngle(c.angle);
        EXPECT_EQ(TestBodyToAttack(w.project.get(), &a.obj, &b.obj), c.hit) << c.kind << " " << c.angle;
    }
}

TEST(ObjectCollision, PointOnARightOrBottomEdgeIsInside) {
    ProjectWithMap w;
    BoxedPiece p({{0, 0, 10, 10}, {20, 20, 20, 30}}, {}, 100, 100);  // 80-90 x 80-90; a zero-width box
    struct Case { float x, y; int in; } cases[] = {
        {90, 85, 1}, {85, 90, 1}, {80, 80, 1}, {90.5f, 85, 0}, {85, 79.5f, 0}, {100, 105, 0}, {200, 85, 0},
    };
    // The points at 90.5 and 79.5 show that fractions are not cut off before comparing, as 90.5
    // would otherwise land on the edge 90. The point (100, 105) lies on the box without width,
    // which holds no points.
    for (const auto& c : cases) {
        EXPECT_EQ(IsPointOnBody(w.project.get(), &p.obj, c.x, c.y), c.in) << c.x << "," << c.y;
        // This form takes the view rectangle directly instead of a project, and must agree with
        // the one above for each point.
        EXPECT_EQ(IsPointInObject(w.map.GetViewRect(), &p.obj, c.x, c.y), c.in) << c.x << "," << c.y;
    }
}
