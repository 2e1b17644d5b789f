// The shared rules of the skill target searches: where each caster keeps its record, the box
// ahead of it, and which monsters and players may be targets at all.
#include "stage/MyStageTargets.h"

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "protocol/FieldStates.h"
#include "protocol/MessengerStates.h"
#include "protocol/FieldHandlers.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace stagetargets {

namespace {

// The record holds pointers, not values: a Set through it writes into the caster's own fields, so
// the record must not outlive the caster. Entry 0 has its own pointer because the first id may lie
// in a separate field. Entry i then points at rest[i - 1], so rest needs room for kEntries - 1
// values.
TargetRecord RecordOver(uint8_t* kind, int16_t* first, int16_t* rest) {
    TargetRecord r;
    r.kind = kind;
    r.entry[0] = first;
    for (int i = 1; i < kEntries; ++i) r.entry[i] = rest + (i - 1);
    return r;
}

// For ids in one array, passing entries + 1 as the rest makes entry i point at entries[i].
TargetRecord RecordOver(uint8_t* kind, int16_t* entries) { return RecordOver(kind, entries, entries + 1); }

bool TargetsInRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A byte field compared as the byte it is (0xFF: none).
int AsByte(int v) { return v & 0xFF; }

}  // namespace

TargetRecord SkillRecordOf(jObject_MyPlayer& p) {
    return RecordOver(reinterpret_cast<uint8_t*>(&p.m_chSkillTargetKind), p.m_asSkillTargetId);
}
TargetRecord SkillRecordOf(jObject_Player& p) {
    return RecordOver(reinterpret_cast<uint8_t*>(&p.m_chSkillTargetKind), p.m_asSkillTargetId);
}
TargetRecord SkillRecordOf(jObject_PET& p) {
    return RecordOver(reinterpret_cast<uint8_t*>(&p.m_chSkillTargetKind), p.m_asSkillTargetId);
}
// The record the pet's attack states and its peer message read: the kind and the target id,
// then the five further ids.
TargetRecord AttackRecordOf(jObject_PET& p) { return RecordOver(&p.m_cTargetKind, &p.m_nTargetId, p.m_anOtherIds); }
TargetRecord SkillRecordOf(jObject_Seance& s) { return RecordOver(&s.m_cTargetKind, s.m_asTarget); }

// Prepare has to come last: it works out the limits from x, y, the direction and the four
// distances set above it. A later change to any of them needs another Prepare.
TargetBox BoxAhead(jObject& caster, int near, int reach, int below, int above) {
    TargetBox b;
    b.x = caster.GetX();
    b.y = caster.GetY();
    b.ex = caster.m_dX.Get();
    b.ey = caster.m_dY.Get();
    b.dir = caster.GetDirection();
    b.near = near;
    b.reach = reach;
    b.below = below;
    b.above = above;
    b.Prepare();
    return b;
}

namespace {

// The fewest tenths t with t / 10 above lo, and the most with t / 10 below hi (t / 10 grows
// with t, so a few steps from an estimate find them).
double FirstTenthsAbove(double lo) {
    // Starting two tenths under the estimate keeps rounding in lo * 10 from skipping the answer.
    // For lo = 12.0 the walk starts at 118 and passes 11.8, 11.9 and 12.0, which is not above lo,
    // to end at 121.
    double t = std::floor(lo * 10.0) - 2.0;
    while (!(t / 10.0 > lo)) t += 1.0;
    return t;
}
double LastTenthsBelow(double hi) {
    // The mirror walk downwards: for hi = 12.0 it starts at 122 and ends at 119, since 12.0 itself
    // is not below hi.
    double t = std::ceil(hi * 10.0) + 2.0;
    while (!(t / 10.0 < hi)) t -= 1.0;
    return t;
}

}  // namespace

