// The monster's per-frame function and the handlers of its 19 actions.
#include <cmath>

#include "media/sound/EffectSound.h"
#include "core/WorldLeaving.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "net/CFieldServer.h"
#include "objects/jObject_Monster.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// Runs one update of a monster's current action, then hands over to its contact with the world.
// UpdateAction picks a handler by action number, stores the position for the ledge test and passes
// back WorldContact's result. Handlers move the monster on with ChangeAction, mostly once the
// animation has run out or a knock-back slide has stopped. m_fAccel, m_fSpeed, m_bHit, m_nDamage
// and m_nDeath carry a hit or a death from one update to the next, and m_nAttackNo marks an attack
// under way. g_nSpinStep and g_nBossFadeDelay are globals, so monsters share them.
bool IsOneOf(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}
bool InRangeMonsterActions(int v, int lo, int hi) { return v >= lo && v <= hi; }
int R(int n) { return plat::Rand() % n; }

}  // namespace

void jObject_Monster::SetLoopOn() {
    if (!IsLoop()) SetLoop(true);
}
void jObject_Monster::SetLoopOff() {
    if (IsLoop()) SetLoop(false);
}

// Takes 0.3 off the knock-back slide and returns true once it has stopped. The rest stays in
// m_fAccel for the next call, so a value of 0.3 or less ends on the first one.
bool jObject_Monster::SlideStep() {
    const float v = m_fAccel - 0.3f;
    m_fSpeed = v <= 0.0f ? 0.0f : v;
    m_fAccel = RoundTenth(m_fSpeed);
    return m_fAccel <= 0.0f;
}

void jObject_Monster::StandOrWalk() { ChangeAction(m_fSpeed > 0.0f ? 1 : 0); }

void jObject_Monster::ColourFromAlpha() {
    // Capped because a value above 255 would not fit the top byte. An alpha of 128 gives
    // 0x80FFFFFF: the colour stays white and just the opacity changes.
    const float a = m_fAlpha > 255.0f ? 255.0f : m_fAlpha;
    m_dwColor = (static_cast<uint32_t>(static_cast<int>(a)) << 24) | 0xFFFFFFu;
}

// A step of 0 or less puts the angle back to 0 instead of holding it. An attached object of kind
// 3492 turns by the same step.
void jObject_Monster::Spin() {
    const float a = g_nSpinStep > 0 ? GetAngle() + static_cast<float>(g_nSpinStep) : 0.0f;
    SetAngle(a);
    if (m_pAttached2 && m_pAttached2->m_nKind == 3492)
        m_pAttached2->SetAngle(g_nSpinStep > 0 ? m_pAttached2->GetAngle() + static_cast<float>(g_nSpinStep)
                                                  : 0.0f);
}

namespace {
// The last frame must also have used up its delay, otherwise the action would be cut off as soon
// as that frame appears.
bool ActionEnds(jObject* o) { return o->IsLastFrame() && o->GetFrameDelay() <= 0; }
}  // namespace

bool jObject_Monster::UpdateAction() {
    if (!g_pProject || g_bLeaving) return false;
    // Read once before the handler runs. A handler may change the action, and the new action's own
    // handler then first runs on the next update.
    const int a = GetAction();
    ++m_nActionTick;
    RunHandler(a);
    // Stored after the handler but before WorldContact moves the monster, so LedgeRule can compare
    // the two spots and step back to this one.
    m_dPrevX.Set(GetX());
    m_dPrevY.Set(GetY());
    RunFrameEvents();
    return WorldContact();
}

void jObject_Monster::RunHandler(int action) {
    switch (action) {
        case 0: OnIdle(); break;
        case 1: OnWalk(); break;
        case 2: OnAttack(); break;
        case 3: OnHit(); break;
        case 4: OnDeathSlide(); break;
        case 5: OnJump(); break;
        case 6: OnFall(); break;
        case 7: OnAttack2(); break;
        case 8: OnKnockDown(); break;
        case 9: OnAppear(); break;
        case 10: OnDeath(); break;
        case 11: case 13: case 17: case 18: OnSkill(); break;
        case 12: OnSpiralShot(); break;
        case 14: OnCrossShot(); break;
        case 15: OnStarShot(); break;
        case 16: OnSignal(); break;
        default: break;
    }
}

