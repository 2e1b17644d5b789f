// Another player's run, fall, jump take-off and jump-rise handlers: the footstep, the dust of
// its worn items, the skill run, the hops of the rush skills and the backward hops of four
// strike skills.
#include <string>

#include "core/CLog.h"
#include "features/oxquiz/COXQuiz.h"
#include "media/sound/EffectSound.h"
#include "core/MapNumbers.h"
#include "features/WhisperOfMonsterMaps.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/StepDust.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

// Running, taking off and rising each turn the dust kind into an effect number, let stepdust fill
// a small set of blocks from it, and pass those to the particle manager. HandleAction5 leads to
// action 6 and HandleAction6 to 7, while HandleAction4 carries the rush and back-hop skills, using
// m_byRangeStep as the count of hops left. m_fMaxSpeed acts as the vertical speed, negative while
// rising. Faded players leave no dust, and sounds are placed relative to the local player.
std::u16string g_szStaffNamePrefix;

namespace stepdust {

// Kind 16 has its own effect and kinds 1 to 15 go through KindEffect. Kind 0 follows the ground
// unless the override is 2, and a kind such as 20 gives 0.
int RemoteRunEffect(int dust, int override) {
    if (dust == 16) return 2268;
    if (dust >= 1 && dust <= 15) return KindEffect(dust);
    if (dust == 0) return override == 2 ? 2235 : GroundEffect();
    return 0;
}

// Kind 16 gives 0 here although it has an effect when running, and kind 0 uses the fixed 2202
// instead of the ground's effect.
int RemoteTakeOffEffect(int dust, int override) {
    if (dust == 0) return override == 2 ? 2235 : 2202;
    return dust <= 15 ? KindEffect(dust) : 0;
}

// Another player's trail is the local one's, less the event dust of kind 0.
int RemoteTrailEffect(int dust) { return dust == 0 ? 0 : TrailEffect(dust); }

}  // namespace stepdust

bool IsStaffName(const jString& name) {
    const std::u16string& prefix = g_szStaffNamePrefix;
    // Without this test an empty prefix would match every name, since comparing zero characters
    // succeeds.
    if (prefix.empty()) return false;
    const std::u16string n(name.c_str());
    // A name shorter than the prefix compares as different: with prefix "AB", "ABC" matches and
    // "A" does not.
    return n.compare(0, prefix.size(), prefix) == 0;
}

namespace {

jMap* CurrentMapPlayerActionRun() { return g_pProject ? g_pProject->GetMap() : nullptr; }

constexpr float kMaxHop = 4096.0f;

bool MotionEndPlayerActionRun(jObject& o) { return o.IsLastFrame() && o.GetFrameDelay() < 1; }

bool QuietMapPlayerActionRun() { return COXQuiz::IsQuizMap() || IsWhisperOfMonsterField(g_nTheme, g_nStage); }

void EmitPlayerActionRun(const stepdust::Blocks& blocks, int layer) {
    if (!g_pParticleManager) return;
    for (int i = 0; i < blocks.n; ++i) {
        const stepdust::Block& b = blocks.b[i];
        g_pParticleManager->AddEffect(b.kind, GetEffectSprite(b.effect), GetEffectMotion(b.effect), b.action, b.x, b.y,
                                      1, b.value, static_cast<uint32_t>(layer), b.flag, 0, b.vx, b.vy, b.extra,
                                      b.factor, b.direction, false);
    }
}


// Where the local player hears a sound of another player: at the local player, or at the
// player itself when there is none.
void ListenerOf(jObject& p, float* x, float* y) {
    jObject* at = g_pMyPlayer ? static_cast<jObject*>(g_pMyPlayer) : &p;
    *x = static_cast<float>(at->GetX());
    *y = static_cast<float>(at->GetY());
}

void PlayAt(jObject& p, int slot, const char16_t* path) {
    float lx, ly;
    ListenerOf(p, &lx, &ly);
    PlayEffectSoundAt(slot, path, lx, ly, static_cast<float>(p.GetX()), static_cast<float>(p.GetY()));
}

bool OneOfPlayerActionRun(int v, std::initializer_list<int> ids) {
    for (int id : ids)
        if (v == id) return true;
    return false;
}

}  // namespace

