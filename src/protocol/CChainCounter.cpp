/*
 * Counts chain links, ends the chain when no new link comes in time, and animates the count.
 * OnChainLink raises the global count, restarts the window and calls OnChainHit, which puts the
 * letter and pop animations back to their start. UpdateWindow runs the window down and, at its
 * end, may send the closing skill request before it clears the count. Animate advances the effects
 * from the same count and does nothing until Load has supplied every sprite, motion and object.
 */
#include "protocol/CChainCounter.h"

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"

int g_nChainCount = 0;
int32_t g_anChainSkills[11] = {};

namespace {

void FreeArt(CChainCounter::Art& a) {
    // The object was given the sprite and motion pointers, so it goes first, while both still
    // exist.
    delete a.pObject;
    delete a.pSprite;
    delete a.pMotion;
    a = CChainCounter::Art();
}

// A sprite with its motion and an object playing action 0 from frame 0; the object is made
// even when a file is missing, so that the counter knows what to skip.
void LoadArt(CChainCounter::Art& a, const char16_t* sprite, const char16_t* motion, bool screen, bool loop) {
    FreeArt(a);
    LoadSpriteByName(a.pSprite, sprite);
    LoadMotionByName(a.pMotion, motion);
    a.pObject = new jObject;
    a.pObject->Reset();
    a.pObject->SetSprite(a.pSprite);
    a.pObject->m_pMotion = a.pMotion;
    a.pObject->m_nCoordMode = screen ? 2 : 1;
    a.pObject->SetAction(0);
    a.pObject->SetFrame(0);
    if (loop) {
        a.pObject->SetLoop(true);
        a.pObject->SetSpeed(2.0f);
    }
}

bool Ready(const CChainCounter::Art& a) { return a.pSprite && a.pMotion && a.pObject; }

}  // namespace

CChainCounter::~CChainCounter() { Free(); }

void CChainCounter::Load() {
    if (m_bLoaded) return;
    Free();
    LoadSpriteByName(m_pSprLetter, u"ChaineffectLetter.spr");
    LoadArt(m_Background, u"ChaineffectBKAni.spr", u"ChaineffectBKAni.mot", true, false);
    LoadArt(m_Digit1, u"number1.spr", u"number1.mot", true, true);
    LoadArt(m_Digit0, u"number0.spr", u"number0.mot", true, true);
    LoadArt(m_Number, u"ChaineffectNumberAni.spr", u"ChaineffectNumberAni.mot", false, true);
    // Set even when a file did not load: later calls return at once, and only Free allows another
    // try.
    m_bLoaded = 1;
}

void CChainCounter::Free() {
    delete m_pSprLetter;
    m_pSprLetter = nullptr;
    for (Art* a : {&m_Background, &m_Digit1, &m_Digit0, &m_Number}) FreeArt(*a);
    m_bLoaded = 0;
}

bool CChainCounter::HasArt() const {
    return m_pSprLetter && Ready(m_Background) && Ready(m_Digit1) && Ready(m_Digit0) && Ready(m_Number);
}

void CChainCounter::OnChainHit() {
    m_fLetterScale = 0.5f;
    m_nLetterAlpha = 255;
    m_fLetterStep = 0.1f;
    m_nLetterValue = 204;
    m_bLetterActive = 1;
    if (g_nChainCount <= 0) return;
    m_fPopSpeed = 0.1f;
    m_bPopActive = 1;
    m_nPopPhase = 0;
    m_fPopDirection = 1.0f;
    m_nPopAlpha = 255;
    m_nPopHold = 0;
    m_fPopScale = 3.0f;
}

void CChainCounter::OnChainLink(uint8_t breakFlag) {
    if (breakFlag) {
        m_bBreak = 1;
        return;
    }
    // The count has to rise before OnChainHit, which starts the pop only for a count above 0;
    // otherwise the first link would show none.
    if (++g_nChainCount > kMaxCount) g_nChainCount = kMaxCount;
    m_nWindowCounter = 0;
    OnChainHit();
    PlayEffectSound(412, u"sound/Ui_Effect/con_on_1.wav");
}

bool CChainCounter::SendChainEnd(int index) {
    if (index < 0 || index >= kMaxCount) return false;
    const _SKILL_INFO* skill = g_MyInfoState.GetSkillSlot(0, index);
    if (!skill || skill->nSkillID == 0 || !skill->bValue3) return false;
    // The request carries the data record's target count: without the record it is not sent.
    const SkillDataRec* rec = g_M000011Tbl.Find(g_anChainSkills[0]);
    if (!rec) return false;
    PKT_REQ118_CHAIN r;
    r.Init();
    r.Set<uint8_t>(12, 0);
    r.Set<uint8_t>(13, static_cast<uint8_t>(index));
    r.Set<uint8_t>(14, static_cast<uint8_t>(skill->cLevel));
    r.Set<uint8_t>(15, rec->byHitCount);
    r.Set<uint16_t>(16, 1);
    r.Set<int32_t>(20, -1);
    r.Set<int16_t>(24, -1);
    r.Set<int16_t>(26, -1);
    r.Set<uint8_t>(28, 0);
    return g_FieldServer.SendPacket(r.Data(), static_cast<int>(PKT_REQ118_CHAIN::kSize)) > 0;
}

