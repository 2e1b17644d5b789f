// The map objects' particles from their frame boxes, their sounds, the castle-war smoke, the
// scripted scene of kinds 3103019-3103025, and the NPCs' ambient sounds.
#include <algorithm>
#include <cmath>

#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Object.h"
#include "platform/Crt.h"
#include "protocol/MapObjectSteps.h"
#include "game/SkillRules.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace mapobj {
namespace {

// The particle manager's layer of a map-object layer (4, 5, 7); -1 for the others.
int ParticleLayer(int layer) { return layer == 4 ? 2 : layer == 5 ? 1 : layer == 7 ? 0 : -1; }

// Does nothing without a particle manager. The layer is cast to unsigned, so a caller must turn
// away ParticleLayer's -1 first, as BoxParticles does.
void AddParticle(int32_t kind, int effectId, int action, float x, float y, float gravity, int layer, bool collide,
                 float vx, float vy, float param, float scale) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(kind, GetEffectSprite(effectId), GetEffectMotion(effectId), action, x, y, 1, gravity,
                                  static_cast<uint32_t>(layer), collide, 0, vx, vy, param, scale, 1, false);
}

// Colour of the scene's fading figures: every byte the alpha.
void GreyByAlpha(jObject_Object& o) {
    // Alpha 128 gives 0x80808080, so a figure darkens as it fades.
    const uint32_t a = mapobj::AlphaByte(o.m_fAlpha);
    o.m_dwColor = a << 24 | a << 16 | a << 8 | a;
}

// One figure that appears when the riders arrive.
struct SceneSpawn {
    // The alpha counts only with setAlpha; without it the object keeps the alpha it was spawned
    // with.
    int32_t kind;
    int action;
    double x, y;
    bool setAlpha;
    float alpha;
    bool fade;
    float scale;  // 0: unchanged
};
// The figures stand around x 1350, the point the riders fly to. The 3103024 entry is the leader
// that Circle steers, and the six 3103025 entries are the ones Follow moves after it.
constexpr SceneSpawn kArrival[] = {
    {3103025, 0, 1350, 740, true, 0.0f, true, 2.0f},     {3103025, 0, 1330, 740, true, 0.0f, true, 1.5f},
    {3103025, 0, 1370, 735, true, 0.0f, true, 1.5f},     {3103024, 34, 1350, 675, false, 0.0f, false, 0.0f},
    {3103025, 1, 1330, 755, true, 170.0f, false, 1.5f},  {3103025, 1, 1370, 755, true, 170.0f, false, 1.5f},
    {3103025, 1, 1345, 770, true, 150.0f, false, 1.5f},
};

// Swaps the riders for the arrival figures. All four riders are switched off, because each of them
// tests for arrival by itself and a later one would spawn the figures a second time.
void Arrive(MyStage& stage, jProject& pj) {
    for (int32_t kind = 3103020; kind <= 3103023; ++kind)
        if (jObject_Object* rider = pj.FindMapObject(kind)) rider->m_bActive = false;
    for (const SceneSpawn& s : kArrival) {
        jObject_Object* o = stage.SpawnMapObjectById(s.kind, s.action, s.x, s.y, 6, 1);
        // A figure that could not be spawned is left out, and the others still appear.
        if (!o) continue;
        o->m_bShow = true;
        o->m_fSpeed = 0.4f;
        if (s.setAlpha) o->m_fAlpha = s.alpha;
        if (s.fade) {
            o->SetFadeOut(1);
            o->m_fFadeStep = 3.0f;
        }
        if (s.scale > 0.0f) o->SetScale(s.scale);
    }
}