// The limits are whole tenths and leave out the edges themselves. Both offsets are added to y, so
// above must be the smaller one: with y = 500, above = -100 and below = 20, the box takes tenths
// 4001 to 5199.
void TargetBox::Prepare() {
    loY = FirstTenthsAbove(y + above);
    hiY = LastTenthsBelow(y + below);
    // Facing 1 with x = 300, near = 20 and reach = 100, the box lies between 320 and 420, tenths
    // 3201 to 4199. Facing -1 it is mirrored to 180 and 280, tenths 1801 to 2799.
    if (dir == 1) {
        loX = FirstTenthsAbove(x + near);
        hiX = LastTenthsBelow(x + near + reach);
    } else if (dir == -1) {
        loX = FirstTenthsAbove(x - near - reach);
        hiX = LastTenthsBelow(x - near);
    } else {
        // With any other direction the lower limit is above the upper one, so no x can lie inside.
        loX = 1, hiX = 0;
    }
    constexpr double kCastRange = 4503599627370496.0;  // 2^52
    // All four limits must be under 2^52 in size, where a double converts to a 64-bit integer
    // without overflow.
    castFloor = std::fabs(loX) < kCastRange && std::fabs(hiX) < kCastRange && std::fabs(loY) < kCastRange &&
                std::fabs(hiY) < kCastRange;
}

// Keeps the low 16 bits, so the number is 0 to 65535 even for a negative id: -1 gives 65535.
int MonsterNumber(const jObject_Monster& m) { return m.m_nServerId & 0xFFFF; }

// This kind lays the entries out differently: a distance, the place and then the code, so a reader
// must check the kind before taking entry 0 as a target. The casts cut the place towards zero.
void WriteAimed(const TargetRecord& rec, double casterX, double x, double y, int gap, int code) {
    rec.SetKind(kKindMixed);
    rec.Set(0, GapTo(casterX, x, gap));
    rec.Set(1, static_cast<int>(x));
    rec.Set(2, static_cast<int>(y));
    rec.Set(3, code);
}

bool TargetWorldLoaded() { return g_pProject && g_pProject->GetMap(); }
bool OnLeagueArena() { return IsLeagueArenaMap(); }
bool LeagueBarsMonsters() { return g_PvpLeague.m_bActive && OnLeagueArena(); }
bool GtEventBarsMonsters() { return g_GtEvent.m_bLoaded && OnLeagueArena(); }
int TeamBattleState() { return g_nTeamBattleState; }
int BattlingTeam(int which) { return g_asBattlingTeams[which == 0 ? 0 : 1]; }
int OwnTeamNumber() { return g_nMyTeamId; }

bool IsNeverTargetKind(int kind) {
    switch (kind) {
    case 1013003: case 1013004: case 1015015: case 1015021: case 1015022: case 1015023: case 1015025:
    case 1015026: case 1015032: case 1015033: case 1018513: case 1018514: case 1018515: case 1018516:
    case 1018519: case 1018520: case 1060000: case 1060041: case 1060071: case 1060072: case 1060073:
        return true;
    default:
        // Both ends count, which makes eleven kinds in a row.
        return TargetsInRange(kind, 1016003, 1016013);
    }
}

// Each test needs both its own flag in the rules and the live state, so rules with all three flags
// clear never bar monsters here.
bool MonsterRules::NoneAtAll() const {
    if (league && LeagueBarsMonsters()) return true;
    if (gt && GtEventBarsMonsters()) return true;
    return guildWarNone && g_MyInfoState.m_nGuildWarState == 2;
}

MonsterRules::States MonsterRules::ReadStates() {
    States st;
    st.battle = TeamBattleState();
    st.team0 = BattlingTeam(0);
    st.team1 = BattlingTeam(1);
    return st;
}

// Without a local player the match side is -1, while the own team still comes from the global.
MonsterRules LocalMonsterRules(const jObject_MyPlayer* me, int casterTeam) {
    MonsterRules r;
    r.matchSide = me ? me->m_byMatchTeam : -1;
    r.ownTeam = OwnTeamNumber();
    r.casterTeam = casterTeam;
    return r;
}

