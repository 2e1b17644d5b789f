// The local player's per-frame step and the head of its action process.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "features/oxquiz/COXQuiz.h"
#include "media/sound/EffectSound.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerSkillUse.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldSenders.h"
#include "protocol/MessengerCommunity.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"

#include "objects/RodShake.h"
#include "objects/SkillIdChain.h"
#include "objects/WeaponLook.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordGlobals.h"
#include "tables/TblClasses.h"
#include "protocol/WarpReply.h"
#include "world/ObjectCollision.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

int RMyPlayerUpdate() { return plat::Rand(); }

// An animation is over when its last frame has used up its delay. The test accepts negative delays
// too, unlike the checks for exactly zero in UpdateSlotEffects.
bool Finished(jObject* o) { return o->IsLastFrame() && o->GetFrameDelay() <= 0; }

bool InRangeMyPlayerUpdate(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The timed effect grows in over its first ten frames and shrinks out over its last ten.
constexpr float kTimedScale[10] = {0.30f, 0.55f, 0.75f, 0.90f, 0.95f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f};

// Two costume ids share each looping aura kind: 8843802 and 8843812 both give 145. An id that is
// not in the table gives 0.
int MusaAuraLoopKind(int costume) {
    struct Row {
        int a, b, kind;
    };
    static constexpr Row kRows[] = {{8843801, 8843901, 150}, {8843802, 8843812, 145}, {8843803, 8843813, 146},
                                    {8843804, 8843814, 147}, {8843902, 8843912, 144}, {8843903, 8843913, 149},
                                    {8843904, 8843914, 148}};
    for (const Row& r : kRows)
        if (costume == r.a || costume == r.b) return r.kind;
    return 0;
}

// Length of a text in a fixed field. It stops at max, so a field filled to the end without a
// terminator is still read within bounds.
size_t Units(const char16_t* s, size_t max) {
    size_t n = 0;
    while (n < max && s[n]) ++n;
    return n;
}

// Copies at most max - 1 units and ends the text.
void CopyUnits(char16_t* dst, size_t max, const std::u16string& src) {
    // max must be at least 1: it is unsigned, so max - 1 would wrap for 0 and the copy would no
    // longer be limited.
    const size_t n = std::min(src.size(), max - 1);
    std::copy(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(n), dst);
    dst[n] = 0;
}

// Compares up to the terminator and ignores what lies behind it in the fields. Two empty keys
// count as equal, which is why UpdateGuild first checks that its own key is not empty.
bool SameKey(const char16_t* a, const char16_t* b, size_t max) {
    for (size_t i = 0; i < max; ++i) {
        if (a[i] != b[i]) return false;
        if (!a[i]) return true;
    }
    return true;
}

}  // namespace

void jObject_MyPlayer::Spawn(int kind, int effect, int action, float x, float y, float v, int layer, float f1,
                             float f2, float f3, float f4, int8_t direction) {
    // Without a particle manager the call does nothing, so callers need no check of their own.
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(kind, GetEffectSprite(effect), GetEffectMotion(effect), action, x, y, 1, v,
                                  static_cast<uint32_t>(layer), false, 0, f1, f2, f3, f4, direction, false);
}

void jObject_MyPlayer::SendWarpNow() {
    // SendWarpRequest takes no arguments, so the destination saved for the delayed warp goes into
    // the g_Warp globals before the call.
    g_WarpTheme = g_DelayedWarpTheme;
    g_WarpStage = g_DelayedWarpStage;
    g_WarpX = g_DelayedWarpX;
    g_WarpY = g_DelayedWarpY;
    SendWarpRequest();
}

