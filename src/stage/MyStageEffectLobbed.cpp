// The small monster effects that act on their own once made: shots lobbed onto a point that
// burst there, rollers that scatter sparks where they stop, marks that stick to their monster,
// sparks that fly to a stored point, a growing flash, one attack sound shared by all effects of
// its kind, and a sweep off the map.
#include <algorithm>
#include <functional>

#include "core/AttackSoundLatch.h"
#include "media/sound/EffectSound.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStageEffectMonster.h"
#include "stage/MyStageEffects.h"
#include "world/jMap.h"
#include "world/jProject.h"

uint8_t g_bAttackSoundLatch = 0;
const void* g_pAttackSoundLatchHolder = nullptr;

namespace {

using namespace effstep;

int TruncLobbed(double v) { return static_cast<int>(v); }

enum class Family : uint8_t { Lobbed, Roller, TimedMark, Mark, FadeAtPoint, BurstAtPoint, Grow, SharedSound, Sweep };

struct FamilyRow {
    int32_t first, last;
    Family family;
    int8_t drop;      // a lobbed shot lands this much lower
    float landScale;  // and at this scale (0: its own)
};

constexpr FamilyRow kFamilies[] = {
    {3092, 3093, Family::Lobbed, 40, 2.0f},    {3095, 3095, Family::Lobbed, 30, 0.0f},
    {3848, 3848, Family::Lobbed, 30, 0.0f},    {6408, 6408, Family::Lobbed, 30, 0.0f},
    {6413, 6413, Family::Lobbed, 30, 0.0f},    {3401, 3403, Family::Roller, 0, 0.0f},
    {3438, 3439, Family::TimedMark, 0, 0.0f},  {3440, 3443, Family::Mark, 0, 0.0f},
    {3446, 3446, Family::FadeAtPoint, 0, 0.0f}, {3468, 3468, Family::FadeAtPoint, 0, 0.0f},
    {3472, 3472, Family::BurstAtPoint, 0, 0.0f}, {3836, 3836, Family::Grow, 0, 0.0f},
    {6500, 6500, Family::SharedSound, 0, 0.0f}, {6501, 6501, Family::Sweep, 0, 0.0f},
};

const FamilyRow* RowOfLobbed(int32_t kind) {
    for (const FamilyRow& r : kFamilies)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

void Lobbed(jObject_Effect& e, const FamilyRow& r) {
    const int action = e.GetAction();
    if (action == 0) {
        const float moved = e.MoveToward(e.m_fTargetX, e.m_fTargetY - 35.0, 32);
        e.Timer() = TruncLobbed(static_cast<float>(e.Timer()) - moved);
        if (e.Timer() >= 0 && moved != 0.0f) return;
        if (r.landScale > 0.0f) e.SetScale(r.landScale);
        e.ChangeAction(1);
        e.SetPos(e.GetX(), e.GetY() + r.drop);
    } else if (action == 1) {
        StopLooping(e);
        FreeAtLastFrame(e, 0);
        FreeWhenInvisible(e);
    }
}

// Four bursts of sparks of the roller's own art where it stopped.
void ScatterSparks(jObject_Effect& e) {
    const float x = static_cast<float>(e.GetX()), y = static_cast<float>(e.GetY());
    const uint32_t layer = e.GetMapLayer();
    for (int i = 0; i < 4; ++i) {
        const bool odd = plat::Rand() % 2 != 0;
        const float vy = -static_cast<float>(10 + plat::Rand() % 5);
        const float speed = static_cast<float>(6 + plat::Rand() % 3);
        const float vx = odd ? -speed : speed;
        const float gravity = static_cast<float>(3 + plat::Rand() % 6);
        const int action = 2 + plat::Rand() % 3;
        if (g_pParticleManager)
            g_pParticleManager->AddEffect(1044, GetEffectSprite(3401), GetEffectMotion(3401), action, x, y, 1, gravity,
                                          layer, false, 0, vx, vy, 0.0f, 1.0f, 1, true);
    }
}

void Roller(jObject_Effect& e) {
    const int action = e.GetAction();
    if (action == 0) {
        e.SetLoop(true);
        e.SetSpeed(e.m_fMaxSpeed + 1.0f);
        if (e.m_fMaxSpeed > 20.0f) e.SetSpeed(20.0f);
        if (e.FollowGround()) return;
        e.ChangeAction(1);
        ScatterSparks(e);
    } else if (action == 1) {
        e.m_fAlpha = e.GetAlpha() - 10.0f;
        FreeWhenInvisible(e);
    }
}

void StickToMonster(jObject_Effect& e) {
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive || m->m_nServerId != e.m_nServerId) continue;
        e.SetPos(m->GetX(), m->GetY());
        e.SetDirection(m->GetDirection());
        return;
    }
}