void jObject_Monster::OnIdle() {
    SetLoopOn();
    if (m_nKind == 1000037) return;
    if (IsClientSide()) {
        // A client-side monster does not rest: idle turns straight into walking. The speed must be
        // above 0, or OnWalk would send it back here.
        ChangeAction(1);
        m_fSpeed = 2.0f;
        return;
    }
    if (m_nKind == 1013004) Spin();
    if ((InRangeMonsterActions(m_nKind, 1000031, 1000036) || m_nKind == 1010008) && IsLastFrame() && GetFrameDelay() <= 1)
        ColourFromAlpha();
    // With m_bFlag4 off, WorldContact skips both LedgeRule and Gravity for this monster.
    if (m_nKind == 1090017) m_bFlag4 = false;
    if (m_nKind == 1090012 || m_nKind == 1060074) {
        m_bFlag4 = false;
        m_fSpeed = 4.0f;
    }
    // Under these four statuses a monster can be sliding from a hit while its action is idle, so
    // the slide is worked off here instead of in OnHit.
    if (IsOneOf(m_nStatus, {5, 1, 35, 39}) && m_bHit && SlideStep()) {
        m_fAccel = 0.0f;
        m_bHit = false;
        m_fSpeed = 0.0f;
    }
}

void jObject_Monster::OnWalk() {
    SetLoopOn();
    if (m_nKind != 1000037 && m_fSpeed == 0.0f) ChangeAction(0);
}

void jObject_Monster::OnAttack() {
    if (m_nKind == 1000037) {
        SetLoopOn();
        return;
    }
    if (m_nKind == 1012701) {
        SetAngle(GetAngle() + 6.0f);
        return;
    }
    if (m_nKind == 1013004) {
        Spin();
        return;
    }
    SetLoopOff();
    if (!ActionEnds(this)) return;
    m_nActionTick = 0;
    m_nAttackNo = 0;
    m_nTargetIndex = -1;
    SetLoopOff();
    if (m_nType == 1 && m_nKind == 1010003) {
        // The second roll is made only when the first fails: about 1 in 8 go to action 5, 7 in 64
        // to action 6, and the remaining 49 in 64 to idle.
        if (R(8) == 1)
            ChangeAction(5);
        else if (R(8) == 1)
            ChangeAction(6);
        else
            ChangeAction(0);
    } else {
        ChangeAction(0);
    }
}

void jObject_Monster::OnHit() {
    SetLoopOff();
    if (m_nKind == 1000037) {
        if (ActionEnds(this)) ChangeAction(m_nIdleAction);
        return;
    }
    // These kinds leave the hit when its animation ends and take no part in the slide below.
    if (IsOneOf(m_nKind, {1015012, 1015013, 1015015, 1015016, 1015024, 1018505, 1018511, 1018512, 1018518, 1018521,
                          1018522, 1018523})) {
        if (ActionEnds(this)) ChangeAction(0);
        return;
    }
    if (m_nDamage != 0) {
        if (m_bHit) {
            if (SlideStep()) {
                m_fAccel = 0.0f;
                m_bHit = false;
                m_nDamage = 0;
                // A monster that left the ground and still has downward speed goes on to fall;
                // otherwise it returns to idle. m_nDamage is cleared first, which lets
                // TakeClientDamage count the next hit.
                ChangeAction(m_bLeftGround == 1 && m_fMaxSpeed > 0.0f ? 6 : 0);
            }
        } else if (IsOneOf(m_nKind, {1000501, 1000801, 1003501, 1006008, 1010003, 1010008}) ||
                   InRangeMonsterActions(m_nKind, 1090017, 1090022)) {
            if (ActionEnds(this)) ChangeAction(0);
        }
        return;
    }
    if (m_nKind == 1000033) FireEmbers(3);
    if (InRangeMonsterActions(m_nKind, 1000031, 1000036) || m_nKind == 1010008) {
        if (ActionEnds(this)) {
            ChangeAction(0);
            ColourFromAlpha();
        }
    } else if (m_nKind == 1006008 || m_nKind == 1006012) {
        if (ActionEnds(this)) ChangeAction(0);
    }
}

namespace {
// Clearing m_nDeath keeps the handlers that test it from starting the fade again on later updates.
void StartFadeOut(jObject_Monster* m) {
    m->m_bFading = true;
    m->m_fFadeStep = -5.0f;
    m->m_nDeath = 0;
}
}  // namespace