// Advances the player by one frame: timers and protection first, then the animation frame, the
// action logic, and last the layers and trail that follow the result. The order matters, since
// later steps read what earlier ones set, such as the frame change or a forced action.
bool jObject_MyPlayer::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    // The two time stamps are already advanced here, but without frame data none of the later
    // steps run.
    if (!GetFrameData()) return false;

    // Protection lasts as many steps as the counter holds. Starting at 3, three calls count down
    // to 0 with the flag at 1, and the fourth clears it.
    if (m_nCountdown - 1 < 0) {
        m_nCountdown = 0;
        g_bMyPlayerProtected = 0;
    } else {
        --m_nCountdown;
        g_bMyPlayerProtected = 1;
    }
    if (m_bFading) {
        m_fAlpha += m_fFadeStep;
        // When a fade has run out the player is hidden and the alpha goes back to 255, so that the
        // next time it is shown it starts opaque.
        if (m_fAlpha <= 0.0f) {
            m_bShow = false;
            m_fAlpha = 255.0f;
            m_bFading = 0;
        }
    }
    if (IsTgaAvatarFlagged(m_AvatarHairAccessory.m_nItemId)) UpdatePulse();
    // This must stay after the countdown above, which rewrites g_bMyPlayerProtected on every step.
    // While the warp is pending both flags are forced to 1; on the step the delay reaches 0 they
    // are released and the warp is sent.
    if (m_nWarpDelay > 0) {
        --m_nWarpDelay;
        g_bMyPlayerProtected = g_bPlayerDied = 1;
        if (m_nWarpDelay == 0) {
            g_bMyPlayerProtected = g_bPlayerDied = 0;
            SendWarpNow();
        }
    }
    if (IsStealth()) {
        // Stealth survives only while one of these two skills is current. With any other skill id
        // the player becomes opaque again and the stealth state is dropped.
        if (m_nSkillID == 31304 || m_nSkillID == 32304) {
            // The server is told only once the alpha has reached zero, not when the fade begins.
            if (m_fAlpha <= 0.0f) {
                PKT_STEALTH_369 r;
                r.Init();
                r.Set<uint8_t>(12, 1);
                g_FieldServer.Send(r.Data(), PKT_STEALTH_369::kSize);
            }
        } else {
            m_fAlpha = 255.0f;
            SetStealth(0);
        }
    }
    UpdateMusaEffects();
    m_nCountdown2 = std::max(0, m_nCountdown2 - 1);
    // The qualified name is required: this class has an m_nCountdown of its own, counted above for
    // the protection, and it hides the one in the base class.
    jObject::m_nCountdown = std::max(0, jObject::m_nCountdown - 1);
    // Action 19 without fishing or a pose holds the blink at 4 ticks. Otherwise the ticks run
    // down, and from then on each step has a 1 in 150 chance of starting a new blink of 4.
    if (GetAction() == 19 && m_chFishingState == 0 && m_chPoseA < 0 && m_chPoseB < 0) {
        m_nBlinkTicks = 4;
    } else if (--m_nBlinkTicks <= 0) {
        m_nBlinkTicks = 0;
        if (RMyPlayerUpdate() % 150 == 0) m_nBlinkTicks = 4;
    }
    UpdateFishing();
    UpdateAuras();
    UpdateLowHp();
    if (m_nAuxCountdown != 0) --m_nAuxCountdown;
    // Runs before UpdateMining because it raises m_bMiningDone at the end of the mining animation,
    // so the follow-up happens in the same step.
    StepFrameHeld();
    UpdateMining();
    // A pose in either slot forces action 19 again on every step, ahead of ProcessAction, which
    // picks the routine from the current action.
    if (m_chPoseA != -1 || m_chPoseB != -1) ChangeAction(19);
    UpdateSlotEffects();
    // SummonRule sets the condition and its ticks. When they run out, the back effect is switched
    // to action 1, its closing animation. UpdateSlotEffects has already run in this step, so it
    // deals with that action from the next one.
    if (m_chCondition != 0 && --m_sConditionTicks < 1) {
        m_chCondition = 0;
        m_sConditionTicks = 0;
        if (m_pBackEffect) m_pBackEffect->ChangeAction(1);
    }
    UpdateBalloon();
    UpdateGuild();
    UpdateMount();
    // A player that came into sight learns the local player's whole state once.
    if (g_bNewPlayerSeen) {
        // The flag is cleared before the record is built, so a failed BuildPlayerSync is not tried
        // again until the flag is set anew.
        g_bNewPlayerSeen = 0;
        PKT_UDP_PLAYER_SYNC sync;
        if (g_MyStage.BuildPlayerSync(m_nServerId, sync)) g_UdpClient.SendPlayerSync(&sync);
    }
    // Cycles through 0 to 112, so one round takes 113 steps.
    m_chFootPulse = static_cast<uint8_t>(m_chFootPulse >= 112 ? 0 : m_chFootPulse + 1);
    ProcessAction();
    UpdateBuffAuras();
    UpdateAttachedEffects();
    // Applied after the action logic so that a locked facing overrides a turn made there.
    if (g_sFacingLock == 1) SetDirection(1);
    // The layers are synchronised after movement, facing and frame are settled; earlier they would
    // show the previous state for one step.
    SyncAvatarLayers();
    if (m_bMusaForm) SyncMusaParts();
    UpdateTrail();
    if (m_bFollowerShown && m_pFollower && g_pProject && g_pProject->GetMap())
        m_pFollower->Process(g_pProject->GetMap()->GetViewRect());
    if (m_nTickCountdown > 0) --m_nTickCountdown;
    return true;
}

// Advances the animation by one step and records in m_bFrameChanged whether a frame ran out. A
// frame can carry its own hold count in m_anFrameHold, which takes the place of the normal delay.
void jObject_MyPlayer::StepFrameHeld() {
    const int f = GetFrame();
    if (f >= 0 && f < kFrameHolds && m_anFrameHold[f] > 0) {
        // A hold of 3 makes two calls return here. The third brings it to 0, clears the delay and
        // falls through, so the frame advances in that same call. The range check on f protects
        // the array.
        if (--m_anFrameHold[f] > 0) return;
        SetFrameDelay(0);
    } else {
        SetFrameDelay(GetFrameDelay() - 1);
        const int a = GetAction();
        // These states and skills play at double speed: a second tick is taken from the delay, so
        // a delay of 6 lasts three steps. The test for a delay above 0 keeps the second tick from
        // going below zero.
        const bool fast = (m_nMotionState == 17 && a != 27 && a != 28) || m_nMotionState == 18 ||
                          m_nMotionState == 19 || m_nSkillID == 31403 ||
                          (a == 27 && (m_nSkillID == 32408 || m_nSkillID == 51403 || m_nSkillID == 33205 ||
                                       m_nSkillID == 33211));
        if (fast && GetFrameDelay() > 0) SetFrameDelay(GetFrameDelay() - 1);
    }
    // Taken before the frame moves, so that the same answer holds for the loop restart and for the
    // strike handling below.
    const bool mining12 = m_chMiningMode > 0 && GetAction() == 12;
    if (IsLastFrame()) {
        if (GetFrameDelay() > 0) {
            jObject::m_bFrameChanged = false;
            return;
        }
        // At the end of a mining swing with a target the frame is not restarted; m_bMiningDone is
        // raised once, with its sound, for UpdateMining. If m_bMiningQuiet is set, that ending is
        // skipped and only the quiet flag is cleared.
        if (m_nMiningStrikes > 0 && m_nMiningTarget > 0 && !m_bMiningDone) {
            if (!m_bMiningQuiet) {
                m_bMiningDone = 1;
                PlayEffectSound(490, u"sound/ETC/mining3.wav");
            } else {
                m_bMiningQuiet = 0;
            }
        } else if (IsLoop()) {
            ResetFrame();
            ResetFrameDelay();
            if (mining12) SetFrameDelay(12);
        } else {
            // An animation that does not loop rests on its last frame with a delay of 0, which is
            // the state an end-of-animation test looks for. m_bFrameChanged is then raised again
            // on each such step.
            SetFrameDelay(0);
        }
        jObject::m_bFrameChanged = true;
        return;
    }
    if (GetFrameDelay() > 0) {
        jObject::m_bFrameChanged = false;
        return;
    }
    NextFrame();
    ResetFrameDelay();
    jObject::m_bFrameChanged = true;
    if (!mining12) return;
    // In mining action 12 each new frame stays twice as long, except frame 3, the moment of the
    // blow, which gets a delay of 4 instead and carries the chips and sound.
    SetFrameDelay(GetFrameDelay() * 2);
    if (GetFrame() != 3) return;
    SetFrameDelay(4);
    const float X = static_cast<float>(GetX()), Y = static_cast<float>(GetY());
    const int dir = GetDirection();
    // Spawns one mirrored pair of chips 50 units in front of the player. The first has a negative
    // horizontal value (-3 to -5), the second a positive one (3 to 5), and both start with -5 to
    // -9 vertically. With fixedV the speed argument is 9, otherwise it is drawn from 3 to 8.
    const auto chips = [&](int effect, int action, bool fixedV) {
        const float v1 = fixedV ? 9.0f : static_cast<float>(3 + RMyPlayerUpdate() % 6);
        Spawn(1014, effect, action, X + 50 * dir - RMyPlayerUpdate() % 10, Y + 10 - RMyPlayerUpdate() % 7 - 1, v1, m_byLayer,
              static_cast<float>(-3 - RMyPlayerUpdate() % 3), static_cast<float>(-5 - RMyPlayerUpdate() % 5), 0, 1.0f, 1);
        const float v2 = fixedV ? 9.0f : static_cast<float>(3 + RMyPlayerUpdate() % 6);
        Spawn(1014, effect, action, X + 50 * dir + RMyPlayerUpdate() % 10, Y + 10 - RMyPlayerUpdate() % 7 - 1, v2, m_byLayer,
              static_cast<float>(3 + RMyPlayerUpdate() % 3), static_cast<float>(-5 - RMyPlayerUpdate() % 5), 0, 1.0f, -1);
    };
    // Targets in this range or equal to 8980044 give one pair of chips. Failing that, themes 20
    // and 21 give three pairs, one for each action 0 to 2, and other themes give none.
    if ((InRangeMyPlayerUpdate(m_nMiningTarget, 8920011, 8920921) || m_nMiningTarget == 8980044) && !m_bMiningQuiet) {
        chips(2240, 3, true);
    } else if (g_nTheme == 20 || g_nTheme == 21) {
        for (int i = 0; i < 3; ++i) chips(g_nTheme == 20 ? 2238 : 2239, i, false);
    }
    const float sx = X + 50 * dir, sy = Y + 5;
    // Without a target one of two sounds is chosen, the first in 7 of 10 cases. With a target the
    // blow has its own sound and the frame is held longer: the delay of 4 set above becomes 14.
    if (m_nMiningTarget == 0) {
        if (RMyPlayerUpdate() % 10 < 7)
            PlayEffectSoundAt(488, u"sound/ETC/mining2-1.wav", X, Y, sx, sy, 0);
        else
            PlayEffectSoundAt(489, u"sound/ETC/mining2-2.wav", X, Y, sx, sy, 0);
    } else if (!m_bMiningQuiet) {
        PlayEffectSoundAt(487, u"sound/ETC/mining1.wav", X, Y, sx, sy, 0);
        SetFrameDelay(GetFrameDelay() + 10);
    }
}

