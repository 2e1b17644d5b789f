// The searches over monsters and other players at once: the better of the best monster and the
// best player, or one list of monsters followed by players.
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "stage/MyStageTargets.h"

namespace stagetargets {
namespace {

// One combined search from start to finish: BothAskFor fills the shared part, the calling member
// sets what differs, and NearestOfBoth or MixedList then reads it as const. players.Prepare()
// comes after the last change to the player rules and before the search.
struct BothAsk {
    TargetRecord rec;
    TargetBox box;
    int count = 0, mode = 0;
    bool aimedMode = false;     // mode 7 (nearest-of-both) or mode 8 (mixed list)
    bool namesInMode3 = false;  // mode 3 also names the target for three skills
    int skillId = 0;
    int playerCodeBase = 0;     // added to a player's number in a mixed list
    // Either pointer may be null, and both stay null unless the member hands coordinates back to
    // its caller.
    float* outX = nullptr;
    float* outY = nullptr;
    MonsterRules monsters;
    PlayerRules players;
    // The two pointers are tested separately, so a caller may ask for one coordinate alone.
    void Aim(double x, double y) const {
        if (outX) *outX = static_cast<float>(x);
        if (outY) *outY = static_cast<float>(y);
    }
    // f gets the bare monster number, and adding kMonsterCodeBase is left to the caller. f returns
    // false to end the pass early.
    template <class F, class Wants = AnyTargetPlace>
    void EachMonster(F&& f, Wants wants = Wants{}) const {
        ScanMonsters(
            monsters, box, [&](jObject_Monster& m, double x, double y) { return f(MonsterNumber(m), x, y); }, wants);
    }
    // Each player is judged by the prepared rules in players before f sees the number; f ends the
    // pass by returning false, as for monsters.
    template <class F, class Wants = AnyTargetPlace>
    void EachPlayer(F&& f, Wants wants = Wants{}) const {
        ScanPlayers([this](jObject_Player& p) { return players.Takes(p); }, box,
                    [&](jObject_Player& p, double x, double y) { return f(p.m_nServerId, x, y); }, wants);
    }
    // The nearest (farthest) monster and player; aim: every candidate met is aimed at on the way.
    void Weigh(bool farthest, bool aim, BestTarget* monster, BestTarget* player) const {
        // These two locals hide the rule members of the same names. EachMonster and EachPlayer
        // still read the members, while the picks below go to the locals. Each kind has its own
        // picks, so a monster never pushes out a player here and the caller compares the two
        // winners.
        TargetPicks<kMonsterRoom> monsters(box, farthest);
        TargetPicks<kPlayerRoom> players(box, farthest);
        // Builds the callback for either picks type, since the two differ in their room argument.
        // It returns true every time because a later slot may still hold a better candidate.
        auto into = [&](auto& picks) {
            return [&](int number, double x, double y) {
                // This leaves the aim on the last candidate met, so a caller that wants the
                // winner's place must aim again after the pass.
                if (aim) Aim(x, y);
                picks.Add(number, 0, x, y);
                return true;
            };
        };
        EachMonster(into(monsters), ImprovingPlace<kMonsterRoom>{monsters});
        EachPlayer(into(players), ImprovingPlace<kPlayerRoom>{players});
        *monster = monsters.Pick();
        *player = players.Pick();
    }
};

// Mode 0 lists monsters, modes 1 and 3 take the nearest of both kinds, mode 2 the farthest, and
// mode 7 the nearest with a full aimed record. The result is true only if a target was found.
bool NearestOfBoth(const BothAsk& a) {
    const int mode = a.mode;
    // A refused mode returns before the record or the coordinates are touched. Mode 7 from the
    // pet's search ends here, for example, because only CollectSkillTargets sets aimedMode for
    // this function.
    if (!(mode >= 0 && mode <= 3) && !(a.aimedMode && mode == 7)) return false;
    if (mode == 0) {
        // The list holds monsters only.
        TargetList list{a.rec, a.count};
        // With coordinates to hand back, the pass goes on after the list is saturated, until Add
        // refuses a candidate. The coordinates then belong to the last candidate that Add
        // accepted. Without them the pass can stop sooner.
        const bool aims = a.outX || a.outY;
        a.EachMonster([&](int number, double x, double y) {
            if (!list.Add(kKindMonsters, number + kMonsterCodeBase)) return false;
            a.Aim(x, y);
            return aims || !list.Saturated();
        });
        list.RepeatLast(kKindMonsters);
        return list.any;
    }
    BestTarget monster, player;
    a.Weigh(mode == 2, true, &monster, &player);
    if (!monster.found && !player.found) return false;
    // Ties depend on the mode. With a monster and a player both at distance 100, modes 1, 3 and 7
    // choose the player, while mode 2 needs the player to be strictly farther and so keeps the
    // monster.
    bool playerWins;
    if (!monster.found || !player.found)
        playerWins = player.found;
    else if (mode == 2)
        playerWins = player.dist > monster.dist;
    else if (mode == 3)
        playerWins = !(monster.dist < player.dist);
    else
        playerWins = player.dist <= monster.dist;
    // w.code is the bare number. The aimed code adds the base for a monster only, so that monster
    // 5 and player 5 remain different when no kind is stored beside them.
    const BestTarget& w = playerWins ? player : monster;
    const int aimedCode = playerWins ? w.code : w.code + kMonsterCodeBase;
    // The value 60 goes with a player and 120 with a monster, the same pair RefreshLocked passes
    // when it writes a locked target again. There is no final Aim here, as the member that allows
    // mode 7 passes no coordinates.
    if (mode == 7) {
        WriteAimed(a.rec, a.box.x, w.x, w.y, playerWins ? 60 : 120, aimedCode);
        return true;
    }
    // Replaces the coordinates left by Weigh, which may belong to a candidate that lost.
    a.Aim(w.x, w.y);
    if (mode == 3) {
        // In mode 3 entry 0 holds a gap and not a code. The kind and entry 1 change only for the
        // skills that also name their target.
        a.rec.Set(0, GapTo(a.box.x, w.x, 120));
        if (a.namesInMode3 && NamesTargetInMode3(a.skillId)) {
            a.rec.SetKind(kKindMixed);
            a.rec.Set(1, aimedCode);
        }
        return true;
    }
    // The kind already separates players from monsters, so entry 0 takes the number without the
    // base.
    a.rec.SetKind(playerWins ? kKindPlayers : kKindMonsters);
    a.rec.Set(0, w.code);
    return true;
}

// Differs from NearestOfBoth in that mode 0 lists both kinds, and in that the two winners of modes
// 1 to 3 are not compared by distance.
bool MixedList(const BothAsk& a) {
    const int mode = a.mode;
    if (!(mode >= 0 && mode <= 3) && !(a.aimedMode && mode == 8)) return false;
    if (mode == 0) {
        // Nothing is aimed at, so a list that has written every entry is done.
        TargetList list{a.rec, a.count};
        // Remembers that Add refused a monster, so the player pass can be skipped after the scan
        // has ended.
        bool full = false;
        a.EachMonster([&](int number, double, double) {
            full = !list.Add(kKindMixed, number + kMonsterCodeBase);
            return !full && !list.Saturated();
        });
        list.RepeatLast(kKindMixed);
        // Players get only the room that monsters leave, so enough monsters in the box keep every
        // player out of the list.
        if (full || list.Saturated()) return list.any;
        a.EachPlayer([&](int number, double, double) {
            return list.Add(kKindMixed, number + a.playerCodeBase) && !list.Saturated();
        });
        list.RepeatLast(kKindMixed);
        return list.any;
    }
    if (mode == 8) {
        // The running farthest starts again with the player pass.
        RunningFarthest run{a.rec};
        a.EachMonster([&](int number, double x, double y) { return run.OfferFrom(a.box, kKindMixed, number, x, y); });
        // A record filled by monsters alone ends the search before any player is looked at.
        if (run.Full()) return run.any;
        // Only the best distance is cleared, so players are measured among themselves. run.any is
        // kept, and a monster found earlier still makes the result true.
        run.best = BestTarget{};
        a.EachPlayer([&](int number, double x, double y) {
            return run.OfferFrom(a.box, kKindMixed, number + a.playerCodeBase, x, y);
        });
        return run.any;
    }
    BestTarget monster, player;
    a.Weigh(mode == 2, false, &monster, &player);
    // The player is preferred whatever the distances.
    for (const BestTarget* b : {&monster, &player}) {
        // Both winners write entry 0, the monster first and the player second, so the player's
        // value stays. With a monster at distance 10 and a player at 200, the entry ends up with
        // the player; the monster's value stays only when no player was found.
        if (!b->found) continue;
        a.rec.SetKind(kKindMixed);
        // Mode 3 stores only the gap to the target, so the record does not say which target it
        // was.
        if (mode == 3)
            a.rec.Set(0, GapTo(a.box.x, b->x, 120));
        else
            a.rec.Set(0, b == &monster ? b->code + kMonsterCodeBase : b->code + a.playerCodeBase);
    }
    return monster.found || player.found;
}

}  // namespace
}  // namespace stagetargets

