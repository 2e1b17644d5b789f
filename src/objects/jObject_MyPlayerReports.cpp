// The tail of the local player's action process and its change reports to the peers on the
// map and to the game server.
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/Truncate.h"
#include "features/CGtEvent.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "net/UdpPeerMessages.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/DisplaySelections.h"
#include "world/jProject.h"

using myplayer::Datagram;
using myplayer::ToServer;

namespace {

// Writes the header (and the sequence word every datagram carries) of a record built in place.
int16_t DisplayWord() {
    // Packs two choices into one word: item kind 3 with selection 4 gives 3005, and with nothing
    // chosen it is 1, not 0. The signed word ends at 32767, which limits the kind to 32.
    return static_cast<int16_t>(g_MyInfoState.m_Combat.nDisplayItemKind * 1000 + g_nDisplaySelection2 + 1);
}

// These skills report all six target ids in a spell record; the others send a single pair.
bool ListsTargets(int skill) {
    for (int s : {2011, 2013, 2014, 2015, 2017, 3011, 3013, 3015, 3017})
        if (s == skill) return true;
    return false;
}

}  // namespace

void jObject_MyPlayer::ProcessTail() {
    // The walk comes before the report, so a movement record carries the position after this
    // step's ground move but before the vertical step and the limits below.
    GroundMove();
    // A kite in the wind replaces the ordinary report for this step. The sent copies aren't
    // touched, so pending changes go out once ReportChange runs again.
    if (m_Kite.m_bActive && (m_Kite.m_nWindX || m_Kite.m_nWindY || m_Kite.m_nSpare1 || m_Kite.m_nSpare2))
        SendKiteMove();
    else
        ReportChange();
    if (GetAction() != m_nLastAction) m_nLastAction = GetAction();
    VerticalStep();
    ApplyConditionDamage();
    ArenaWall();
    BlockAtBarriers();
    MapLimits();
}

// Compares each state with its last sent copy and handles at most one difference per call, in this
// order; the rest wait for later steps. A branch that didn't bring its copy up to date would fire
// again every step and hold back those after it.
void jObject_MyPlayer::ReportChange() {
    if (GetDirection() != m_chSentDirection || m_fSpeed != m_fSentSpeed) {
        ReportMovement();
        return;
    }
    if (m_nRideState != m_nSentRideState) {
        // The return to 0 is only recorded, not sent, and the same goes for the motion state
        // below. The spell state is sent on every change, 0 included.
        if (m_nRideState != 0) SendPlayerJump();
        m_nSentRideState = m_nRideState;
        return;
    }
    if (m_nMotionState != m_nSentMotionState) {
        if (m_nMotionState != 0) SendAttackReport();
        m_nSentMotionState = m_nMotionState;
        return;
    }
    if (m_nSpellState != m_nSentSpellState) {
        // The values are cleared after sending because the record reads them; clearing them first
        // would send defaults.
        SendSpellReport();
        m_fSkillValue = 0.0f;
        m_nSentSpellState = m_nSpellState;
        m_nSpellValueB = -1;
        m_nSpellValueA = 0;
        return;
    }
    if (m_nHitState != m_nSentHitState) {
        ResolveHitState();
        return;
    }
    if (m_nPendingDamage != m_nSeenPendingDamage) {
        ResolvePendingDamage();
        return;
    }
    if (m_bDead != m_bSentDead) {
        // Runs on every change of m_bDead, so the return to life is reported as well.
        SendDead();
        if (IsLeagueArenaMap2()) {
            PKT_REQ71 death;
            death.Init();
            g_FieldServer.SendReq71(death.Data());
        }
        m_bSentDead = m_bDead;
    }
}