// Acts only after StepFrameHeld has raised m_bMiningDone. Each call then spends one of
// m_nMiningStrikes and asks for action 8; the call that finds 0 clears target and flag and returns
// to action 12. Starting at 2, that is two calls with action 8 and a third with 12, as long as
// nothing else touches the fields.
void jObject_MyPlayer::UpdateMining() {
    if (m_chMiningMode <= 0 || m_nMiningTarget <= 0 || !m_bMiningDone) return;
    if (m_nMiningStrikes > 0) {
        --m_nMiningStrikes;
        ChangeAction(8);
    } else if (m_nMiningStrikes == 0) {
        m_nMiningTarget = 0;
        m_bMiningDone = 0;
        ChangeAction(12);
    }
}

// Drives the one-time change effect and the lasting aura. The change effect is owned here and
// deleted when its animation ends, and its kind decides which state the player enters.
void jObject_MyPlayer::UpdateMusaEffects() {
    const double X = GetX(), Y = GetY();
    if (jObject_Effect* e = m_MusaEffect) {
        if (Finished(e)) {
            // Kind 1 completes the change: two mirrored bursts, state 5 and the done flag. Kind 2
            // sets the state to -1. The kind has to be read before the delete below.
            if (e->m_nKind == 1) {
                const float rx = static_cast<float>(m_dX.Get()), ry = static_cast<float>(m_dY.Get());
                Spawn(1009, 2202, 0, rx, ry, 0.0f, m_byLayer, 0, 0, 0, 1.0f, 1);
                Spawn(1009, 2202, 0, rx, ry, 0.0f, m_byLayer, 0, 0, 0, 1.0f, -1);
                m_nMusaState = 5;
                g_bMusaChangeDone = 1;
                m_nSpellState = 0;
            } else if (e->m_nKind == 2) {
                m_nMusaState = -1;
            }
            delete e;
            m_MusaEffect = nullptr;
        } else if (e->m_bShow) {
            e->SetDirection(GetDirection());
            e->SetPos(X, Y);
            e->Update();
        }
    }
    if (jObject_Effect* a = m_MusaAuraEffect) {
        const int k = a->m_nKind;
        // These kinds are opening animations. On their last frame they are released and replaced
        // by the looping kind that belongs to the costume, for example 145 for 8843802.
        if ((InRangeMyPlayerUpdate(k, 151, 154) || InRangeMyPlayerUpdate(k, 161, 162) || InRangeMyPlayerUpdate(k, 183, 184)) && a->IsLastFrame()) {
            ReleaseAuraEffect();
            const int loop = MusaAuraLoopKind(m_nMusaCostumeId);
            g_MyStage.AttachMyPlayerEffect(this, GetEffectSprite(loop), GetEffectMotion(loop), loop, 0, true);
        }
    }
    // The member is read again instead of using the pointer from the block above, which
    // ReleaseAuraEffect may have ended.
    if (m_bMusaForm && m_MusaAuraEffect) {
        // In a Whisper of Monster field the aura is neither updated nor moved, unless the play
        // mode is 6 with argument 1.
        const bool follow = !IsWhisperOfMonsterField(g_nTheme, g_nStage) || (m_chPlayMode == 6 && m_chPlayModeArg == 1);
        if (follow) {
            jObject_Effect* a = m_MusaAuraEffect;
            a->Update();
            a->SetDirection(GetDirection());
            const int act = GetAction();
            // In actions 1, 2 and 9 the aura is placed 30 units ahead of the player in the facing
            // direction.
            a->SetPos(act == 1 || act == 2 || act == 9 ? X + 30 * GetDirection() : X, Y);
            if (!a->m_bActive) ReleaseAuraEffect();
        }
    }
}

