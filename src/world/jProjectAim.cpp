// Turning flying effects toward their targets, the hit point of an effect on a target, and
// moving attached effects onto their targets.
#include <cmath>

#include "media/device/jSpriteFrame.h"
#include "world/ObjectCollision.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr double kNone = -1000.0;  // the x of a candidate that is not there

struct Candidate {
    bool found = false;
    double x = kNone, y = kNone;
};

// A candidate counts when it lies ahead in the facing direction (only +1 looks right).
bool Counts(const Candidate& c, int8_t direction, double refX) {
    if (!c.found || c.x == kNone) return false;
    return direction == 1 ? c.x > refX : c.x < refX;
}

// The nearest ahead of a monster and a player: the monster unless the player counts and is
// nearer (the monster keeps an equal x).
const Candidate* ChooseAhead(const Candidate& monster, const Candidate& player, int8_t direction, double refX) {
    const bool m = Counts(monster, direction, refX), p = Counts(player, direction, refX);
    if (m && p) {
        const bool playerNearer = direction == 1 ? player.x < monster.x : player.x > monster.x;
        return playerNearer ? &player : &monster;
    }
    if (m) return &monster;
    if (p) return &player;
    return nullptr;
}

// Next point = from + speed · v / |v|; a zero vector gives no direction and leaves it.
void SetNextPoint(jObject_Effect* e, double fromX, double fromY, float vx, float vy, float speed) {
    const float len = std::sqrt(vx * vx + vy * vy);
    if (len == 0.0f) return;
    e->m_fNextX = static_cast<float>(fromX) + vx / len * speed;
    e->m_fNextY = static_cast<float>(fromY) + vy / len * speed;
}

}  // namespace

jObject* jProject::FindAttachedPlayer(int index) {
    if (m_pMyPlayer && index == m_pMyPlayer->m_nServerId) return m_pMyPlayer;
    for (jObject_Player& p : m_Players)
        if (p.m_bActive && p.m_nServerId == index) return &p;
    return nullptr;
}

jObject_Monster* jProject::FindAttachedMonster(int index) {
    for (jObject_Monster& m : m_Monsters)
        if (m.m_bActive && m.m_nServerId == index) return &m;
    return nullptr;
}

void jProject::AimAtTarget(float ownerX, float ownerY, float reach, float lift, int8_t direction,
                           jObject_Effect* effect, float speed) {
    if (!effect) return;
    const double ex = RoundTenth(effect->m_dX.Get()), ey = RoundTenth(effect->m_dY.Get());
    switch (effect->m_byTargetKind) {
    case 0:
        // The horizontal part multiplies the owner's x by (reach · direction − 1), not reach ·
        // direction alone: kept as the game has it. It still points in the facing direction
        // and is nearly horizontal.
        SetNextPoint(effect, ex, ey, ownerX * (reach * float(direction) - 1.0f), -lift, speed);
        return;
    case 1:
    case 2: {
        jObject* target = effect->m_byTargetKind == 1 ? FindAttachedPlayer(effect->m_nTargetId)
                                                      : FindAttachedMonster(effect->m_nTargetId);
        if (!target) return;
        const double x = effect->GetX(), y = effect->GetY();
        SetNextPoint(effect, x, y, float(target->GetX() - x), float((target->GetY() - lift) - y), speed);
        return;
    }
    case 4: {
        Candidate monster, player;
        if (jObject_Monster* m = FindAttachedMonster(effect->m_nTargetId))
            monster = {true, m->GetX(), m->GetY()};
        if (jObject* p = FindAttachedPlayer(effect->m_nTargetId)) player = {true, p->GetX(), p->GetY()};
        const Candidate* chosen = ChooseAhead(monster, player, direction, ownerX);
        if (!chosen) chosen = monster.found ? &monster : player.found ? &player : nullptr;
        if (!chosen) return;
        SetNextPoint(effect, ex, ey, float(chosen->x - ex), float((chosen->y - lift) - ey), speed);
        return;
    }
    default: return;
    }
}

int jProject::TestEffectHitPoint(jObject_Effect* effect, jObject* target) {
    if (!effect || !target || !m_pMap) return 0;
    // Hits are only shown near the local player.
    if (!m_pMyPlayer || effect->GetDistance(m_pMyPlayer->GetX(), m_pMyPlayer->GetY()) > 1600.0f) return 0;
    int ox = static_cast<int>(m_pMap->GetCameraX()), oy = static_cast<int>(m_pMap->GetCameraY());
    const int kind = target->m_nKind;
    if ((m_nTheme == 100 && m_nStage == 41 && kind >= 1090005 && kind <= 1090009) ||
        (m_nTheme == 100 && m_nStage == 42 && kind == 1090013)) {
        ox /= 2;
        oy += 20;
    }
    return ForEachBodyAttackPair(this, effect, target, [&](const jBox& e, const jBox& t) {
        if (!(e.right >= t.left && e.bottom >= t.top && e.left <= t.right && e.top <= t.bottom)) return 0;
        const int hx = e.left < t.left ? t.left : t.right < e.right ? t.right : e.left + ((e.right - e.left) >> 1);
        const int hy = t.top > e.top ? t.top : t.bottom < e.bottom ? t.bottom : e.top + ((e.bottom - e.top) >> 1);
        SetHitPoint(target, static_cast<int16_t>(hx + ox), static_cast<int16_t>(hy + oy));
        return 1;
    });
}

int jProject::FollowTarget(float refX, float /*refY*/, jObject_Effect* effect) {
    if (!effect) return 0;
    switch (effect->m_byTargetKind) {
    case 1:
    case 2: {
        jObject* target = effect->m_byTargetKind == 1 ? FindAttachedPlayer(effect->m_nTargetId)
                                                      : FindAttachedMonster(effect->m_nTargetId);
        if (!target) return 0;
        const double x = target->GetX(), y = target->GetY();
        effect->SetPos(x, y);
        effect->m_fFollowX = static_cast<float>(x);
        effect->m_fFollowY = static_cast<float>(y);
        return 1;
    }
    case 4: {
        Candidate monster, player;
        if (jObject_Monster* m = FindAttachedMonster(effect->m_nTargetId))
            monster = {true, std::trunc(m->m_dX.Get()), std::trunc(m->m_dY.Get())};
        if (m_pMyPlayer && effect->m_nTargetId == m_pMyPlayer->m_nServerId) {
            // The effect goes onto the local player before the choice, and stays there when
            // nothing counts.
            const double x = m_pMyPlayer->GetX(), y = m_pMyPlayer->GetY();
            effect->SetPos(x, y);
            player = {true, std::trunc(x), std::trunc(y)};
        } else if (jObject* p = FindAttachedPlayer(effect->m_nTargetId)) {
            player = {true, std::trunc(p->m_dX.Get()), std::trunc(p->m_dY.Get())};
        }
        const Candidate* chosen = ChooseAhead(monster, player, effect->GetDirection(), refX);
        if (!chosen) return 0;
        // Kind 1727 stands 100 pixels behind its target, as seen in its direction.
        const double shift = effect->m_nKind == 1727 ? effect->GetDirection() * 100.0 : 0.0;
        effect->SetPos(chosen->x - shift, chosen->y);
        effect->m_fFollowX = static_cast<float>(chosen->x);
        effect->m_fFollowY = static_cast<float>(chosen->y);
        return 1;
    }
    default: return 0;
    }
}
