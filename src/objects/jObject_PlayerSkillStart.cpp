// Another player's skill start (action 10): at the end of the start motion the motion state
// of the skill message picks the follow-up action, with the effects, slides, dashes, jumps and
// frame holds of that moment. The rule runs again every frame while the action stays 10.
#include "media/PackLookup.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerSkillSteps.h"
#include "stage/MyStage.h"

using namespace pskill;
using skillstep::OneOf;

namespace {

// The follow-up of a basic attack by the weapon worn (the Musa weapon part in Musa form).
int WeaponFollowUp(const jObject_Player& p) {
    // In Musa form the weapon is entry 5 of the Musa parts, otherwise the worn avatar weapon. The
    // first band starts at 7930011, so 7930010 falls through to 13.
    const int id = p.m_bMusaForm ? p.m_MusaPart[5].m_nItemId : p.m_AvatarWeapon.m_nItemId;
    if (id >= 7930011 && id <= 7939999) return 29;
    // The same four-digit span counts under both prefixes: 8045000 and 18045000 both give 11. An
    // id outside the bands, 0 included, gives 13.
    if ((id >= 8040000 && id <= 8049999) || (id >= 18040000 && id <= 18049999)) return 11;
    return 13;
}

// An effect of the start motion with the effect basics, scale 1.0 and the player's position
// and facing.
jObject_Effect* AtPlayer(jObject_Player& p, jObject_Effect* e) {
    // Null passes through, so a caller can wrap the creating call and test the result once.
    if (!e) return nullptr;
    // Basics sets the speed and first range value to 0, so a caller's own range and hit values
    // must come after this helper.
    Basics(p, e);
    e->SetScale(1.0f);
    e->SetPos(p.GetX(), p.GetY());
    e->SetDirection(p.GetDirection());
    return e;
}

}  // namespace