// Has two phases: while m_nFishingWait runs the bobber rests at 0 and the rod shakes, afterwards
// the bobber swings up and down. Outside fishing the offset is kept at 0.
void jObject_MyPlayer::UpdateFishing() {
    if (m_chFishingState <= 0) {
        m_fBobberOffset = 0.0f;
        return;
    }
    if (m_nFishingWait > 0) {
        --m_nFishingWait;
        m_fBobberOffset = 0.0f;
        // Announces a bite exactly once, when 120 steps of the wait remain, and only if a bite was
        // set.
        if (m_nFishingWait == 120 && m_nFishingBite > 0) PlayEffectSound(482, u"sound/ETC/fishing4.wav");
        if (m_nFishingWait <= 0) {
            m_fBobberOffset = -30.0f;
            // The next state is taken over before it is cleared below; the other way round fishing
            // would end with state 0. The bobber starts at -30 and climbs from there into its
            // normal swing.
            m_chFishingState = static_cast<int8_t>(m_chFishingNextState);
            ChangeAction(12);
            m_bBobberRising = 0;
            PlayEffectSound(479, u"sound/ETC/fishing1.wav");
            m_chFishingNextState = 0;
            m_nFishingWait = m_nFishingBite = 0;
        }
        StepRodShake(m_nRodShakeTicks, m_bRodSwingUp, m_fRodAngle);
        return;
    }
    float& v = m_fBobberOffset;
    // The step is small near the turning points and largest around the middle, which gives a soft
    // swing between about -10 and -1. From 0 the offset sinks by 0.04 a step, by 0.12 between -4
    // and -6, and by 0.04 again close to -10. Passing -10 starts the rise.
    if (!m_bBobberRising) {
        float step;
        if (v >= -2) step = -0.04f;
        else if (v >= -4) step = -0.08f;
        else if (v >= -6) step = -0.12f;
        else if (v >= -8) step = -0.08f;
        else if (v >= -10) step = -0.04f;
        else step = -0.2f;
        v += step;
        if (v < -10) m_bBobberRising = 1;
    } else {
        float step;
        // Below -11 the bobber is outside its normal swing, as after the start at -30, and is
        // brought back faster by 0.2 a step.
        if (v < -11) step = 0.2f;
        else if (v <= -9) step = 0.04f;
        else if (v <= -7) step = 0.08f;
        else if (v <= -5) step = 0.12f;
        else if (v <= -3) step = 0.08f;
        else if (v <= -1) step = 0.04f;
        else step = 0.1f;
        v += step;
        if (v > -1) m_bBobberRising = 0;
    }
}

// Four independent emitters of floating particles, each with its own conditions. The random test
// stands last in the first three conditions, so no number is drawn while an emitter is off.
void jObject_MyPlayer::UpdateAuras() {
    const float X = static_cast<float>(GetX()), Y = static_cast<float>(GetY());
    const bool whisper = IsWhisperOfMonsterField(g_nTheme, g_nStage);
    const bool arena = IsLeagueArenaMap() || IsLeagueArenaMap2();
    const bool view = g_MyStage.m_nViewMode < 2;
    if (m_bAuraOn && (m_chAuraStyle == 2 || m_bAuraOverride) && m_chFadeMode == 0 && view && !m_bNoAura &&
        !COXQuiz::IsQuizMap() && m_chAuraLevel <= 0 && !whisper && !arena && RMyPlayerUpdate() % 12 == 0) {
        // Positions are drawn from X - 40 to X + 39 and from Y - 50 to Y - 99. The drift f1 lies
        // between -0.98 and 1 and f2 between 0.02 and 4. The draws are made ahead of the call
        // because C++ does not fix the order in which arguments are evaluated.
        const float x = X + (RMyPlayerUpdate() % 80 - 40), y = Y - 50 - RMyPlayerUpdate() % 50;
        const float f1 = (RMyPlayerUpdate() % 100 + 1) / 50.0f - 1, f2 = (RMyPlayerUpdate() % 200 + 1) / 50.0f;
        Spawn(1029, 2905, 0, x, y, 0.5f, m_byLayer, f1, f2, 0, 4.0f, 1);
    }
    // Needs a level above 0, where the emitter above needs 0 or less, so the two exclude each
    // other. A rank above 0 switches this one off in favour of the next.
    if (m_chAuraLevel > 0 && m_chFadeMode == 0 && view && !m_bNoAura && m_nAuraRank <= 0 && !whisper && !arena &&
        RMyPlayerUpdate() % 12 == 0) {
        const int action = RMyPlayerUpdate() % 5;
        const float x = X + (RMyPlayerUpdate() % 80 - 40), y = Y - 50 - RMyPlayerUpdate() % 50;
        const float f1 = (RMyPlayerUpdate() % 100 + 1) / 80.0f - 1, f2 = (RMyPlayerUpdate() % 200 + 1) / 80.0f;
        Spawn(1029, 2253, action, x, y, 0.5f, m_byLayer, f1, f2, 0, 2.0f, 1);
    }
    if (m_nAuraRank > 0 && g_MyStage.m_nStageKindA != 13 && g_MyStage.m_nStageKindB != 13 && !whisper &&
        RMyPlayerUpdate() % 3 == 0) {
        const float x = X + (RMyPlayerUpdate() % 80 - 40), y = Y - RMyPlayerUpdate() % 80;
        Spawn(1029, 2247, 0, x, y, 0.5f, m_byLayer, (RMyPlayerUpdate() % 100 + 1) / 50.0f - 1, 0, 0, 3.0f, 1);
    }
    // The burst is a step counter: with 100 it lasts 100 steps and spawns in about 20 of them. It
    // does not run down while the view mode hides it.
    if (m_nAuraBurst > 0 && view) {
        if (RMyPlayerUpdate() % 5 == 0) {
            const int action = RMyPlayerUpdate() % 5;
            const float x = X + (RMyPlayerUpdate() % 150 - 75), y = Y + (RMyPlayerUpdate() % 150 - 75) - 50;
            Spawn(1030, 2906, action, x, y, 0.2f, m_byLayer, 0, 0, 0, 1.0f, 1);
        }
        --m_nAuraBurst;
    }
}

