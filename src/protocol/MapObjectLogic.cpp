// The map objects' own behaviour, one frame of it per live object: turning, swinging, drifting
// and scrolling bands, waking and taking off, smoke, the weather light, the raid displays'
// objects and the castle gate. The particles, the sounds, the castle-war smoke and the
// scripted scene are in MapObjectScene.cpp.
#include "protocol/MapObjectLogic.h"

#include <algorithm>
#include <iterator>

#include "core/RandSigned.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Object.h"
#include "platform/Crt.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/MapObjectSteps.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

// The single instance behind every map object of the sharing kinds. DriftLeft counts nDriftPause;
// the scene and particle steps advance the other members.
MapObjectShared g_MapObjectShared;

namespace maplogic {

using B = MapObjectBehaviour;

// Both ends are inclusive, so a single id has first equal to last. The lookup searches by first
// and tests last afterwards.
struct KindRange {
    int32_t first, last;
    B behaviour;
};

// Sorted by first id, no overlaps (the table test checks it).
constexpr KindRange kKinds[] = {
    {102, 102, B::kTurn},           {103, 103, B::kTurnBack},       {104, 104, B::kTurn},
    {105, 105, B::kTurnBack},       {106, 106, B::kTurn},           {107, 107, B::kTurnBack},
    {3031015, 3031015, B::kPatrol}, {3031016, 3031017, B::kSwing},  {3081232, 3081232, B::kSwing},
    {3084201, 3084207, B::kDriftLeft}, {3085008, 3085008, B::kWaterfallAt}, {3087002, 3087003, B::kRandomFrame},
    {3103019, 3103025, B::kScene},  {3105012, 3105012, B::kSparkles}, {3105026, 3105028, B::kSparkles},
    {3105030, 3105030, B::kCastleGate}, {3107004, 3107004, B::kDriftLeft}, {3109002, 3109002, B::kTakeOff},
    {3109006, 3109007, B::kDriftLeft}, {3109009, 3109012, B::kDriftLeft}, {3110401, 3110402, B::kWeatherLight},
    {3114210, 3114213, B::kDriftLeft}, {3130301, 3130303, B::kSprays}, {3136009, 3136018, B::kSwing},
    {3145016, 3145016, B::kSmokePuff}, {3146001, 3146017, B::kSwing}, {3147001, 3147001, B::kRandomFrame},
    {3151218, 3151218, B::kSwing},  {3190014, 3190014, B::kDriftLeft}, {3203001, 3203001, B::kBursts},
    {3203125, 3203125, B::kSwing},  {3203225, 3203225, B::kSwing},  {3213001, 3213002, B::kSpinDrift},
    {3219109, 3219109, B::kRaidFadeIn}, {3219301, 3219301, B::kRaidGauge}, {3220037, 3220037, B::kSwing},
    {3220039, 3220039, B::kSwing},  {3221001, 3221004, B::kSwing},  {3251001, 3251003, B::kSwing},
    {3251006, 3251011, B::kScroll}, {3271001, 3271002, B::kSwing},  {3310136, 3310136, B::kDriftLeft},
    {3370002, 3370002, B::kSwing},  {3370005, 3370008, B::kSwing},  {3580052, 3580053, B::kDriftLeft},
    {3673001, 3673002, B::kDriftLeft}, {3677110, 3677111, B::kWaterfall}, {3720029, 3720034, B::kSwing},
    {3750072, 3750077, B::kDriftLeft}, {3791097, 3791098, B::kDriftLeft}, {3792048, 3792049, B::kSwing},
    {3800117, 3800119, B::kWakeUp}, {3900000, 3900000, B::kWarSmoke}, {3900003, 3900003, B::kFlyFast},
    {3900004, 3900005, B::kFlySlow}, {3900006, 3900006, B::kFlyFast}, {3900008, 3900010, B::kWarSmoke},
    {3900018, 3900020, B::kWarSmoke},
};

// Wraps by snapping to the other end, not by a modulo: 359.5 + 1 gives 360.5 and becomes 0, and
// 0.5 - 1 becomes 360. Exactly 360 is kept as it is.
void Turn(jObject_Object& o, float by) {
    float a = o.GetAngle() + by;
    if (a > 360.0f) a = 0.0f;
    if (a < 0.0f) a = 360.0f;
    o.SetAngle(a);
}

// Walks between the area's right edge and x 0 at the object's own height, turning round whenever
// StepToTarget reports arrival.
void Patrol(jObject_Object& o, int layer, const RECT& area) {
    // A speed of zero doubles as the mark for "not started", so the home is taken once, before the
    // first step.
    if (o.m_fSpeed <= 0.0f) {
        o.SetHome(o.GetX(), o.GetY());
        o.m_fSpeed = 0.5f;
    }
    // On layer 6 the patrol only faces; it never takes a target there.
    const bool targets = layer != 6;
    const auto goRight = [&] {
        if (targets) o.SetTarget(static_cast<float>(area.right), static_cast<float>(o.GetY()), 0.0f);
        o.SetDirection(1);
    };
    // Without a target the walk starts to the right. On layer 6 no target is set here, so an
    // object without one comes through this branch each frame and only faces right.
    if (!o.m_bHasTarget) {
        goRight();
    } else if (o.StepToTarget()) {
        // Direction -1 means the target just reached was x 0, so the next leg goes right;
        // otherwise it was the right edge and the next leg goes left.
        if (o.GetDirection() == -1) {
            goRight();
        } else if (targets) {
            o.SetTarget(0.0f, static_cast<float>(o.GetY()), 0.0f);
            o.SetDirection(-1);
        }
    }
}

// A pendulum between about -2 and +2 degrees; the acceleration member is its angular speed.
void Swing(jObject_Object& o) {
    // m_bFlag marks a swing that has begun. The one-in-100 chance per frame makes neighbouring
    // objects start at different moments instead of swinging in step.
    if (!o.m_bFlag) {
        if (plat::Rand() % 100 != 0) return;
        o.m_bFlag = true;
        o.m_fAccel = 1.0f;
    }
    const float a = o.GetAngle();
    float& w = o.m_fAccel;
    // Direction 0 is the rising angle and 1 the falling one. Testing the direction along with the
    // angle lets each end reset the speed once, even while the angle is still past 2 degrees on
    // the following frames.
    if (a >= 2.0f && o.m_nSwingDirection == 0) {
        o.m_nSwingDirection = 1;
        w = 0.0f;
        o.m_bySwingPhase = 0;
    } else if (a <= -2.0f && o.m_nSwingDirection == 1) {
        o.m_nSwingDirection = 0;
        w = 0.0f;
        o.m_bySwingPhase = 0;
    }
    // Phase 0 speeds up by 0.01 a frame to at most 0.1. Phase 1 brakes by 0.0055 a frame, taking
    // about 16 frames from 0.1 to the floor of 0.015. The floor must stay above zero, or the
    // pendulum could stop short of the 2-degree end that turns it round.
    if (o.m_bySwingPhase == 0)
        w = std::min(w + 0.01f, 0.1f);
    else
        w = std::max(w - 0.0055f, 0.015f);
    if (o.m_nSwingDirection == 1) {
        const float n = a - w;
        o.SetAngle(n);
        // Braking starts one degree past the centre and lasts until the turn sets the phase back
        // to 0.
        if (n < -1.0f) o.m_bySwingPhase = 1;
    } else {
        const float n = a + w;
        o.SetAngle(n);
        if (n > 1.0f) o.m_bySwingPhase = 1;
    }
}

// Picks one of frames 0-5 a single time: each frame has a one-in-50 chance, and m_bFlag then
// closes the choice for good.
void RandomFrame(jObject_Object& o) {
    if (o.m_bFlag || plat::Rand() % 50 != 0) return;
    o.SetFrame(plat::Rand() % 6);
    o.m_bFlag = true;
}

// Moves left until the object is out of its area, then brings it back in at the right edge.
void DriftLeft(jObject_Object& o, const RECT& area) {
    if (o.m_fSpeed == 0.0f) {
        if (o.m_nKind == 3109006) o.SetAction(1);
        // The added 1.0 keeps the speed from being zero, which would both stop the drift and read
        // as "not started" again.
        o.m_fSpeed = AbsFloat(RandSigned()) + 1.0f;
    }
    const bool pausing = o.m_nKind == 3190014;
    // The pause is shared, and every waiting object of the kind takes one off it: with two of
    // them, 400 lasts about 200 frames.
    if (pausing && g_MapObjectShared.nDriftPause > 0) {
        --g_MapObjectShared.nDriftPause;
        return;
    }
    o.MoveBy(-o.m_fSpeed, 0.0);
    if (o.IsInViewRect(area)) return;
    if (pausing) g_MapObjectShared.nDriftPause = 400;
    // Without an image there is no width to place it by, so the object keeps its position and
    // drifts on. Otherwise a width of 100 at scale 1 and a right edge of 2000 give x 2049: an
    // image centred on its position begins one pixel inside the area, so the next view test can
    // find it there.
    const int w = mapobj::ImageWidth(o);
    if (w > 0) o.SetPos(area.right + (w / 2) * o.GetScale() - 1.0, o.m_dY.Get());
}

// Turns and moves right by 2.25 or 2.5 a frame: the speed is kept negative and negated again in
// the move.
void SpinDrift(jObject_Object& o, const RECT& map) {
    const bool first = o.m_nKind == 3213001;
    o.SetAngle(o.GetAngle() + (first ? 5.0f : 4.5f));
    o.m_fSpeed = first ? -2.25f : -2.5f;
    o.MoveBy(-o.m_fSpeed, 0.0);
    const int w = mapobj::ImageWidth(o);
    // Wraps only when the object is more than a whole image width past the map's right edge, and
    // re-enters one width left of 0.
    if (w > 0 && map.right < o.GetX() - w) o.SetPos(-w, o.m_dY.Get());
}

// Ids up to 3251009 move 4 pixels a frame and are tested against layer 8's area; 3251010 and
// 3251011 move 1 pixel and are tested against layer 3's. Three of the six go left.
void Scroll(jObject_Object& o, const RECT& layer8, const RECT& layer3, const RECT& map) {
    const int k = o.m_nKind;
    const bool left = k == 3251006 || k == 3251007 || k == 3251010;
    const bool band8 = k <= 3251009;
    o.MoveBy((band8 ? 4.0 : 1.0) * (left ? -1.0 : 1.0), 0.0);
    const int w = mapobj::ImageWidth(o);
    if (w <= 0 || o.IsInViewRect(band8 ? layer8 : layer3)) return;
    int ox = 0, oy = 0;
    // The frame's own offset, mirrored and scaled like the image, is taken out so that the image
    // and not its origin lies just outside the map. With width 200, offset 10, direction 1 and
    // scale 1, a band going right restarts at -100 - 10 = -110.
    const double shift = o.GetFrameOffset(&ox, &oy) ? o.GetDirection() * o.GetScale() * ox : 0.0;
    const double half = w / 2;
    o.SetPos(left ? map.right + half - shift : -half - shift, o.m_dY.Get());
}

void TakeOff(jObject_Object& o, const RECT& view, const RECT& map) {
    o.Process(view);
    if (o.IsInView(view) && plat::Rand() % 500 == 0) o.SetAction(1);
    // The take-off action must have reached its last frame before the flight begins in action 2.
    if (o.GetAction() == 1 && o.IsLastFrame()) {
        o.SetAction(2);
        o.m_fSpeed = 8.0f;
    }
    // A zero from MoveToward is taken as arrival. The object is then inactive, and
    // RunMapObjectLogic skips it from there on.
    if (o.GetAction() == 2 && o.MoveToward(map.right, o.GetY(), 32) == 0.0f) o.m_bActive = false;
}

// One cycle grows from scale 0.1 past 2.5, by 0.05 a frame up to 1 and by 0.01 after it: about 170
// frames, in which the alpha falls to about 85 and x and y each lose about 85 pixels. Then it
// starts again at its home.
void SmokePuff(jObject_Object& o) {
    // Full alpha marks the start of a cycle. The home has to be taken before the move below, or
    // the restart point would creep along with the smoke.
    if (o.m_fAlpha == 255.0f) o.SetHome(o.GetX(), o.GetY());
    const float s = o.GetScale();
    o.SetScale(s + (s < 1.0f ? 0.05f : 0.01f));
    if (o.m_fAlpha > 30.0f) {
        o.m_fAlpha -= 1.0f;
        o.m_dwColor = mapobj::AlphaByte(o.m_fAlpha) << 24 | 0xFFFFFFu;
    }
    o.MoveBy(-0.5, -0.5);
    if (o.GetScale() > 2.5f) {
        o.SetScale(0.1f);
        o.m_fAlpha = 255.0f;
        o.m_dwColor = 0xFFFFFFFFu;
        double x = 0, y = 0;
        o.GetHome(&x, &y);
        o.SetPos(x, y);
    }
}

// Action 1 is held while the war state is below 20, action 2 is played once as the change, and
// action 3 is held after it. Action 3 goes back to 1 only in states 2-19, so states 0 and 1 leave
// it as it is.
void CastleGate(jObject_Object& o) {
    const int P = g_nCastleWarState;
    switch (o.GetAction()) {
    case 0: o.ChangeAction(P == 20 ? 3 : 1); break;
    case 1:
        o.SetLoop(true);
        if (P >= 20) o.ChangeAction(2);
        break;
    case 2:
        o.SetLoop(false);
        // Waiting for the last frame's delay to run out as well lets that frame be shown for its
        // full time.
        if (o.IsLastFrame() && o.GetFrameDelay() <= 0) o.ChangeAction(3);
        break;
    case 3:
        o.SetLoop(true);
        if (P >= 2 && P <= 19) o.ChangeAction(1);
        break;
    default: break;
    }
}

// Flies to the area's right edge, ending 30 pixels above its home height, and is put back at x 0
// on the home height on arrival. The two fast kinds take no target on layer 6.
void FlyAcross(jObject_Object& o, int layer, const RECT& area, float speed) {
    if (o.m_fSpeed <= 0.0f) {
        o.SetHome(o.GetX(), o.GetY());
        o.m_fSpeed = speed;
    }
    const double homeY = o.GetHomeY();
    if (!o.m_bHasTarget) {
        const bool fast = o.m_nKind == 3900003 || o.m_nKind == 3900006;
        if (!(fast && layer == 6))
            o.SetTarget(static_cast<float>(area.right), static_cast<float>(homeY - 30.0), 0.0f);
    } else if (o.StepToTarget()) {
        o.SetPos(0.0, homeY);
    }
}

}  // namespace maplogic

