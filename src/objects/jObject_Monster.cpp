/*
 * Resets, updates and draws a monster and looks after the two effects attached to it. Update
 * advances the fade, the countdowns and the animation, then the attachments, then the status
 * timer, and hands over to UpdateAction last. An attached effect ends by becoming inactive; the
 * step that notices this deletes it and clears the pointer. Two kinds show their health through
 * motion frames and two others through sparks.
 */
#include "objects/jObject_Monster.h"

#include "core/FrameCounter.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/Clock.h"

int g_nSpinStep = 0;
uint8_t g_nBossFadeDelay = 0;

jObject_Monster::jObject_Monster() {
    m_pAttached = nullptr;
    m_pAttached2 = nullptr;
    m_nAttached2Mode = 0;
    Reset();
}

jObject_Monster::~jObject_Monster() {
    DeleteAttachment();
    DeleteAttached2();
}

void jObject_Monster::DeleteAttached2() {
    delete m_pAttached2;
    m_pAttached2 = nullptr;
}

// Deletes both attachments as well, so on entry each pointer must be null or point to an object
// this monster owns.
void jObject_Monster::Reset() {
    jObject::Reset();
    m_nActionTick = m_nAttackNo = m_nDamage = m_nLastDamage = m_bLeftGround = m_nDeath = 0;
    m_fAlpha = 255.0f;
    m_bFading = false;
    m_fFadeStep = 0.0f;
    m_bReportTouch = false;
    m_nTeam = -1;
    m_nChaseId = -1;
    m_wSpawnNo = 0;
    m_nLevel = 0;
    m_nHP = 0;
    m_bUntouchable = m_bHitGuard = m_bMarked = false;
    m_nHitState = m_nWarStructState = m_nHitAttack = 0;
    m_byWarSide = 0;
    m_nLastAttackerId = m_nVariantMark = -1;
    m_wAttack = m_wTouchAttack = m_wValue3 = 0;
    m_nValue4 = 0;
    m_nMoveType = m_nType = 0;
    m_nAttackPattern = -1;
    m_nTargetIndex = -1;
    m_nAttackAttr = 0;
    m_nStatus = 0;
    m_nStatusTime = 0;
    m_nStatusValue2 = 0;
    m_nStatusValue = 1;
    m_nMark = 255;
    m_nMarkTime = 0;
    m_nShowEffect = -1;
    m_byExtra = 0;
    m_byGaugeByte = 0;
    m_nDamage2Kind = -1;
    m_nDamage2 = 0;
    m_nEmitAngle = m_nEmitPattern = 0;
    m_bEmitSide = false;
    m_nIdleAction = 0;
    m_nStatusIcon = -1;
    m_bDamageApplied = false;
    m_bHitFlag = 0;
    DeleteAttachment();
    DeleteAttached2();
}

// A monster outside the view is not updated through this path, so its fade, countdowns and status
// time stand still meanwhile.
bool jObject_Monster::Process(const RECT& view) {
    if (!IsInView(view)) return false;
    Update();
    return true;
}

bool jObject_Monster::ProcessBounds(int left, int top, int right, int bottom) {
    const RECT r{left, top, right, bottom};
    return Process(r);
}

void jObject_Monster::Draw(const RECT& view, uint32_t colour) {
    // The attachments are only moved here, not drawn, so they follow the monster's position at
    // each draw.
    if (m_pAttached) m_pAttached->SetPos(GetX(), GetY());
    if (m_pAttached2) m_pAttached2->SetPos(GetX(), GetY());
    // The base draws centred, culled by half the scaled image, turned about the frame offset.
    jObject::Draw(view, colour);
}