void jObject_Player::HandleAction2() {
    if (m_chMoveState != 0) m_chMoveState = 0;
    if (GetFrameDelay() == 1) {
        jMap* map = CurrentMapPlayerActionRun();
        // Frame 0 at delay 1 ties the footstep to one point of the run cycle, and only players
        // inside the view are heard.
        if (GetFrame() == 0 && map && IsInView(map->GetViewRect())) {
            // Fading is tested before the musa form, so a faded musa player gets the ordinary
            // footstep, or none if its name carries the staff prefix.
            if (m_chFadeMode) {
                if (!IsStaffName(m_szName)) PlayAt(*this, 11, u"sound/Cha_Effect/Cha_run.wav");
            } else if (m_bMusaForm) {
                PlayAt(*this, 2607, u"sound/VLM_SND/gha_03.wav");
            } else {
                PlayAt(*this, 11, u"sound/Cha_Effect/Cha_run.wav");
            }
        }
        if (!m_chFadeMode && !(g_nTheme == 12 && g_nStage == 2) && !QuietMapPlayerActionRun()) {
            stepdust::Blocks blocks;
            stepdust::Run(stepdust::RemoteRunEffect(m_chDustKind, m_chDustOverride), GetDirection(), static_cast<float>(GetX()),
                          static_cast<float>(GetY()), blocks, true);
            EmitPlayerActionRun(blocks, m_byLayer);
        }
    }
    if (m_chDustKind == 16) {
        ++m_nRunMarkTick;
        m_bRunMark = 1;
    }
    if (m_nMotionState == 15) {
        // The skill run uses up its length by the speed of each call: 100 at speed 30 leaves 70,
        // 40, 10 and then -20, so the fourth call strikes. At speed 0 it neither ends nor falls
        // back to standing, as that test belongs to the other branch.
        m_fSkillRunLength -= m_fSpeed;
        if (m_fSpeed != 0.0f && m_fSkillRunLength <= 0.0f) {
            PlayAt(*this, 656, u"sound/Skill_Effect/Skill_2B_1.wav");
            ChangeAction(13);
        }
    } else if (m_fSpeed == 0.0f) {
        ChangeAction(0);
    }
}

