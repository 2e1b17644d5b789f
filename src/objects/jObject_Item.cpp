// The items' life: defaults, the per-step update (fade timer, fade, frames, the instantly
// item's attached effect, the seal sparkle, movement), the action steps toward the picker and
// the drawing culled against the screen.
#include "objects/jObject_Item.h"

#include <cmath>

#include "core/ScreenSize.h"
#include "core/PlayerIndex.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "objects/ItemSteps.h"
#include "objects/WorldObjects.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace itemsteps {

// Ages items, flies them to whoever takes them, and draws them. Each Update runs TimerStep before
// FadeStep, so an expired timer starts fading in the same step, and then advances the frame and
// the movement. Both item classes lend these helpers their own fade flag, step and alpha by
// reference: the timer, the chase or a StepAction starts a fade, and FadeStep carries it out and
// switches the item off at 0. SpinOrRest gates the chase, letting it run in action 2 alone.
bool FadeStep(jObject& o, bool& fading, float step, float& alpha) {
    if (!fading) return false;
    alpha += step;
    bool gone = false;
    // From 255 at -6 a step, the 43rd step ends here: 42 steps leave 3, and the next gives -3,
    // clamped to 0.
    if (alpha <= 0.0f) {
        alpha = 0.0f;
        fading = false;
        o.m_bActive = o.m_bShow = false;
        gone = true;
    }
    // A positive step fades in and stops at full, with the object left active.
    if (alpha >= 255.0f) {
        alpha = 255.0f;
        fading = false;
    }
    return gone;
}

bool TimerStep(int32_t& timer, bool& fading, float& step) {
    // -1 means no timer. An expired one is put back to 0 on each call, since counting on to -1
    // would switch it off.
    if (timer == -1) return false;
    if (--timer > 0) return false;
    timer = 0;
    // A fade already running keeps its own step.
    if (!fading) fading = true, step = -6.0f;
    return true;
}

void ChasePickers(jObject& item, int32_t ownerId, bool& fading, float& fadeStep, bool fades) {
    const auto chase = [&](jObject& picker) {
        if (item.CurveTowardTight(picker.GetX(), picker.GetY() - 10)) {
            if (fades) fading = true, fadeStep = -6.0f;
        } else {
            // The speed drops with the distance but not below 2: 300 away gives 12, 30 away gives
            // 3.
            item.m_fSpeed = picker.GetDistance(item.GetX(), item.GetY()) / 30.0f + 2.0f;
        }
    };
    if (ownerId < 0) return;
    // The local player comes from g_pMyPlayer and is not looked up in the list, so when it is
    // inactive or hidden the item is left as it is.
    if (ownerId == g_nMyPlayerIndex) {
        if (g_pMyPlayer && g_pMyPlayer->m_bActive && g_pMyPlayer->m_bShow) chase(*g_pMyPlayer);
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_bShow && p->m_nServerId == ownerId) chase(*p);
    }
}

bool SpinOrRest(jObject& item) {
    if (!item.IsLoop()) item.SetLoop(true);
    switch (item.GetAction()) {
    case 0:
        // At 15 a step a full turn takes 24 steps; m_nParam1 is not wrapped, so the angle runs on
        // past 360.
        item.m_nParam1 += 15;
        item.SetAngle(static_cast<float>(item.m_nParam1));
        return false;
    case 1:
        item.m_fSpeed = 0.0f;
        item.SetAngle(0.0f);
        return false;
    case 2: return true;
    default: return false;
    }
}

void DrawItem(jObject& item, const RECT& view, uint32_t colour, jObject* attached) {
    int x, y, ox, oy;
    jSpriteFrame* f = nullptr;
    if (!item.GetDrawPlace(view, &x, &y, &ox, &oy, &f) || !f) return;
    // A frame without an image counts as 0 by 0 and passes the screen test only with its centre
    // inside the screen.
    const int w = f->m_pImage ? f->m_pImage->m_nWidth : 0, h = f->m_pImage ? f->m_pImage->m_nHeight : 0;
    // The half is cut to a whole number before scaling: width 33 at scale 1.5 gives 16 * 1.5 = 24.
    const int hw = static_cast<int>(w / 2 * item.m_fScale), hh = static_cast<int>(h / 2 * item.m_fScale);
    if (!(-hw < x && x < GetScreenWidth() + hw && -hh < y && y < GetScreenHeight() + hh)) return;
    // Done only past the screen test, so the attached object keeps its last place while the item
    // is off screen.
    if (attached) attached->SetPos(item.GetX() + ox, item.GetY() + oy + 9);
    f->DrawCenterEx(x, y, 1, item.m_fScale, item.m_fAngle, colour, 0, 0);
    item.m_nFrameLayer = 0;
}

}  // namespace itemsteps

using namespace itemsteps;

namespace {
bool IsSealItem(int32_t k) { return k == 8990078 || k == 8990079 || k == 8990081; }
}  // namespace

// ---- jObject_Item ----

jObject_Item::jObject_Item() {
    jObject_Item::Reset();
    ResetFields();
}

