// The local player's shadow tells the peers on the map what it does: at most one group of
// reports per step, in the layouts of the player's own movement and action messages under the
// shadow's message ids. Each goes to the peers (and is applied here as if received), then to
// the game server with the own id in the header's last word.
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/Truncate.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "net/UdpPeerMessages.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "ui/DisplaySelections.h"

namespace {

// The sequence word stays 0 in these reports except the warp, which passes the packet sequence.
template <typename T>
T Report(uint32_t seq = 0) {
    T r;
    r.Init();
    WriteGameHeader(r.Data(), kGameMagic, T::kId, static_cast<uint16_t>(T::kSize), seq);
    return r;
}

// This changes the packet in place, so it must run after the peer send; before it, the peers would
// get the player index in that header word too.
template <typename T>
void ToServerPlayerShadowReports(T& r) {
    r.template Set<int32_t>(8, g_nMyPlayerIndex);
    g_UdpClient.SendToServer(r.Data(), T::kSize);
}

// Kind 2 with selection 4 gives 2 * 1000 + 4 + 1 = 2005. The sum must stay within 32767 to survive
// the cast.
int16_t TierWord() {
    return static_cast<int16_t>(g_MyInfoState.m_Combat.nDisplayItemKind * 1000 + g_nDisplaySelection2 + 1);
}

// The guild field of the reports: the local player's guild id + 1 (0 none), as every reader of
// the movement messages takes it, the shadow's own handler here included.
int32_t ShadowReportGuildField() { return g_pMyPlayer ? g_pMyPlayer->ReportedGuildField() : 0; }

uint8_t Decoration() { return static_cast<uint8_t>(g_MyInfoState.m_Combat.nEffectItemKind); }

// In these states an airborne shadow sends the speed report when its facing or speed changes;
// otherwise SendState uses the move report, followed by a jump report if the jump state changed to
// a nonzero one.
bool AirborneJump(int js) { return js == 1 || js == 2 || js == 3 || js == 5 || js == 7; }

void SendSpeed(jObject_PlayerShadow& s) {
    auto r = Report<PKT_UDP_SHADOW_SPEED>();
    r.Set<int32_t>(12, s.m_nServerId);
    r.Set<int8_t>(16, s.GetDirection());
    r.Set<float>(20, s.m_fSpeed);
    r.Set<float>(24, static_cast<float>(s.m_dX.Get()));
    r.Set<float>(28, static_cast<float>(s.m_dY.Get()));
    r.Set<uint8_t>(32, Decoration());
    r.Set<int32_t>(36, ShadowReportGuildField());
    r.Set<int16_t>(40, TierWord());
    g_UdpClient.SendShadowSpeed(&r);
    // The server gets this report only when the theme is not 0; the other senders here have no
    // such test.
    if (g_nTheme != 0) ToServerPlayerShadowReports(r);
}

void SendMove(jObject_PlayerShadow& s) {
    auto r = Report<PKT_UDP_SHADOW_MOVE>();
    r.Set<int32_t>(12, s.m_nServerId);
    r.Set<float>(16, static_cast<float>(s.m_dX.Get()));
    r.Set<float>(20, static_cast<float>(s.m_dY.Get()));
    r.Set<float>(24, s.m_fSpeed);
    r.Set<int8_t>(28, s.GetDirection());
    r.Set<uint8_t>(29, Decoration());
    r.Set<int32_t>(32, ShadowReportGuildField());
    r.Set<int16_t>(36, TierWord());
    r.Set<int32_t>(40, g_MyInfoState.m_Combat.nNamePlateKind);
    g_UdpClient.SendShadowMove(&r);
    ToServerPlayerShadowReports(r);
}

void SendJump(jObject_PlayerShadow& s) {
    auto r = Report<PKT_UDP_SHADOW_JUMP>();
    r.Set<int32_t>(12, s.m_nServerId);
    r.Set<uint8_t>(16, static_cast<uint8_t>(s.m_nJumpState));
    r.Set<float>(20, static_cast<float>(s.m_dX.Get()));
    r.Set<float>(24, static_cast<float>(s.m_dY.Get()));
    r.Set<float>(28, s.m_fSpeed);
    r.Set<float>(32, s.m_fMaxSpeed);
    r.Set<uint8_t>(36, Decoration());
    g_UdpClient.SendShadowJump(&r);
    ToServerPlayerShadowReports(r);
}

void SendAttack(jObject_PlayerShadow& s) {
    auto r = Report<PKT_UDP_SHADOW_ATTACK>();
    r.Set<int32_t>(12, s.m_nServerId);
    r.Set<uint8_t>(16, s.m_bySkillA);
    r.Set<uint8_t>(17, static_cast<uint8_t>(s.m_nMotionState));
    const int16_t first = s.m_asSkillTargetId[0];
    const int kind = s.m_chSkillTargetKind;
    // Two fields share one target, one field for each kind: kind 1 with id 57 sends 57 and -1,
    // kind 2 sends -1 and 57, any other kind 0 and 0.
    r.Set<int16_t>(18, kind == 1 ? first : kind == 2 ? int16_t{-1} : int16_t{0});
    r.Set<int16_t>(20, kind == 1 ? int16_t{-1} : kind == 2 ? first : int16_t{0});
    r.Set<int16_t>(22, s.m_sSkillEffectKind);
    r.Set<int16_t>(24, s.m_sSkillTargetEffectKind);
    r.Set<int32_t>(28, s.m_nSkillAttackValue);
    r.Set<uint8_t>(32, s.m_byRangeStep);
    r.Set<uint8_t>(33, s.m_chSkillTargetCount);
    // The four values go out with each pair swapped, in the order 1, 0, 3, 2.
    r.Set<int32_t>(36, g_MyInfoState.m_Combat.anW[1]);
    r.Set<int32_t>(40, g_MyInfoState.m_Combat.anW[0]);
    r.Set<int32_t>(44, g_MyInfoState.m_Combat.anW[3]);
    r.Set<int32_t>(48, g_MyInfoState.m_Combat.anW[2]);
    r.Set<int16_t>(52, 0);
    r.Set<int32_t>(56, -1);
    g_UdpClient.SendShadowAttack(&r);
    ToServerPlayerShadowReports(r);
}

// Both forms: the state byte and the damage differ.
void SendSkill(jObject_PlayerShadow& s, int state, int32_t damage) {
    auto r = Report<PKT_UDP_SHADOW_SKILL>();
    r.Set<int32_t>(12, s.m_nServerId);
    r.Set<int16_t>(16, TruncToInt16(s.GetX()));
    r.Set<int16_t>(18, TruncToInt16(s.GetY()));
    r.Set<int32_t>(20, s.m_nSkillID);
    r.Set<uint8_t>(24, s.m_bySkillUse);
    r.Set<uint8_t>(25, static_cast<uint8_t>(state));
    r.Set<int8_t>(26, s.m_chSkillTargetKind);
    // Six ids fill the offsets 28 to 38, so the next field starts at 40; a longer list would run
    // into it.
    for (int i = 0; i < 6; ++i) r.Set<int16_t>(28 + 2 * i, s.m_asSkillTargetId[i]);
    r.Set<int16_t>(40, s.m_sSkillEffectKind);
    r.Set<int16_t>(42, s.m_sSkillTargetEffectKind);
    r.Set<int32_t>(44, damage);
    r.Set<uint8_t>(48, s.m_byRangeStep);
    r.Set<uint8_t>(49, s.m_chSkillTargetCount);
    r.Set<float>(52, s.m_fCastHitValue);
    r.Set<int8_t>(56, s.m_chSkillLevel);
    r.Set<int32_t>(60, -1);
    r.Set<int32_t>(64, 0);
    r.Set<int32_t>(68, 0);
    r.Set<int32_t>(72, -1);
    r.Set<int32_t>(76, -1);
    r.Set<int16_t>(80, -1);
    r.Set<int32_t>(84, 0);
    r.Set<int32_t>(88, -1);
    g_UdpClient.SendShadowSkill(&r);
    ToServerPlayerShadowReports(r);
}

void SendSpell(jObject_PlayerShadow& s) {
    auto r = Report<PKT_UDP_SHADOW_SPELL>();
    r.Set<int32_t>(12, s.m_nServerId);
    r.Set<int16_t>(16, TruncToInt16(s.GetX()));
    r.Set<int16_t>(18, TruncToInt16(s.GetY()));
    const int16_t first = s.m_asSkillTargetId[0];
    const int kind = s.m_chSkillTargetKind;
    // Kind 4 puts the same id in both fields; kinds 1 and 2 fill one and put -1 in the other.
    r.Set<int16_t>(20, kind == 1 || kind == 4 ? first : kind == 2 ? int16_t{-1} : int16_t{0});
    r.Set<int16_t>(22, kind == 2 || kind == 4 ? first : kind == 1 ? int16_t{-1} : int16_t{0});
    r.Set<int16_t>(24, s.m_sSkillEffectKind);
    r.Set<int16_t>(26, s.m_sSkillTargetEffectKind);
    r.Set<int32_t>(28, s.m_nSkillAttackValue);
    // The state goes through a signed byte, so 127 is the highest value that arrives unchanged:
    // 200 would go out as -56.
    r.Set<int16_t>(32, static_cast<int16_t>(static_cast<int8_t>(s.m_nSpellState)));
    r.Set<int16_t>(34, s.m_byRangeStep);
    r.Set<int32_t>(36, s.m_nSkillID);
    r.Set<float>(40, s.m_fCastHitValue);
    r.Set<int8_t>(44, s.m_chSkillLevel);
    r.Set<uint8_t>(45, 0);
    r.Set<uint8_t>(46, 0);
    r.Set<int8_t>(47, s.m_chSkillTargetKind);
    // The six words from 48 to 58 go out as -1: this form carries only the first target, in the
    // fields above.
    for (int o = 48; o <= 58; o += 2) r.Set<int16_t>(o, -1);
    r.Set<int32_t>(60, -1);
    r.Set<int32_t>(64, 0);
    r.Set<int32_t>(68, -1);
    g_UdpClient.SendShadowSpell(&r);
    ToServerPlayerShadowReports(r);
}

void SendWarp(jObject_PlayerShadow& s) {
    auto r = Report<PKT_UDP_SPLAYER_WARP>(g_PacketSeq);
    // The warp is keyed by the owner's id; the shadow's own serves only when there is no owner.
    r.Set<int32_t>(12, s.GetOwner() ? s.GetOwner()->m_nServerId : s.m_nServerId);
    r.Set<float>(16, static_cast<float>(s.m_dX.Get()));
    r.Set<float>(20, static_cast<float>(s.m_dY.Get()));
    r.Set<uint8_t>(24, s.m_byReportState);
    g_UdpClient.SendShadowWarp(&r);
    ToServerPlayerShadowReports(r);
}

}  // namespace

