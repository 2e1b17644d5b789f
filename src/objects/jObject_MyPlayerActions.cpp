// The local player's movement actions: running, the jump and the second jump, the kite and the
// channelled pose, with the movement message the skill routines send when a motion ends and
// the skill sync the channelled pose sends.
#include "features/oxquiz/COXQuiz.h"
#include "media/sound/EffectSound.h"
#include "core/MapNumbers.h"
#include "core/Truncate.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerSkillUse.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "protocol/LoginState.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "world/jMap.h"
#include "world/jProject.h"

using myplayer::Datagram;
using myplayer::ToServer;

namespace {

// Without a project or a map this answers false, so the step sounds that depend on it stay silent
// rather than reading a null map.
bool InViewMyPlayerActions(jObject& o) {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    return map && o.IsInView(map->GetViewRect());
}

// Suppresses the dust of running and of take-off. The rise trail tests the quiz map alone, so it
// still shows on the Whisper of Monster fields.
bool QuietMap() { return COXQuiz::IsQuizMap() || IsWhisperOfMonsterField(g_nTheme, g_nStage); }

// Two id patterns count. The first takes five-digit ids from 20000 to 29999 ending in 4, such as
// 23104. The second splits the id: 51601 gives series 51, last two digits 01 and hundreds digit 6,
// which passes, while 53601 fails because series 53 stops at 5.
bool SkySkill(int id) {
    if (id / 10000 == 2 && id % 10 == 4) return true;
    const int series = id / 1000;  // 51, 52, 53 with a step of 100 and a last digit 1
    return (series == 51 || series == 52 || series == 53) && id % 100 == 1 && (id / 100) % 10 >= 1 &&
           (id / 100) % 10 <= (series == 53 ? 5 : 6);
}

// The rising particles of a channelled skill.
struct ChannelRow {
    int effect0, effect;  // for r = 0 and r > 0
    bool plain;           // action 0 on the player's layer with the narrow spread
};

// Fills the row only when it returns true, so the caller must not read it after false. In the musa
// form only ids 103 and 108 have a row; otherwise id 3 and the sky skills do.
bool FindChannelRow(int id, bool musa, ChannelRow* row) {
    if ((id == 3 && !musa) || (id == 103 && musa)) return *row = {2203, 2224, true}, true;
    if (id == 108 && musa) return *row = {2521, 2521, false}, true;
    if (musa || !SkySkill(id)) return false;
    int effect = 2521;
    // Matches 23104, 23204, 23304, 23404 and 23504; other sky ids in the 20000 range keep 2521.
    if (id >= 23104 && id <= 23504 && id % 100 == 4) effect = 2525;
    else if (id / 1000 == 51) effect = 2748;
    else if (id / 1000 == 52) effect = 2749;
    else if (id / 1000 == 53) effect = 2755;
    *row = {effect, effect, false};
    return true;
}

}  // namespace

void jObject_MyPlayer::RunStep() {
    if (!IsLoop()) SetLoop(true);
    m_bActionMark = 0;
    // The sound needs frame 0 as well as this delay value, so it plays once per pass of the
    // animation, while the dust is offered on every frame that reaches it.
    if (GetFrameDelay() == 1) {
        if (GetFrame() == 0 && InViewMyPlayerActions(*this)) {
            if (m_cHideState != 0) {
                // A hidden game master runs silently.
                if (g_nAccountGrade <= 0) PlayEffectSound(11, u"sound/Cha_Effect/Cha_run.wav", 0, 0);
            } else if (m_bMusaForm) {
                PlayEffectSound(2607, u"sound/VLM_SND/vda_03.wav", 0, 0);
            } else {
                PlayEffectSound(11, u"sound/Cha_Effect/Cha_run.wav", 0, 0);
            }
        }
        if (m_cHideState == 0 && !(g_nTheme == 12 && g_nStage == 2) && !QuietMap()) RunDust();
    }
    if (m_cStepDust == 16) {
        ++m_nRunEffectStep;
        m_bRunEffect = 1;
    }
    // In this skill step the run ends by distance. With 10 left and a speed of 4 the rest goes 6,
    // 2, -2, and the third step starts action 13. At speed 0 the countdown stands still and the
    // action stays, because the change to action 0 belongs to the other branch.
    if (m_nSkillStep == 15) {
        m_fSkillRunLeft -= m_fSpeed;
        if (m_fSpeed != 0.0f && m_fSkillRunLeft <= 0.0f) {
            PlayEffectSound(656, u"sound/Skill_Effect/Skill_2B_1.wav", 0, 0);
            ChangeAction(13);
        }
    } else if (m_fSpeed == 0.0f) {
        ChangeAction(0);
    }
}

