/*
 * Updates, draws and resets an effect and walks it over the map. An update first waits out the
 * start delay, then applies fade and growth, steps the animation frame and last updates the owned
 * child, which is deleted as soon as it turns inactive. Drawing places the child before deciding
 * whether the effect itself can be seen. The ground walk is a separate step that the update does
 * not call. A reset deletes the child too, so no pointer to it may be kept across one.
 */
#include "objects/jObject_Effect.h"

#include <cmath>

#include "core/ScreenSize.h"
#include "media/sound/EffectSound.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/WorldObjects.h"
#include "platform/Clock.h"
#include "world/jMap.h"
#include "world/jProject.h"


bool g_bEffectShowActive = false;

namespace {

// The attack sounds of the delayed monster attacks, played when their wait ends.
struct DelayedSound {
    int32_t firstKind, lastKind;
    int slot;
    const char16_t* path;
};
constexpr DelayedSound kDelayedSounds[] = {
    {3401, 3403, 287, u"sound/Mob_Effect/201_Attack2.wav"},
    {3404, 3404, 288, u"sound/Mob_Effect/201_Attack3.wav"},
    {3405, 3405, 289, u"sound/Mob_Effect/201_Attack4.wav"},
};

int TruncEffect(double v) { return static_cast<int>(v); }

bool IsWall(int a) { return a == 4 || a == 6; }

}  // namespace

jObject_Effect::jObject_Effect() {
    // Reset deletes through this pointer, so it has to be null first.
    m_pChild = nullptr;
    jObject_Effect::Reset();
}

jObject_Effect::~jObject_Effect() { ReleaseChild(); }

void jObject_Effect::ReleaseChild() {
    delete m_pChild;
    m_pChild = nullptr;
}

bool jObject_Effect::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    if (!GetFrameData()) return false;
    if (m_bDelayed) {
        // With m_nDelay 2, two calls count down, the third plays the sound and clears the flag,
        // and the fourth is the first to animate.
        if (m_nDelay > 0) {
            --m_nDelay;
            return false;
        }
        for (const DelayedSound& s : kDelayedSounds) {
            if (m_nKind < s.firstKind || m_nKind > s.lastKind) continue;
            // Heard from the local player, or from the effect itself when there is none.
            const float lx = g_pMyPlayer ? float(TruncEffect(g_pMyPlayer->m_dX.Get())) : float(m_dX.Get());
            const float ly = g_pMyPlayer ? float(TruncEffect(g_pMyPlayer->m_dY.Get())) : float(m_dY.Get());
            PlayEffectSoundAt(s.slot, s.path, lx, ly, float(m_dX.Get()), float(m_dY.Get()), 0);
        }
        m_bDelayed = 0;
        m_nDelay = 0;
        return false;
    }
    if (--m_nCountdown < 0) m_nCountdown = 0;
    // A step of -5 takes alpha from 255 to 0 in 51 updates. The effect then turns inactive, yet
    // the rest of this update still runs. Fading in stops only once the sum exceeds 255.
    if (m_bFade) {
        m_fAlpha += m_fFadeStep;
        if (m_fAlpha <= 0.0f) {
            m_fAlpha = 0.0f;
            m_bActive = false;
            m_bShow = false;
            m_fAngle = 0.0f;
            if (m_nState == 19) g_bEffectShowActive = false;
        } else if (m_fAlpha > 255.0f) {
            m_bFade = 0;
            m_fAlpha = 255.0f;
        }
    }
    if (m_bGrow) {
        m_fScale += m_fGrowStep;
        // Growth starts over instead of stopping: from 1 with a step of 0.5 the sixteenth update
        // reaches 9 and stores 0, and the next gives 0.5.
        if (m_fScale >= 9.0f || m_fScale <= 0.0f) m_fScale = 0.0f;
    }
    StepFrame();
    if (m_pChild) {
        if (m_pChild->m_nKind != kFixedChildKind && !m_pChild->IsLoop()) m_pChild->SetLoop(true);
        m_pChild->Update();
        if (!m_pChild->m_bActive) ReleaseChild();
    }
    return true;
}

