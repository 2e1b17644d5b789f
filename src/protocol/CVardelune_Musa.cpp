/*
 * Runs the cut-in, a picture in two halves that slide in from the left and right edges, hold and
 * slide out again. StepCutIn advances m_nMusaState and m_nCutInSlide once per call, and
 * RenderCutIn places the halves from that slide. StepCutIn has no way out of kIdle or kShown, so a
 * caller has to set kWaiting to begin and kSlidingOut to end. The remaining methods look up the
 * form's layers and reset or release its state.
 */
#include "protocol/CVardelune_Musa.h"

#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "media/CParticleManager.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyResource.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

jSprite* CVardelune_Musa::s_pCutInPicture = nullptr;

CVardelune_Musa::~CVardelune_Musa() { ReleaseMusa(); }

bool CVardelune_Musa::IsKind1600To1700(int kind) { return kind >= 1600 && kind <= 1700; }

// Each base covers eight kinds: 2010 to 2017 match, 2018 does not.
bool CVardelune_Musa::IsBlockEffectKind(int kind) {
    for (int base : {2010, 2020, 2030, 2040, 3010, 3020, 3030, 3040})
        if (kind >= base && kind <= base + 7) return true;
    return false;
}

jMotionInstance* CVardelune_Musa::GetLayer(int code) {
    // Pack codes 66-72 in order: weapon, second dress, mantle, hair, eye, second face, second hair.
    static constexpr int kLayerOfCode[] = {5, 0, 4, 3, 1, 2, 6};
    // Keeps the table index within 0 to 6. Code 69, for example, reads entry 3 and returns part 3.
    if (code < 66 || code > 72) return nullptr;
    return &m_MusaPart[kLayerOfCode[code - 66]];
}

// Returns the state to idle but deletes nothing: the particles and both effects stay until
// ReleaseMusa.
void CVardelune_Musa::Reset() {
    if (CParticleManager* p = m_MusaPart[5].GetParticles()) p->Clear();
    for (jMotionInstance& p : m_MusaPart) p.Reset();
    m_bMusaForm = 0;
    m_bMusaBodyHidden = 0;
    m_nMusaState = kIdle;
    m_nCutInSubject = -1;
    m_nCutInFrames = 0;
    m_nCutInSlide = 0;
    m_nCutInAfterEffect = 0;
    m_nMusaLevel = 0;
    m_bMusaAvatar = 0;
    m_nMusaAvatarItem = 0;
    m_nSpellValueA = 0;
    m_nSpellValueB = -1;
    m_nBonusDamageId = -1;
    m_nBonusDamage = 0;
}

void CVardelune_Musa::ReleaseAuraEffect() {
    delete m_MusaAuraEffect;
    m_MusaAuraEffect = nullptr;
}

void CVardelune_Musa::ReleaseMusa() {
    delete m_pMusaParticles;
    m_pMusaParticles = nullptr;
    ReleaseAuraEffect();
    delete m_MusaEffect;
    m_MusaEffect = nullptr;
}

// A picture set in s_pCutInPicture wins over the resource. The lookup is not stored, so a sprite
// that is loaded later is found on a later call.
jSprite* CVardelune_Musa::CutInPicture() {
    if (s_pCutInPicture) return s_pCutInPicture;
    const MyResource::Holder* h = g_MyResource.FindHolder(u"VlmTransDirection.spr");
    return h ? h->pSprite : nullptr;
}

// Gives 0 while there is no picture; the slide then stays put, but the states still advance, as
// they go by frame count.
int CVardelune_Musa::CutInWidth() {
    jSprite* s = CutInPicture();
    const jSpriteFrame* f = s ? s->GetFrame(0) : nullptr;
    return f && f->m_pImage ? f->m_pImage->m_nWidth : 0;
}

void CVardelune_Musa::StepCutIn() {
    // Stands ahead of the switch because the particles move in every state, idle included.
    if (m_pMusaParticles && g_pProject && g_pProject->GetMap()) {
        jMap& map = *g_pProject->GetMap();
        const RECT& v = map.GetViewRect();
        m_pMusaParticles->Update(v.right - v.left, v.bottom - v.top, static_cast<int32_t>(map.GetCameraX()),
                                 static_cast<int32_t>(map.GetCameraY()));
    }
    switch (m_nMusaState) {
    case kWaiting:
        if (++m_nCutInFrames >= kWaitFrames) {
            m_nCutInFrames = 0;
            m_nMusaState = kSlidingIn;
        }
        break;
    case kSlidingIn:
        OnCutInFrame();
        // The count, not the position, ends the slide, so kSlideInFrames has to be long enough for
        // kSlideInStep to cover the width.
        if (m_nCutInFrames++ == kSlideInFrames - 1) {
            // The change effect shows once the halves are in; a cut-in without one goes on.
            if (m_MusaEffect) m_MusaEffect->m_bShow = true;
            m_nCutInFrames = 0;
            m_nMusaState = kConfirming;
        } else if (m_nCutInSlide < CutInWidth()) {
            m_nCutInSlide += kSlideInStep;
        }
        break;
    case kConfirming:
        // Only the subject's own client reports, and it does so once, because this state lasts a
        // single call.
        if (m_nCutInSubject == g_nMyPlayerIndex) {
            PKT_REQ608 r;
            r.Init();
            r.Set<int32_t>(12, 2);
            g_FieldServer.Send(r.Data(), PKT_REQ608::kSize);
        }
        m_nMusaState = kShown;
        break;
    case kSlidingOut: {
        const jObject_MyPlayer* me = g_pProject ? g_pProject->GetMyPlayer() : nullptr;
        // The slide-out, its end of the camera shake and the after-effect run only for the local
        // player's own cut-in.
        if (!me || me->m_nServerId != m_nCutInSubject) break;
        if (++m_nCutInFrames >= kSlideOutFrames) {
            m_nCutInFrames = 0;
            g_MyStage.m_bCameraShake = 0;
            m_nCutInAfterEffect = kAfterEffectFrames;
            m_nMusaState = kIdle;
        }
        // One step past the edge, then exactly 0.
        m_nCutInSlide = m_nCutInSlide > 0 ? m_nCutInSlide - kSlideOutStep : 0;
        break;
    }
    default: break;
    }
}

void CVardelune_Musa::RenderCutIn() {
    if (m_nMusaState != kSlidingIn && m_nMusaState != kConfirming && m_nMusaState != kShown &&
        m_nMusaState != kSlidingOut)
        return;
    jSprite* s = CutInPicture();
    if (!s) return;
    // With halves 400 wide on an 800 wide screen, slide 0 puts them at -400 and 800, just out of
    // view, and slide 400 at 0 and 400, where they meet.
    s->Draw(0, m_nCutInSlide - CutInWidth(), 0);
    s->Draw(1, GetScreenWidth() - m_nCutInSlide, 0);
}