// The two variants differ only for theme 15: kChannel5 wants channel 5 there as well, the other
// does not. Theme 15, stage 21 on channel 3 is therefore a match map for the second only.
bool OnTeamMatchMap(MatchMaps maps) {
    const bool channel5 = g_MyCharSelect.GetChannelIndex() == 5;
    const bool stages = TargetsInRange(g_nStage, 21, 28);
    if (maps == MatchMaps::kChannel5) return channel5 && stages && (g_nTheme == 10 || g_nTheme == 15);
    return stages && (g_nTheme == 15 || (g_nTheme == 10 && channel5));
}


// Each map rule that applies can refuse the player, and the first refusal ends the check; with no
// rule in force everyone passes. The flags in maps come from Prepare, which must have run before.
bool PlayerRules::TakesOnMaps(jObject_Player& p) const {
    if (maps.matchMap) {
        // Sides are compared as bytes so that -1 and 0xFF are the same "none". A player without a
        // side is refused even when the caster has none.
        const int side = AsByte(p.m_byMatchTeam);
        if (side == 0xFF) return false;
        if (side == AsByte(matchSide)) return false;
        if (compareByte && side == AsByte(compare)) return false;
    }
    if (maps.sideWar) {
        const int war = AsByte(p.m_nSideId);
        if (war == 0xFF || war == AsByte(warSide)) return false;
    }
    if (maps.leagueArena || maps.gtArena) {
        const bool leagueSkip =
            (p.m_nPartyId == party && party != -1) || (p.m_nMatchGroup != group && group <= -1);
        if (leagueSkip) return false;
    }
    // Party -1 means no party. Without that test a caster outside any party would spare everyone
    // else who has none.
    if (maps.partyMap && p.m_nPartyId == party && party != -1) return false;
    // Both the guild id and the name check must hold; either one failing refuses the player.
    if (maps.guildWar &&
        !(p.m_nGuildId == g_MyInfoState.m_nEnemyGuildId && g_MyInfoState.IsGuildWarEnemy(p.m_szName.c_str())))
        return false;
    if (maps.teamBattle) {
        const int team = p.m_nTeamId;
        if (team == stageTeam || p.m_bNoWarHits != 0) return false;
        // The caster's own team is already out, so a caster from one battling team is left with
        // the other.
        if (team != BattlingTeam(0) && team != BattlingTeam(1)) return false;
    }
    return true;
}

// Reads matchMaps and league, so both must be set before the call. The flags are a snapshot of
// stage and event states and need a new Prepare when those change.
void PlayerRules::Prepare() {
    maps.matchMap = OnTeamMatchMap(matchMaps);
    maps.sideWar = (g_ChaosWar.GetState() == 1 && CChaosWar::IsWarMap(g_nTheme, g_nStage)) ||
                   (g_ChaosServerWar.GetState() == 1 && CChaosServerWar::IsWarMap(g_nTheme, g_nStage));
    maps.leagueArena = league && g_PvpLeague.m_bActive && OnLeagueArena();
    maps.gtArena = g_GtEvent.m_bLoaded && OnLeagueArena();
    maps.partyMap = (g_nTheme == 10 || g_nTheme == 110) && TargetsInRange(g_nStage, 63, 68);
    maps.guildWar = g_MyInfoState.m_nGuildWarState == 2;
    maps.teamBattle = TeamBattleState() >= 2;
    // When this is false, TakesOnMaps has no rule left that could refuse anyone.
    maps.any = maps.matchMap || maps.sideWar || maps.leagueArena || maps.gtArena || maps.partyMap || maps.guildWar ||
               maps.teamBattle;
}

// Fills in the caster's side only; the map flags still need Prepare. Without a local player the
// five fields taken from it keep their defaults.
PlayerRules CombatPlayerRules(const MyStage&, const jObject_MyPlayer* me, bool pvpAllowed) {
    PlayerRules r;
    r.opponentOnly = !pvpAllowed;
    r.teamMatch = true;
    r.league = true;
    r.stageTeam = g_nMyTeamId;
    if (me) {
        r.matchSide = me->m_byMatchTeam;
        r.compare = me->m_chNameColour;
        r.warSide = me->m_chWarSide;
        r.party = me->m_nPartyId;
        r.group = me->m_nMatchGroup;
    }
    return r;
}

}  // namespace stagetargets