void jObject_Effect::Draw(const RECT& view, uint32_t) {
    if (m_bDelayed) return;
    // Done before the tests below, so that the child keeps up even while the effect has no frame
    // or is off screen.
    if (m_pChild && m_pChild->m_nKind != kFixedChildKind) {
        m_pChild->SetPos(m_dX.Get(), m_dY.Get());
        m_pChild->SetAngle(m_fAngle);
    }
    int x = 0, y = 0, ox = 0, oy = 0;
    jSpriteFrame* fs = nullptr;
    if (!GetDrawPlace(view, &x, &y, &ox, &oy, &fs) || !fs || !fs->m_pImage) return;
    const float scale = m_fScale;
    const int hw = static_cast<int>(scale * static_cast<float>(fs->m_pImage->m_nWidth / 2));
    const int hh = static_cast<int>(scale * static_cast<float>(fs->m_pImage->m_nHeight / 2));
    // Allows half the scaled size beyond each edge: a width of 101 halves to 50, which at scale
    // 1.5 gives 75.
    if (!(x > -hw && x < GetScreenWidth() + hw && y > -hh && y < GetScreenHeight() + hh)) return;
    int px = x + m_nOffsetX, py = y + m_nOffsetY;
    // Only an unturned frame in offset mode keeps the frame's own offset out of the point.
    if (!(m_bOffsetMode && m_fAngle == 0.0f)) px -= ox, py -= oy;
    fs->DrawCenterEx(px, py, m_nDirection, scale, m_fAngle, m_dwColor, static_cast<float>(ox), static_cast<float>(oy));
    m_nFrameLayer = 0;
}

void jObject_Effect::Reset() {
    // The base reset runs first so that the values set below win for inherited members such as the
    // target point and the map layer.
    jObject::Reset();
    m_nSide = 255;
    m_bAimed = 0;
    m_bAltTint = 0;
    // This is the class's own m_byLayer, which hides the base member of that name; the map layer
    // is the base's and is set by SetMapLayer at the end.
    m_byLayer = 255;
    m_byAttackBonus = 0;
    m_nLife = 0;
    m_byOwnerType = 0;
    m_nAttack = 0;
    m_bFade = m_bGrow = 0;
    m_fFadeStep = m_fGrowStep = 0.0f;
    m_fAlpha = 255.0f;
    m_bySavedTargetKind = 0;
    m_nSavedTargetId = -1;
    m_byLevel = 0;
    m_byTargetKind = 0;
    m_nTargetId = -1;
    for (int i = 0; i < 6; ++i) m_anTargetIds[i] = m_anHitIds[i] = m_anHitPlayerIds[i] = -1;
    m_byHitCount = 0;
    m_nSkillId = 0;
    m_bySkillLevel = 1;
    m_byHitExtra = 0;
    m_fHitExtraValue = 0.0f;
    m_nCasterGuildId = m_nCasterPartyId = m_nCasterTeamId = -1;
    m_byCasterSnapA = 255;
    m_byAttribute = m_byAttributeLevel = 0;
    m_nCasterMatchMode = -1;
    m_byCasterMatchTeam = -1;
    m_bHitsMarked = 1;
    m_byOwnerKind = 0;
    m_nState = 0;
    m_bVariantHitPending = 0;
    m_byVariant = -1;
    m_bHitMark = 0;
    m_nHitMarkB = -1;
    m_nHitMarkA = 0;
    m_byCasterSnapB = 0;
    m_bCasterAura2626 = 0;
    m_fCondChance13208 = m_fCondChance33206 = 0.0f;
    m_fStartX = m_fStartY = 0.0f;
    m_fTargetX = m_fTargetY = 0.0f;
    m_nCastSerial = -1;
    m_nLinkValue = -1;
    m_nDelay = 0;
    m_bDelayed = 0;
    m_nOffsetX = m_nOffsetY = 0;
    m_bOffsetMode = 1;
    m_nSubTarget = 0;
    m_nCasterSnapC = -1;
    m_WomForm.Set(0);
    m_byWomSide = 0;
    m_byBonusCount = 0;
    m_nLinkedKind = 0;
    m_Parameter.Set(-1);
    m_Parameter2.Set(-1);
    m_CasterValue.Set(0);
    ReleaseChild();
    m_fNextX = m_fNextY = m_fFollowX = m_fFollowY = 0.0f;
    m_byEffect = 0;
    m_nUnchangedSteps = 0;
    m_nSameTimerSteps = 0;
    m_byBasicStep = 255;
    m_byTravel = 0;
    m_fTravel = 0.0f;
    m_byStackLevel = m_byElement = 0;
    m_bHoldsAttackSound = 0;
    SetMapLayer(1);
}