void jObject_Player::HandleAction4() {
    const int id = m_nSkillID;
    // One hop of a rush is made per call, counted down in m_byRangeStep: a value of 3 gives three
    // hops, and the fourth call finds 0 and finishes.
    if (m_nMotionState == 31 && OneOfPlayerActionRun(id, {13108, 14108, 33208, 53402, 53505})) {
        m_bDashMark = 1;
        m_fSpeed = 60.0f;
        m_nJumpState = 0;
        m_bAirborne = 0;
        m_fMaxSpeed = 0.0f;
        jMap* map = CurrentMapPlayerActionRun();
        if (!map) return;
        const int h = m_byRangeStep;
        const int8_t f = GetDirection();
        const auto dash = [&](int distance) {
            const MapStep s = map->GetDashMove(GetX(), GetY() + 1, f, distance, true);
            // A vertical result of exactly 1 is taken as level movement.
            return MapStep{s.dx, s.dy == 1.0f ? 0.0f : s.dy};
        };
        if (h == 0) {
            // EndRush returns early in state 13, so the skill id is still set after the last hop.
            m_nMotionState = 13;
            m_fSpeed = 0.0f;
        } else if (m_chSkillTargetKind != 0) {
            // The reach is 60 if the first target id is not 0, plus 35 on the last hop: 95 with
            // both, 0 with neither.
            const int d = (m_asSkillTargetId[0] != 0 ? 60 : 0) + (h == 1 ? 35 : 0);
            const MapStep s = dash(d);
            if (h == 1) {
                MoveBlocked(s.dx, s.dy);
                m_fLandY = static_cast<float>(GetY() - s.dy + 32);
            } else {
                // Hops before the last rise a fixed 32 pixels; only the last one follows the
                // height found by the dash.
                MoveBlocked(s.dx, -32.0f);
            }
            g_MyStage.RefreshPlayerLockedTarget(this, m_asSkillTargetId[3]);
            m_byRangeStep = static_cast<uint8_t>(h - 1);
        } else {
            const MapStep s = dash(60);
            MoveBlocked(s.dx, -32.0f);
            m_byRangeStep = static_cast<uint8_t>(h - 1);
            m_fLandY = static_cast<float>(GetY() - s.dy + 32);
        }
    }
    if (m_nMotionState == 23 && OneOfPlayerActionRun(id, {10509, 11509, 13511, 14511, 33105})) {
        if (m_byRangeStep != 0) {
            // Skill 33105 hops a fixed 12 pixels and creates no effect, while the other four read
            // their distance from the skill row.
            int distance = 12;
            if (id != 33105) {
                // The distance comes from the skill file: one past a map's width is refused.
                const float v = SkillRowValue(id, 2, m_chSkillLevel);
                // A value that is not a number fails both comparisons and is refused too. The hop
                // then has distance 0 but still uses up a step.
                if (v >= 0.0f && v <= kMaxHop) {
                    distance = static_cast<int>(v);
                } else {
                    g_Log.Write("skill %d level %d: back-hop distance %g refused", id, int(m_chSkillLevel), double(v));
                    distance = 0;
                }
                if (id == 13511 || id == 14511) {
                    if (jObject_Effect* e = g_MyStage.CreateCharEffect(m_nServerId, m_sSkillEffectKind,
                                                                       static_cast<int>(GetX()),
                                                                       static_cast<int>(GetY()), 1, m_byLayer, 0, 1))
                        e->SetDirection(GetDirection());
                } else if (jObject_Effect* e =
                               g_MyStage.CreatePlayerSkillEffect(this, m_sSkillEffectKind, m_nSkillAttackValue, 1)) {
                    ApplyEffectBasics(e);
                }
            }
            // Without a map the step count is left alone, so the hop remains due.
            if (CurrentMapPlayerActionRun()) {
                m_fMaxSpeed = 0.0f;
                m_bAirborne = 0;
                m_nJumpState = 0;
                DashStep(distance, -GetDirection(), 0.0f, true);
                --m_byRangeStep;
            }
        } else {
            // With no hops left the skill state is cleared and the player goes into the stance,
            // with its clock started now.
            ClearSkillState(false);
            m_dwStanceTime = plat::clock::Ms();
            ChangeAction(9);
        }
    }
    m_nRecoilState = 0;
    m_nKnockBackAux = 0;
    // EndRush itself returns in states 31 and 13, so calling it here does not drop the skill of a
    // rush that is still hopping.
    if (m_nMotionState != 23) EndRush();
}

void jObject_Player::HandleAction5() {
    if (!MotionEndPlayerActionRun(*this)) return;
    // The action changes before the dust is considered, so a faded player or a quiet map loses
    // only the dust and not the jump.
    ChangeAction(6);
    if (m_chFadeMode || QuietMapPlayerActionRun()) return;
    stepdust::Blocks blocks;
    stepdust::TakeOff(stepdust::RemoteTakeOffEffect(m_chDustKind, m_chDustOverride), GetDirection(), static_cast<float>(GetX()),
                      static_cast<float>(GetY()), blocks);
    EmitPlayerActionRun(blocks, m_byLayer);
}

void jObject_Player::HandleAction6() {
    if (m_fMaxSpeed >= 0.0f) ChangeAction(7);
    // The trail needs a rise faster than 15: -16 leaves one, -15 does not. Only the quiz map
    // suppresses it here, whereas the take-off also tests the monster field.
    if (m_fMaxSpeed >= -15.0f || m_chFadeMode || COXQuiz::IsQuizMap()) return;
    stepdust::Blocks blocks;
    stepdust::Trail(m_chDustKind, stepdust::RemoteTrailEffect(m_chDustKind), static_cast<float>(GetX()),
                    static_cast<float>(GetY()), blocks);
    EmitPlayerActionRun(blocks, m_byLayer);
}
