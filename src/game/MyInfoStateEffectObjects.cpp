// The pool of twenty effect objects the state owns: the item-processing windows start them,
// and every frame each kind moves its own way and throws its particles into emitter 0.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/MyInfoState.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Moves a fixed pool of effect objects and lets them emit particles. SpawnEffectObject fills a
// free slot, and UpdateEffectObjects then advances each active slot by its kind: icons on a path,
// icons going straight to a target, and swirls that fade a field of the state. An object ends by
// clearing its active flag, and ResetIdleEffectObjects later resets the slot. The meaning of
// m_nValue depends on the kind: a path step for kinds 1 and 11, the frames left for 6, 7, 8 and
// 12.
struct Point {
    double x, y;
};

// Path A and B are relative to the window origin (24, 10); path C is used as it stands.
constexpr Point kOrigin{24, 10};
constexpr Point kPathA[5] = {{102, 165}, {104, 154}, {112, 145}, {123, 140}, {135, 141}};
// Paths A and B form one route: steps 0 to 4 index A, and steps 5 to 19 index B at step - 5.
constexpr Point kPathB[15] = {{145, 154}, {159, 175}, {161, 196}, {156, 215}, {145, 235},
                              {125, 250}, {102, 254}, {78, 250},  {60, 238},  {49, 219},
                              {44, 198},  {47, 174},  {60, 154},  {76, 138},  {130, 138}};
constexpr Point kPathC[20] = {{102, 165}, {105, 158}, {112, 154}, {120, 154}, {129, 158}, {141, 175}, {142, 192},
                              {138, 214}, {130, 224}, {117, 234}, {105, 238}, {92, 239},  {67, 233},  {49, 214},
                              {44, 198},  {45, 179},  {52, 159},  {68, 147},  {85, 141},  {106, 142}};

// Rounds to the nearest tenth: 12.34 becomes 12.39, then 123.9, floored to 123, giving 12.3.
float Tenth(double v) { return static_cast<float>(std::floor((v + 0.05) * 10.0) / 10.0); }

// The trail of a flying icon: one particle at the object with its current scale.
void AddTrail(CParticleManager* e, int itemId, const jObject& o, double dx, double dy) {
    if (!e) return;
    e->AddEffect(1001, GetItemIconSprite(itemId), GetItemSpritePack(itemId), 0, Tenth(o.GetX() + dx),
                 Tenth(o.GetY() + dy), 1, 0.0f, 0, false, 0, 0.0f, 0.0f, 0.0f, o.m_fScale, 1, true);
}

// One frame of an icon that follows its path, then a move target once one is set.
void StepPathIcon(jObject& o, bool pathC) {
    if (o.m_bHasTarget) {
        // Once a target is set the path is left for good, and the icon shrinks each frame until
        // CurveToTarget returns true and ends it.
        o.SetScale(o.GetScale() - (pathC ? 0.2f : 0.1f));
        if (o.CurveToTarget()) o.m_bActive = false;
        return;
    }
    const int s = o.m_nValue;
    Point p{};
    if (pathC) {
        p = kPathC[std::clamp(s, 0, 19)];
        if (s == 0) p.y -= 20;
    } else if (s <= 0) {
        // The start point lies 20 above the first path point, with x shifted by -14 to 0, so
        // between 112 and 126. It is drawn anew each frame while the step is 0.
        p = {kOrigin.x + kPathA[0].x + (std::rand() % 15 - 14), kOrigin.y + kPathA[0].y - 20};
    } else if (s <= 4) {
        p = {kOrigin.x + kPathA[s].x, kOrigin.y + kPathA[s].y};
    } else {
        const Point& b = kPathB[std::min(s, 19) - 5];
        p = {kOrigin.x + b.x, kOrigin.y + b.y};
    }
    // Speed, scale and step change only when CurveToward returns true, so the icon grows per path
    // point, not per frame.
    if (!o.CurveToward(p.x, p.y)) return;
    o.m_fSpeed = std::min(o.m_fSpeed + 0.5f, 20.0f);
    o.SetScale(std::min(o.GetScale() + 0.05f, pathC ? 2.0f : 3.0f));
    // After step 19 the route goes on at 5, so the first five points are used once and the rest
    // form a loop.
    if (++o.m_nValue > 19) o.m_nValue = 5;
}