void jObject_Monster::OnDeathSlide() {
    SetLoopOff();
    if (m_nKind == 1000037) {
        if (ActionEnds(this)) ChangeAction(m_nIdleAction);
        return;
    }
    if (m_nKind == 1012701 || m_nKind == 1013004) {
        SetAngle(0.0f);
        if (SlideStep()) {
            m_fAccel = 0.0f;
            m_bHit = false;
            StartFadeOut(this);
        }
        if (m_pAttached2 && (m_pAttached2->m_nKind == 3127 || m_pAttached2->m_nKind == 3492)) {
            m_pAttached2->m_bShow = false;
            // Hidden at once; if the attached object is an effect, it also gets a fade step of
            // -20, four times that of the monster.
            if (auto* e = dynamic_cast<jObject_Effect*>(m_pAttached2)) {
                e->m_bFade = 1;
                e->m_fFadeStep = -20.0f;
            }
        }
        return;
    }
    if (m_nDeath != 0) {
        // These kinds do not slide when killed. Three of them fade at the last frame, while the
        // other three wait until m_bHit is clear.
        const bool bigBoss = IsOneOf(m_nKind, {1007002, 1015007, 1015008, 1018511, 1018512, 1018521});
        if (m_bHit && !bigBoss) {
            if (SlideStep()) {
                m_fAccel = 0.0f;
                m_bHit = false;
                StartFadeOut(this);
            }
            // Shrinks by 5 percent per update of the slide, so ten updates leave about 60 percent
            // of the size.
            if (m_nKind == 1060061) SetScale(GetScale() * 0.95f);
        } else if (IsOneOf(m_nKind, {1018511, 1018512, 1018521})) {
            if (IsLastFrame()) {
                m_fAccel = 0.0f;
                m_bHit = false;
                StartFadeOut(this);
            }
        } else if (!m_bHit) {
            m_fAccel = 0.0f;
            m_bFading = true;
            if (m_nKind == 1007002 || m_nKind == 1015008) {
                // The fade step is held back until this shared count reaches 0. m_nDeath stays set
                // meanwhile, which brings the next update back to this branch.
                if (g_nBossFadeDelay > 0) {
                    --g_nBossFadeDelay;
                } else {
                    m_nDeath = 0;
                    m_fFadeStep = -1.0f;
                }
            } else {
                m_nDeath = 0;
                m_fFadeStep = -5.0f;
            }
        }
    }
    if (m_nKind == 1000033 || m_nKind == 1000031 || m_nKind == 1000036) FireEmbers(4);
}

// Now and then throws up one burning particle. The action argument, 3 from OnHit or 4 from
// OnDeathSlide, chooses the numbers together with the kind.
void jObject_Monster::FireEmbers(int action) {
    struct Block {
        int chance, spreadX, halfX, riseY, baseY, speedY, divY;
        uint32_t layer;
        float last;
    };
    const bool embers = action == 4 && (m_nKind == 1000031 || m_nKind == 1000036);
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    if (embers) {
        sprite = g_MyStage.m_pEmberSprite;
        motion = g_MyStage.m_pEmberMotion;
        // Leaves before any random number is drawn when the stage has no ember sprite or motion.
        if (!sprite || !motion) return;
    }
    Block b{};
    if (action == 3)
        b = {30, 60, 30, 200, 30, 200, 40, 0, 0.3f};
    else if (m_nKind == 1000033)
        b = {6, 160, 80, 50, 10, 300, 30, 1, 1.0f};
    else if (m_nKind == 1000031)
        b = {6, 160, 80, 150, 20, 200, 50, 0, 1.0f};
    else
        b = {10, 120, 60, 100, 20, 200, 50, 0, 1.0f};
    // One update in b.chance goes on: with 30, about one in thirty.
    if (R(b.chance) != 0) return;
    if (!embers) {
        sprite = GetEffectSprite(2244);
        motion = GetEffectMotion(2244);
    }
    // Centres the spread on the monster: 160 and 80 give -80 to 79.
    const int offset = R(b.spreadX) - b.halfX;
    // Negative is upwards. The added 1 keeps the speed from being 0: 300 and 30 give about -0.03
    // to -10.
    const float vy = -(static_cast<float>(R(b.speedY) + 1) / static_cast<float>(b.divY));
    const float vx = static_cast<float>(R(100) + 1) / 50.0f - 1.0f;
    const float y = static_cast<float>(GetY()) - static_cast<float>(R(b.riseY)) - static_cast<float>(b.baseY);
    if (g_pParticleManager)
        g_pParticleManager->AddEffect(1050, sprite, motion, 0, static_cast<float>(GetX()) + static_cast<float>(offset),
                                      y, 1, 0.0f, b.layer, false, 0, vx, vy, b.last, 0.5f, 1, true);
    if (R(3) == 0) PlayEffectSound(503, u"sound/ETC/fire_explosion.wav", 0, 0);
}

void jObject_Monster::OnJump() {
    SetLoopOn();
    if (m_nKind == 1010003) return;
    if (m_nKind == 1000037) {
        if (ActionEnds(this)) ChangeAction(m_nIdleAction);
        return;
    }
    // The tests do not exclude each other. The fall test comes last, so a jump that has stopped
    // rising asks for action 6 even during an attack, and OnFall then looks at m_nAttackNo again.
    if (m_nAttackNo == 1) ChangeAction(2);
    if (m_nAttackNo == 2) ChangeAction(7);
    if (m_fMaxSpeed >= 0.0f) ChangeAction(6);
}