// The heading moves on by 4 a frame, 0 to 356; the next value, 360, passes the test and becomes 0,
// so a full circle takes 90 steps.
void Circle(jProject& pj, jObject_Object& o) {
    MapObjectShared& sh = g_MapObjectShared;
    sh.nCircleAngle += 4;
    if (sh.nCircleAngle >= 359) sh.nCircleAngle = 0;
    jObject_Object* rider = pj.FindMapObject(3103019);
    // Without the 3103019 object neither of the two is moved, though the heading has already
    // advanced.
    if (!rider) return;
    if (plat::Rand() % 60 == 0) PlayChannelSound(0, 456, u"sound/ETC/ETC_mamul.wav");
    // While the monster lives, the object heads for a point 160 above it and the rider for one 30
    // above the object. The object moves first, so the rider aims at its new position. Without the
    // monster only the headings are set.
    if (jObject_Monster* m = pj.FindMonsterByKind(1000002)) {
        o.MoveToward(m->GetX(), m->GetY() - 160.0, 32);
        rider->MoveToward(o.GetX(), o.GetY() - 30.0, 32);
    }
    rider->m_fSpeed = 0.4f;
    o.SetMoveAngle(sh.nCircleAngle);
    rider->SetMoveAngle(sh.nCircleAngle);
}

// The step counter is shared by all 3103025 objects. The one that comes at step 0 moves toward the
// leader and records how far it got; the next five repeat that same displacement. With the six
// spawned by Arrive, one frame uses steps 0-5 once each, so the group keeps its shape. Adding or
// removing a figure changes which one measures.
void Follow(jProject& pj, jObject_Object& o) {
    GreyByAlpha(o);
    jObject_Object* leader = pj.FindMapObject(3103024);
    if (!leader) return;
    MapObjectShared& sh = g_MapObjectShared;
    if (sh.nFollowStep > 5) sh.nFollowStep = 0;
    if (sh.nFollowStep == 0) {
        sh.fFollowX = static_cast<float>(o.GetX());
        sh.fFollowY = static_cast<float>(o.GetY());
        o.MoveToward(leader->GetX() + 15.0, leader->GetY() + 60.0, 32);
        // Taken after the move, so the difference from the stored position is the distance really
        // covered.
        sh.fFollowStepX = static_cast<float>(o.GetX()) - sh.fFollowX;
        sh.fFollowStepY = static_cast<float>(o.GetY()) - sh.fFollowY;
    } else {
        o.MoveToward(o.GetX() + sh.fFollowStepX, o.GetY() + sh.fFollowStepY, 32);
    }
    // A figure in action 0 changes to action 1 when its frame changes and fades in again from
    // alpha 0 at a larger scale.
    if (o.GetAction() == 0 && o.IsFrameChanged()) {
        o.m_fAlpha = 0.0f;
        o.SetFadeOut(1);
        o.m_fFadeStep = 2.0f;
        o.ChangeAction(1);
        o.SetScale(2.5f);
    }
    ++sh.nFollowStep;
}

}  // namespace

RECT LayerArea(jProject& pj, int layer) {
    switch (layer) {
    case 1: return pj.GetLayerArea1();
    case 2: return pj.GetLayerArea2();
    case 3: return pj.GetLayerArea3();
    case 8: return pj.GetLayerArea8();
    case 4:
    case 5:
    case 6:
    case 7: return pj.GetMapArea();
    default: return RECT{0, 0, 0, 0};
    }
}

// The 0 matters to the callers: DriftLeft, SpinDrift and Scroll leave an object without an image
// where it is.
int ImageWidth(jObject& o) {
    const jSpriteFrame* f = o.GetFrameSprite();
    return f && f->m_pImage ? f->m_pImage->m_nWidth : 0;
}

uint32_t AlphaByte(float alpha) {
    // Written as a negated test so that a NaN also gives 0; converting one to an integer would be
    // undefined. A value of 254.9 gives 254.
    if (!(alpha > 0.0f)) return 0;
    return alpha >= 255.0f ? 255u : static_cast<uint32_t>(alpha);
}