void jObject_MyPlayer::UpdateLowHp() {
    // Without a maximum there is no ratio: no warning rather than a division by zero.
    if (g_MyInfoState.m_nMaxHP <= 0) return;
    const float ratio = static_cast<float>(g_MyInfoState.m_nHP) / static_cast<float>(g_MyInfoState.m_nMaxHP);
    // The warning starts below one fifth of the maximum and ends at one fifth or more: 19 of 100
    // turns it on, 20 of 100 turns it off. The flag m_bLowHpWarning makes the setup run only when
    // that line is crossed.
    if (ratio < 0.2f && !m_bLowHpWarning) {
        m_bLowHpWarning = 1;
        m_nLowHpAlpha = 50;
        g_bLowHpShown = 1;
    } else if (ratio >= 0.2f && m_bLowHpWarning) {
        m_bLowHpWarning = 0;
        m_nLowHpAlpha = 50;
        g_bLowHpShown = 0;
    }
    if (!m_bLowHpWarning) return;
    // Makes the warning pulse. From 50 the first step gives 42 and jumps to 255; then 25 steps
    // lead down to 55 and the next one, 47, jumps to 255 again. If g_bLowHpShown was cleared in
    // between, the value waits at 50 for one step and the flag is restored.
    m_nLowHpAlpha -= 8;
    if (m_nLowHpAlpha < 50) {
        if (g_bLowHpShown) {
            m_nLowHpAlpha = 255;
        } else {
            m_nLowHpAlpha = 50;
            g_bLowHpShown = 1;
        }
    }
}

// Steps the three effects the player owns in fixed slots. The action is chosen by kind, then the
// effect is updated, and an inactive one is deleted and its slot set to null within the same call.
void jObject_MyPlayer::UpdateSlotEffects() {
    if (jObject_Effect* e = m_pSummonEffect) {
        // Here action 0 is the opening, 1 the loop and 2 the ending. When the ending is over the
        // summon id is cleared together with the effect.
        if (InRangeMyPlayerUpdate(e->m_nKind, 168, 170)) {
            const int a = e->GetAction();
            if (a == 0) {
                e->SetLoop(false);
                if (e->IsLastFrame() && e->GetFrameDelay() == 0) e->ChangeAction(1);
            } else if (a == 1) {
                e->SetLoop(true);
            } else if (a == 2) {
                e->SetLoop(false);
                if (Finished(e)) {
                    e->m_bActive = false;
                    m_nSummonId = 0;
                }
            }
        }
        e->Update();
        if (!e->m_bActive) {
            delete e;
            m_pSummonEffect = nullptr;
        }
    }
    if (jObject_Effect* e = m_pBackEffect) {
        const int k = e->m_nKind, a = e->GetAction();
        const bool lastZero = e->IsLastFrame() && e->GetFrameDelay() == 0;
        // The numbering differs from the summon slot: action 0 is the opening, 2 the loop and 1
        // the ending. That is why Update asks for action 1 when a condition runs out.
        if (InRangeMyPlayerUpdate(k, 171, 174)) {
            if (a == 0) {
                e->SetLoop(false);
                if (lastZero) e->ChangeAction(2);
            } else if (a == 1) {
                e->SetLoop(false);
                if (Finished(e)) {
                    m_nSummonId = 0;
                    e->m_bActive = false;
                }
            } else if (a == 2) {
                e->SetLoop(true);
            }
        } else if (k == 176 || k == 177) {
            e->SetLoop(false);
            // These two kinds have no loop and vanish after a single run.
            if (lastZero) e->m_bActive = false;
        } else if (InRangeMyPlayerUpdate(k, 2106, 2110) || InRangeMyPlayerUpdate(k, 2545, 2549) || k == 2615 || InRangeMyPlayerUpdate(k, 2909, 2916)) {
            // These kinds have no opening: action 0 loops until something switches the effect to
            // action 1, which plays once and ends it.
            if (a == 0) {
                e->SetLoop(true);
            } else if (a == 1) {
                e->SetLoop(false);
                if (Finished(e)) e->m_bActive = false;
            }
        } else if (InRangeMyPlayerUpdate(k, 2111, 2113)) {
            if (a == 0) {
                e->SetLoop(false);
                if (lastZero) e->ChangeAction(2);
            } else if (a == 1) {
                e->SetLoop(false);
                if (Finished(e)) e->m_bActive = false;
            } else if (a == 2) {
                e->SetLoop(true);
            }
        }
        e->Update();
        if (!e->m_bActive) {
            delete e;
            m_pBackEffect = nullptr;
        }
    }
    if (jObject* e = m_pTimedEffect) {
        if (InRangeMyPlayerUpdate(e->m_nKind, 6000000, 6999999)) {
            // The countdown of the effect sets its size: 200 gives 0.30, 196 gives 0.95 and 191
            // gives 1.0. From 190 to 10 it stays at full size, then it shrinks from 1.0 at 9 to
            // 0.30 at 0, where it is also made inactive.
            const int c = e->GetCountdown();
            if (c <= 0) e->m_bActive = false;
            // The index stays inside the table whatever the countdown was set to.
            if (c >= 191)
                e->SetScale(kTimedScale[std::clamp(200 - c, 0, 9)]);
            else if (c < 10)
                e->SetScale(kTimedScale[std::clamp(c, 0, 9)]);
            else
                e->SetScale(1.0f);
        }
        e->Update();
        if (!e->m_bActive) {
            delete e;
            m_pTimedEffect = nullptr;
        }
    }
}

// While at least 241 ticks remain the balloon grows by 0.1 a step up to full size; below that the
// size is forced to 1. The text is cleared on the call that finds the counter below 0, so a
// balloon at 0 ticks is still kept for that call.
void jObject_MyPlayer::UpdateBalloon() {
    const int c = m_nBalloonTicks;
    if (c >= 241)
        m_fBalloonScale = std::min(1.0f, m_fBalloonScale + 0.1f);
    else
        m_fBalloonScale = 1.0f;
    if (c < 0) {
        m_nBalloonTicks = 0;
        m_szBalloon[0] = 0;
    } else {
        m_nBalloonTicks = c - 1;
    }
}

