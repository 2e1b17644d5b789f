// Where an object shows: its box, draw point, hit tests and view test.
#include <gtest/gtest.h>

#include <string>

#include "ObjectFixture.h"
#include "core/ScreenSize.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"

namespace {
using objfix::LayerFrame;

class Geometry : public ::testing::Test {
protected:
    void SetUp() override {
        sprite = objfix::MakeSprite({objfix::Solid16(64, 80, 0x801F)});
        motion = objfix::MakeMotion({{"a", {LayerFrame(1, 0, -20, -40)}}});
        o.SetSprite(sprite.get());
        o.m_pMotion = motion.get();
        o.SetAction(0);
        o.SetPos(500.0, 300.0);
    }
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion;
    jObject o;
    const RECT view{100, 50, 900, 650};
};

TEST_F(Geometry, BoxAndDrawPointFollowFacingAndScale) {
    struct Case {
        int8_t dir;
        float scale;
        RECT box;
        int drawX, drawY;
    };
    const Case cases[] = {
        {1, 1.0f, {348, 170, 412, 250}, 380, 210},
        {-1, 1.0f, {388, 170, 452, 250}, 420, 210},
        {1, 1.5f, {322, 130, 418, 250}, 370, 190},
    };
    for (const Case& c : cases) {
        o.SetDirection(c.dir);
        o.SetScale(c.scale);
        RECT b{};
        ASSERT_TRUE(o.GetScreenRect(view, &b));
        EXPECT_EQ(b.left, c.box.left) << int(c.dir) << " " << c.scale;
        EXPECT_EQ(b.top, c.box.top);
        EXPECT_EQ(b.right, c.box.right);
        EXPECT_EQ(b.bottom, c.box.bottom);
        int x = 0, y = 0;
        ASSERT_TRUE(o.GetDrawPos(view, &x, &y));
        EXPECT_EQ(x, c.drawX);
        EXPECT_EQ(y, c.drawY);
    }
}

TEST_F(Geometry, FrameOffsetIsMirroredAndScaled) {
    int ox = 0, oy = 0;
    o.SetDirection(-1);
    o.SetScale(1.5f);
    ASSERT_TRUE(o.GetFrameOffset(&ox, &oy));
    EXPECT_EQ(ox, 30);
    EXPECT_EQ(oy, -60);
}

TEST_F(Geometry, ScreenModeIgnoresTheView) {
    o.m_nCoordMode = 2;
    o.SetPos(10.0, 20.0);
    RECT b{};
    ASSERT_TRUE(o.GetScreenRect(view, &b));
    EXPECT_EQ(b.left, 10 - 32 - 20);
    EXPECT_EQ(b.top, 20 - 40 - 40);
    int x = 0, y = 0;
    ASSERT_TRUE(o.GetDrawPos(view, &x, &y));
    EXPECT_EQ(x, -10);
    EXPECT_EQ(y, -20);
    ASSERT_TRUE(o.GetScreenPos(view, &x, &y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(o.GetWorldDrawX(view), 10 + 100 - 20);
    EXPECT_EQ(o.GetWorldDrawY(view), 20 + 50 - 40);
}

TEST_F(Geometry, WorldDrawPointAndScreenPoint) {
    int x = 0, y = 0;
    ASSERT_TRUE(o.GetWorldDrawPos(view, &x, &y));
    EXPECT_EQ(x, 480);
    EXPECT_EQ(y, 260);
    ASSERT_TRUE(o.GetScreenPos(view, &x, &y));
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 250);
}

TEST_F(Geometry, HitTestIsStrictlyInside) {
    // Box (348, 170, 412, 250).
    struct Case {
        int x, y;
        bool hit;
    };
    const Case cases[] = {{348, 200, false}, {349, 200, true}, {411, 200, true}, {412, 200, false},
                          {380, 170, false}, {380, 171, true}, {380, 249, true}, {380, 250, false}};
    for (const Case& c : cases) EXPECT_EQ(o.HitTestPoint(view, c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_TRUE(o.HitTestPointRect(view, 380, 200));
}

// The form that also gives the sprite frame measures the frame of the layer in use, from the
// same frame lookup as the rectangle, and gives no frame when it refuses.
TEST_F(Geometry, ScreenRectGivesTheSpriteFrameOfTheLayerInUse) {
    auto m = objfix::MakeMotion({{"a", {LayerFrame(1, 0, -20, -40)}}});
    jMotionFrame* f = m->GetAction(0)->GetFrame(0);
    f->sSprite1 = 0;
    f->sX1 = 4;
    f->sY1 = 6;
    o.m_pMotion = m.get();
    o.SetAction(0);
    struct Case {
        int layer;
        RECT box;
    };
    // 64 x 80 around (400, 250), shifted by layer 0's (-20, -40) or layer 1's (4, 6).
    const Case cases[] = {{0, {348, 170, 412, 250}}, {1, {372, 216, 436, 296}}};
    for (const Case& c : cases) {
        o.SetFrameLayer(c.layer);
        RECT b{};
        jSpriteFrame* fs = nullptr;
        ASSERT_TRUE(o.GetScreenRect(view, &b, &fs)) << c.layer;
        EXPECT_EQ(fs, &sprite->m_Frames[0]) << c.layer;
        EXPECT_EQ(b.left, c.box.left) << c.layer;
        EXPECT_EQ(b.top, c.box.top) << c.layer;
        EXPECT_EQ(b.right, c.box.right) << c.layer;
        EXPECT_EQ(b.bottom, c.box.bottom) << c.layer;
    }
    f->sSprite1 = 7;  // past the sprite's one frame
    RECT b{};
    jSpriteFrame* fs = &sprite->m_Frames[0];
    EXPECT_FALSE(o.GetScreenRect(view, &b, &fs));
    EXPECT_EQ(fs, nullptr);
    o.m_pMotion = motion.get();
}

TEST_F(Geometry, WithoutFrameDataEveryFormRefuses) {
    jObject bare;
    RECT b{};
    int x = 0, y = 0;
    EXPECT_FALSE(bare.GetScreenRect(view, &b));
    EXPECT_FALSE(bare.HitTestPoint(view, 0, 0));
    EXPECT_EQ(bare.GetDrawX(view), -1);
    EXPECT_EQ(bare.GetDrawY(view), -1);
    EXPECT_FALSE(bare.GetDrawPos(view, &x, &y));
    EXPECT_FALSE(bare.GetScreenPos(view, &x, &y));
    EXPECT_FALSE(bare.GetFrameOffset(&x, &y));
    EXPECT_EQ(bare.GetWorldDrawX(view), -1);
}

TEST_F(Geometry, SpriteFrameIndexFromTheMotionIsChecked) {
    for (int16_t bad : {int16_t(1), int16_t(500), int16_t(-1)}) {
        auto m = objfix::MakeMotion({{"a", {LayerFrame(1, bad)}}});
        o.m_pMotion = m.get();
        o.SetAction(0);
        EXPECT_EQ(o.GetFrameSprite(), nullptr) << bad;
        RECT b{};
        EXPECT_FALSE(o.GetScreenRect(view, &b));
    }
}

TEST(GeometryView, TenPixelBoxWithoutAnImageCountsTouchingEdges) {
    auto motion = objfix::MakeMotion({{"a", {LayerFrame(1, 0)}}});
    jObject o;
    o.m_pMotion = motion.get();  // frame data but no sprite
    o.SetAction(0);
    const RECT view{100, 50, 900, 650};
    struct Case {
        double x, y;
        bool in;
    };
    // L = trunc(x - 5 - 100), in while L <= 800 and L + 10 >= 0; the same for y with 50 and 600.
    const Case cases[] = {{905, 300, true},  {906, 300, false}, {95, 300, true},  {94.5, 300, true},
                          {94, 300, false},  {500, 655, true},  {500, 656, false}, {500, 45, true},
                          {500, 44, false}};
    for (const Case& c : cases) {
        o.SetPos(c.x, c.y);
        EXPECT_EQ(o.IsInView(view), c.in) << c.x << "," << c.y;
    }
    o.SetPos(500, 300);
    EXPECT_TRUE(o.IsInViewRect(view));
}

TEST(GeometryView, ImageBoxDecidesTheViewTest) {
    auto sprite = objfix::MakeSprite({objfix::Solid16(20, 20, 0x801F)});
    auto motion = objfix::MakeMotion({{"a", {LayerFrame(1, 0)}}});
    jObject o;
    o.SetSprite(sprite.get());
    o.m_pMotion = motion.get();
    o.SetAction(0);
    const RECT view{0, 0, 800, 600};
    o.SetPos(-10, 300);  // box right edge 0: touching
    EXPECT_TRUE(o.IsInView(view));
    o.SetPos(-11, 300);
    EXPECT_FALSE(o.IsInView(view));
    o.SetPos(810, 300);  // box left edge 800: touching
    EXPECT_TRUE(o.IsInView(view));
    o.SetPos(811, 300);
    EXPECT_FALSE(o.IsInView(view));
}

// The rectangle as the getters give it: the frame, its sprite frame, scale and facing each
// asked of the object, the way the view test asked for them one call at a time.
bool GettersRect(jObject& o, const RECT& view, RECT* out, jSpriteFrame** frame) {
    *frame = nullptr;
    const RECT r = o.m_nCoordMode == 2 ? RECT{0, 0, GetScreenWidth(), GetScreenHeight()} : view;
    const jMotionFrame* f = o.GetFrameData();
    RECT box;
    jSpriteFrame* fs = o.GetFrameSprite();
    if (!f || !fs || !o.GetFrameBox(&box)) return false;
    const int w = static_cast<int>(o.GetScale() * static_cast<float>(box.right));
    const int h = static_cast<int>(o.GetScale() * static_cast<float>(box.bottom));
    const int cx = static_cast<int>(o.m_dX.Get() - r.left - (w / 2)), cy = static_cast<int>(o.m_dY.Get() - r.top - (h / 2));
    const int ox = o.m_nFrameLayer == 1 ? f->sX1 : o.m_nFrameLayer == 2 ? f->sX2 : f->sX0;
    const int oy = o.m_nFrameLayer == 1 ? f->sY1 : o.m_nFrameLayer == 2 ? f->sY2 : f->sY0;
    const double dx = static_cast<float>(o.GetDirection()) * (o.GetScale() * static_cast<float>(ox));
    const double dy = o.GetScale() * static_cast<float>(oy);
    *frame = fs;
    *out = {static_cast<int>(dx + cx), static_cast<int>(dy + cy), static_cast<int>(dx + (cx + w)), static_cast<int>(dy + (cy + h))};
    return true;
}

// The view test and the draw place read the action, frame, scale and facing once; for an object
// of its own fields (the local player, whose getters read fields of its own beside the object's)
// those are the getters' values. Over a table of frames, layers, scales, facings, places and
// screen modes, with the object's own fields set apart from the player's, the rectangle, the
// sprite frame, the view test and the draw place are those of the getters.
TEST(GeometryGetters, ScreenRectViewTestAndDrawPlaceAreThoseOfTheGettersForEveryObject) {
    auto sprite = objfix::MakeSprite({objfix::Solid16(64, 80, 0x801F), objfix::Solid16(30, 12, 0x801F), objfix::Solid16(7, 101, 0x801F),
                                      objfix::Solid16(9, 9, 0x801F)});
    // A sprite frame whose image is gone has no size box: no rectangle, the 10 x 10 view box.
    sprite->m_Frames[3].m_pImage.reset();
    auto motion = objfix::MakeMotion({{"a", {LayerFrame(1, 0, -20, -40), LayerFrame(1, 1, 13, 7), LayerFrame(1, 2, -3, 55)}},
                                      {"b", {LayerFrame(1, 2, 40, -9), LayerFrame(1, 9, 0, 0), LayerFrame(1, 3, 6, -2)}}});
    // Layers 1 and 2 show other sprite frames at other offsets.
    for (int a = 0; a < 2; ++a)
        for (int i = 0; jMotionFrame* f = motion->GetAction(a)->GetFrame(i); ++i) {
            f->sSprite1 = static_cast<int16_t>((f->sSprite0 + 1) % 3), f->sX1 = static_cast<int16_t>(5 * i - 11), f->sY1 = 17;
            f->sSprite2 = static_cast<int16_t>(a == 1 ? -1 : 2), f->sX2 = -31, f->sY2 = static_cast<int16_t>(i - 4);
        }
    const RECT view{100, 50, 900, 650};
    struct Look {
        int action, frame;
        float scale;
        int8_t dir;
    };
    const Look looks[] = {{0, 0, 1.0f, 1}, {0, 1, 1.5f, -1}, {0, 2, 0.75f, 1}, {1, 0, 1.25f, -1}, {1, 1, 1.0f, 1},
                          {0, 7, 1.0f, 1}, {4, 0, 2.0f, -1}, {1, 2, 1.0f, 1}, {1, 2, 1.5f, -1}};
    const double places[][2] = {{500.0, 300.0}, {90.5, 49.75}, {912.25, 700.0}, {-40.0, 20.5}, {133.9, 621.1}};
    jObject plain;
    jObject_MyPlayer me;
    int compared = 0;
    for (jObject* o : {&plain, static_cast<jObject*>(&me)})
        for (int mode : {1, 2})
            for (int layer = 0; layer < 3; ++layer)
                for (size_t k = 0; k < std::size(looks); ++k)
                    for (const auto& at : places) {
                        const Look& l = looks[k];
                        // The player's own fields take the look; the object's are set to another.
                        const Look& other = looks[(k + 3) % std::size(looks)];
                        o->SetSprite(sprite.get());
                        o->m_pMotion = motion.get();
                        o->m_nCoordMode = mode;
                        o->SetFrameLayer(layer);
                        o->SetPos(at[0], at[1]);
                        o->jObject::m_nAction = other.action, o->jObject::m_nFrame = other.frame;
                        o->jObject::m_fScale = other.scale, o->jObject::m_nDirection = other.dir;
                        if (o == &me) me.m_nAction = l.action, me.m_nFrame = l.frame, me.m_fScale = l.scale, me.m_chDirection = l.dir;
                        RECT got{}, want{};
                        jSpriteFrame *gotFrame = nullptr, *wantFrame = nullptr;
                        const bool ok = o->GetScreenRect(view, &got, &gotFrame), wantOk = GettersRect(*o, view, &want, &wantFrame);
                        const std::string where = std::string(o == &me ? "player" : "object") + ", mode " + std::to_string(mode) +
                                                  ", layer " + std::to_string(layer) + ", look " + std::to_string(k) + ", at " +
                                                  std::to_string(at[0]) + "," + std::to_string(at[1]);
                        ASSERT_EQ(ok, wantOk) << where;
                        EXPECT_EQ(gotFrame, wantFrame) << where;
                        if (ok) {
                            EXPECT_EQ(got.left, want.left) << where;
                            EXPECT_EQ(got.top, want.top) << where;
                            EXPECT_EQ(got.right, want.right) << where;
                            EXPECT_EQ(got.bottom, want.bottom) << where;
                            ++compared;
                        }
                        // The draw place from one lookup against the separate calls of the getters.
                        int px = 0, py = 0, pox = 0, poy = 0, wx = 0, wy = 0, wox = 0, woy = 0;
                        jSpriteFrame* placeFrame = nullptr;
                        const bool placed = o->GetDrawPlace(view, &px, &py, &pox, &poy, &placeFrame);
                        ASSERT_EQ(placed, o->GetDrawPos(view, &wx, &wy)) << where;
                        if (placed) {
                            ASSERT_TRUE(o->GetFrameOffset(&wox, &woy)) << where;
                            EXPECT_EQ(px, wx) << where;
                            EXPECT_EQ(py, wy) << where;
                            EXPECT_EQ(pox, wox) << where;
                            EXPECT_EQ(poy, woy) << where;
                            EXPECT_EQ(placeFrame, o->GetFrameSprite()) << where;
                        }
                        // The view test over that rectangle, or the 10 x 10 box without one.
                        RECT seen = want;
                        if (!wantOk) {
                            seen.left = static_cast<int>(o->m_dX.Get() - 5.0 - view.left), seen.right = seen.left + 10;
                            seen.top = static_cast<int>(o->m_dY.Get() - 5.0 - view.top), seen.bottom = seen.top + 10;
                        }
                        EXPECT_EQ(o->IsInView(view), !(seen.left > view.right - view.left || seen.right < 0 ||
                                                       seen.top > view.bottom - view.top || seen.bottom < 0))
                            << where;
                    }
    EXPECT_GT(compared, 100);
}

}  // namespace

namespace {

// Unscaled objects take the rectangle from whole numbers; scales just beside 1 keep the general
// form. Over odd and even sizes, facings beyond one step, layer shifts to the ends of their
// range and places with fractions on both sides of the view's edge, the rectangle is that of the
// getters' general form.
TEST(GeometryUnscaled, WholeNumberRectangleIsThatOfTheGeneralForm) {
    auto sprite = objfix::MakeSprite({objfix::Solid16(1, 1, 0x801F), objfix::Solid16(7, 63, 0x801F),
                                      objfix::Solid16(64, 80, 0x801F), objfix::Solid16(33, 2, 0x801F)});
    auto motion = objfix::MakeMotion({{"a", {LayerFrame(1, 0, 0, 0), LayerFrame(1, 1, -13, 9), LayerFrame(1, 2, 32767, -32768),
                                             LayerFrame(1, 3, -32768, 32767), LayerFrame(1, 1, 1, -1)}}});
    const RECT views[] = {{100, 50, 900, 650}, {-37, -11, 763, 589}};
    const float scales[] = {1.0f, 0.99999994f, 1.0000001f, 0.5f};
    const int8_t dirs[] = {1, -1, 0, 2, -128, 127};
    const double places[][2] = {{500.0, 300.0}, {99.5, 49.25}, {100.75, 50.5}, {-0.5, -0.25}, {-36.5, -10.75},
                                {0.25, 0.75}, {-3.999, 7.001}, {1e6 + 0.5, -1e6 - 0.5}};
    jObject o;
    o.SetSprite(sprite.get());
    o.m_pMotion = motion.get();
    o.SetAction(0);
    for (const RECT& view : views)
        for (int mode : {1, 2})
            for (int frame = 0; frame < 5; ++frame)
                for (float scale : scales)
                    for (int8_t dir : dirs)
                        for (const auto& at : places) {
                            o.m_nCoordMode = mode;
                            o.SetFrame(frame);
                            o.SetScale(scale);
                            o.SetDirection(dir);
                            o.SetPos(at[0], at[1]);
                            RECT got{}, want{};
                            jSpriteFrame *gotFrame = nullptr, *wantFrame = nullptr;
                            const bool ok = o.GetScreenRect(view, &got, &gotFrame);
                            ASSERT_EQ(ok, GettersRect(o, view, &want, &wantFrame));
                            ASSERT_TRUE(ok);
                            const std::string where = "frame " + std::to_string(frame) + ", scale " + std::to_string(scale) +
                                                      ", dir " + std::to_string(dir) + ", at " + std::to_string(at[0]) + "," +
                                                      std::to_string(at[1]) + ", mode " + std::to_string(mode);
                            EXPECT_EQ(gotFrame, wantFrame) << where;
                            EXPECT_EQ(got.left, want.left) << where;
                            EXPECT_EQ(got.top, want.top) << where;
                            EXPECT_EQ(got.right, want.right) << where;
                            EXPECT_EQ(got.bottom, want.bottom) << where;
                        }
}

}  // namespace