bool jObject_Effect::FollowGround() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return false;
    double x = 0, y = 0;
    GetPosition(&x, &y);
    int L = GetMapLayer();
    const int d = m_nDirection;
    const float a = m_fSpeed, b = m_fMaxSpeed;
    if (map->IsOnGround(L, x, y + 1) == 1) return false;
    double dx = 0, dy = 0;
    bool found = false, wall = false;
    const int ta = TruncEffect(a), tb = TruncEffect(b);
    if (ta >= 0 && tb >= 0) {
        // Tries the farthest column first and in it the smallest drop. At speed 3 and depth 2 that
        // is 3 ahead with 0, 1 and 2 down, then 2 ahead, and so on until straight below.
        for (int n = ta; n >= 0 && !found; --n)
            for (int j = 0; j <= tb; ++j) {
                const int g1 = map->IsOnGround(1, x + d * n, y + 1 + j);
                const int g2 = map->IsOnGround(2, x + d * n, y + 1 + j);
                if (g1 <= 0 && g2 <= 0) continue;
                // Where both layers have ground the effect changes to the other one; it keeps its
                // layer only if that one alone has ground here.
                if (L == 1 && g2 > 0)
                    L = 2;
                else if (L != 1 && g1 > 0)
                    L = 1;
                dx = d * n;
                dy = j;
                found = true;
                break;
            }
    }
    // Walls are looked up only when the step leaves the current 32-wide column. At x 60 the offset
    // is 28: going right, speed 2 ends at 31 and skips the search, while speed 5 ends at 34 and
    // runs it.
    const int c = TruncEffect(x + 0.05) % 32;
    const int e = TruncEffect(c + d * (a + 1.0f));
    if ((e < 0 || e > 31) && a + 1.0f >= 1.0f) {
        for (int i = 1; float(i) <= a + 1.0f; ++i) {
            const int tx = TruncEffect(x + d * i);
            const int t1 = map->GetTileAttr(L, tx, TruncEffect(y) + 1), t2 = map->GetTileAttr(L, tx, TruncEffect(y) + 32);
            if (!(IsWall(t1) || (t1 > -1 && IsWall(t2)))) continue;
            wall = true;
            // A wall shortens the step only if no ground was found: the effect then stops one unit
            // before it and falls from there.
            if (!found) {
                dx = d * (i - 1);
                dy = TruncEffect(map->GetFallDistance(L, x + dx, y + 1, b));
                found = true;
            }
            break;
        }
    }
    SetMapLayer(static_cast<uint8_t>(L));
    if (dx > 0 || dy > 0 || found || wall) {
        MoveBy(dx, dy);
        return true;
    }
    // With no ground and no wall found from layer 2, a layer 1 wall ahead makes the effect change
    // to layer 1 and fall without moving sideways.
    if (L == 2 && a + 1.0f > 1.0f) {
        for (int i = 1; float(i) < a + 1.0f; ++i) {
            const int tx = TruncEffect(x + d * i);
            const int t1 = map->GetTileAttr(1, tx, TruncEffect(y + b)), t2 = map->GetTileAttr(1, tx, TruncEffect(y) + 32);
            if (!(IsWall(t1) || (t1 > -1 && IsWall(t2)))) continue;
            SetMapLayer(1);
            MoveBy(0, map->GetFallDistance(1, x, y + 1, b));
            return true;
        }
    }
    MoveBy(d * a, map->GetFallDistance(L, x + d * a, y + 1, b));
    return true;
}