void jObject_Item::ResetFields() {
    m_bFading = false;
    m_fFadeStep = 0.0f;
    m_fAlpha = 255.0f;
    // If nothing else starts a fade, it begins on the 1400th full update and ends on the 1442nd.
    m_nFadeTimer = 1400;
    m_bDroppedForMe = false;
    // A negative id makes StepAction chase the item's owner among the players instead of a pet.
    m_nPetOwnerId = -1;
    m_nCount = 1;
    m_fWobble = 0.0f;
}

void jObject_Item::Reset() {
    jObject::Reset();
    ResetFields();
}

bool jObject_Item::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    if (!GetFrameData()) return false;
    if (m_nCountdown > 0) --m_nCountdown;
    TimerStep(m_nFadeTimer, m_bFading, m_fFadeStep);
    FadeStep(*this, m_bFading, m_fFadeStep, m_fAlpha);
    StepFrame();
    if (IsSealItem(m_nKind) && g_MyStage.m_nSealStateA != 13 && g_MyStage.m_nSealStateB != 13 &&
        plat::Rand() % 3 == 0 && g_pParticleManager) {
        const float x = static_cast<float>(GetX()) + static_cast<float>(plat::Rand() % 60 - 30);
        // Whole-number division leaves three drifts: rolls 1 to 49 give -1, 50 to 99 give 0, and
        // 100 gives 1.
        const float drift = static_cast<float>((plat::Rand() % 100 + 1) / 50 - 1);
        const float y = static_cast<float>(GetY()) - static_cast<float>(plat::Rand() % 60);
        g_pParticleManager->AddEffect(1029, GetEffectSprite(2247), GetEffectMotion(2247), 0, x, y, 1, 0.5f, m_byLayer,
                                      false, 0, drift, 0.0f, 0.0f, 2.0f, 1, false);
    }
    StepMovement();
    return true;
}

void jObject_Item::StepAction(bool fades) {
    if (!SpinOrRest(*this)) return;
    if (m_nPetOwnerId < 0) {
        ChasePickers(*this, m_nOwnerId, m_bFading, m_fFadeStep, fades);
        return;
    }
    // A missing pet, like arrival at it, starts the fade-out.
    jObject_PET* pet = g_pProject ? g_pProject->FindPet(m_nPetOwnerId, false) : nullptr;
    // The null test has to come first: it guards the call beside it and lets the else branch use
    // pet freely.
    if (!pet || CurveTowardTight(pet->GetX(), pet->GetY() - 10)) {
        if (fades) m_bFading = true, m_fFadeStep = -6.0f;
    } else {
        m_fSpeed = pet->GetDistance(GetX(), GetY()) / 30.0f + 2.0f;
    }
}

void jObject_Item::Draw(const RECT& view, uint32_t colour) { DrawItem(*this, view, colour, nullptr); }

// ---- jObject_Instantly_Item ----

jObject_Instantly_Item::jObject_Instantly_Item() {
    jObject_Instantly_Item::Reset();
    ResetFields();
}

jObject_Instantly_Item::~jObject_Instantly_Item() {
    delete m_pAttached;
    m_pAttached = nullptr;
}

void jObject_Instantly_Item::ResetFields() {
    m_bFading = false;
    m_fFadeStep = 0.0f;
    m_fAlpha = 255.0f;
    m_nCount = 1;
    m_nFadeTimer = 1400;
    m_bDroppedForMe = false;
}

void jObject_Instantly_Item::Reset() {
    jObject::Reset();
    ResetFields();
    // The item owns its effect, so m_pAttached must be null or a live object whenever this runs,
    // including the call from the constructor.
    delete m_pAttached;
    m_pAttached = nullptr;
}

bool jObject_Instantly_Item::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    if (!GetFrameData()) return false;
    if (m_nCountdown > 0) --m_nCountdown;
    TimerStep(m_nFadeTimer, m_bFading, m_fFadeStep);
    // An item that fades out first only deactivates its effect; the slot's reset deletes it.
    const bool gone = FadeStep(*this, m_bFading, m_fFadeStep, m_fAlpha);
    if (gone && m_pAttached) m_pAttached->m_bActive = false;
    StepFrame();
    if (m_pAttached && !gone) {
        jObject& a = *m_pAttached;
        // An effect of kind 167 loops in action 0 and plays action 1 once, going inactive when the
        // last frame's delay has run out.
        if (a.m_nKind == 167) {
            if (a.GetAction() == 0) a.SetLoop(true);
            if (a.GetAction() == 1) {
                a.SetLoop(false);
                if (a.IsLastFrame() && a.GetFrameDelay() < 1) a.m_bActive = false;
            }
        }
        a.Update();
        // Tested after the effect's own update, so an end set above or by that update deletes it
        // in this same step.
        if (!a.m_bActive) {
            delete m_pAttached;
            m_pAttached = nullptr;
        }
    }
    StepMovement();
    return true;
}

void jObject_Instantly_Item::StepAction() {
    if (!SpinOrRest(*this)) return;
    // The fade starts with the chase itself, even without an owner, whereas jObject_Item waits for
    // arrival.
    m_bFading = true, m_fFadeStep = -6.0f;
    ChasePickers(*this, m_nOwnerId, m_bFading, m_fFadeStep, true);
}

// Passing the effect only has it placed beside the item; DrawItem does not draw it.
void jObject_Instantly_Item::Draw(const RECT& view, uint32_t colour) { DrawItem(*this, view, colour, m_pAttached); }