void jObject_MyPlayer::JumpStep() {
    if (!IsLoop()) SetLoop(true);
    if (m_fMaxSpeed >= 0.0f && m_cSpecialMode != 3) ChangeAction(4);
}

void jObject_MyPlayer::JumpTakeOffStep() {
    if (IsLoop()) SetLoop(false);
    // Looping is off so that the animation can end; the change waits until the last frame has also
    // used up its delay.
    if (!IsLastFrame() || GetFrameDelay() > 0) return;
    ChangeAction(6);
    if (m_nSkillStep != 25 && m_cHideState == 0 && !QuietMap()) TakeOffDust();
}

void jObject_MyPlayer::JumpRiseStep() {
    if (!IsLoop()) SetLoop(true);
    if (m_fMaxSpeed >= 0.0f) ChangeAction(7);
    // At -20 the trail is drawn, at -10 neither condition holds, and from 0 upward the action
    // changes to 7.
    if (m_cHideState == 0 && !COXQuiz::IsQuizMap() && m_fMaxSpeed < -15.0f) RiseTrail();
}

void jObject_MyPlayer::KiteStep() {
    if (!IsLoop()) SetLoop(true);
    // SlideDown runs only while sliding is set, and the hit state drops from 2 to 1 only if it
    // returns true and the player is not riding.
    if (m_bSliding == 1 && SlideDown(0.3f) && m_nHitState == 2 && m_nRideState == 0) m_nHitState = 1;
}

void jObject_MyPlayer::ChannelStep() {
    ++m_nActionSteps;
    if (!IsLoop()) SetLoop(true);
    const int id = m_nSkillID;
    const bool musa = m_bMusaForm != 0;
    // A held pose is put back to its start on every step, so it makes no sound, no particles and
    // no skill sync.
    if (m_cPoseHold > 0 || (m_cBoardGameA != -1 && m_cBoardGameB != -1)) {
        ResetFrame();
    } else if (GetFrameDelay() == 1) {
        if (GetFrame() == 0 && InViewMyPlayerActions(*this)) {
            const bool rest = musa ? id == 103 : id == 3;
            const bool sky = musa ? id == 108 : SkySkill(id);
            if (rest) PlayEffectSound(12, u"sound/Cha_Effect/Cha_rest.wav", 0, 0);
            else if (sky) PlayEffectSound(810, u"sound/Cha_Effect/Skill_Sky.wav", 0, 0);
        }
        // One draw in four gives r = 0, which picks the row's first effect, a different set of
        // actions and the chance to send the sync.
        const int r = plat::Rand() % 4;
        ChannelRow row;
        if (FindChannelRow(id, musa, &row) && g_pParticleManager) {
            const int spread = row.plain ? 40 : 80;
            // A spread of 40 gives offsets from -20 to 19, and 80 gives -40 to 39.
            const float xs = static_cast<float>(plat::Rand() % spread - spread / 2);
            const float yo = static_cast<float>(plat::Rand() % 50);
            // Rows that are not plain use actions 0 to 3 for r = 0 and 4 to 6 otherwise.
            const int action = row.plain ? 0 : r == 0 ? plat::Rand() % 4 : plat::Rand() % 3 + 4;
            const int effect = r == 0 ? row.effect0 : row.effect;
            g_pParticleManager->AddEffect(1010, GetEffectSprite(effect), GetEffectMotion(effect), action,
                                          static_cast<float>(GetX()) + xs, static_cast<float>(GetY()) - yo, 1, -1.0f,
                                          row.plain ? m_byLayer : 0, false, 0, 0.0f, r == 0 ? 0.5f : 2.0f, 0.0f, 1.0f,
                                          1, false);
            // A pending sync waits for a step that draws r = 0 with a matching row and a particle
            // manager, so it can leave some frames after it was requested. SendSkillSync clears
            // the flag, which keeps it from being repeated.
            if (r == 0 && !musa && g_bSkillSyncPending) SendSkillSync();
        }
    }
    // Cleared on held steps too, so a slide that KiteStep would continue does not survive the
    // pose.
    m_fAccel = 0.0f;
    m_bSliding = 0;
}