// Each branch compares a current value with the last one recorded and then records it. The
// branches exclude each other, so if the facing and the spell state change together, the facing
// goes now and the spell state stays different until a later call finds the earlier values steady.
void jObject_PlayerShadow::SendState() {
    if (GetDirection() != m_chSentDirection || m_fSpeed != m_fSentSpeed) {
        // A hit or skill 32201 holds back the report, but the values are still recorded below, so
        // this change is dropped, not sent later.
        if (!m_bHit && m_nSkillID != 32201) {
            if (m_bAirborne && AirborneJump(m_nJumpState)) {
                SendSpeed(*this);
            } else {
                SendMove(*this);
                // The peers get the move before the jump. State 0 is recorded without a jump
                // report.
                if (m_nJumpState != m_nPrevJumpState) {
                    if (m_nJumpState != 0) SendJump(*this);
                    m_nPrevJumpState = m_nJumpState;
                }
            }
        }
        m_chSentDirection = GetDirection();
        m_fSentSpeed = m_fSpeed;
    } else if (m_nJumpState != m_nPrevJumpState) {
        if (m_nJumpState != 0) SendJump(*this);
        m_nPrevJumpState = m_nJumpState;
    } else if (m_nMotionState != m_nPrevMotionState) {
        if (m_nMotionState != 0) {
            if (m_bySkillUse == 1) {
                SendSkill(*this, m_nMotionState, m_nSkillAttackValue);
                // Cleared once sent, so a later report does not carry the same hit value again.
                m_fCastHitValue = 0.0f;
            } else {
                SendAttack(*this);
            }
        }
        m_nPrevMotionState = m_nMotionState;
    } else if (m_nSpellState != m_nSentSpellState) {
        // Unlike the motion state, a spell state of 0 is reported too. The skill form carries
        // damage 0 here.
        if (m_bySkillUse == 2)
            SendSkill(*this, m_nSpellState, 0);
        else
            SendSpell(*this);
        m_fCastHitValue = 0.0f;
        m_nSentSpellState = m_nSpellState;
    } else if (m_byReportState != m_byReportedState) {
        // Placing comes first because SendWarp reads the position; the other way round it would
        // report the old spot.
        if (m_byReportState == 2) PlaceNearOwner();
        // The applier of the own broadcast may change the report state: the one sent counts.
        const uint8_t sent = m_byReportState;
        SendWarp(*this);
        // If the state changed while sending, it now differs from the recorded one, and the next
        // call that gets this far reports it.
        m_byReportedState = sent;
    }
    m_nSentAction = GetAction();
}
