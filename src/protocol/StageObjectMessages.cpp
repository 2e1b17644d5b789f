// The field server's messages about a player's visible states: the state flags (701), the
// skill gauge (702), the three auras (779, 842, 959), the guard (958), the stance mark (835),
// the corrected position (1044), the display value (911) and the shield (1851); and the
// stage's timed state (717) and match answer (718). A message for an id found nowhere, or
// without a loaded stage and its local player, changes nothing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace pstate;

namespace {

// Guards the uses of g_pProject and m_pMyPlayer below, which are not checked for null again.
bool StageReady() { return MapLoaded() && g_MyStage.m_pMyPlayer; }

// The local player, or the first in-use slot of another player with that id.
struct Target {
    // At most one of the two pointers is set; both null means the id was not found.
    jObject_MyPlayer* me = nullptr;
    jObject_Player* other = nullptr;
    explicit operator bool() const { return me || other; }
};
Target FindTarget(int32_t id) {
    // The local player is matched by index first, so the slots are never searched for the own id.
    if (id == g_nMyPlayerIndex) return {g_MyStage.m_pMyPlayer, nullptr};
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == id) return {nullptr, p};
    }
    return {};
}

// Calls f with the target as its own type.
template <typename F>
void With(const Target& t, F f) {
    // The callbacks are generic lambdas, compiled once for each player class, so they may use only
    // members that both classes have.
    if (t.me)
        f(*t.me);
    else if (t.other)
        f(*t.other);
}

// A state switched on attaches its effect, fading in; switched off, each one fades out.
template <typename P>
void StateOn(P& p, int kind) {
    ShowAura(p, kind, 0.1f, true, 12.75f);
}

bool IsStaff() { return g_nAccountGrade >= 1 && g_nAccountGrade <= 3; }

void WhiteLine(const char16_t* text) { g_SystemMsg.AddMsg(text, 255, 255, 255, 1000); }

}  // namespace

void MyStage::SetPlayerStateFlags(const PKT_MSG_701& r) {
    if (!StageReady()) return;
    const int32_t id = r.Get<int32_t>(12), value = r.Get<int32_t>(20);
    const uint8_t state = r.Get<uint8_t>(16);
    const Target t = FindTarget(id);
    if (!t) return;
    // Needs the skill as well as state 3; another player's state 3 only changes the values below.
    if (t.me && state == 3 && g_MyInfoState.FindSkill(33206)) RemoveIcons(33206);
    With(t, [&](auto& p) {
        PlayerServerValues& v = p.m_Server;
        // States 0 and 1 share one flag and value; 2, 3, 102 and 103 share another pair. Any other
        // state changes nothing.
        switch (state) {
            case 0:
            case 1:
                v.byStateFlag1 = state;
                v.fStateValue1 = static_cast<float>(value);
                break;
            case 2:
            case 3:
                // Here only the flag changes; the effect is attached at once only by state 102
                // below.
                p.m_bAura2626 = state == 2 ? 1 : 0;
                v.fStateValue2 = static_cast<float>(value);
                break;
            case 102:
            case 103:
                p.m_bAura2626 = state == 102 ? 1 : 0;
                v.fStateValue2 = static_cast<float>(value);
                if (p.m_bAura2626) StateOn(p, 2626);
                break;
            default: break;
        }
    });
}

namespace {

// Skills whose icons go when the local player's gauge reaches 0.
constexpr int32_t kGaugeSkills[] = {13101, 13201, 13301, 13401, 13501, 14101, 14201, 14301, 14401, 14501};

// The gauge byte the drawing keeps effect 2624 by.
uint8_t& GaugeByte(jObject_MyPlayer& me) { return reinterpret_cast<uint8_t&>(me.m_chEffect2624Hold); }
// Both overloads give an unsigned byte, so the test against 80 in SetSkillGauge treats the two
// player classes alike, also for values over 127.
uint8_t& GaugeByte(jObject_Player& p) { return p.m_byEffect2624Count; }

}  // namespace