// Writes each field at a fixed byte offset, so an offset or width may change only together with
// the packet's readers. The same datagram goes out through the UDP client and then to the server.
void jObject_MyPlayer::SendSkillSync() {
    auto r = Datagram<PKT_UDP_PLAYER_SPELL>();
    r.Set<int32_t>(12, m_nServerId);
    r.Set<int16_t>(16, TruncToInt16(GetX()));
    r.Set<int16_t>(18, TruncToInt16(GetY()));
    if (m_chSkillTargetKind == 0) {
        r.Set<int16_t>(20, 0);
        r.Set<int16_t>(22, 0);
    }
    r.Set<int16_t>(24, m_sSkillEffectKind);
    r.Set<int16_t>(26, m_sSkillTargetEffectKind);
    r.Set<int32_t>(28, m_nAttackDamage);
    r.Set<int16_t>(32, m_cSyncDirByte);
    // The peers read this word as the skill's reach in steps of 50 pixels, as in every other
    // report of the skill.
    r.Set<int16_t>(34, m_byRangeStep);
    r.Set<int32_t>(36, m_nSkillID);
    r.Set<float>(40, m_fSkillValue);
    r.Set<int8_t>(44, m_chSkillLevel);
    r.Set<uint8_t>(45, m_cEffectStyle);
    r.Set<uint8_t>(46, m_cSyncFlagA);
    r.Set<int8_t>(47, m_chSkillTargetKind);
    r.Set<int32_t>(60, m_nSyncValueA);
    r.Set<int32_t>(64, m_nSyncValueB);
    m_bSyncMark = 0;
    g_UdpClient.SendPlayerSpell(&r);
    ToServer(r);
    // Reset only after both sends, since the packet carries this value at offset 40.
    m_fSkillValue = 0.0f;
    g_bSkillSyncPending = 0;
}

// Reports the position as floats, unlike the 16-bit words of the skill sync, and assigns no player
// field, so a repeated call just sends the current state again. The result tells whether the
// client is open, not whether the packet arrived.
bool jObject_MyPlayer::SendMoveSync() {
    PKT_UDP_PLAYER_MOVE r;
    r.Init();
    r.Set<int32_t>(8, g_nMyPlayerIndex);
    r.Set<int32_t>(12, m_nServerId);
    r.Set<float>(16, static_cast<float>(GetX()));
    r.Set<float>(20, static_cast<float>(GetY()));
    r.Set<float>(24, m_fSpeed);
    r.Set<int8_t>(28, GetDirection());
    r.Set<uint8_t>(29, 0xFF);
    r.Set<int32_t>(32, -1);
    r.Set<int16_t>(36, -1);
    r.Set<int32_t>(40, g_MyInfoState.m_Combat.nNamePlateKind);
    r.Set<uint8_t>(44, 0);
    g_UdpClient.SendToServer(r.Data(), PKT_UDP_PLAYER_MOVE::kSize);
    // The UDP client answers nothing: what could be sent is handed over.
    return g_UdpClient.IsOpen();
}