void jObject_Player::HandleAction10() {
    if (IsLoop()) SetLoop(false);
    // While the fishing state is above 0 the whole rule is held back and the skill fields stay as
    // they are.
    if (m_chFishingState > 0 || !MotionEnd(*this)) return;
    const int id = m_nSkillID;
    const int dir = GetDirection();
    // Taken before any ChangeAction, so the hold checks further down test the kind the skill came
    // with, even where the field is cleared or replaced on the way.
    const int16_t main = m_sSkillEffectKind;
    const auto next = [this](int action) { ChangeAction(action); };
    // Used after next(), so the frame index belongs to the follow-up action. The strike handlers
    // watch the value run down: a hold of 20 is tested at 19 and at 1 in HandleAction29.
    const auto hold = [this](int frame, int n) { m_anFrameHold[frame] = n; };

    switch (const int state = m_nMotionState) {
    case 1:
        if (id == 10111 || id == 11511) {
            // The countdown paces these two skills. At 15 the main effect appears and the action
            // stays 10, at 0 effect 1325 appears and action 11 follows, and other values just
            // wait.
            if (m_nSkillCountdown == 0) {
                if (jObject_Effect* e = SkillBasic(*this, 1325)) e->SetScale(1.0f);
                next(11);
            } else if (m_nSkillCountdown == 15) {
                if (jObject_Effect* e = SkillBasic(*this, main)) {
                    e->SetScale(1.0f);
                    e->SetDirection(1);
                }
                // The kind is used up here, so the action that follows does not find it again.
                m_sSkillEffectKind = 0;
            }
        } else {
            next(11);
            if (id != 31110 && id != 32110 && main == 1251) hold(4, 14);
        }
        break;
    case 2:
        if (id == 13110 || id == 14109)
            if (jObject_Effect* e = SkillBasic(*this, 1806)) {
                framefx::FadeOff(e);
                // Set after SkillBasic, which zeroes it. The reach is 50 per range step, so step 3
                // gives 150, where StandardRange would give 100.
                e->m_nParam1 = m_byRangeStep * 50;
                e->SetScale(1.0f);
            }
        // Outside the id test above: each skill in this state goes on to 12, with or without the
        // effect.
        next(12);
        if (main == 1233) hold(4, 14);
        if (main == 1245) hold(4, 10);
        break;
    case 3:
        // These ids also run on the countdown: the effect at 5, the weapon's follow-up at 0. Until
        // then the action stays 10.
        if (OneOf(id, {8, 9, 10})) {
            if (m_nSkillCountdown == 0) {
                next(WeaponFollowUp(*this));
            } else if (m_nSkillCountdown == 5) {
                if (jObject_Effect* e = SkillBasic(*this, main)) {
                    e->SetScale(1.5f);
                    e->SetDirection(1);
                }
            }
            break;
        }
        if (id == 105) Slide(*this, 3.0f);
        next(13);
        if (main == 1282 || main == 1295) hold(3, 20);
        break;
    case 4: case 10: case 14:
        next(12);
        break;
    case 5:
        if (id != 33204) StartBurst(*this);
        // Entry 0 of the target list is the dash distance here, not a target. Without a map the
        // dash returns false and the action stays 10, so the state is tried again next frame.
        if (StopAndDash(*this, m_asSkillTargetId[0])) next(13);
        break;
    case 6:
        next(22);
        // Frame 2 of action 22 is held 4, 20 or 40 by the effect kind; other kinds set no hold.
        if (main == 1310 || main == 1313) hold(2, 4);
        if (main == 1238) hold(2, 20);
        if (main == 2509 || main == 2511) hold(2, 40);
        break;
    case 7:
        if (id == 106) Slide(*this, 3.0f);
        next(23);
        if (id == 31110 || id == 32110) hold(4, 5);
        break;
    case 8:
        m_fSpeed = 0.0f;
        next(12);
        break;
    case 9: case 17: case 24: case 26: case 27: case 29: case 30: case 34: case 40:
        if (state == 17 || state == 26) Slide(*this, 5.0f);
        next(11);
        break;
    case 11: case 16:
        next(27);
        break;
    case 12:
        if (OneOf(id, {13408, 14208, 14408})) {
            if (jObject_Effect* e = g_MyStage.AddPlayerEffect(this, GetEffectSprite(2727), GetEffectMotion(2727), 2727, 0, 1)) {
                // The bare step is the range here: step 3 gives 3, not 150.
                Range(e, m_byRangeStep);
                framefx::FadeOff(e);
                e->SetDirection(GetDirection());
                e->SetPos(GetX(), GetY());
                e->m_fSpeed = 0.0f;
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
            }
            CharAtPlayer(*this, main);
        } else if (id == 33409) {
            // SkillBasic may return null and AtPlayer hands that on, so one test covers both
            // calls.
            if (jObject_Effect* e = AtPlayer(*this, SkillBasic(*this, 1957))) {
                e->SetDirection(dir);
                e->m_fHitExtraValue = m_fSkillValue;
                RecordFlag(*this, e);
                // Entry 0 holds the range in hundreds: 3 gives 300 in both range values.
                Range(e, 100 * m_asSkillTargetId[0]);
            }
        }
        next(21);
        break;
    case 13:
        // The jump start comes first because StartJumpSkill builds on it: some of its branches
        // stop the player in mid-air, others dash and keep the jump state set here.
        JumpStart(*this);
        StartJumpSkill();
        break;
    case 15: {
        // Speed and run length both come from the record's rows, so without a record, or with a
        // level outside 1 to 39, the skill state is cleared instead of starting the run.
        if (!HasRecord(*this) || m_chSkillLevel < 1 || m_chSkillLevel > 39) {
            ClearSkillState(false);
            break;
        }
        next(2);
        // With row 3 at 4 the speed is 6, and with row 2 at 6 the run length is 300.
        m_fSpeed = Row(*this, 3) + 2.0f;
        m_fSkillRunLength = Row(*this, 2) * 50.0f;
        // The attack value passed is a fixed 1, not the player's, and the effect starts on its
        // action 1.
        if (jObject_Effect* e = g_MyStage.CreatePlayerSkillEffect(this, main, 1, 1)) e->ChangeAction(1);
        break;
    }
    case 18:
        if (id == 33507) {
            // No effect is made here; kind 1879 is left in the field for the actions that follow.
            m_sSkillEffectKind = 1879;
            next(11);
        } else if (id == 51203) {
            StopAndDash(*this, m_asSkillTargetId[0]);
            Slide(*this, 2.5f);
            next(11);
        } else if (id == 33104) {
            // Only effect 1919 depends on the dash. Without a map the slide and action 11 still
            // follow.
            if (StopAndDash(*this, m_asSkillTargetId[0]))
                if (jObject_Effect* e = Skill(*this, 1919)) {
                    e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                    e->m_byHitCount = 1;
                    e->SetPos(GetX(), GetY() + 10);
                }
            Slide(*this, 2.5f);
            next(11);
        } else {
            StartBurst(*this);
            StopAndDash(*this, m_asSkillTargetId[0]);
            Slide(*this, 2.0f);
            next(12);
        }
        break;
    case 19:
        // No follow-up: the action stays 10 until code outside this switch changes it.
        break;
    case 20:
        next(30);
        break;
    case 21:
        next(29);
        // HandleAction29 strikes when this hold stands at 19 and at 1, and fires the homing shot
        // of 31504 at 11. Changing 20 or 12 here means changing those tests too.
        if (id == 32504) hold(2, 20);
        if (id == 31504) hold(0, 12);
        break;
    case 22:
        next(31);
        // HandleAction31 takes its three hits from this hold at 19, 10 and 1.
        if (id == 32502) hold(1, 20);
        break;
    case 23:
        if (id == 13511 || id == 14511) {
            if (jObject_Effect* e = AtPlayer(*this, SkillBasic(*this, 1822))) {
                e->m_fHitExtraValue = m_fSkillValue;
                Range(e, 100 * m_asSkillTargetId[0]);
                RecordFlag(*this, e);
            }
        } else if (id == 33105) {
            // Made with Skill, not SkillBasic, so the attach fields and hit count stay as the
            // creator left them.
            if (jObject_Effect* e = Skill(*this, main)) {
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->m_fSpeed = 20.0f;
                e->SetDirection(GetDirection());
                e->SetPos(GetX(), GetY() - 30);
                e->m_fHitExtraValue = m_fSkillValue;
                if (HasRecord(*this)) {
                    // Row 2 counts steps of 50, so 6 gives 300. Without a record the effect keeps
                    // the range it was created with.
                    e->m_nParam1 = Whole(Row(*this, 2)) * 50;
                    RecordFlag(*this, e);
                }
            }
        }
        next(4);
        break;
    case 25:
        Slide(*this, 5.0f);
        // Cleared before action 16, so handlers that read the motion state later see 0.
        m_nMotionState = 0;
        next(16);
        hold(0, 15);
        break;
    case 31:
        JumpStart(*this);
        CharAtPlayer(*this, main);
        next(4);
        break;
    case 32: case 33: {
        // Either effect may be null; the loop then skips it and still places the other, 60 ahead
        // of the player. At x 500 facing -1 that is 440.
        jObject_Effect* made[2] = {Char(*this, main, GetX(), GetY(), 1), Skill(*this, m_sSkillTargetEffectKind)};
        for (jObject_Effect* e : made)
            if (AtPlayer(*this, e)) e->SetPos(GetX() + dir * 60, GetY());
        // Both kinds are spent, so action 29 or 12 does not find them again.
        m_sSkillEffectKind = m_sSkillTargetEffectKind = 0;
        next(state == 33 ? 29 : 12);
        break;
    }
    case 35:
        next(22);
        break;
    case 36:
        // The motion state stays 36, and HandleAction23 reads it at its end to go on to 13 instead
        // of ending the skill.
        next(23);
        break;
    default:
        // While charging the start motion is entered again; otherwise the plain follow-up 13 is
        // taken.
        next(m_bCharging ? 10 : 13);
        break;
    }
}