// Finds the first range that starts after the kind; only the one before it can hold the kind. For
// 3031018 that is 3031016-3031017, whose last id is smaller, so the answer is kNone.
MapObjectBehaviour MapObjectBehaviourOf(int32_t kind) {
    using namespace maplogic;
    const auto* end = std::end(kKinds);
    const auto* it = std::upper_bound(std::begin(kKinds), end, kind,
                                      [](int32_t k, const KindRange& r) { return k < r.first; });
    // A kind below the first range has no range before it, and stepping back would leave the
    // table.
    if (it == std::begin(kKinds)) return B::kNone;
    --it;
    return kind <= it->last ? it->behaviour : B::kNone;
}

// Called for one object on one frame. The steps that need only the object get just that; those
// that wrap or look for the viewer also get the layer's area, the map's area or the view.
void MyStage::RunMapObjectLogic(jObject_Object* object, int layer) {
    using namespace maplogic;
    if (!m_bLoaded || !g_pProject || !g_pProject->GetMap() || !object || !object->m_bActive) return;
    jProject& pj = *g_pProject;
    jObject_Object& o = *object;
    // Rolled before the behaviour lookup, so objects without a behaviour count too: the more
    // active objects such a map has, the more often the sound plays.
    if (pj.m_nTheme == 63 && plat::Rand() % 60 == 0) PlayChannelSound(0, 545, u"sound/ETC/ES_Burning_Ruins.wav");
    const B behaviour = MapObjectBehaviourOf(o.m_nKind);
    if (behaviour == B::kNone) return;
    const RECT area = mapobj::LayerArea(pj, layer);
    const RECT& view = pj.GetMap()->GetViewRect();
    switch (behaviour) {
    case B::kTurn: Turn(o, 1.0f); break;
    case B::kTurnBack: Turn(o, -1.0f); break;
    case B::kPatrol: Patrol(o, layer, area); break;
    case B::kSwing: Swing(o); break;
    case B::kRandomFrame: RandomFrame(o); break;
    case B::kDriftLeft: DriftLeft(o, area); break;
    case B::kSpinDrift: SpinDrift(o, pj.GetMapArea()); break;
    case B::kScroll: Scroll(o, pj.GetLayerArea8(), pj.GetLayerArea3(), pj.GetMapArea()); break;
    case B::kWaterfallAt: mapobj::WaterfallAt(o, layer, view); break;
    case B::kWaterfall:
        if (plat::Rand() % 500 == 0) PlayEffectSound(463, u"sound/ETC/waterfall.wav", 0, 0);
        break;
    case B::kSparkles:
    case B::kSprays:
    case B::kBursts: mapobj::BoxParticles(o, layer, view, behaviour); break;
    case B::kTakeOff: TakeOff(o, view, pj.GetMapArea()); break;
    case B::kSmokePuff: SmokePuff(o); break;
    case B::kWeatherLight:
        // A light with any alpha left sets the world tint to full white on each frame.
        if (o.m_fAlpha > 0.0f) m_nWorldTintR = m_nWorldTintG = m_nWorldTintB = 255;
        if (o.GetScale() > 2.0f) o.SetScale(2.0f);
        break;
    case B::kRaidGauge:
        // The scale follows the countdown in a straight line: 76800 gives 2.0, 38400 gives 1.0,
        // and a negative countdown hides the gauge with scale 0.
        o.SetScale(m_nBloodRoomCountdown < 0 ? 0.0f : static_cast<float>(m_nBloodRoomCountdown) / 76800.0f * 2.0f);
        break;
    case B::kRaidFadeIn:
        // Reaches 255 in 40 steps of 6.375. Any phase below 2 sets it back to 0, so the next
        // display fades in from the start.
        o.m_fAlpha = g_RaidDisplayA.m_nPhase >= 2 ? std::min(o.m_fAlpha + 6.375f, 255.0f) : 0.0f;
        break;
    case B::kWakeUp:
        if (!o.m_bFlag && plat::Rand() % 500 == 0) o.m_bFlag = true;
        break;
    case B::kCastleGate: CastleGate(o); break;
    case B::kWarSmoke: mapobj::WarSmoke(o, layer, m_nCastleKey); break;
    case B::kFlyFast: FlyAcross(o, layer, area, 8.0f); break;
    case B::kFlySlow: FlyAcross(o, layer, area, 4.0f); break;
    case B::kScene: mapobj::Scene(*this, o); break;
    case B::kNone: break;
    }
}