// Fills in the guild name and mark from the community list as soon as an entry is found. It does
// nothing with the mark option off or without a messenger connection, and it tries again on later
// steps while the name is still empty.
void jObject_MyPlayer::UpdateGuild() {
    if (!g_bGuildMarkOption || !g_MessengerServer.IsConnected()) return;
    const MessengerCommunityData& list = g_MessengerServer.Community();
    if (m_szGuildName[0] == 0 && (m_nGuildId >= 0 || m_nGuildState == -1)) {
        if (const GuildDirEntry* e = list.FindGuildEntry(m_nGuildId)) {
            // At most the entry's bytes are converted, and the name is cut to what the field
            // and the key can hold, so neither overflows.
            const std::u16string name = CpText(e->szName, sizeof e->szName);
            if (!name.empty()) {
                CopyUnits(m_szGuildName, kGuildUnits, name);
                char head[8];
                // The key is the mark number with at least two digits, an underscore and the name:
                // mark 5 and name Wolf give 05_Wolf.
                std::snprintf(head, sizeof head, "%02d_", e->byMark);
                std::u16string key;
                for (const char* p = head; *p; ++p) key.push_back(static_cast<char16_t>(*p));
                key.append(m_szGuildName, Units(m_szGuildName, kGuildUnits));
                CopyUnits(m_szGuildMarkKey, kGuildUnits, key);
                LoadGuildMark(m_szGuildMarkKey);
            }
        }
    } else {
        // The refresh request is cleared only after the mark was loaded, so a failed load is tried
        // again on the next step.
        if (m_szGuildMarkKey[0] != 0 && SameKey(m_szGuildMarkKey, g_szGuildMarkRefresh, kGuildUnits)) {
            if (LoadGuildMark(m_szGuildMarkKey)) g_szGuildMarkRefresh[0] = 0;
        }
        // With guild id -1 the player has no guild any more, so name and key are emptied.
        if (m_nGuildId == -1) {
            m_szGuildName[0] = 0;
            m_szGuildMarkKey[0] = 0;
            m_nGuildState = -1;
        }
    }
    // The request stays pending until the list holds an entry with a usable name.
    if (g_bGuildNameRefresh) {
        if (const GuildDirEntry* e = list.FindGuildEntry(m_nGuildId)) {
            const std::u16string name = CpText(e->szName, sizeof e->szName);
            if (!name.empty()) {
                CopyUnits(m_szGuildName, kGuildUnits, name);
                g_bGuildNameRefresh = 0;
            }
        }
    }
}

// Watches a requested mount and makes the player jump on once pet 0 is close enough. A pet that is
// missing, inactive or not to be ridden cancels the request.
void jObject_MyPlayer::UpdateMount() {
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    const auto end = [this] {
        SetMountRequest(0);
        m_bMountApproach = 0;
    };
    if (m_bMountRequest) {
        // Counts in a ring from 0 to 29 while the request is open.
        m_nMountWait = (m_nMountWait + 1) % 30;
        if (!pet || !pet->m_bActive || !pet->m_bRideAllowed) end();
    }
    if (!m_bMountApproach || m_nRideState != 0) return;
    if (!pet || !pet->m_bActive || pet->GetMode() == 2) {
        end();
        return;
    }
    const double dx = std::fabs(GetX() - pet->GetX()), dy = GetY() - pet->GetY();
    bool jump = false;
    // Class 1 needs the player within 10 units in both directions. Class 2 needs dx below 10 and
    // the player's Y between 90 and 110 above the pet's in value, so dx 4 and dy 100 start the
    // jump; a pet marked m_bAtTop needs only the dx. Other classes cancel the mount.
    if (pet->m_cMoveClass == 1)
        jump = dx < 10 && std::fabs(dy) < 10;
    else if (pet->m_cMoveClass == 2)
        jump = dx < 10 && ((dy > 90 && dy < 110) || pet->m_bAtTop);
    else {
        end();
        return;
    }
    if (!jump) return;
    // Clearing the approach and setting ride state 4 both keep this block from starting the jump a
    // second time on the next step.
    m_bMountApproach = 0;
    SetSpeed(static_cast<float>(-g_MyInfoState.m_Combat.nMountJumpSpeed));
    m_nRideState = 4;
    m_bAirborne = 1;
    // The vertical speed and its sent counterpart are zeroed together so that they agree when the
    // ride begins.
    pet->m_fRideVSpeed = pet->m_fSentRideVSpeed = 0.0f;
    pet->m_bLanding = 0;
}

// Spawns the particles of active buffs. Flags E and F have an emitter each, which fires in about
// one step of 15 with action 1 to 4.
void jObject_MyPlayer::UpdateBuffAuras() {
    const float X = static_cast<float>(GetX()), Y = static_cast<float>(GetY());
    if (m_bAuraFlagE && RMyPlayerUpdate() % 15 == 0) {
        const int action = RMyPlayerUpdate() % 4 + 1;
        const float x = X + (RMyPlayerUpdate() % 40 - 20), y = Y - RMyPlayerUpdate() % 50;
        Spawn(1049, 2518, action, x, y, -1.0f, 0, 0, -5.5f, 0, 1.0f, 1);
    }
    if (m_bAuraFlagF && RMyPlayerUpdate() % 15 == 0) {
        const int action = RMyPlayerUpdate() % 4 + 1;
        const float x = X + (RMyPlayerUpdate() % 40 - 20), y = Y - RMyPlayerUpdate() % 50;
        Spawn(1049, 2519, action, x, y, -1.0f, 0, 0, -5.5f, 0, 1.0f, 1);
    }
    // Flags A to D share one emitter, so several of them at once do not give more particles. It
    // fires in about one step of 10 with action 3 to 6, starting 51 to 100 above the player.
    if ((m_bAuraFlagA || m_bAuraFlagB || m_bAuraFlagC || m_bAuraFlagD) && RMyPlayerUpdate() % 10 == 0) {
        const int action = RMyPlayerUpdate() % 4 + 3;
        const float x = static_cast<float>(m_dX.Get()) + (RMyPlayerUpdate() % 60 - 30);
        const float y = static_cast<float>(m_dY.Get()) - 100 + RMyPlayerUpdate() % 50;
        Spawn(1049, 2517, action, x, y, -1.0f, 0, 0, 10 + (RMyPlayerUpdate() % 200) / 100.0f, 0, 1.0f, 1);
    }
}