// Sends a short speed record in the air and a full move record otherwise. During a slide or skill
// 32201 nothing is sent, yet the copies at the end are still updated, so that change isn't
// reported later.
void jObject_MyPlayer::ReportMovement() {
    if (!m_bSliding && m_nSkillID != 32201) {
        const int rs = m_nRideState;
        if (m_bAirborne && (rs == 1 || rs == 2 || rs == 3 || rs == 5 || rs == 6 || rs == 7)) {
            auto r = Datagram<PKT_UDP_PLAYER_SPEED>();
            r.Set<int32_t>(12, m_nServerId);
            r.Set<int8_t>(16, GetDirection());
            r.Set<float>(20, m_fSpeed);
            r.Set<float>(24, static_cast<float>(m_dX.Get()));
            r.Set<float>(28, static_cast<float>(m_dY.Get()));
            r.Set<uint8_t>(32, static_cast<uint8_t>(g_MyInfoState.m_Combat.nEffectItemKind));
            r.Set<int32_t>(36, ReportedGuildField());
            r.Set<int16_t>(40, DisplayWord());
            g_UdpClient.SendPlayerSpeed(&r);
            // In theme 0 the speed record goes to the peers only, while the move record below goes
            // to the server in every theme.
            if (g_nTheme != 0) ToServer(r);
        } else {
            auto r = MakePlayerMove();
            g_UdpClient.SendPlayerMove(&r);
            ToServer(r);
            // ReportChange returns after a movement, so a ride state that changed in the same step
            // is sent here, right behind the move. Updating the copy stops a second jump record in
            // the next step.
            if (m_nRideState != m_nSentRideState) {
                if (m_nRideState != 0) SendPlayerJump();
                m_nSentRideState = m_nRideState;
            }
        }
    }
    m_chSentDirection = GetDirection();
    m_fSentSpeed = m_fSpeed;
}

PKT_UDP_PLAYER_MOVE jObject_MyPlayer::MakePlayerMove() {
    auto r = Datagram<PKT_UDP_PLAYER_MOVE>();
    r.Set<int32_t>(12, m_nServerId);
    r.Set<float>(16, static_cast<float>(m_dX.Get()));
    r.Set<float>(20, static_cast<float>(m_dY.Get()));
    r.Set<float>(24, m_fSpeed);
    r.Set<int8_t>(28, GetDirection());
    r.Set<uint8_t>(29, static_cast<uint8_t>(g_MyInfoState.m_Combat.nEffectItemKind));
    r.Set<int32_t>(32, ReportedGuildField());
    r.Set<int16_t>(36, DisplayWord());
    r.Set<int32_t>(40, g_MyInfoState.m_Combat.nNamePlateKind);
    // 1 when the project already lists a player under the local server id, otherwise 0, also when
    // there is no project.
    r.Set<int32_t>(44, g_pProject && g_pProject->FindPlayer(m_nServerId) ? 1 : 0);
    return r;
}

// Reuses the move record: the two spare kite values take the places of speed and direction, and
// 255 stands where the effect item kind usually goes. It goes to the peers only.
void jObject_MyPlayer::SendKiteMove() {
    auto r = Datagram<PKT_UDP_PLAYER_MOVE>();
    r.Set<int32_t>(12, m_nServerId);
    r.Set<float>(16, static_cast<float>(GetX()));
    r.Set<float>(20, static_cast<float>(GetY()));
    r.Set<float>(24, static_cast<float>(m_Kite.m_nSpare1));
    r.Set<uint8_t>(28, static_cast<uint8_t>(m_Kite.m_nSpare2 & 0xFF));
    r.Set<uint8_t>(29, 255);
    r.Set<int32_t>(32, ReportedGuildField());
    r.Set<int16_t>(36, DisplayWord());
    r.Set<int32_t>(40, g_MyInfoState.m_Combat.nNamePlateKind);
    r.Set<int32_t>(44, 0);
    g_UdpClient.SendPlayerMove(&r);
}

// Sends the current ride state with position and both speeds. Callers skip it for state 0 and
// update the sent copy themselves.
void jObject_MyPlayer::SendPlayerJump() {
    auto r = Datagram<PKT_UDP_PLAYER_JUMP>();
    r.Set<int32_t>(12, m_nServerId);
    r.Set<uint8_t>(16, static_cast<uint8_t>(m_nRideState));
    r.Set<float>(20, static_cast<float>(m_dX.Get()));
    r.Set<float>(24, static_cast<float>(m_dY.Get()));
    r.Set<float>(28, m_fSpeed);
    r.Set<float>(32, m_fMaxSpeed);
    r.Set<uint8_t>(36, static_cast<uint8_t>(g_MyInfoState.m_Combat.nEffectItemKind));
    g_UdpClient.SendPlayerJump(&r);
    ToServer(r);
}