namespace {

bool OnLastFrameDone(jObject* e) { return e->IsLastFrame() && e->GetFrameDelay() <= 0; }
void LoopOn(jObject* e) {
    if (!e->IsLoop()) e->SetLoop(true);
}
void LoopOff(jObject* e) {
    if (e->IsLoop()) e->SetLoop(false);
}
bool InRangeMonster(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Spark points of the two burning kinds, in firing order.
constexpr int kSparks[2][7][2] = {
    {{-74, -165}, {-98, -231}, {-69, -297}, {-7, -322}, {54, -299}, {90, -242}, {85, -186}},
    {{-46, -148}, {-85, -190}, {-90, -249}, {-55, -305}, {8, -326}, {69, -300}, {97, -235}},
};

}  // namespace

// For the first group of kinds action 0 loops while the status lasts and action 1 plays once and
// ends the effect. Kinds 2111 to 2113 play action 0 once as a lead-in and then loop action 2.
// Update switches to action 1 when the status runs out.
void jObject_Monster::StepStatusEffect() {
    jObject* e = m_pAttached;
    if (!e) return;
    const int k = e->m_nKind, a = e->GetAction();
    if (InRangeMonster(k, 2106, 2110) || InRangeMonster(k, 2545, 2549) || k == 2615 || InRangeMonster(k, 2909, 2916)) {
        if (a == 0) {
            LoopOn(e);
        } else if (a == 1) {
            LoopOff(e);
            if (OnLastFrameDone(e)) e->m_bActive = false;
        }
    } else if (InRangeMonster(k, 2111, 2113)) {
        if (a == 0) {
            LoopOff(e);
            if (e->IsLastFrame() && e->GetFrameDelay() == 0) e->ChangeAction(2);
        } else if (a == 1) {
            LoopOff(e);
            if (OnLastFrameDone(e)) e->m_bActive = false;
        } else if (a == 2) {
            LoopOn(e);
        }
    }
    e->Update();
    if (!e->m_bActive) DeleteAttachment();
}

// The mark's time runs down only while this second effect exists, and 255 stands for no mark. Kind
// 2552 is tested before the countdown: at time 1 the mark clears in this update and the effect is
// ended in the next.
void jObject_Monster::StepSubEffect() {
    jObject* e = m_pAttached2;
    if (!e) return;
    const int k = e->m_nKind;
    if ((k == 2212 || k == 2617) && OnLastFrameDone(e)) e->m_bActive = false;
    if (k == 2552 && m_nMarkTime <= 0) e->m_bActive = false;
    e->Update();
    if (--m_nMarkTime <= 0) {
        m_nMark = 255;
        m_nMarkTime = 0;
    }
    if (!e->m_bActive) {
        m_nMark = 255;
        m_nMarkTime = 0;
        DeleteAttached2();
    }
}

void jObject_Monster::ShowHealthFrames() {
    if (m_nKind != 1000033 && m_nKind != 1000034) return;
    if (!m_pMotion) return;
    // A maximum of 0 or less counts as unhurt rather than dividing by zero.
    const double r = m_nMaxHP > 0 ? static_cast<double>(m_nHP) / static_cast<double>(m_nMaxHP) : 1.0;
    // With 50 of 100 health the ratio is 0.5, which gives sprite index 1 and offset -228; at 30 or
    // less it is index 2 and -201.
    const int16_t index = r <= 0.3 ? 2 : r <= 0.6 ? 1 : 0;
    const int16_t offset = r <= 0.3 ? -201 : r <= 0.6 ? -228 : -255;
    if (m_pMotion->m_nActionCount < 4) return;
    for (int action : {0, 3}) {
        jMotionAction* act = m_pMotion->GetAction(action);
        jMotionFrame* f = act ? act->GetFrame(0) : nullptr;
        if (!f) continue;
        // This writes into the motion data itself, so any object using the same jMotion shows the
        // change too.
        f->sSprite0 = index;
        if (m_nKind == 1000033) f->sY0 = offset;
    }
}

void jObject_Monster::EmitSparks() {
    if (m_nKind != 1000032 && m_nKind != 1000035) return;
    if (m_nMaxHP <= 0 || m_nHP >= m_nMaxHP) return;
    int n = 7;
    if (m_nHP != 1) {
        // The number of burning points grows with the damage. With 500 of 700 health it is 201 /
        // 100, cut to 2; at 699 it is 0. Health of exactly 1 skips the formula and gets all 7.
        n = static_cast<int>(static_cast<double>(m_nMaxHP - m_nHP + 1) / (static_cast<double>(m_nMaxHP) / 7.0));
        if (n > 7) n = 7;
    }
    const auto& offsets = kSparks[m_nKind == 1000032 ? 0 : 1];
    for (int i = 0; i < n; ++i) {
        // Each point fires once in 40 frames, 5 frames after the one before it: point 0 at frame
        // 0, point 3 at frame 15.
        if (g_nFrameCount % 40 != 5 * i) continue;
        if (!g_pParticleManager) continue;
        const float x = static_cast<float>(GetX() + offsets[i][0]);
        const float y = static_cast<float>(GetY() + offsets[i][1]);
        g_pParticleManager->AddEffect(1051, GetEffectSprite(2245), GetEffectMotion(2245), 0, x, y, 1, 0.0f, 0, false,
                                      0, 0.0f, 0.0f, 0.0f, 1.0f, 1, true);
    }
}

bool jObject_Monster::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    // Without frame data the monster falls back to its idle action and skips the rest, so no timer
    // runs in this update.
    if (!GetFrameData()) {
        ChangeAction(m_nKind == 1000037 ? m_nIdleAction : 0);
        return false;
    }
    if (m_bFading) {
        // The sign of the step sets the direction: a negative one ends at 0 and deactivates and
        // hides the monster, a positive one stops at 255. The rest of the update still runs either
        // way.
        m_fAlpha += m_fFadeStep;
        if (m_fAlpha <= 0.0f) {
            m_fAlpha = 0.0f;
            m_bFading = false;
            m_bActive = false;
            m_bShow = false;
        }
        if (m_fAlpha >= 255.0f) {
            m_bFading = false;
            m_fAlpha = 255.0f;
        }
    }
    if (--m_nCountdown < 0) m_nCountdown = 0;
    if (--m_nCountdown2 < 0) m_nCountdown2 = 0;
    bool pinned = false;
    // Status 5 holds the animation on frame 2, so StepFrame must be skipped or it would advance
    // the frame.
    if (m_nStatus == 5) {
        SetFrame(2);
        pinned = m_nStatus == 5;
    }
    if (!pinned) StepFrame();
    StepStatusEffect();
    StepSubEffect();
    const bool slowing = m_nStatus == 8 || m_nStatus == 12 || m_nStatus == 28;
    // Fliers lose a second unit of a slow status per update, so a time of 100 lasts them 50
    // updates.
    if (slowing && IsFlier()) --m_nStatusTime;
    if (m_nStatus != 0) {
        if (--m_nStatusTime <= 0) {
            // The slow statuses halve the speed toward a target; whenever one ends the rate
            // returns, so a monster never stays slowed after its status is gone.
            if (slowing) m_nVelDivisor = 100;
            m_nStatus = 0;
            m_nStatusTime = 0;
            // The attachment is not deleted here; action 1 lets it play its ending, and
            // StepStatusEffect removes it in a later update.
            if (m_pAttached) m_pAttached->ChangeAction(1);
        }
    }
    ShowHealthFrames();
    EmitSparks();
    UpdateAction();
    return true;
}

// --- the explosion where two bosses die --------------------------------------------------------

MonsterExplosion g_MonsterExplosion;

MonsterExplosion::~MonsterExplosion() { Clear(); }

// Frees the sprite and motion the explosion owns. Clearing the pointers makes a repeated call
// harmless, such as the destructor's after an earlier Clear.
void MonsterExplosion::Clear() {
    m_bActive = false;
    m_nCount = -1;
    m_nX = m_nY = -1;
    delete m_pSprite;
    m_pSprite = nullptr;
    delete m_pMotion;
    m_pMotion = nullptr;
}