// Turns m_nSummonId into its effect. UpdateAttachedEffects calls it from the effect of kind 2737.
// Three id ranges fill the summon slot, seven single ids start a timed condition, and any other id
// does nothing.
void jObject_MyPlayer::SummonRule() {
    const int id = m_nSummonId;
    int summonKind = 0;
    if (InRangeMyPlayerUpdate(id, 8899104, 8899109)) summonKind = 170;
    else if (InRangeMyPlayerUpdate(id, 8899110, 8899115)) summonKind = 168;
    else if (InRangeMyPlayerUpdate(id, 8899120, 8899124)) summonKind = 169;
    if (summonKind) {
        // The slot owns its effect, so the old one is deleted and the pointer cleared before a new
        // one is attached.
        delete m_pSummonEffect;
        m_pSummonEffect = nullptr;
        if (jObject_Effect* e = g_MyStage.AttachMyPlayerExtraEffect(this, GetEffectSprite(summonKind),
                                                             GetEffectMotion(summonKind), summonKind, 0))
            e->m_fFadeStep = 0.0f, e->m_bFade = 0;
        return;
    }
    struct Row {
        int id, kind, code, frames;
    };
    static constexpr Row kRows[] = {{8899502, 173, 70, 800}, {8899503, 172, 71, 800}, {8899505, 174, 72, 800},
                                    {8899506, 171, 73, 800}, {8899507, 2910, 8, 800}, {8899508, 2110, 4, 800},
                                    {8899509, 2106, 3, 200}};
    for (const Row& r : kRows) {
        if (r.id != id) continue;
        if (jObject_Effect* e =
                g_MyStage.AttachMyPlayerEffect(this, GetEffectSprite(r.kind), GetEffectMotion(r.kind), r.kind, 0, false))
            e->m_fFadeStep = 0.0f, e->m_bFade = 0;
        // The condition starts even if no effect could be attached. For 8899502 this is kind 173,
        // code 70 and 800 ticks, which Update counts down; the combat record receives the same
        // code and duration.
        m_chCondition = static_cast<uint8_t>(r.code);
        m_sConditionTicks = static_cast<int16_t>(r.frames);
        g_MyInfoState.m_Combat.chConditionCode = static_cast<uint8_t>(r.code);
        g_MyInfoState.m_Combat.nConditionDuration = r.frames;
        return;
    }
}

// Moves the attached effects with the player and applies the rules of each kind for looping,
// fading and ending. Effects that are over are noted by kind and removed after the loop.
void jObject_MyPlayer::UpdateAttachedEffects() {
    const double X = GetX(), Y = GetY();
    // Removal waits until the loop is done because RemoveEffectsOfKind would otherwise change
    // m_AttachedEffects while it is being walked. As it works by kind, one finished effect takes
    // the others of its kind with it.
    std::set<int> drop;
    const auto follow = [&](jObject_Effect* e, double dx, double dy) {
        if (!e->IsLoop()) e->SetLoop(true);
        e->SetPos(X + dx, Y + dy);
    };
    // Lets the alpha swing between 100 and 200 in steps of 2.5, 40 steps each way. A value of 255
    // or more first becomes 254 with a step of 0; the next call cuts it to 200 and starts the way
    // down.
    const auto pulse = [](jObject_Effect* e) {
        float& a = e->m_fAlpha;
        if (a >= 255.0f) {
            a = 254.0f;
            e->m_bFade = 0;
            e->m_fFadeStep = 0.0f;
        } else if (!e->m_bFade) {
            a += e->m_fFadeStep;
            if (a <= 100.0f) {
                a = 100.0f;
                e->m_fFadeStep = 2.5f;
            } else if (a >= 200.0f) {
                a = 200.0f;
                e->m_fFadeStep = -2.5f;
            }
        }
    };
    // Spins the child and fades it out by 30 a step once its animation has ended. When its alpha
    // reaches 0 the child is released, and the return keeps the lines below from touching it.
    const auto withChild = [&](jObject_Effect* e) {
        jObject* c = e->m_pChild;
        auto* ce = dynamic_cast<jObject_Effect*>(c);
        c->SetLoop(false);
        if (ce && Finished(c)) ce->m_bFade = 1, ce->m_fFadeStep = -30.0f;
        if (ce && ce->m_fAlpha <= 0.0f) {
            e->ReleaseChild();
            return;
        }
        c->SetAngle(c->GetAngle() + 7.0f);
        c->SetPos(X, Y - 45);
    };
    for (jObject_Effect* e : m_AttachedEffects) {
        if (!e) continue;
        const int k = e->m_nKind;
        bool dropIt = false;
        float& alpha = e->m_fAlpha;
        if (k == 2501 || k == 2503 || k == 2624) {
            follow(e, 0, -45);
            e->SetAngle(e->GetAngle() - 5.0f);
            // The parent's own ending is tested only when no child is left. Kind 2624 then lives
            // as long as m_chEffect2624Hold is above 0, the other two until their alpha reaches 0.
            if (!e->m_pChild) {
                if (k == 2624) {
                    if (m_chEffect2624Hold > 0)
                        alpha = std::min(alpha, 255.0f);
                    else
                        dropIt = true;
                } else {
                    if (alpha > 255.0f) alpha = 255.0f;
                    if (alpha <= 0.0f) dropIt = true;
                }
            } else {
                withChild(e);
            }
        } else if (k == 2508) {
            follow(e, 0, -45);
            if (alpha <= 0.0f) dropIt = true;
            else pulse(e);
        } else if (k == 2510 || k == 2514 || k == 2664 || k == 2751 || k == 2677) {
            follow(e, 0, k == 2677 ? -80 : 0);
            if (alpha <= 0.0f) dropIt = true;
            else if (alpha > 255.0f) alpha = 255.0f;
        } else if (k == 2626) {
            follow(e, 0, 0);
            // This kind depends on m_bKeepEffect2626 and not on its alpha; it goes as soon as the
            // flag is off.
            if (!m_bKeepEffect2626) dropIt = true;
            else pulse(e);
        } else if (k == 2647 || k == 2651) {
            follow(e, 0, k == 2651 ? -45 : 0);
            if (alpha <= 0.0f) {
                // Unlike the pulsing kinds, these stay at 254 once fully visible and change again
                // only when m_bFade is set.
                dropIt = true;
            } else if (alpha >= 255.0f) {
                alpha = 254.0f;
                e->m_bFade = 0;
                e->m_fFadeStep = 0.0f;
            } else if (e->m_bFade) {
                alpha += e->m_fFadeStep;
            }
        } else if (k == 1813 || k == 2713 || k == 2727 || k == 2720) {
            e->SetLoop(false);
            e->SetPos(X, Y);
            if (k == 2720 && GetFrameDelay() < 2 && InRangeMyPlayerUpdate(e->GetFrame(), 1, 7)) {
                static constexpr int kAction[8] = {0, 0, 1, 2, 2, 1, 1, 0};
                const int fr = e->GetFrame();
                const int r = RMyPlayerUpdate();
                // An even draw puts the particle between 10 left and 49 right of the player, an
                // odd one up to 59 to the left. The frame range 1 to 7 keeps the index inside the
                // eight entries of kAction.
                const float x = static_cast<float>(r % 2 == 0 ? m_dX.Get() + (r % 60 - 10) : m_dX.Get() - r % 60);
                const float f2 = (fr % 2 == 1 ? (RMyPlayerUpdate() % 100) : (RMyPlayerUpdate() % 200)) / 100.0f - 10;
                Spawn(1048, 2721, kAction[fr], x, static_cast<float>(m_dY.Get()), -0.8f, 0, 0, f2, 0, 1.0f, 1);
            }
            if (Finished(e)) e->m_bActive = false;
        } else if (k == 2735) {
            follow(e, 0, 0);
            // This effect gives way when flag B or D or the Musa form is active.
            if (m_bAuraFlagB || m_bAuraFlagD || m_bMusaForm) dropIt = true;
        } else if (k == 2737) {
            e->SetLoop(false);
            e->SetPos(X, Y);
            // The summon is carried out while frame 0 has a delay of 1 left, so the new effect
            // appears as this one starts rather than when it ends.
            if (e->GetFrame() == 0 && e->GetFrameDelay() == 1) SummonRule();
            if (Finished(e)) e->m_bActive = false;
        } else if (k == 2738) {
            e->SetPos(X, Y);
            const int a = e->GetAction();
            // Action 0 plays once and leads to the loop in action 1, whose sound is requested only
            // while the effect is in view. Action 2 plays once and ends the effect.
            if (a == 0) {
                e->SetLoop(false);
                if (Finished(e)) {
                    e->SetLoop(true);
                    e->ChangeAction(1);
                }
            } else if (a == 1) {
                if (g_pProject && g_pProject->GetMap() && e->IsInView(g_pProject->GetMap()->GetViewRect()))
                    PlayChannelSound(0, 542, u"sound/ETC/WhisperOfMonsterSuhoLoop.wav", 0, 0);
            } else if (a == 2) {
                e->SetLoop(false);
                if (Finished(e)) e->m_bActive = false;
            }
        }
        e->Update();
        if (!e->m_bActive || dropIt) drop.insert(k);
    }
    for (int k : drop) RemoveEffectsOfKind(k);
}