namespace stagetargets {
namespace {

// The start of every combined search: player combat on or attacks on players allowed here, and
// a loaded world.
bool BothMayRun(MyStage& stage, bool* pvpAllowed) {
    *pvpAllowed = stage.IsPvPAllowed(nullptr);
    // IsPvPAllowed is asked before this test and not inside it. Otherwise the || would skip it
    // while player combat is on, and the caller would hand a false pvpAllowed to
    // CombatPlayerRules.
    return (stage.m_bPlayerCombat || *pvpAllowed) && TargetWorldLoaded();
}

// caster gives the position of the box, while me gives the point of view for the rules. For a pet
// or a seance these are different objects, and me may be null.
BothAsk BothAskFor(MyStage& stage, jObject& caster, const jObject_MyPlayer* me, int casterTeam, TargetRecord rec,
                   int reach, int count, int below, int above, int mode, bool pvpAllowed) {
    BothAsk a;
    a.rec = rec;
    a.box = BoxAhead(caster, 20, reach, below, above);
    a.count = count;
    a.mode = mode;
    a.monsters = LocalMonsterRules(me, casterTeam);
    // Overrides what LocalMonsterRules chose, so this must stay after the call that fills
    // monsters.
    a.monsters.neverKinds = false;
    a.players = CombatPlayerRules(stage, me, pvpAllowed);
    return a;
}

}  // namespace
}  // namespace stagetargets

