// The local player's skill actions 11 and 12: dashes that slide the player along the ground,
// effects on exact frames, volleys and aimed projectiles, and the chains between the two
// actions and on to the others.
#include <cmath>

#include "media/sound/EffectSound.h"
#include "core/Vec3.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace skillstep;

namespace {

// Step 37 brings in a skill of any id; the listed ids belong to the group whatever their step.
bool InDashGroup(int id, int step) {
    return step == 37 || OneOf(id, {31210, 32210, 51602, 52602, 33505, 33103, 33410});
}

void LinkedEffectSound(jObject_MyPlayer& p) {
    // The sound depends on the linked effect being inside the map's view, so a charge out of sight
    // stays silent.
    jMap* map = CurrentMap();
    if (p.m_pLinkedEffect && map && p.m_pLinkedEffect->IsInView(map->GetViewRect()))
        PlayEffectSound(621, u"sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
}

// The charge effect of 32201 above the player's head; action 11's plays its action 1.
void Charge32201(jObject_MyPlayer& p, bool secondAction) {
    jObject_Effect* e = NewSkillEffect(p, 1246);
    if (!e) return;
    Setup(e, p);
    // The range starts at zero for a count of 1 and grows by 50: a count of 4 gives 150.
    SetRange(e, 50 * p.m_chSkillTargetCount - 50);
    e->SetDirection(1);
    e->SetPos(p.GetX() + 15 * p.GetDirection(), p.GetY() - 90);
    if (secondAction) e->ChangeAction(1);
}

// A projectile from (sx, sy) toward (tx, ty): start point, move direction and both ranges (the
// state value the projectiles are said to get has no value given; it keeps the creation's).
void LaunchMyPlayerSkillActions11(jObject_Effect* e, double sx, double sy, double tx, double ty) {
    // The position is set first because the start point is read back from the effect. From (100,
    // 200) toward (130, 240) the offset is (30, 40), the direction (0.6, 0.8) and the range 30,
    // since the range counts horizontal distance alone.
    e->SetPos(sx, sy);
    e->m_fStartX = static_cast<float>(e->GetX());
    e->m_fStartY = static_cast<float>(e->GetY());
    e->SetTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
    Vec3 v{static_cast<float>(tx) - e->m_fStartX, static_cast<float>(ty) - e->m_fStartY, 0.0f};
    Vec3Normalize(&v);
    e->SetMoveDirection(v.x, v.y, 0.0f);
    SetRange(e, static_cast<int>(std::fabs(static_cast<float>(tx) - e->m_fStartX)));
}

}  // namespace

// Runs in a fixed order: the dash group's slide, effects tied to single frames, the general slide,
// then the chain to the next action. While m_bSliding is 1 the general slide returns before the
// chain, so a skill moves on after its slide has finished.
void jObject_MyPlayer::ProcessAction11() {
    TickLoopOff(*this);
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    // This just arms a slide. The movement comes from SlideDown in this or the next action's
    // routine.
    const auto slide = [this](float v) {
        m_fAccel = v;
        m_bSliding = 1;
    };
    // ClearSkill leaves m_fSpeed alone, so ResumeAfterSkill can still choose the next action by
    // it.
    const auto endSkill = [this] {
        ClearSkill();
        ResumeAfterSkill();
    };
    if (InDashGroup(id, m_nSkillStep)) {
        if (m_bSliding == 1) {
            // These two take their speed from skill value 3 and do not lose the 5 per step that
            // the others do.
            if (id == 33103 || id == 33410) {
                SkillValue(*this, 3, &m_fSpeed);
            } else {
                // The dash slows by 5 per step and stops at zero: from 40, both speed and m_fAccel
                // become 35. From 20 they become 15, which meets the limit below in the same call.
                m_fSpeed = m_fAccel - 5.0f > 0.0f ? m_fAccel - 5.0f : 0.0f;
                m_fAccel = RoundTenth(m_fSpeed);
            }
            // Action 8 finishes the slide: ProcessLanding lists the same skills and saves their id
            // and level. The hide state set at the start of the dash is dropped here.
            if (m_fAccel <= 15.0f) {
                ChangeAction(8);
                m_cHideState = 0;
            }
            SkillGroundSlide();
        }
        float v3 = 0.0f, v4 = 0.0f;
        if (id == 33505 && Trigger(*this, 4, 1)) {
            m_fAccel = 60.0f, m_cHideState = 3, m_bSliding = 1;
        } else if ((id == 33103 && Trigger(*this, 2, 1)) || (id == 33410 && Trigger(*this, 1, 3))) {
            // Both values must be found before the fields are written, so a missing one leaves the
            // dash unstarted instead of half set.
            if (SkillValue(*this, 3, &v3) && SkillValue(*this, 4, &v4))
                m_fAccel = v4, m_fSpeed = v3, m_cHideState = 3, m_bSliding = 1;
        } else if (!OneOf(id, {33505, 33103, 33410}) && Trigger(*this, 2, 1)) {
            // The count sets the length of the dash: 4 gives a start value of 40, which then falls
            // by 5 per step.
            m_fAccel = 10.0f * m_chSkillTargetCount;
            if (id != 51602 && id != 52602) m_cHideState = 3;
            m_bSliding = 1;
        }
        if (Trigger(*this, 3, 4)) {
            // Skills of the group without an effect here, such as 33410, 33505 or one that came in
            // by step 37, get kind 0, and the next line then makes nothing.
            const int kind = id == 31210 ? 1490 : id == 32210 ? 1491 : id == 51602 ? 1846 : id == 52602 ? 1848
                           : id == 33103 ? 1918 : 0;
            if (jObject_Effect* e = kind ? NewSkillEffect(*this, kind) : nullptr) {
                SkillDataByte(id, &e->m_byHitExtra);
                e->m_fHitExtraValue = m_fSkillValue;
                e->m_byAttribute = m_cSkillAttr;
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->m_nState = 2;
                e->SetDirection(dir);
                e->SetLoop(false);
                e->m_byTravel = 0;
                e->ChangeAction(0);
            }
        }
    } else if (id == 33406 && Trigger(*this, 2, 1)) {
        if (jObject_Effect* e = CharEffect(*this, m_sSkillEffectKind, GetX(), GetY(), 0, 0)) {
            e->SetDirection(dir);
            e->m_byAttribute = m_cSkillAttr;
            e->SetPos(GetX(), GetY());
        }
    }
    // A volley of four projectiles, kinds 1580 to 1583, where projectile i takes target slot i.
    // One that cannot be made is passed over and the rest still fly.
    if ((id == 13203 || id == 14103) && Trigger(*this, 2, 1)) {
        // Starts at 0 because the result of SkillValue is not tested here; without a value the
        // projectiles get a speed of 0.
        float speed = 0.0f;
        SkillValue(*this, 3, &speed);
        for (int i = 0; i < 4; ++i) {
            jObject_Effect* e = NewSkillEffect(*this, 1580 + i);
            if (!e) continue;
            e->SetPos(GetX() + 40 * dir, GetY());
            VolleyTarget(e, m_asSkillTargetId[i], m_chSkillTargetKind);
            e->m_byAttribute = m_cSkillAttr;
            e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
            e->m_fSpeed = speed;
            SetRange(e, 50 * m_chSkillTargetCount - 50);
            if (m_chSkillTargetKind > 0) e->SetDirection(1);
            // Aiming comes after the target, speed and range have been put on the effect, as it is
            // handed over to be aimed.
            if (g_pProject)
                g_pProject->AimAtTarget(static_cast<float>(GetX()), static_cast<float>(GetY()), 100.0f, 35.0f, dir, e,
                                        500.0f);
        }
    }
    // An effect that stays where it was made, with its travel switched off. m_nParam1 is written
    // after Setup and has no 50 taken off: a count of 3 gives 150, where the SetRange calls give
    // 100.
    const auto stayEffect = [this, id](int kind) {
        jObject_Effect* e = NewSkillEffect(*this, kind);
        if (!e) return;
        e->SetPos(RoundTenth(GetX()), RoundTenth(GetY()));
        Setup(e, *this);
        e->m_fTravel = 0.0f;
        e->m_nParam1 = 50 * m_chSkillTargetCount;
        e->m_byTravel = 0;
        (void)id;
    };
    if (id == 33205 || id == 33211) {
        if (Trigger(*this, 1, 3)) stayEffect(id == 33205 ? 1755 : 1767);
        // Both go on to the take-off. 33205 also arms a slide, so ProcessJumpLaunch works that off
        // before it looks at the motion end; 33211 starts without one.
        if (Trigger(*this, 3, 3)) {
            ChangeAction(27);
            if (id == 33211) {
                SetSpeed(-13.0f);
            } else {
                SetSpeed(-18.0f);
                slide(15.0f);
            }
        }
    }
    if ((id == 13109 || id == 14509) && Trigger(*this, 3, 3)) stayEffect(1804);
    if (id == 51603 && GetFrame() == 1 && GetFrameDelay() < 2)
        Fan(*this, m_sSkillTargetEffectKind, 0, {-30, 0, -55}, {40, -10, -60}, {14, 0, 7});
    if (m_bSliding == 1) {
        // When the slide ends, this call stops here and the chain is first tested on the next one.
        if (SlideDown(0.5f)) {
            // The 2713 effect was attached by ProcessAction12 when it started this slide; here its
            // child is released.
            if (id == 13106 || id == 14506)
                for (jObject_Effect* e : m_AttachedEffects)
                    if (e && e->m_nKind == 2713) e->ReleaseChild();
            m_fAccel = 0.0f;
            m_bSliding = 0;
            return;
        }
        // Three particles trail behind the player at 15, 25 and 35 units plus a random 0 to 9, so
        // the last one lies 35 to 44 back. 32201 is left out; it calls RushParticles in its own
        // row.
        if (GetFrameDelay() == 1 && id != 32201 && g_pParticleManager) {
            for (int i = 0; i < 3; ++i) {
                const float px = static_cast<float>(GetX() - dir * (15 + 10 * i) - dir * (plat::Rand() % 10));
                const float py = static_cast<float>(GetY() - (plat::Rand() % 7) - (5 - 2 * i));
                g_pParticleManager->AddEffect(1008, GetEffectSprite(2201), GetEffectMotion(2201), i, px, py, 1,
                                              -1.0f - 0.5f * i, m_byLayer, false, 0, 0.0f, -0.5f, 0.0f, 0.7f, dir,
                                              false);
            }
        }
        return;
    }
    // The chain: the rows of a named skill hide the step rows from it.
    const int step = m_nSkillStep;
    const bool early = GetFrameDelay() < 2;
    if (id == 32201) {
        if (GetFrame() == 1 && early) {
            slide(5.0f);
            RushParticles(*this);
            if (!CurrentMap()) return;
            // For this skill slot 0 holds a dash distance, not a target id. ProcessAction12 passes
            // the same slot to BlockedDash.
            m_asSkillTargetId[0] = 20;
            BlockedDash(20);
            LinkedEffectSound(*this);
            Charge32201(*this, true);
        } else if (GetFrame() >= 2) {
            // The slide is still armed when action 27 begins, so the take-off slides first and
            // launches afterwards.
            slide(5.0f);
            ChangeAction(27);
        }
    } else if (id == 31111 || id == 32111) {
        if (GetFrame() == 1 && early) {
            SwingEffect(*this, id == 31111 ? 1486 : 1488);
            if (jObject_Effect* e = CharEffect(*this, id == 31111 ? 2568 : 2569, GetX(), GetY(), 1, 0)) {
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->SetPos(GetX(), GetY());
                e->SetDirection(dir);
                e->SetLoop(false);
                e->m_byTravel = 0;
            }
        } else if (GetFrame() == 3 && early) {
            // Action 12 plays the second half of the swing, kind 1487 after 1486 or 1489 after
            // 1488.
            ChangeAction(12);
        }
    } else if (id == 31410 || id == 32410) {
        if (GetFrame() < 2 && early) {
            if (jObject_Effect* e = CharEffect(*this, id == 31410 ? 2576 : 2577, GetX(), GetY(), 1, 0)) {
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->SetDirection(dir);
                e->m_byTravel = 0;
            }
            if (!CurrentMap()) return;
            float v2 = 0.0f;
            // The dash goes 50 past the distance in slot 0 if there is one, otherwise 50 for each
            // unit of skill value 2: a slot of 120 gives 170, and an empty slot with a value of 4
            // gives 200. Without either it is -1.
            const int d = m_asSkillTargetId[0] != -1 ? m_asSkillTargetId[0] + 50
                          : SkillValue(*this, 2, &v2)  ? WholeValue(50.0f * v2)
                                                       : -1;
            BlockedDash(d);
            if (jObject_Effect* e = NewSkillEffect(*this, id == 31410 ? 1498 : 1499)) {
                e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
                // The target kind is passed on but no single target is named.
                e->m_nTargetId = -1;
                e->m_byAttribute = m_cSkillAttr;
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->m_byTravel = 0;
            }
        }
    } else if (OneOf(id, {10211, 1002, 11211, 13209, 14209})) {
        if (Trigger(*this, 3, 3)) {
            ChangeAction(13);
            // The kind is written after the change so that action 13 starts with it.
            m_sSkillEffectKind = static_cast<int16_t>(id == 13209 || id == 14209 ? 1809 : 1544);
        }
    } else if (id == 53202 || id == 53203) {
        if (Trigger(*this, 3, 3)) {
            ChangeAction(13);
            m_sSkillEffectKind = static_cast<int16_t>(id == 53202 ? 1772 : 1774);
        }
    } else if (id == 32509 && (step == 26 || step == 27 || step == 30)) {
        // 32509 swings between actions 11 and 12 while ProcessAction12 raises the step from 26 to
        // 27 to 30. At step 30 action 12 has no further chain and ends the skill.
        if (Trigger(*this, 3, 3)) {
            ChangeAction(12);
            slide(2.0f);
        }
    } else if (id == 33111 && m_cSkillAttr != 3) {
        // m_cSkillAttr counts the passes. The motion rewinds until it reaches 3, so a start at 1
        // gives two rewinds, and the third pass runs on to the step rows below.
        if (Trigger(*this, 2, 3)) {
            if (m_cSkillAttr == 1) PlayEffectSound(1661, u"sound/Skill_Effect/Skill_2ML_11.wav", 0, 0);
            SetFrame(0);
            ++m_cSkillAttr;
            m_sSkillEffectKind = 0;
        }
    } else if (id == 31408 && m_cSkillAttr != 3) {
        if (MotionEnd(*this)) {
            // Rewinding leaves the last frame, which keeps the end test at the bottom of this
            // method from ending the skill in the same call.
            SetFrame(0);
            ++m_cSkillAttr;
        }
    } else if (MotionEnd(*this)) {
        if (step == 9) {
            ChangeAction(12);
            slide(16.0f);
            m_sSkillEffectKind = 1261;
            m_asSkillTargetId[5] = -1;
        } else if (step == 17) {
            ChangeAction(12);
            // Must come after ChangeAction, which zeroes the frame holds.
            m_anFrameHold[3] = 5;
            slide(7.0f);
        } else if (step == 18 && (id == 33507 || id == 51203 || id == 33104)) {
            // A refused dash leaves the method here, before both the chain and the end test below,
            // so the skill stays in this action.
            if (!BlockedDash(m_asSkillTargetId[0])) return;
            if (id == 33507) m_sSkillEffectKind = 1879;
            if (id == 33104)
                if (jObject_Effect* e = NewSkillEffect(*this, 1920)) {
                    e->m_byAttribute = 1;
                    e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                }
            ChangeAction(12);
            slide(id == 33507 ? 12.5f : 2.5f);
        } else if (step == 18) {
            // Step 19 marks the first half as done. Action 12 sends the skill back here with 19
            // kept, and then no row matches and the skill ends; with 18 left in place the two
            // actions would keep handing it to each other.
            m_nSentSkillStep = m_nSkillStep = 19;
            ChangeAction(12);
            slide(2.0f);
        } else if (step == 24) {
            ChangeAction(31);
            m_sSkillTargetEffectKind = 1423;
            slide(2.0f);
        } else if (step == 40) {
            ChangeAction(13);
            // The step no longer matches a row of this chain, while the skill id and level stay
            // for action 13.
            m_nSkillStep = -1;
            m_acSkillFlag[0] = m_acSkillFlag[1] = 0;
        } else {
            endSkill();
        }
    }
    // Ends skills whose rows make effects but start no other action, such as 31410 and 32410. A
    // row that changed the action has already reset the frame, so a chained motion is not cut off
    // here.
    if (IsLastFrame() && GetFrameDelay() < 1) endSkill();
}

// Handles the skill's own frames first, then what is common at the end of the motion: pose holds,
// looping, the chain by step and finally the clean-up. Unlike action 11, a running slide does not
// hold up the rest, apart from 32201.
void jObject_MyPlayer::ProcessAction12() {
    ++m_nActionSteps;
    if (m_cLoopMotion > 0) {
        if (!IsLoop()) SetLoop(true);
    } else if (IsLoop()) {
        SetLoop(false);
    }
    SlideDown(0.3f);
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    const auto slide = [this](float v) {
        m_fAccel = v;
        m_bSliding = 1;
    };
    const int step = m_nSkillStep;
    if (id == 31111 || id == 32111) {
        if (GetFrame() == 1 && GetFrameDelay() < 2) SwingEffect(*this, id == 31111 ? 1487 : 1489);
    } else if (id == 32201) {
        // 32201 goes on to action 11 once it has reached frame 4 and its slide is over. The return
        // below keeps it away from the common ending.
        if (GetFrame() < 4 || m_bSliding) {
            if (GetFrame() == 1 && GetFrameDelay() < 2) {
                slide(2.0f);
                RushParticles(*this);
                // If the dash is refused, the sound and the charge effect are left out too.
                if (!BlockedDash(m_asSkillTargetId[0])) return;
                LinkedEffectSound(*this);
                Charge32201(*this, false);
            }
        } else {
            ChangeAction(11);
        }
        return;
    } else if (id == 32411) {
        if (Trigger(*this, 1, 1)) {
            if (jObject_Effect* e = CharEffect(*this, 2580, GetX(), GetY(), 1, 0)) {
                Setup(e, *this);
                SetRange(e, 50 * m_chSkillTargetCount - 50);
                e->SetDirection(dir);
                e->m_byTravel = 0;
            }
            if (jObject_Effect* e = NewSkillEffect(*this, 1531)) {
                // On the last pass, with no repeats left, the effect appears 250 ahead; on earlier
                // passes it appears at the player.
                e->SetPos(m_nSkillRepeat == 0 ? GetX() + dir * 250 : GetX(), GetY());
                e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
                e->m_nTargetId = m_asSkillTargetId[0];
                e->m_byAttribute = m_cSkillAttr;
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->SetDirection(dir);
                e->ChangeAction(1);
            }
            if (m_nSkillRepeat == 1)
                if (jObject_Effect* e = CharEffect(*this, 2581, GetX(), GetY(), 1, 0)) {
                    Setup(e, *this);
                    SetRange(e, 50 * m_chSkillTargetCount - 50);
                    e->SetDirection(1);
                    e->m_byTravel = 0;
                }
        }
        // With one repeat the motion plays twice. Setting frame 0 also makes the motion-end test
        // further down fail, so the skill is not ended between passes.
        if (MotionEnd(*this) && m_nSkillRepeat > 0) {
            SetFrame(0);
            --m_nSkillRepeat;
        }
    } else if (step == 4) {
        // ChangeAction comes first and the speed is cleared after it, so action 11 starts from a
        // standstill.
        const auto toAction11 = [this] {
            ChangeAction(11);
            m_sSkillTargetEffectKind = 0;
            m_anFrameHold[0] = 0;
            m_fSpeed = 0.0f;
        };
        if (id == 10609 || id == 13608) {
            if (Trigger(*this, 1, 1)) return toAction11();
        } else if (id == 31109) {
            if (MotionEnd(*this)) return toAction11();
        } else {
            // The delay counts down, so this slide is armed at delay 2, just before the change of
            // action at delay 1 replaces its value with 17 or 18.
            if (Trigger(*this, 3, 2)) slide(30.0f);
            if (Trigger(*this, 3, 1)) {
                ChangeAction(11);
                m_bSliding = 1;
                const bool listed = g_MyInfoState.HasListedSkill(id);
                m_sSkillEffectKind = static_cast<int16_t>(listed ? 1559 : 1205);
                m_fAccel = listed ? 18.0f : 17.0f;
                m_asSkillTargetId[5] = -1;
                // The effect attached here stays until the slide in action 11 ends;
                // ProcessAction11 finds it again by kind 2713.
                if (id == 13106 || id == 14506)
                    if (jObject_Effect* e =
                            AddMyPlayerEffect(this, GetEffectSprite(2713), GetEffectMotion(2713), 2713, 0, 1)) {
                        e->m_nTargetId = -1;
                        e->m_byTargetKind = 0;
                        e->SetDirection(dir);
                        e->m_byTravel = 0;
                    }
            }
        }
    } else if (id == 32509) {
        if ((step == 26 || step == 27) && Trigger(*this, 3, 3)) {
            // The step is raised before the change, so action 11 sees the new one. The local copy
            // named step still holds the old value for the rest of this call.
            m_nSkillStep = step == 26 ? 27 : 30;
            ChangeAction(11);
            slide(2.0f);
        }
    } else if (id == 11406) {
        // One row per shot: f and d give the frame and delay that trigger it, then come the effect
        // kind, its speed and the extra distance ahead.
        struct Shot {
            int f, d, kind;
            float speed;
            int ahead;
        };
        static constexpr Shot kShots[] = {{1, 3, 1941, 21.0f, 150}, {3, 4, 1942, 18.0f, 100}, {4, 1, 1942, 15.0f, 50}};
        for (const Shot& s : kShots) {
            if (!Trigger(*this, s.f, s.d)) continue;
            jObject_Effect* e = NewSkillEffect(*this, s.kind);
            if (!e) continue;
            e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
            e->SetDirection(dir);
            e->m_fSpeed = s.speed;
            e->SetScale(1.0f);
            e->m_byAttribute = m_cSkillAttr;
            // With a count of 3 and facing 1, the three shots aim 350, 300 and 250 ahead: 200 from
            // the count plus the row's own distance. Later shots are slower and fall shorter.
            const double ahead = dir * (m_chSkillTargetCount - 1) * 100 + dir * s.ahead;
            LaunchMyPlayerSkillActions11(e, GetX() + 30 * dir, GetY() - 50, GetX() + ahead, GetY());
            const int t = m_asSkillTargetId[0];
            if (m_chSkillTargetKind == 0 || t == -1) {
                e->m_byTargetKind = 0, e->m_nTargetId = 0;
            } else {
                e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
                // Ids from 10000 up are stored without that offset: 10023 becomes 23.
                e->m_nTargetId = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
            }
        }
    } else if (id == 33408) {
        if (Trigger(*this, 1, 3))
            if (jObject_Effect* e = NewSkillEffect(*this, 1956)) {
                const int t = m_asSkillTargetId[0];
                if (m_chSkillTargetKind == 4) {
                    // For kind 4 a negative slot leaves the effect's target fields as they were on
                    // creation. The other kinds take the slot as it is, without removing the 10000
                    // offset.
                    if (t >= 0) e->m_byTargetKind = 4, e->m_nTargetId = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
                } else {
                    e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
                    e->m_nTargetId = static_cast<int16_t>(t);
                }
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->SetDirection(dir);
                e->m_fSpeed = 21.0f;
                e->SetScale(1.0f);
                e->m_byAttribute = 2;
                // Starts 150 off the player's Y and aims back at it, 50 ahead for each count above
                // 1: a count of 5 aims 200 ahead.
                LaunchMyPlayerSkillActions11(e, GetX() + 30 * dir, GetY() - 150, GetX() + dir * (m_chSkillTargetCount - 1) * 50, GetY());
            }
    }
    // Everything below runs at the end of the motion. A change of action further up has reset the
    // frame, so such a skill normally leaves here.
    if (!MotionEnd(*this)) return;
    // The pose hold comes before looping and the chain: 1 goes to action 10, 2 to action 19, and a
    // higher value keeps the player in this action with the skill intact.
    if (m_cPoseHold == 1) return void(ChangeAction(10));
    if (m_cPoseHold == 2) return void(ChangeAction(19));
    if (m_cPoseHold > 2) return;
    if (m_cLoopMotion > 0) return void(ResetFrame());
    // A next step of 0 keeps the current one; otherwise the live and sent steps are changed
    // together before action 11 starts.
    const auto next11 = [&](int nextStep, float v) {
        if (nextStep) m_nSentSkillStep = m_nSkillStep = nextStep;
        ChangeAction(11);
        slide(v);
    };
    if (step == 14) {
        ChangeAction(23);
        m_sSkillEffectKind = 0;
    } else if (step == 17) {
        ChangeAction(23);
        slide(7.0f);
    } else if (step == 18 && (id == 33507 || id == 51203 || id == 33104)) {
        if (!BlockedDash(m_asSkillTargetId[0])) return;
        if (id == 33507) m_sSkillEffectKind = 1880;
        if (id == 33104)
            if (jObject_Effect* e = NewSkillEffect(*this, 1921)) {
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->m_byAttribute = 1;
            }
        // Step 19 keeps action 11 from running its step 18 dash again, so the skill ends after
        // that motion.
        next11(19, id == 33507 ? 12.5f : 2.5f);
    } else if (step == 18 || (step == 19 && !OneOf(id, {33104, 33507, 51203}))) {
        // The step is kept. At 18 action 11 will raise it to 19 and come back here; at 19 it will
        // end the skill.
        next11(0, 2.0f);
    } else if (step == 26) {
        next11(27, 2.0f);
    } else if (step == 27) {
        next11(30, 2.0f);
    } else {
        // Resets the same fields as ClearSkill but holds back m_nSkillStep, which the test for
        // step 16 below still needs.
        m_acSkillFlag[0] = m_acSkillFlag[1] = 0;
        m_chSkillTargetKind = 0;
        for (int16_t& t : m_asSkillTargetId) t = -1;
        m_sSkillEffectKind = m_sSkillTargetEffectKind = 0;
        m_bSliding = 0;
        m_cSkillAttr = 0;
        m_nSkillID = 0;
        m_chSkillLevel = 1;
        if (m_cBlockState == 1 || m_cBlockState == 39) m_fSpeed = 0.0f;
        // Step 16 is the air attack that ProcessAirAttack passed on, so the player goes to action
        // 7 with the same landing values as there, not to a ground action.
        if (m_nSkillStep == 16) {
            m_bAirborne = 1;
            ChangeAction(7);
            m_nSentRideState = m_nRideState = 5;
            m_fSentSpeed = m_fSpeed = 0.0f;
        } else {
            ResumeAfterSkill();
        }
        // Cleared last, after the follow-on action has been chosen by it.
        m_nSkillStep = 0;
    }
}