void jObject_Monster::OnFall() {
    SetLoopOn();
    // This kind makes no change of its own here; Gravity ends its fall on landing.
    if (m_nKind == 1010003) return;
    if (m_nAttackNo == 1) ChangeAction(2);
    if (m_nAttackNo == 2) ChangeAction(7);
    if (m_fMaxSpeed == 0.0f) ChangeAction(0);
}

void jObject_Monster::OnAttack2() {
    SetLoopOff();
    if (!ActionEnds(this)) return;
    m_nAttackNo = 0;
    StandOrWalk();
}

// Serves four actions directly and is the fallback of the spiral, cross and star handlers for
// kinds without a barrage there.
void jObject_Monster::OnSkill() {
    SetLoopOff();
    if (!ActionEnds(this)) return;
    m_nAttackNo = 0;
    StandOrWalk();
    // Sets the shared step above 0, so Spin turns again instead of resetting the angle.
    g_nSpinStep = 2;
}

void jObject_Monster::OnKnockDown() {
    SetLoopOn();
    // The looping animation has no end to wait for, so the end of the slide is what finishes the
    // knock-down.
    if (m_nDamage != 0 && m_bHit && SlideStep()) {
        m_fAccel = 0.0f;
        m_nDamage = 0;
        m_bHit = false;
        ChangeAction(m_bLeftGround == 1 && m_fMaxSpeed > 0.0f ? 6 : 0);
    }
}

void jObject_Monster::OnAppear() {
    SetLoopOff();
    if (ActionEnds(this)) ChangeAction(0);
}

void jObject_Monster::OnDeath() {
    SetLoopOff();
    if (ActionEnds(this) && m_nDeath != 0) {
        m_bHit = false;
        m_fAccel = 0.0f;
        StartFadeOut(this);
    }
}

// Puts the emitter fields back to their start values so the next barrage does not carry on from
// this one's angle or pattern. m_nAttackNo is left to the caller.
void jObject_Monster::EndBarrage(bool spin) {
    m_nEmitAngle = 0;
    m_bEmitSide = false;
    m_nEmitPattern = 0;
    StandOrWalk();
    if (spin) g_nSpinStep = 2;
}

void jObject_Monster::OnSpiralShot() {
    SetLoopOff();
    if (m_nKind == 1010201 || m_nKind == 1015004) {
        // Called on each update of the action, the last one included, because the end is tested
        // afterwards.
        FireSpiral();
        if (ActionEnds(this)) EndBarrage(false);
        return;
    }
    OnSkill();
}

void jObject_Monster::OnCrossShot() {
    SetLoopOff();
    if (m_nKind == 1010202 || m_nKind == 1015006 || m_nKind == 1013003) {
        if (m_nKind == 1013003)
            FireBurst();
        else
            FireCross();
        if (ActionEnds(this)) EndBarrage(m_nKind == 1013003);
        return;
    }
    OnSkill();
}

void jObject_Monster::OnStarShot() {
    SetLoopOff();
    if (m_nKind == 1010202 || m_nKind == 1015006) {
        FireStar();
        if (ActionEnds(this)) {
            EndBarrage(false);
            // Cleared here since EndBarrage does not do it; Gravity and TurnClientSide act only
            // while it is 0.
            m_nAttackNo = 0;
            g_nSpinStep = 2;
        }
        return;
    }
    OnSkill();
}

void jObject_Monster::OnSignal() {
    SetLoopOff();
    if (m_nKind == 1013003) {
        // Frame and remaining delay are tested together to pick one moment of the animation rather
        // than the frame's whole duration.
        if (GetFrame() == 1 && GetFrameDelay() == 1) {
            if (jObject_Effect* e = g_MyStage.CreateMonsterEffect(m_nServerId, 3490, m_wAttack)) {
                e->m_nParam1 = e->m_nParam2 = 0;
                e->SetLoop(false);
                e->m_bFade = 0;
                e->SetPos(GetX(), GetY());
                e->m_bAimed = 0;
            }
        }
    } else if (GetFrame() == 27 && GetFrameDelay() == 4 && g_pMyPlayer && g_pMyPlayer->m_byEventState == 1) {
        MonsterEventRecord r;
        r.Init();
        r.Set<int8_t>(12, 2);
        r.Set<int32_t>(16, 0);
        g_FieldServer.Send(r.Data(), MonsterEventRecord::kSize);
    }
    if (ActionEnds(this)) {
        m_nAttackNo = 0;
        StandOrWalk();
    }
}