// Stores the gauge by skill, then decides on effect 2624 from the stored byte. Skill 0 clears that
// byte, skill 33203 sets it, and 13310 and 14310 use byGauge1 instead.
void MyStage::SetSkillGauge(const PKT_MSG_702& r) {
    if (!StageReady()) return;
    const int32_t id = r.Get<int32_t>(12), skill = r.Get<int32_t>(16), value = r.Get<int32_t>(20);
    const Target t = FindTarget(id);
    if (!t) return;
    // Only the low byte is stored, while the icon test below compares the whole int: 256 stores 0
    // but removes no icon.
    const auto byte = static_cast<uint8_t>(value);
    if (t.me) {
        jObject_MyPlayer& me = *t.me;
        if (value == 0)
            for (int32_t s : kGaugeSkills)
                if (skill == s) RemoveIcons(skill);
        if (skill == 13310 || skill == 14310) me.m_Server.byGauge1 = byte;
        if (skill == 33203) me.m_nSkill33203State = GaugeByte(me) = byte;
        if (skill == 0) GaugeByte(me) = 0;
    } else {
        jObject_Player& p = *t.other;
        if (skill == 0) GaugeByte(p) = 0;
        if (skill == 13310 || skill == 14310) {
            p.m_Server.byGauge1 = byte;
            // Kept only for other players, to tell which of the two skills filled byGauge1.
            p.m_Server.nGaugeSkill = skill;
        }
        if (skill == 33203) p.m_nSkill33203State = GaugeByte(p) = byte;
    }
    With(t, [](auto& p) {
        // Reads the stored byte and not this message's value, so a record for an unrelated skill
        // can attach the effect too. A stored 81 attaches it, 80 does not.
        if (GaugeByte(p) > 80) StateOn(p, 2624);
    });
}

namespace {

// The transformation buffs the first aura's end takes off, by the local player's form.
int FormBuff(int form) {
    // A form without a buff gives 0, which SetAuraState1 takes as nothing to remove.
    switch (form) {
        case 1: return 51104;
        case 2: return 52104;
        case 11: return 53104;
        case 14: return 53404;
        default: return 0;
    }
}

constexpr int32_t kSecondAuraBuffs[] = {61101, 61201, 61301, 61401, 61501, 61601, 62101, 62201, 62301,
                                        62401, 62501, 62601, 63201, 63301, 63501, 63101, 63401};

// One aura of the three: state 1 sets its flag and attaches the kind, 0 clears it and fades
// every one out; the local player's end runs its own step first (before) or after.
template <typename Before, typename After>
void ApplyAura(int32_t id, uint8_t state, int which, int kind, Before before, After after) {
    // States other than 0 and 1 are dropped before the lookup, so abAura holds only those two
    // values from here.
    if (!StageReady() || (state != 0 && state != 1)) return;
    const Target t = FindTarget(id);
    if (!t) return;
    if (state == 0 && t.me) before(*t.me);
    With(t, [&](auto& p) {
        // The three auras have separate flags, at which 0, 1 and 2, although the first two share
        // effect kind 2664.
        p.m_Server.abAura[which] = state;
        if (state == 1)
            StateOn(p, kind);
        else
            FadeOut(p, {kind});
    });
    if (state == 0 && t.me) after(*t.me);
}

}  // namespace

void MyStage::SetAuraState1(const PKT_SC_779& r) {
    ApplyAura(
        r.Get<int32_t>(12), r.Get<uint8_t>(16), 0, 2664,
        [this](jObject_MyPlayer& me) {
            // Form 11, for example, removes buff 53104.
            if (const int buff = FormBuff(me.m_byTransformed)) RemoveBuffIcon(buff);
        },
        [](jObject_MyPlayer&) {});
}

void MyStage::SetAuraState2(const PKT_MSG_842& r) {
    ApplyAura(r.Get<int32_t>(12), r.Get<uint8_t>(16), 1, 2664, [](jObject_MyPlayer&) {},
              [this](jObject_MyPlayer&) {
                  // Stops at the first buff whose icon is shown, so one message takes off at most
                  // one, and the array's order decides which.
                  for (int32_t buff : kSecondAuraBuffs)
                      if (HasBuffIcon(buff)) {
                          RemoveIcons(buff);
                          return;
                      }
              });
}

void MyStage::SetAuraState3(const PKT_MSG_959& r) {
    ApplyAura(r.Get<int32_t>(12), r.Get<uint8_t>(16), 2, 2677, [](jObject_MyPlayer&) {},
              [](jObject_MyPlayer&) { RemoveIcons(33107); });
}