// Motion state 13 after the jump start: the air skills' rule.
void jObject_Player::StartJumpSkill() {
    // Two patterns follow: action 26 stops the player in the air with gravity off, and action 25
    // belongs to the skills that dash from the jump or only place an effect.
    const int id = m_nSkillID;
    const int dir = GetDirection();
    const int rs = m_byRangeStep;
    if (id == 13409 || id == 14409) {
        if (jObject_Effect* e = g_MyStage.AddPlayerEffect(this, GetEffectSprite(1813), GetEffectMotion(1813), 1813, 0, 1)) {
            e->m_byTargetKind = 0;
            e->m_nTargetId = -1;
            framefx::FadeOff(e);
            e->SetDirection(GetDirection());
            e->SetPos(GetX(), GetY());
            e->m_fSpeed = 0.0f;
            e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
            e->m_nParam1 = 0;
            e->SetScale(1.0f);
        }
        ChangeAction(26);
        if (jObject_Effect* e = SkillBasic(*this, m_sSkillTargetEffectKind)) {
            e->m_nParam1 = rs * 50;
            e->SetScale(1.0f);
            // The effect stands at the full reach, the same distance as its range value: step 3
            // facing -1 at x 500 gives 350.
            e->SetPos(GetX() + dir * rs * 50, GetY());
        }
        // JumpStart has already made the player airborne; zero speed and no gravity keep them
        // hanging during action 26.
        SetSpeed(0.0f);
        m_bGravity = 0;
        m_sSkillEffectKind = m_sSkillTargetEffectKind = 0;
    } else if (id == 10411 || id == 11411) {
        ChangeAction(26);
        if (jObject_Effect* e = SkillBasic(*this, m_sSkillTargetEffectKind)) {
            e->SetScale(1.0f);
            e->SetDirection(GetDirection());
            e->SetPos(GetX() + dir * 60, GetY());
        }
        SetSpeed(0.0f);
        m_bGravity = 0;
        // Only the target kind is spent; the main effect kind stays for later actions.
        m_sSkillTargetEffectKind = 0;
    } else if (id == 32401) {
        ChangeAction(25);
        StartBurst(*this);
        // The distance is entry 0 plus 35, so 100 gives 135. keepJump is true because the default
        // would clear the airborne flag and jump state that JumpStart has just set.
        StopAndDash(*this, m_asSkillTargetId[0] + 35, -170.0f, true);
        // Read after the dash call, so any change the dash makes to y is included.
        m_fLandY = static_cast<float>(GetY() + 140);
        if (jObject_Effect* e = SkillBasic(*this, m_sSkillEffectKind)) {
            e->SetPos(GetX(), GetY() + 170);
            e->SetScale(2.0f);
        }
        m_sSkillEffectKind = 0;
    } else if (id == 33209) {
        ChangeAction(25);
        if (Map()) {
            // Created before the dash, so it marks the place the player leaves.
            if (jObject_Effect* e = Char(*this, 2756, GetX(), GetY(), GetDirection())) framefx::Fade(e, 1, -10.0f);
            StopAndDash(*this, m_asSkillTargetId[0] + 35, -170.0f, true);
        }
    } else if (id == 53505 || id == 53402 || id == 13108 || id == 14108) {
        // Leaves before the action changes, so without a map the skill stays in action 10 and is
        // tried again next frame.
        if (!Map()) return;
        m_bDashMark = 0;
        ChangeAction(25);
        if (id == 53402) {
            if (jObject_Effect* e = Skill(*this, 1960)) {
                e->SetPos(GetX(), GetY());
                Stamp(*this, e);
                e->m_fSpeed = 0.0f;
                e->m_nParam1 = 0;
            }
        } else if (id == 13108 || id == 14108) {
            if (jObject_Effect* e = Skill(*this, 1573)) {
                // For these two skills entry 3 is the attach target and entry 4 the extra hit
                // value. Stamp below leaves the attach fields alone; Basics would reset them to
                // none.
                MixedAttach(*this, e, m_asSkillTargetId[3]);
                e->SetPos(GetX(), GetY());
                Stamp(*this, e);
                RecordFlag(*this, e);
                e->m_fHitExtraValue = static_cast<float>(m_asSkillTargetId[4]);
                e->m_fSpeed = 0.0f;
                e->m_nParam1 = 0;
            }
            m_sSkillEffectKind = 0;
        }
    } else if (id == 32601) {
        ChangeAction(25);
        StopAndDash(*this, m_asSkillTargetId[0] + 35, -170.0f, true);
    }
}