// A swirl's fade: lowered (or raised for kind 12) by 4; a value already past its end is put
// back to the end in place of the step.
void StepFade(int32_t& fade, bool raise) {
    if (raise)
        fade = fade >= 255 ? 255 : fade + 4;
    else
        fade = fade < 0 ? 0 : fade - 4;
}

}  // namespace

jObject* MyInfoState::GetFreeEffectObject() { return FindFreeSlot(m_aEffectObject, kEffectObjects); }

void MyInfoState::ResetIdleEffectObjects() {
    for (jObject& o : m_aEffectObject)
        if (!o.m_bActive && o.m_pMotion) o.Reset();
}

void MyInfoState::CullEffectObjects() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    const RECT view = map->GetViewRect();
    // Objects out of view are only made inactive; their sprite and motion stay until the reset.
    for (jObject& o : m_aEffectObject)
        if (o.m_bActive && !o.IsInViewRect(view)) o.m_bActive = false;
}

// Returns null without a sprite, a motion or a free slot. The pool keeps the object, so the caller
// must not delete it. No target is set here, and kinds 2 and 5 step towards one from their first
// update.
jObject* MyInfoState::SpawnEffectObject(jSprite* sprite, jMotion* motion, int kind, unsigned action, double x,
                                        double y, int value, int direction, float scale) {
    if (!sprite || !motion) return nullptr;
    jObject* o = GetFreeEffectObject();
    if (!o) return nullptr;
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->m_nKind = kind;
    o->m_bActive = true;
    o->SetDirection(static_cast<int8_t>(direction));
    o->SetScale(scale);
    o->SetLoop(true);
    o->SetAction(static_cast<int>(action));
    o->SetFrame(0);
    o->SetPos(x, y);
    o->m_fSpeed = 0.0f;
    o->m_nValue = value;
    o->ResetTime();
    o->m_bShow = true;
    o->m_bFlag = true;
    return o;
}

void MyInfoState::UpdateEffectObjects() {
    CParticleManager* e = m_apEmitter[0];
    for (jObject& o : m_aEffectObject) {
        if (!o.m_bActive) continue;
        // The object updates and moves before its trail is added, so the particle appears at the
        // new position, even on the frame that ends the object.
        o.Update();
        switch (o.m_nKind) {
        case 1:
            StepPathIcon(o, false);
            AddTrail(e, 9900004, o, 0, 0);
            break;
        case 11:
            StepPathIcon(o, true);
            AddTrail(e, 9900004, o, -3, -1);
            break;
        case 2:
        case 5:
            // From a speed of 0 the limit of 6 takes about 20 frames.
            o.m_fSpeed = std::min(o.m_fSpeed + 0.3f, 6.0f);
            o.SetScale(std::min(o.GetScale() + 0.2f, 1.0f));
            if (o.StepToTarget()) o.m_bActive = false;
            AddTrail(e, o.m_nKind == 2 ? 9900004 : 9900002, o, 0, 0);
            break;
        case 6:
        case 7:
        case 8:
        case 12: {
            // A reference, so that StepFade changes the state's own field for this kind.
            int32_t& fade = o.m_nKind == 6 ? m_nPendSlot11 : o.m_nKind == 7 ? m_nPendSlot12
                          : o.m_nKind == 8 ? m_nPendSlot18 : m_nPendSlot20;
            // A value of 60 gives 60 fade steps, and the next frame ends the object.
            if (o.m_nValue > 0) {
                --o.m_nValue;
                StepFade(fade, o.m_nKind == 12);
            } else {
                o.m_bActive = false;
            }
            // About one frame in three emits a particle. The x offset is -5 to 11 for kind 7 and
            // 18 to 34 for the others, the y offset is 10 to 20, and vx is -1.0 to 1.0.
            if (std::rand() % 3 == 0 && e) {
                const int dx = std::rand() % 17 - 8 + (o.m_nKind == 7 ? 3 : 26);
                const int dy = std::rand() % 11 + 10;
                const float vx = static_cast<float>(std::rand() % 21 - 10) / 10.0f;
                e->AddEffect(1029, GetEffectSprite(2905), GetEffectMotion(2905), 0, static_cast<float>(o.GetX() + dx),
                             static_cast<float>(o.GetY() + dy), 2, 0.5f, 0, false, 0, vx, -4.0f, 0.0f, 4.0f, 1, true);
            }
            break;
        }
        default: break;
        }
    }
}