float FlyToStoredPoint(jObject_Effect& e) { return e.MoveToward(TruncLobbed(e.m_fTargetX), TruncLobbed(e.m_fTargetY), 32); }

// The latch belongs to the live effect of the sound's kind that took it; one that has gone
// without letting go (freed where no step saw it, its slot reset or handed out again) no longer
// holds it. The holder is looked at only while it is a slot of the current world's pool.
bool LatchHeld() {
    if (!g_bAttackSoundLatch) return false;
    const auto* holder = static_cast<const jObject_Effect*>(g_pAttackSoundLatchHolder);
    const jObject_Effect* first = g_pProject ? g_pProject->GetEffect(0) : nullptr;
    const jObject_Effect* last = g_pProject ? g_pProject->GetEffect(jProject::kEffects - 1) : nullptr;
    const bool inPool = first && std::greater_equal<const jObject_Effect*>()(holder, first) &&
                        std::less_equal<const jObject_Effect*>()(holder, last);
    if (inPool && holder->m_bActive && holder->m_nKind == 6500 && holder->m_bHoldsAttackSound) return true;
    ResetAttackSoundLatch();
    return false;
}

void SharedSound(jObject_Effect& e) {
    if (e.GetFrame() == 3 && !LatchHeld()) {
        g_bAttackSoundLatch = 1;
        g_pAttackSoundLatchHolder = &e;
        e.m_bHoldsAttackSound = 1;
        const float sx = static_cast<float>(e.GetX()), sy = static_cast<float>(e.GetY());
        // Without the local player the sound is heard where it plays.
        const float lx = g_pMyPlayer ? static_cast<float>(g_pMyPlayer->GetX()) : sx;
        const float ly = g_pMyPlayer ? static_cast<float>(g_pMyPlayer->GetY()) : sy;
        PlayEffectSoundAt(289, u"sound/Mob_Effect/201_Attack4.wav", lx, ly, sx, sy, 0);
    }
    if (e.IsLastFrame()) {
        ResetAttackSoundLatch();
        e.m_bHoldsAttackSound = 0;
        Free(e);
    }
}

void SweepOffMap(jObject_Effect& e) {
    // The sweep's goal lies beyond the map; without a map it stays where it is.
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    const RECT& b = map->GetBounds();
    const double tx = e.GetDirection() > 0 ? b.right - b.left + 200 : -200;
    const double ty = b.bottom + 200;
    const float moved = e.MoveToward(tx, ty, 32);
    e.Timer() = TruncLobbed(static_cast<float>(e.Timer()) - moved);
}

}  // namespace

void ReleaseAttackSoundLatchOf(const jObject_Effect& e) {
    if (g_bAttackSoundLatch && g_pAttackSoundLatchHolder == &e && !e.m_bActive) ResetAttackSoundLatch();
}

void RunMonsterSmallShot(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const FamilyRow* r = RowOfLobbed(e.m_nKind);
    if (!r) return;
    switch (r->family) {
    case Family::Lobbed: Lobbed(e, *r); break;
    case Family::Roller: Roller(e); break;
    case Family::TimedMark:
        e.Timer() = e.Timer() > 0 ? e.Timer() - 1 : 0;
        if (e.Timer() <= 0) Free(e);
        StickToMonster(e);
        break;
    case Family::Mark:
        FreeOnLastFrame(e);
        StickToMonster(e);
        break;
    case Family::FadeAtPoint:
        if (FlyToStoredPoint(e) != 0.0f) break;
        e.m_fAlpha = std::max(e.GetAlpha() - 14.0f, 0.0f);
        FreeWhenInvisible(e);
        break;
    case Family::BurstAtPoint:
        KeepLooping(e);
        if (FlyToStoredPoint(e) != 0.0f) break;
        if (e.GetAction() == 0)
            e.ChangeAction(1);
        else
            FreeOnLastFrame(e);
        break;
    case Family::Grow:
        StopLooping(e);
        FreeAtLastFrame(e, 0);
        if (e.GetScale() > 1.0f) {
            e.SetScale(1.0f);
            e.m_bGrow = 0;
        }
        break;
    case Family::SharedSound: SharedSound(e); break;
    case Family::Sweep: SweepOffMap(e); break;
    }
}