// --- the action process ------------------------------------------------------------------

void jObject_MyPlayer::RefreshWeaponLook() {
    const int a = m_nWeaponLookId;
    if (InRangeMyPlayerUpdate(a, 7920000, 7929999)) return;
    StepWeaponLook(*this, a);
}

// While the mini game runs, the first visible player whose body overlaps the local one is caught.
// The return after the send limits this to one catch per step.
void jObject_MyPlayer::MiniGameCatch() {
    if (!g_MiniGame.IsPlaying() || !g_pProject) return;
    jObject_PET* pet = g_pProject->GetPet(0);
    if (!pet || !pet->m_bActive || !m_bShow || GetCountdown() != 0) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // Skips players that are inactive, hidden or still counting down, as well as the server id
        // 99999999.
        if (!p || !p->m_bActive || !p->m_bShow || p->GetCountdown() > 0 || p->m_nServerId == 99999999) continue;
        if (!TestBodyOverlap(g_pProject, this, p)) continue;
        SetKnockBack(-1);
        // Pet 0 now follows the caught player, and the packet reports the local player's index at
        // offset 12 and the caught player's server id at 16.
        pet->m_pFollow = p;
        pet->m_bActive = true;
        PKT_MONSTER_CATCH_323 r;
        r.Init();
        r.Set<int32_t>(12, g_nMyPlayerIndex);
        r.Set<int32_t>(16, p->m_nServerId);
        g_FieldServer.Send(r.Data(), PKT_MONSTER_CATCH_323::kSize);
        return;
    }
}

// Runs the action part of a step: weapon look, knock back and skill use first, then the routine of
// the current action, then the frame events and the tail. It returns false, with nothing changed,
// without a project or if one of the skill values is negative.
bool jObject_MyPlayer::ProcessAction() {
    if (!g_pProject || m_sSkillEffectKind < 0 || m_sSkillTargetEffectKind < 0 || m_nSkillID < 0 ||
        m_chSkillLevel < 0)
        return false;
    // The position is saved before any routine moves the player, so the previous one is available
    // for the rest of the step.
    SetPrevPos(m_dX.Get(), m_dY.Get());
    if (m_bRunMark && GetAction() != 2) {
        m_bRunMark = 0;
        m_nRunMarkTick = 0;
    }
    RefreshWeaponLook();
    StartKnockBack();
    PlayMySkillUse(*this);
    // Read only now because the calls above may have changed the action; the routine has to match
    // the new one.
    const int action = GetAction();
    if (action >= 0 && action <= 31) RunActionRoutine(action);
    // Comes after RefreshWeaponLook, so a look left from a finished skill is still stepped once
    // before it is dropped.
    if (m_nSkillID <= 0 && m_nWeaponLookId > 0) m_nWeaponLookId = 0;
    CVardelune_Musa::StepCutIn();
    // Musa state 1 holds the player in action 19 whatever the routine has chosen.
    if (m_nMusaState == 1) SetAction(19);
    MiniGameCatch();
    ProcessFrameCode();
    jObject_Effect* mainEffect = nullptr;
    // ProcessFrameEvent hands back the effect through the pointer, and the skill chain runs only
    // if it returned true. The effect can still be null at that point if none was set.
    if (ProcessFrameEvent(&mainEffect)) RunSkillIdChain(*this, mainEffect);
    ProcessTail();
    return true;
}