// Has a one-in-500 chance per frame. Source and listener are both turned into screen positions,
// each through the view it is drawn with, so a waterfall on a background layer is heard from where
// it is seen.
void WaterfallAt(jObject_Object& o, int layer, const RECT& view) {
    if (plat::Rand() % 500 != 0) return;
    // The background layers have views of their own; an object of the map's layers takes the map's.
    const RECT bg = g_pProject->GetBackgroundView(layer);
    const bool own = layer == 1 || layer == 2 || layer == 3 || layer == 8;
    const RECT& sourceView = own ? bg : view;
    const float sx = static_cast<float>(o.GetDrawX(sourceView)), sy = static_cast<float>(o.GetDrawY(sourceView));
    // Without a local player the listener stands at the source, which gives no distance between
    // them.
    float lx = sx, ly = sy;
    if (jObject_MyPlayer* me = g_pProject->GetMyPlayer()) {
        lx = static_cast<float>(me->GetDrawX(view));
        ly = static_cast<float>(me->GetDrawY(view));
    }
    PlayEffectSoundAt(463, u"sound/ETC/waterfall.wav", lx, ly, sx, sy, 0);
}

// Every body box of the current frame has its own chance per frame, so an object with more boxes
// gives off more particles. Only objects in view on layers 4, 5 and 7 take part.
void BoxParticles(jObject_Object& o, int layer, const RECT& view, MapObjectBehaviour kind) {
    const int code = ParticleLayer(layer);
    if (code < 0 || !o.IsInView(view)) return;
    MapObjectShared& sh = g_MapObjectShared;
    // The pause is shared by all objects of the kind and is counted down only by those in view, so
    // it stands still while none is visible.
    if (kind == MapObjectBehaviour::kBursts && sh.nBurstPause > 0) {
        --sh.nBurstPause;
        return;
    }
    RECT screen;
    jSpriteFrame* frame = nullptr;
    if (!o.GetScreenRect(view, &screen, &frame) || !frame) return;
    const jMap& map = *g_pProject->GetMap();
    const float camX = map.GetCameraX(), camY = map.GetCameraY();
    const int8_t d = o.GetDirection();
    // The stored count may differ from the boxes really loaded; the smaller one keeps the index
    // inside the vector.
    const int boxes = std::min(frame->m_nBodyBoxCount, static_cast<int32_t>(frame->m_BodyBoxes.size()));
    for (int i = 0; i < boxes; ++i) {
        const jBox b = frame->GetBox(i, o.GetScale(), d);
        // An empty or turned-over box has no point inside it.
        if (b.right <= b.left || b.bottom <= b.top) continue;
        // A random point inside the box, the right and bottom edges excluded. The test above also
        // keeps the modulo from dividing by zero.
        const int px = b.left + plat::Rand() % (b.right - b.left);
        const int py = b.top + plat::Rand() % (b.bottom - b.top);
        // Box positions count from the frame's left edge, or from its right edge when the object
        // is mirrored. Adding the camera turns the screen position into a map position.
        const float x = static_cast<float>((d == -1 ? screen.right : screen.left) + px) + camX;
        const float y = static_cast<float>(screen.top + py) + camY;
        switch (kind) {
        case MapObjectBehaviour::kSparkles:
            if (plat::Rand() % 200 == 0) AddParticle(1023, 115 + plat::Rand() % 3, 0, x, y, 0.0f, code, false, 0.0f, 0.0f, 2.0f, 1.0f);
            break;
        case MapObjectBehaviour::kSprays:
            if (plat::Rand() % 400 == 0) {
                const int action = 3 + plat::Rand() % 7;
                // Sideways speed 0.6 to 1.5, to either side, and a vertical speed of 1.5 to 2.4;
                // the action is one of 3 to 9.
                const float h = static_cast<float>(6 + plat::Rand() % 10) / 10.0f;
                const float vx = plat::Rand() % 2 ? h : -h;
                const float vy = static_cast<float>(15 + plat::Rand() % 10) / 10.0f;
                AddParticle(1003, 114, action, x, y, 0.1f, code, true, vx, vy, 2.0f, 1.0f);
            }
            break;
        default:
            if (plat::Rand() % 150 == 0) {
                AddParticle(1040, 123, 0, x, y, 1.5f, code, true, 0.0f, 15.0f, 0.0f, 1.0f);
                // Stops the kind from the next call on; the remaining boxes of this frame still
                // get their chance.
                sh.nBurstPause = 400;
            }
            break;
        }
    }
}