void CChainCounter::UpdateWindow() {
    m_nWindowLength = g_nChainCount >= 1 && g_nChainCount <= kMaxCount ? kWindow : 0;
    // A link sets the counter to 0 and each call adds 1, so 400 calls pass and the 401st ends the
    // chain. With a count of 0 the length is 0 too, and this branch just keeps both values at 0.
    if (m_nWindowCounter >= m_nWindowLength) {
        if (g_nChainCount > 0) {
            for (int i = 0; i < kMaxCount; ++i)
                if (g_anChainSkills[1 + i] == g_anChainSkills[0]) {
                    SendChainEnd(i);
                    break;
                }
            g_nChainCount = 0;
            PlayEffectSound(413, u"sound/Ui_Effect/con_off_1.wav");
        }
        m_nWindowLength = 0;
        m_nWindowCounter = 0;
    }
    if (m_nWindowLength > 0) ++m_nWindowCounter;
}

void CChainCounter::Animate() {
    if (!HasArt()) return;
    m_Background.pObject->Update();
    jObject& digit = *m_Digit1.pObject;
    if (m_bLetterActive) {
        m_fLetterScale += m_fLetterStep;
        if (m_fLetterScale >= 1.0f) m_fLetterStep = -0.1f;
        // The scale rises from 0.5 to 1.0, then falls to 0.4 and is held there until StepToTarget
        // returns true.
        if (m_fLetterScale <= 0.4f) {
            m_fLetterScale = 0.4f;
            if (digit.StepToTarget()) m_bLetterActive = 0;
        }
        // On the way down a copy is left at the even tenths: 0.8, 0.6 and 0.4, the last one again
        // on each call while the letter is held. When all five slots are taken, no copy is made.
        if (m_fLetterStep < 0.0f && m_fLetterScale < 1.0f && static_cast<int>(m_fLetterScale * 10.0f) % 2 == 0)
            for (Trail& t : m_aTrails)
                if (!t.bActive) {
                    t.bActive = 1;
                    t.dX = digit.GetX();
                    t.dY = digit.GetY();
                    t.fScale = m_fLetterScale;
                    t.nAlpha = 200;
                    break;
                }
    }
    for (Trail* list : {m_aTrails, m_aFading})
        for (int i = 0; i < (list == m_aTrails ? kTrails : 4); ++i) {
            Trail& t = list[i];
            if (!t.bActive) continue;
            t.nAlpha -= 10;
            // A trail that starts at 200 is freed on its 20th pass, the first being in the call
            // that made it.
            if (t.nAlpha < 1) t = Trail();
        }
    // The digits show the count; a count of 0 has no frame to show.
    if (g_nChainCount >= 1) {
        digit.SetFrame(g_nChainCount - 1);
        m_Digit0.pObject->SetFrame(g_nChainCount - 1);
    }
    digit.SetScale(m_fLetterScale);
    m_nTier = g_nChainCount >= 7 ? 2 : g_nChainCount >= 4 ? 1 : 0;
    if (!m_bPopActive) return;
    switch (m_nPopPhase) {
        case 0:
            m_fPopScale -= m_fPopSpeed;
            m_fPopSpeed *= 1.6f;
            // The speed grows 1.6 times per call, so the scale drops from 3.0 to about 1.42 in
            // five calls and would overshoot to 0.37 on the sixth; it is set to 1.0 instead.
            if (m_fPopScale <= 1.0f) {
                m_nPopPhase = 1;
                m_fPopSpeed = 0.05f;
                m_fPopScale = 1.0f;
            }
            break;
        case 1:
            m_fPopScale += m_fPopSpeed * m_fPopDirection;
            m_fPopSpeed *= 1.2f;
            // The bounce climbs through 1.05, 1.11 and 1.18 to about 1.27, turns, and drops below
            // 1.0 three calls later. The scale then stays near 0.89 for the 20 calls of the hold.
            if (m_fPopScale >= 1.2f) m_fPopDirection = -1.0f;
            if (m_fPopScale < 1.0f) m_nPopPhase = 2;
            break;
        default:
            if (++m_nPopHold >= 20) m_bPopActive = 0;
            break;
    }
    jObject& number = *m_Number.pObject;
    number.m_dwColor = static_cast<uint32_t>(m_nPopAlpha < 0 ? 0 : m_nPopAlpha > 255 ? 255 : m_nPopAlpha) << 24 | 0xFFFFFFu;
    number.SetScale(m_fPopScale);
    if (g_nChainCount >= 1) number.SetFrame(g_nChainCount - 1);
    if (g_pMyPlayer) number.SetPos(g_pMyPlayer->GetX(), g_pMyPlayer->GetY() - 120.0);
}
