// Effects that play once where they were made and end with their animation: hit sparks,
// bursts and short flashes freed at their last frame or faded out there; a few hold a fixed
// opacity, fade in, rise, slide, dim, end by their scale or throw out particles. One row per
// kind that differs from its family's plain end; the body reads the row.
#include <cstdlib>

#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"

namespace {

using namespace effstep;

enum class Loop : uint8_t { Leave, Stop, On };
enum class EndEndings : uint8_t {
    None,
    FreeAt,        // last frame with the delay run out
    FreeOn,        // last frame, no delay test
    EndOn,         // last frame: hits off and fade
    FadeOn,        // last frame: fade
    FadeAt,        // last frame with the delay run out: fade
    Dim,           // last frame: 14 less a step until gone
    StopAtEnd,     // as FreeAt, its speed cleared
    ScaleAbove1,   // scale above 1.0
    ScaleTo02,     // scale 0.2 or less
};
enum class Extra : uint8_t {
    None,
    StepToTarget,   // one step toward the stored point
    FadeAtFrame4,   // fades by 15 while frame 4 shows, then a step toward the point
    SlideFrom8,     // from frame 8 on, its speed forward
    Trail,          // trail particles, then 10 forward
    Sparks,         // spark particles
    Alpha230,       // held at 230 before the end test
    FadeInByDelay,  // fades in by 10 while the frame delay is 0 or more
    Rise,           // half a pixel up
    DriftAfter,     // its speed forward after the end test
};

struct EndingRow {
    int32_t first, last;
    Loop loop;
    bool freeWhenInvisible;
    EndEndings end;
    float fade;
    Extra extra;
};

constexpr EndingRow kOneShotPlain = {0, 0, Loop::Leave, false, EndEndings::FreeAt, 0.0f, Extra::None};
constexpr EndingRow kOneShotRows[] = {
    {1236, 1236, Loop::Stop, true, EndEndings::EndOn, -20.0f, Extra::None},
    {1243, 1243, Loop::Stop, true, EndEndings::FadeOn, -20.0f, Extra::None},
    {1237, 1237, Loop::Stop, true, EndEndings::FadeOn, -20.0f, Extra::StepToTarget},
    {1279, 1279, Loop::Stop, true, EndEndings::FadeOn, -20.0f, Extra::StepToTarget},
    {1241, 1241, Loop::Stop, true, EndEndings::None, -15.0f, Extra::FadeAtFrame4},
    {1330, 1330, Loop::Leave, false, EndEndings::Dim, -10.0f, Extra::None},
    {1758, 1758, Loop::Leave, false, EndEndings::Dim, -10.0f, Extra::None},
    {1289, 1289, Loop::Stop, false, EndEndings::FreeAt, 0.0f, Extra::SlideFrom8},
    {1325, 1325, Loop::Stop, false, EndEndings::FadeAt, -20.0f, Extra::Trail},
    {1295, 1295, Loop::Stop, false, EndEndings::FreeAt, 0.0f, Extra::Sparks},
};

constexpr EndingRow kAnimationPlain = {0, 0, Loop::Stop, false, EndEndings::FreeAt, 0.0f, Extra::None};
constexpr EndingRow kAnimationRows[] = {
    {1967, 1967, Loop::Stop, false, EndEndings::StopAtEnd, 0.0f, Extra::None},
    {1543, 1543, Loop::Leave, false, EndEndings::FadeOn, -8.0f, Extra::None},
    {1808, 1808, Loop::Leave, false, EndEndings::FadeOn, -8.0f, Extra::None},
    {1544, 1544, Loop::Leave, false, EndEndings::FadeOn, -20.0f, Extra::None},
    {1772, 1772, Loop::Leave, false, EndEndings::FadeOn, -20.0f, Extra::None},
    {1774, 1774, Loop::Leave, false, EndEndings::FadeOn, -20.0f, Extra::None},
    {1809, 1809, Loop::Leave, false, EndEndings::FadeOn, -20.0f, Extra::None},
    {1901, 1903, Loop::Leave, false, EndEndings::FreeOn, 0.0f, Extra::Alpha230},
    {1873, 1874, Loop::On, false, EndEndings::FreeOn, 0.0f, Extra::None},
    {1876, 1876, Loop::On, false, EndEndings::FreeOn, 0.0f, Extra::None},
    {1881, 1881, Loop::On, false, EndEndings::FreeOn, 0.0f, Extra::None},
    {1883, 1883, Loop::On, false, EndEndings::FreeOn, 0.0f, Extra::None},
    {1886, 1886, Loop::On, false, EndEndings::FreeOn, 0.0f, Extra::None},
    {1897, 1897, Loop::On, false, EndEndings::FreeOn, 0.0f, Extra::None},
    {2666, 2668, Loop::On, false, EndEndings::FreeOn, 0.0f, Extra::None},
    {1965, 1965, Loop::Stop, false, EndEndings::FreeOn, 10.0f, Extra::FadeInByDelay},
    {2201, 2201, Loop::Leave, false, EndEndings::None, 0.0f, Extra::Rise},
    {2220, 2223, Loop::Leave, false, EndEndings::None, 0.0f, Extra::Rise},
    {2230, 2230, Loop::Leave, false, EndEndings::None, 0.0f, Extra::Rise},
    {2102, 2102, Loop::Leave, false, EndEndings::ScaleAbove1, 0.0f, Extra::DriftAfter},
    {2245, 2245, Loop::On, false, EndEndings::ScaleTo02, 0.0f, Extra::None},
};

template <size_t N>
const EndingRow& RowOfEndings(const EndingRow (&rows)[N], const EndingRow& plain, int32_t kind) {
    for (const EndingRow& r : rows)
        if (kind >= r.first && kind <= r.last) return r;
    return plain;
}

void Dim(jObject_Effect& e) {
    if (!e.IsLastFrame()) return;
    const float a = e.GetAlpha() - 14.0f;
    e.m_fAlpha = a > 0.0f ? a : 0.0f;
    if (e.GetAlpha() > 0.0f) return;
    Free(e);
    FadeOut(e, -10.0f);
}

void RunEndEndings(jObject_Effect& e, const EndingRow& r) {
    switch (r.end) {
    case EndEndings::None: break;
    case EndEndings::FreeAt: FreeAtLastFrame(e); break;
    case EndEndings::FreeOn: FreeOnLastFrame(e); break;
    case EndEndings::EndOn: EndOnLastFrame(e, r.fade); break;
    case EndEndings::FadeOn: FadeOnLastFrame(e, r.fade); break;
    case EndEndings::FadeAt: FadeAtLastFrame(e, r.fade); break;
    case EndEndings::Dim: Dim(e); break;
    case EndEndings::StopAtEnd:
        if (e.IsLastFrame() && e.GetFrameDelay() <= 0) {
            e.m_fSpeed = 0.0f;
            Free(e);
        }
        break;
    case EndEndings::ScaleAbove1:
        if (e.GetScale() > 1.0f) Free(e);
        break;
    case EndEndings::ScaleTo02:
        if (e.GetScale() <= 0.2f) Free(e);
        break;
    }
}

int TruncEndings(double v) { return static_cast<int>(v); }

// The image of an object's current frame, null when it has none.
const jDib16* FrameImage(jObject& o) {
    jSpriteFrame* f = o.GetFrameSprite();
    return f ? f->m_pImage.get() : nullptr;
}

// Four sparks trailing behind the local player's swing, spread over the upper half of the
// player's frame; none for a frame under 2 pixels high (no half height to spread over).
void TrailParticles(jObject_Effect& e) {
    if (!g_pMyPlayer || e.IsLastFrame()) return;
    const jDib16* img = FrameImage(*g_pMyPlayer);
    if (!img) return;
    const int half = img->m_nHeight / 2;
    if (half < 1) return;
    const int8_t ed = e.GetDirection();
    const uint32_t layer = e.GetMapLayer() & 0xFFu;
    for (int i = 0; i < 4; ++i) {
        const int s = plat::Rand() % 2 != 0 ? 1 : -1;
        const int px = TruncEndings(e.GetX() + 30 * ed);
        const int py = TruncEndings(e.GetY() - (plat::Rand() % half) - 15);
        const int action = plat::Rand() % 4;
        const float vx = static_cast<float>((10 + plat::Rand() % 12) * ed);
        const float vy = static_cast<float>((-1 - plat::Rand() % 2) * s);
        const float m = static_cast<float>(plat::Rand() % 10) * 0.1f;
        AddEffectParticle(1059, 2234, action, static_cast<float>(px), static_cast<float>(py), 1.0f, layer, vx, vy, m,
                          ed);
    }
}

// Two sparks around the effect's own frame on about half of the updates; none for a frame
// without height.
void SparkParticles(jObject_Effect& e) {
    const jDib16* img = FrameImage(e);
    if (!img || img->m_nHeight == 0) return;
    if (plat::Rand() % 2 != 0) return;
    const int W = img->m_nWidth, H = img->m_nHeight;
    const int8_t ed = e.GetDirection();
    const uint32_t layer = e.GetMapLayer() & 0xFFu;
    for (int i = 0; i < 2; ++i) {
        const int px = TruncEndings(e.GetX() + ed * (plat::Rand() % (W + 100)));
        const int py = TruncEndings(e.GetY() - H / 2 + (plat::Rand() % H));
        const int action = plat::Rand() % 4;
        const float vx = static_cast<float>(plat::Rand() % 20 - 10);
        const float vy = static_cast<float>(plat::Rand() % 20 - 10);
        AddEffectParticle(1022, 2242, action, static_cast<float>(px), static_cast<float>(py), 0.0f, layer, vx, vy,
                          1.0f, ed);
    }
}

void Run(jObject_Effect& e, const EndingRow& r) {
    if (r.loop == Loop::Stop) StopLooping(e);
    if (r.loop == Loop::On) KeepLooping(e);
    if (r.freeWhenInvisible) FreeWhenInvisible(e);
    if (r.extra == Extra::Alpha230) e.m_fAlpha = 230.0f;
    if (r.extra == Extra::FadeInByDelay && e.GetFrameDelay() >= 0) FadeOut(e, r.fade);
    RunEndEndings(e, r);
    switch (r.extra) {
    case Extra::StepToTarget: e.StepToTarget(); break;
    case Extra::FadeAtFrame4:
        if (e.GetFrame() == 4) FadeOut(e, r.fade);
        e.StepToTarget();
        break;
    case Extra::SlideFrom8:
        if (e.GetFrame() >= 8) e.SetPos(e.GetX() + e.GetDirection() * e.m_fSpeed, e.GetY());
        break;
    case Extra::Trail:
        TrailParticles(e);
        e.SetPos(e.GetX() + e.GetDirection() * 10, e.GetY());
        break;
    case Extra::Sparks: SparkParticles(e); break;
    case Extra::Rise: e.MoveBy(0.0, -0.5); break;
    case Extra::DriftAfter: DriftForward(e); break;
    default: break;
    }
}

}  // namespace

void RunOneShot(EffectStep& step) { Run(*step.e, RowOfEndings(kOneShotRows, kOneShotPlain, step.e->m_nKind)); }

void RunEndWithAnimation(EffectStep& step) {
    Run(*step.e, RowOfEndings(kAnimationRows, kAnimationPlain, step.e->m_nKind));
}