// First decides whether the player's side may see this smoke, leaving early with alpha 0 if not,
// then adds a particle. Below phase 2 nothing is hidden, and kinds 3900000, 3900008 and 3900009
// are not hidden in any phase.
void WarSmoke(jObject_Object& o, int layer, int ownSide) {
    const int P = g_nCastleWarState, G1 = g_CastleValues.anAlliance[0], G2 = g_CastleValues.anAlliance[1];
    const int k = o.m_nKind;
    if (P >= 2) {
        if (k == 3900010 || k == 3900018) {
            if (G1 == ownSide) {
                o.m_fAlpha = 0.0f;
                return;
            }
            o.m_fAlpha = 255.0f;
        } else if (k == 3900019 || k == 3900020) {
            // The first side sees its smoke from phase 10 (20) on, the second side never.
            if (G1 == ownSide) {
                if (P < (k == 3900019 ? 10 : 20)) {
                    o.m_fAlpha = 0.0f;
                    return;
                }
                o.m_fAlpha = 255.0f;
            } else if (G2 == ownSide) {
                o.m_fAlpha = 0.0f;
                return;
            }
        }
    }
    const int effect = k == 3900000 || k == 3900010 ? 2224 : k == 3900008 || k == 3900018 ? 2225 : 2226;
    // Smoke comes on about half of the frames, and only on layers 5 and 7.
    if (plat::Rand() % 2 != 0 || (layer != 7 && layer != 5)) return;
    // Spreads the smoke from 30 left to 29 right of the object and from 0 to 49 above it.
    const int dx = plat::Rand() % 60 - 30;
    const int dy = plat::Rand() % 50;
    AddParticle(1010, effect, 0, static_cast<float>(o.GetX() + dx), static_cast<float>(o.GetY() - dy), -1.0f,
                layer == 7 ? 1 : 2, false, 0.0f, 1.0f, 0.0f, 0.5f);
}

// Each rider flies to the same point, and the first to get there starts the arrival for all of
// them.
void Scene(MyStage& stage, jObject_Object& o) {
    jProject& pj = *g_pProject;
    switch (o.m_nKind) {
    case 3103019: GreyByAlpha(o); break;
    case 3103024: Circle(pj, o); break;
    case 3103025: Follow(pj, o); break;
    default:  // the riders 3103020-3103023
        o.m_fSpeed = 8.0f;
        if (o.MoveToward(1350.0, 680.0, 32) == 0.0f) Arrive(stage, pj);
        break;
    }
}

}  // namespace mapobj

// Two NPC kinds have a sound, played only while the NPC is in view. Both positions are map
// coordinates here, unlike WaterfallAt, which compares screen positions; one kind of coordinate
// must be used for both.
void MyStage::PlayNpcAmbientSound(jObject_NPC* npc) {
    if (!m_bLoaded || !g_pProject || !g_pProject->GetMap() || !npc || !npc->m_bActive) return;
    const int kind = npc->m_nKind;
    if (kind != 4900002 && kind != 4910001) return;
    if (!npc->IsInView(g_pProject->GetMap()->GetViewRect())) return;
    const float sx = static_cast<float>(npc->GetX()), sy = static_cast<float>(npc->GetY());
    float lx = sx, ly = sy;
    if (jObject_MyPlayer* me = g_pProject->GetMyPlayer()) {
        lx = static_cast<float>(std::trunc(me->GetX()));
        ly = static_cast<float>(std::trunc(me->GetY()));
    }
    if (kind == 4900002) {
        if (plat::Rand() % 2000 == 0) PlayEffectSoundAt(452, u"sound/ETC/chungumgwan_effect3.wav", lx, ly, sx, sy, 0);
    } else if (plat::Rand() % 500 == 0) {
        PlayEffectSoundAt(450, u"sound/ETC/chungumgwan_effect1.wav", lx, ly, sx, sy, 0);
    }
}