void MyStage::SetGuardValue(const PKT_MSG_958& r) {
    if (!StageReady()) return;
    const int32_t id = r.Get<int32_t>(12), value = r.Get<int32_t>(16);
    const Target t = FindTarget(id);
    // Another player's guard is stored as it comes; the local player's only if skill 11110 is
    // found. With no target both pointers are null and the next line returns.
    if (t.other) t.other->m_Server.nGuard = value;
    if (!t.me || !g_MyInfoState.FindSkill(11110)) return;
    t.me->m_Server.nGuard = value;
    if (value == 0) RemoveIcons(11110);
}

void MyStage::SetStanceMark(const PKT_MSG_835& r) {
    if (!StageReady()) return;
    const int32_t id = r.Get<int32_t>(12), skill = r.Get<int32_t>(16), value = r.Get<int32_t>(20);
    const Target t = FindTarget(id);
    if (t.other) {
        // For other players only skill 33506 matters; the stance fields are kept for the local
        // player alone.
        if (skill == 33506) t.other->m_nMarkValue = value;
        return;
    }
    if (!t.me || !g_MyInfoState.FindSkill(skill)) return;
    // A zero for a skill that is not the current stance ends nothing, so a late message cannot
    // cancel a newer stance.
    if (value == 0 && t.me->m_Server.nStanceSkill == skill) {
        t.me->m_Server.nStanceSkill = 0;
        t.me->m_Server.bStanceEnded = 1;
        t.me->SetKnockBack(0);
        RemoveIcons(skill);
    }
    // Also reached after the stance ended above, so a zero for 33506 clears the mark as well.
    if (skill == 33506) t.me->m_nMarkValue = value;
}

void MyStage::SyncPlayerPosition(const PKT_SC_1044& r) {
    if (!StageReady()) return;
    const Target t = FindTarget(r.Get<int32_t>(12));
    const int16_t x = r.Get<int16_t>(16), y = r.Get<int16_t>(18);
    With(t, [&](auto& p) {
        // Direction and state are taken over even when the position is near enough to stay.
        p.SetDirection(static_cast<int8_t>(r.Get<int32_t>(24)));
        p.m_nState = r.Get<int32_t>(20);
        // Only the horizontal gap decides: with the player at 500, a server x of 700 moves
        // nothing, while 701 sets both x and y.
        if (std::fabs(p.GetX() - x) > 200.0) p.SetPos(x, y);
    });
}

void MyStage::SetDisplayValue(const PKT_SC_911& r) {
    if (!StageReady()) return;
    const int32_t id = r.Get<int32_t>(12), value = r.Get<int32_t>(16);
    // Only the upper end is checked; negative values pass and are stored.
    if (value >= 6) return;
    if (id == g_nMyPlayerIndex) {
        m_pMyPlayer->m_Server.nDisplay = value;
        return;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // Unlike FindTarget, this also needs m_bShow and does not stop at the first match, so each
        // shown slot with the id gets the value.
        if (p && p->m_bActive && p->m_bShow && p->m_nServerId == id) p->m_Server.nDisplay = value;
    }
}

void MyStage::SetShieldValue(const PKT_SC_1851& r) {
    // Meant for the local player only: a record with another id is dropped.
    if (!StageReady() || r.Get<int32_t>(12) != g_nMyPlayerIndex) return;
    const int32_t value = r.Get<int32_t>(16);
    m_pMyPlayer->m_Server.nShield = value;
    // The same message carries the stance of skill 33403 in its first byte.
    m_pMyPlayer->m_bySkill33403State = r.Get<uint8_t>(16);
    // Tests the whole int, not the stance byte stored above.
    if (value == 0) RemoveIcons(33403);
}

void MyStage::StartTimedState(const PKT_SC_717& r) {
    // Needs no loaded stage. A nonzero answer restarts the counter and the clock even if the state
    // is already running; zero changes no state and only tells staff accounts.
    if (r.Get<int32_t>(12) != 0) {
        m_nTimedState = 1;
        m_nTimedCounter = 0;
        m_dwTimedStart = plat::clock::Ms();
        return;
    }
    if (IsStaff()) WhiteLine(u"[GM]ServerAck Fail!");
}

void MyStage::SetMatchAnswer(const PKT_SC_718& r) {
    // The answer counts only in theme 10, stages 31 to 38, with the match state above 1; elsewhere
    // staff see a line and nothing is stored.
    if (m_nMatchState > 1 && g_nTheme == 10 && g_nStage >= 31 && g_nStage <= 38) {
        m_byMatchAnswer = r.Get<uint8_t>(12);
        return;
    }
    if (IsStaff()) WhiteLine(GetStringText(1060006));
}