namespace {

// Puts the id in the slot of its target kind and -1 in the other: id 12 gives (12, -1) for kind 1
// and (-1, 12) for kind 2. Other kinds give (0, 0), so both outputs are always set.
void TargetPair(int8_t kind, int16_t first, int16_t* a, int16_t* b) {
    *a = *b = 0;
    if (kind == 1) *a = first, *b = -1;
    else if (kind == 2) *a = -1, *b = first;
}

}  // namespace

namespace {

// PlayerSkill in both forms: the state byte, the damage and the value differ.
PKT_UDP_PLAYER_SKILL SkillRecord(jObject_MyPlayer& p, int state, int damage, float value) {
    auto r = Datagram<PKT_UDP_PLAYER_SKILL>();
    // These fields start at -1 and this function doesn't fill them later.
    r.Set<int32_t>(60, -1);
    r.Set<int32_t>(72, -1);
    r.Set<int32_t>(76, -1);
    r.Set<int16_t>(80, -1);
    r.Set<int32_t>(12, p.m_nServerId);
    r.Set<int16_t>(16, TruncToInt16(p.GetX()));
    r.Set<int16_t>(18, TruncToInt16(p.GetY()));
    r.Set<int32_t>(20, p.m_nSkillID);
    r.Set<uint8_t>(24, p.m_chSkillSpawnMode);
    r.Set<uint8_t>(25, static_cast<uint8_t>(state));
    r.Set<int8_t>(26, p.m_chSkillTargetKind);
    // Six 16-bit ids at offsets 28 to 38, directly before the effect kind at 40.
    for (int i = 0; i < 6; ++i) r.Set<int16_t>(28 + 2 * i, p.m_asSkillTargetId[i]);
    r.Set<int16_t>(40, p.m_sSkillEffectKind);
    r.Set<int16_t>(42, p.m_sSkillTargetEffectKind);
    r.Set<int32_t>(44, damage);
    r.Set<uint8_t>(48, p.m_byRangeStep);
    r.Set<int8_t>(49, p.m_chSkillTargetCount);
    r.Set<float>(52, value);
    r.Set<int8_t>(56, p.m_chSkillLevel);
    r.Set<uint8_t>(57, p.m_chElementKind);
    r.Set<uint8_t>(58, p.m_chElementLevel);
    r.Set<int32_t>(88, p.m_nSkillUseCount);
    return r;
}

}  // namespace

// Spawn mode 1 sends the skill record with the motion state as its state byte; other modes send
// the plain attack record. The skill value is cleared after sending so the next report doesn't
// carry it.
void jObject_MyPlayer::SendAttackReport() {
    if (m_chSkillSpawnMode == 1) {
        PKT_UDP_PLAYER_SKILL r = SkillRecord(*this, m_nMotionState, GetAttackDamage(), m_fSkillValue);
        r.Set<int32_t>(84, m_nWeaponLookId);
        g_UdpClient.SendPlayerSkill(&r);
        ToServer(r);
        m_fSkillValue = 0.0f;
        return;
    }
    // The doubled damage is stored back on the player before the record reads it: 500 becomes
    // 1000. A second call without fresh damage would double it again, so this relies on one report
    // per motion change. Skill records have already returned above and aren't doubled.
    if (g_nSeanceBonusSkill == 92005) SetAttackDamage(GetAttackDamage() * 2);
    auto r = Datagram<PKT_UDP_PLAYER_ATTACK>();
    r.Set<int32_t>(12, m_nServerId);
    r.Set<uint8_t>(16, m_bLaunchTargetEffect);
    r.Set<uint8_t>(17, static_cast<uint8_t>(m_nMotionState));
    int16_t a, b;
    TargetPair(m_chSkillTargetKind, m_asSkillTargetId[0], &a, &b);
    r.Set<int16_t>(18, a);
    r.Set<int16_t>(20, b);
    r.Set<int16_t>(22, m_sSkillEffectKind);
    r.Set<int16_t>(24, m_sSkillTargetEffectKind);
    r.Set<int32_t>(28, GetAttackDamage());
    r.Set<uint8_t>(32, m_byRangeStep);
    r.Set<int8_t>(33, m_chSkillTargetCount);
    // The four values are sent in the order 1, 0, 3, 2, and a reader of the record has to follow
    // the same order.
    r.Set<int32_t>(36, g_MyInfoState.m_Combat.anW[1]);
    r.Set<int32_t>(40, g_MyInfoState.m_Combat.anW[0]);
    r.Set<int32_t>(44, g_MyInfoState.m_Combat.anW[3]);
    r.Set<int32_t>(48, g_MyInfoState.m_Combat.anW[2]);
    r.Set<uint8_t>(52, m_chElementKind);
    r.Set<uint8_t>(53, m_chElementLevel);
    r.Set<int32_t>(56, m_nSkillUseCount);
    g_UdpClient.SendPlayerAttack(&r);
    ToServer(r);
}