bool MyStage::CollectSkillTargets(jObject_MyPlayer* caster, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    bool pvp = false;
    if (!caster || !BothMayRun(*this, &pvp)) return false;
    BothAsk a = BothAskFor(*this, *caster, caster, caster->m_nTeamId, SkillRecordOf(*caster), reach, count, below,
                           above, mode, pvp);
    a.monsters.guildWarNone = true;
    a.aimedMode = true;
    a.namesInMode3 = true;
    a.skillId = caster->m_nSkillID;
    a.players.Prepare();
    return NearestOfBoth(a);
}

// tx and ty get the winner's place in modes 1 to 3 and the last listed monster's place in mode 0.
// They are not written when no candidate is met.
bool MyStage::CollectSkillTargetsAt(jObject_MyPlayer* caster, int reach, int count, int below, int above, float* tx,
                                    float* ty, int mode) {
    using namespace stagetargets;
    bool pvp = false;
    if (!caster || !BothMayRun(*this, &pvp)) return false;
    BothAsk a = BothAskFor(*this, *caster, caster, caster->m_nTeamId, SkillRecordOf(*caster), reach, count, below,
                           above, mode, pvp);
    a.monsters.guildWarNone = true;
    a.outX = tx;
    a.outY = ty;
    a.players.Prepare();
    return NearestOfBoth(a);
}

bool MyStage::CollectPetSkillTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    bool pvp = false;
    if (!pet || !BothMayRun(*this, &pvp)) return false;
    // The box starts at the pet, but sides and team come from the local player. Without a local
    // player the team is 0.
    BothAsk a = BothAskFor(*this, *pet, m_pMyPlayer, m_pMyPlayer ? m_pMyPlayer->m_nTeamId : 0, SkillRecordOf(*pet),
                           reach, count, below, above, mode, pvp);
    a.monsters.guildWarNone = true;
    a.players.compareByte = true;
    a.players.Prepare();
    return NearestOfBoth(a);
}

bool MyStage::CollectMixedTargets(jObject_MyPlayer* caster, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    bool pvp = false;
    if (!caster || !BothMayRun(*this, &pvp)) return false;
    BothAsk a = BothAskFor(*this, *caster, caster, caster->m_nTeamId, SkillRecordOf(*caster), reach, count, below,
                           above, mode, pvp);
    a.players.matchMaps = MatchMaps::kTheme15AnyChannel;
    // Lets mode 8 through in MixedList; the pet and seance mixed searches leave it off and return
    // false for that mode.
    a.aimedMode = true;
    a.players.Prepare();
    return MixedList(a);
}

bool MyStage::CollectPetMixedTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    bool pvp = false;
    if (!pet || !BothMayRun(*this, &pvp)) return false;
    BothAsk a = BothAskFor(*this, *pet, m_pMyPlayer, m_pMyPlayer ? m_pMyPlayer->m_nTeamId : 0, SkillRecordOf(*pet),
                           reach, count, below, above, mode, pvp);
    a.players.league = false;
    a.players.Prepare();
    return MixedList(a);
}

bool MyStage::CollectSeanceSkillTargets(jObject_Seance* caster, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    bool pvp = false;
    if (!caster || !BothMayRun(*this, &pvp)) return false;
    BothAsk a = BothAskFor(*this, *caster, m_pMyPlayer, m_pMyPlayer ? m_pMyPlayer->m_nTeamId : 0,
                           SkillRecordOf(*caster), reach, count, below, above, mode, pvp);
    a.monsters.guildWarNone = true;
    a.players.Prepare();
    return NearestOfBoth(a);
}

bool MyStage::CollectSeanceMixedTargets(jObject_Seance* caster, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    bool pvp = false;
    if (!caster || !BothMayRun(*this, &pvp)) return false;
    BothAsk a = BothAskFor(*this, *caster, m_pMyPlayer, m_pMyPlayer ? m_pMyPlayer->m_nTeamId : 0,
                           SkillRecordOf(*caster), reach, count, below, above, mode, pvp);
    a.players.matchMaps = MatchMaps::kTheme15AnyChannel;
    // Players get the same offset as monsters in this list: player 3 is written as 3 +
    // kMonsterCodeBase.
    a.playerCodeBase = kMonsterCodeBase;
    a.players.Prepare();
    return MixedList(a);
}