// Spawn mode 2 sends the skill record with the spell state and a damage of 0; other modes send the
// spell record. ReportChange clears the spell values afterwards, so this must not be called after
// that.
void jObject_MyPlayer::SendSpellReport() {
    if (m_chSkillSpawnMode == 2) {
        float v = m_fSkillValue;
        // For these two skills the value field only carries the stealth state: -1 while hidden, 0
        // when visible.
        if (m_nSkillID == 31304 || m_nSkillID == 32304) v = IsStealth() ? -1.0f : 0.0f;
        PKT_UDP_PLAYER_SKILL r = SkillRecord(*this, m_nSpellState, 0, v);
        g_UdpClient.SendPlayerSkill(&r);
        ToServer(r);
        return;
    }
    auto r = Datagram<PKT_UDP_PLAYER_SPELL>();
    // The pair and the six-id list both start at -1, since only one of them is filled below; the
    // other then reads as no target.
    r.Set<int16_t>(20, -1);
    r.Set<int16_t>(22, -1);
    for (int o = 48; o <= 58; o += 2) r.Set<int16_t>(o, -1);
    r.Set<int32_t>(12, m_nServerId);
    r.Set<int16_t>(16, TruncToInt16(GetX()));
    r.Set<int16_t>(18, TruncToInt16(GetY()));
    if (ListsTargets(m_nSkillID)) {
        for (int i = 0; i < 6; ++i) r.Set<int16_t>(48 + 2 * i, m_asSkillTargetId[i]);
    } else {
        int16_t a, b;
        // Kind 4 puts the same id in both slots, which TargetPair can't express.
        if (m_chSkillTargetKind == 4)
            a = b = m_asSkillTargetId[0];
        else
            TargetPair(m_chSkillTargetKind, m_asSkillTargetId[0], &a, &b);
        r.Set<int16_t>(20, a);
        r.Set<int16_t>(22, b);
    }
    r.Set<int16_t>(24, m_sSkillEffectKind);
    r.Set<int16_t>(26, m_sSkillTargetEffectKind);
    r.Set<int32_t>(28, GetAttackDamage());
    // Narrowed to a signed byte before widening, so a state of 200 would be sent as -56.
    r.Set<int16_t>(32, static_cast<int16_t>(static_cast<int8_t>(m_nSpellState)));
    r.Set<int16_t>(34, m_byRangeStep);
    r.Set<int32_t>(36, m_nSkillID);
    r.Set<float>(40, m_fSkillValue);
    r.Set<int8_t>(44, m_chSkillLevel);
    r.Set<uint8_t>(45, m_chElementKind);
    r.Set<uint8_t>(46, m_chElementLevel);
    r.Set<int8_t>(47, m_chSkillTargetKind);
    r.Set<int32_t>(60, m_nSpellValueB);
    r.Set<int32_t>(64, m_nSpellValueA);
    r.Set<int32_t>(68, m_nSkillUseCount);
    m_bSpellMark = 0;
    g_UdpClient.SendPlayerSpell(&r);
    ToServer(r);
}

void jObject_MyPlayer::SendDead() {
    auto r = Datagram<PKT_UDP_PLAYER_DEAD>();
    r.Set<int32_t>(12, m_nServerId);
    // Carries the current flag rather than a fixed 1, so the same record reports both death and
    // revival.
    r.Set<uint8_t>(16, static_cast<uint8_t>(m_bDead));
    g_UdpClient.SendPlayerDead(&r);
    ToServer(r);
}
