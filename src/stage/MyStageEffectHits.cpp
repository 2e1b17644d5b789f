// The hit processing that follows every effect's body: the path by kind, hits on the world's
// monsters with their report to the field server, ground walking and the removal of effects
// that left the map.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "media/misc/CSystemMsg.h"
#include "core/CLog.h"
#include "media/sound/EffectSound.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SafeState.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStageCharacterHits.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageHitsGate.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/ObjectCollision.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Decides what an effect hits after it has moved, and whether it lives on. ProcessEffectHits picks
// one path by kind, and on the general path tries players before monsters; a path that ends the
// processing also skips ground walking and the map's edge. HitMonsters first gathers the monsters
// the effect touches, then spends its hits on the nearest ones and reports the local player's hits
// to the server. The paths share the effect's hit count and its shown and active flags. x0 is an
// earlier x of the effect, from which HitFromX tells the side a hit comes from.
int TruncHits(double v) { return static_cast<int>(v); }

bool OneOf(int32_t v, std::initializer_list<int32_t> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The monster path ends the whole processing for this skill while its timer is above 360.
bool EndsEverything(const jObject_Effect& e) { return e.m_nSkillId == 32508 && e.m_nParam1 > 360; }

}  // namespace

// Kind 1248 takes the monster path only in server state 2 or 3 and is general otherwise. The
// bounds are exact: 4001 and 4499 are ranged, while 4000 and 4500 are general.
EffectHitPath ChooseEffectHitPath(int32_t kind, uint8_t serverEffectState) {
    if (((serverEffectState == 2 || serverEffectState == 3) && kind == 1248) || (kind >= 3000 && kind <= 3999) ||
        (kind >= 6000 && kind <= 6999))
        return EffectHitPath::MonsterEffect;
    if (kind >= 4001 && kind <= 4499) return EffectHitPath::Ranged;
    return EffectHitPath::General;
}

void ProcessEffectHits(MyStage& stage, jObject_Effect* e, double x0) {
    if (!e) return;
    // An effect that is hidden but still active hits nothing, yet it must still be removed once it
    // leaves the map.
    if (!e->m_bActive || !e->m_bShow) {
        RemoveAtMapEdge(*e);
        return;
    }
    // The local player's parts of the paths need one: without it the effect only walks and
    // leaves the map.
    jObject_MyPlayer* me = stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive ? stage.m_pMyPlayer : nullptr;
    if (e->m_nKind == 8007) RunSeanceShield(stage, *e);
    // State 0 stands in for a missing or inactive local player, which sends kind 1248 down the
    // general path.
    const uint8_t state = me ? me->m_byServerEffectState : 0;
    switch (ChooseEffectHitPath(e->m_nKind, state)) {
    case EffectHitPath::MonsterEffect:
        // False ends the update for this effect, without ground walking or the edge test.
        if (!HitCharactersByMonsterEffect(stage, *e, x0)) return;
        break;
    case EffectHitPath::Ranged: HitByRangedKind(stage, *e, me, x0); break;
    case EffectHitPath::General:
        if (HitPlayers(stage, *e, me) == PlayerHitsEnd::Everything) return;
        if (!HitMonsters(stage, *e, x0)) return;
        break;
    }
    WalkGround(*e);
    RemoveAtMapEdge(*e);
}

// With 2 hits left the first hit leaves 1 and the effect stays shown; the next leaves 0 and hides
// it. Hitting the very target it was aimed at hides it whatever is left. It stays active in both
// cases.
void CountHit(jObject_Effect& e, int victimId) {
    if (e.m_byHitCount > 0) --e.m_byHitCount;
    if (e.m_byHitCount <= 0) e.m_bShow = false;
    if (victimId == e.m_nTargetId && e.m_byTargetKind != 0) e.m_bShow = false;
}

// Differs from CountHit in two ways: a count of 0 still goes down to -1, and a spent effect that
// was aimed is also switched off, unless its kind lingers.
void CountHitAndVanish(jObject_Effect& e) {
    if (e.m_byHitCount >= 0) --e.m_byHitCount;
    if (e.m_byHitCount > 0) return;
    e.m_bShow = false;
    if (e.m_byTargetKind != 0 && !e.IsLingeringSkillKind()) e.m_bActive = false;
}

// A victim at the same x as the effect is turned left, like one to its right.
void FaceAttacker(jObject_Effect& e, jObject& victim) { victim.SetDirection(victim.GetX() >= e.GetX() ? -1 : 1); }

// Gives a point 100 pixels from the victim on the side the effect came from: moving from 200 to
// 230 against a victim at 260 gives 160. An effect that has not moved in x uses its facing
// instead.
int HitFromX(jObject_Effect& e, double x0, const jObject& victim) {
    const double x = e.GetX(), vx = victim.GetX();
    bool fromLeft;
    if (x == x0)
        fromLeft = e.GetDirection() == 1;
    else
        fromLeft = x > x0;
    return TruncHits(fromLeft ? vx - 100.0 : vx + 100.0);
}

int TestEffectHitMonster(jObject_Effect* e, jObject_Monster* m) {
    if (!e || !m || !g_pProject || !g_pProject->GetMap()) return 0;
    return TestObjectHit(g_pProject, m, e, 1, 0, nullptr, 0.0f, 0.0f);
}

// --- hits on monsters ---------------------------------------------------------------------

namespace {

// Monsters exactly this far away or farther are not tried.
constexpr int kMonsterReach = 800;

bool OnTeamMatchMap() { return (g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 28; }


// (ex, ey) is the effect's position as GetX/GetY give it, read once for the monster loop.
bool IsCandidate(MyStage& stage, const jObject_Effect& e, jObject_Monster& m, const jObject_MyPlayer* me, double ex,
                 double ey) {
    if (!m.m_bActive || !m.m_bShow || m.m_bUntouchable) return false;
    // Types 4 and 5 cannot be hit, except for these two kinds.
    if ((m.m_nType == 4 || m.m_nType == 5) && m.m_nKind != 1060005 && m.m_nKind != 1060006) return false;
    // The local player's team only switches the rule on; which monsters are spared depends on the
    // team of the effect's caster.
    if (OnTeamMatchMap() && me && me->m_byMatchTeam >= 0) {
        if (e.m_byCasterMatchTeam == 0 && (m.m_nKind == 1000021 || m.m_nKind == 1000023)) return false;
        if (e.m_byCasterMatchTeam == 1 && (m.m_nKind == 1000022 || m.m_nKind == 1000024)) return false;
    }
    // These kinds can be hit only from war state 2 on, and not by effects of the player's own
    // guild.
    if (m.m_nKind >= 1000031 && m.m_nKind <= 1000036) {
        if (g_MyInfoState.m_nGuildWarState < 2 || e.m_nCasterTeamId == g_GuildValues.nGuildId) return false;
        if ((m.m_nKind == 1000032 || m.m_nKind == 1000035) && m.m_nWarStructState == 1) return false;
        if (m.m_nKind == 1000034 && stage.m_bWarStructureGuard) return false;
    }
    // Free entries hold -1, which also is a monster's id: they never list it.
    if (IsHitListed(e.m_anHitIds, m.m_nServerId)) return false;
    if (g_MyInfoState.m_nGuildWarState >= 2) {
        if (e.m_nCasterTeamId == g_MyInfoState.m_nEnemyGuildId && m.m_byWarSide == 2) return false;
        if (e.m_nCasterTeamId == g_GuildValues.nGuildId && m.m_byWarSide == 1) return false;
    }
    // Written as a negated comparison, so a distance that is not a number is refused too.
    if (!(m.GetDistance(ex, ey) < static_cast<float>(kMonsterReach))) return false;
    // ReportMonsterHit sets the mark, so after a reported hit only effects that hit marked
    // monsters still get through.
    if (m.m_bMarked && !e.m_bHitsMarked) return false;
    return true;
}

// The first steps of the two-object test, taken here once for the effect: both image
// rectangles must be shown in the map's view and meet before any box is tried, so a monster
// whose rectangle misses the effect's is no hit, and the test (which would work out the
// effect's rectangle again for each monster) is left for those that meet.
struct EffectImage {
    // Stays false without a map, and ImagesMeet then refuses every monster.
    bool shown = false;
    RECT view{}, rect{};
};

EffectImage ImageOf(jObject_Effect& e) {
    EffectImage im;
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return im;
    // The view is kept because each monster's rectangle must be worked out in the same view to be
    // comparable.
    im.view = map->GetViewRect();
    jSpriteFrame* frame = nullptr;
    im.shown = e.GetScreenRect(im.view, &im.rect, &frame);
    return im;
}

bool ImagesMeet(const EffectImage& im, jObject_Monster& m) {
    if (!im.shown) return false;
    RECT r;
    jSpriteFrame* frame = nullptr;
    if (!m.GetScreenRect(im.view, &r, &frame)) return false;
    // Rectangles that only share an edge count as meeting, so the exact test still gets to decide.
    return !(r.right < im.rect.left || r.bottom < im.rect.top || r.left > im.rect.right || r.top > im.rect.bottom);
}

// A particle spark of effect id n.
void Spark(jObject_Effect& e, int n, bool v, double x, double y) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(1015, GetEffectSprite(n), GetEffectMotion(n), v ? 1 : 0, static_cast<float>(x),
                                  static_cast<float>(y), 1, 0.0f, e.GetMapLayer(), false, v ? 1 : 0, 0.0f, 0.0f,
                                  e.GetAngle(), 1.0f, e.GetDirection(), false);
}

// The per-skill hit step: what a skill shows when it hits a monster.
enum class HitShow : uint8_t { Spark, SparkAtMonsterX, Spark2033, Charge2635, Charge2640, FollowUp1777, Action1 };
struct SkillHitRow {
    int32_t skill;
    int32_t kind;  // 0: any kind
    HitShow show;
    int spark;
    bool v;
};
// SkillHitStep stops at the first row that fits both skill and kind, so a row for one kind must
// stand before a row of the same skill for any kind.
constexpr SkillHitRow kSkillHits[] = {
    {10505, 0, HitShow::Spark, 2524, false},
    {10303, 1211, HitShow::Spark, 2035, false},        {11303, 1211, HitShow::Spark, 2035, false},
    {10304, 1213, HitShow::Spark, 2036, false},        {11304, 1213, HitShow::Spark, 2036, false},
    {10306, 1219, HitShow::SparkAtMonsterX, 2039, false}, {11306, 1219, HitShow::SparkAtMonsterX, 2039, false},
    {10307, 1221, HitShow::SparkAtMonsterX, 2040, false}, {11307, 1221, HitShow::SparkAtMonsterX, 2040, false},
    {10203, 0, HitShow::Spark2033, 2033, false},       {11104, 0, HitShow::Spark2033, 2033, false},
    {10512, 0, HitShow::Spark, 1338, true},            {11512, 0, HitShow::Spark, 1338, true},
    {13506, 0, HitShow::Spark, 2724, false},
    {32502, 0, HitShow::Spark, 1451, true},
    {32504, 0, HitShow::Spark, 2537, true},
    {33301, 1776, HitShow::FollowUp1777, 0, false},
    {33306, 0, HitShow::Charge2635, 0, false},
    {33310, 0, HitShow::Charge2640, 0, false},
    {33504, 0, HitShow::Action1, 0, false},            {33511, 0, HitShow::Action1, 0, false},
};

// Kinds that skill 33310's hit switches off when their owner is here.
constexpr int32_t kCompanionKinds[] = {1791, 1793, 1794, 1795};

void SwitchOffCompanions(MyStage& stage) {
    for (int i = 0; i < jProject::kEffects; ++i) {
        jObject_Effect* o = g_pProject->GetEffect(i);
        if (!o || !o->m_bActive || !OneOf(o->m_nKind, {kCompanionKinds[0], kCompanionKinds[1], kCompanionKinds[2],
                                                         kCompanionKinds[3]}))
            continue;
        // A companion is switched off only when its owner can be found, as the local player or a
        // remote one; others are left running.
        const bool own = o->m_nServerId == g_nMyPlayerIndex && stage.m_pMyPlayer;
        if (own || jProject::FindPlayerOf(o)) o->m_bActive = false;
    }
}

void SkillHitStep(MyStage& stage, jObject_Effect& e, jObject_Monster& m) {
    for (const SkillHitRow& r : kSkillHits) {
        if (r.skill != e.m_nSkillId || (r.kind != 0 && r.kind != e.m_nKind)) continue;
        switch (r.show) {
        case HitShow::Spark: Spark(e, r.spark, r.v, e.GetX(), e.GetY()); break;
        case HitShow::SparkAtMonsterX: Spark(e, r.spark, r.v, m.GetX(), e.GetY()); break;
        case HitShow::Spark2033:
            // The hit has already been taken off the count here. An effect with 3 hits sparks at 2
            // and at 1 but not at 0, and it does not spark on the monster it is aimed at.
            if (e.m_byHitCount > 0 && !(e.m_byTargetKind != 0 && e.m_nTargetId == m.m_nServerId))
                Spark(e, r.spark, r.v, e.GetX(), e.GetY());
            break;
        case HitShow::FollowUp1777: CastFollowUp1777(stage, e); break;
        case HitShow::Charge2635:
            stage.CreateCharEffect(-1, 2635, TruncHits(m.GetX()), TruncHits(m.GetY()) - 30, 1, m.m_byLayer, 0, 1);
            break;
        case HitShow::Charge2640:
            stage.CreateCharEffect(-1, 2640, TruncHits(e.GetX()), TruncHits(e.GetY()), 1, e.GetMapLayer(), 0, 1);
            SwitchOffCompanions(stage);
            break;
        case HitShow::Action1:
            // An effect that hits several monsters in one pass is already in action 1 after the
            // first, and is then left alone.
            if (e.GetAction() != 1) e.ChangeAction(1);
            break;
        }
        return;
    }
}

}  // namespace

// Puts the count into a text that has exactly one %d or %i; any other text gets the number at its
// end. "Hits: %d" with 7 gives "Hits: 7", "%d of %d" gives "%d of %d7", and a null format gives
// "7". The text is only scanned, never used as a printf format, so an unexpected conversion cannot
// read an argument that is not there.
std::u16string FormatCountText(const char16_t* format, int count) {
    std::u16string fmt = format ? format : u"";
    if (fmt.size() > 256) fmt.resize(256);
    const std::u16string number = [&] {
        const std::string n = std::to_string(count);
        return std::u16string(n.begin(), n.end());
    }();
    size_t at = std::u16string::npos;
    int conversions = 0;
    bool unsafe = false;
    for (size_t i = 0; i + 1 < fmt.size(); ++i) {
        if (fmt[i] != u'%') continue;
        if (fmt[i + 1] == u'%') {
            // Steps over the second sign, so that "%%d" is not taken for a conversion.
            ++i;
            continue;
        }
        ++conversions;
        // Only the two plain forms are taken; a width or a flag, as in "%5d", sends the text to
        // the fallback.
        if (fmt[i + 1] == u'd' || fmt[i + 1] == u'i')
            at = i;
        else
            unsafe = true;
    }
    // The loop stops one character before the end, so a single percent sign in last place needs
    // its own test. Cutting the text at 256 can leave one there.
    if (fmt.size() && fmt.back() == u'%' && (fmt.size() < 2 || fmt[fmt.size() - 2] != u'%')) unsafe = true;
    if (conversions == 1 && !unsafe && at != std::u16string::npos) {
        std::u16string out = fmt.substr(0, at) + number + fmt.substr(at + 2);
        // "%%" shows one percent sign.
        for (size_t p = 0; (p = out.find(u"%%", p)) != std::u16string::npos; ++p) out.erase(p, 1);
        return out;
    }
    return fmt + number;
}

namespace {

// HitMonsters calls this only for monsters with an id of 0 or more and effects of the local
// player.
void ReportMonsterHit(MyStage& stage, jObject_Effect& e, jObject_Monster& m, double x0) {
    jObject_MyPlayer* me = stage.m_pMyPlayer;
    // The local pet on guard without a target of its own joins in on the monster.
    if (jObject_PET* pet = g_pProject->GetPet(0); pet && pet->m_pOwner && pet->GetMode() == 3 && pet->m_bActive &&
                                                   pet->m_pOwner->m_nServerId == g_nMyPlayerIndex &&
                                                   pet->m_cTargetKind == 0) {
        pet->m_cTargetKind = 2;
        pet->m_nTargetId = static_cast<int16_t>(m.m_nServerId);
    }
    // The local player's shadow turns on the monster its owner hits; an effect the shadow cast
    // itself leaves it on its own choice.
    if (!e.m_byOwnerKind)
        if (jObject_PlayerShadow* shadow = g_pProject->m_Shadows.Get(0); shadow && shadow->GetOwner())
            shadow->SetTargetMonster(m.m_nServerId);
    m.m_nLastAttackerId = e.m_nServerId;
    m.m_nHitState = 1;
    PKT_MONSTER_HIT rec;
    rec.Init();
    rec.Set<int16_t>(12, static_cast<int16_t>(e.m_nServerId));
    rec.Set<int32_t>(20, e.m_nAttack);
    rec.Set<uint8_t>(40, static_cast<uint8_t>(g_nHitBonusB));
    // The bonus is cleared only after it has been written into the record; the other way round the
    // report would carry 0. Clearing it keeps it from counting for the next monster.
    if (g_bHitBonusPending) {
        g_nHitBonusA = g_nHitBonusB = 0;
        g_bHitBonusPending = false;
    }
    rec.Set<int16_t>(14, static_cast<int16_t>(m.m_nServerId));
    rec.Set<uint16_t>(16, m.m_wSpawnNo);
    rec.Set<uint8_t>(33, e.m_byOwnerKind ? 1 : e.m_byOwnerType == 5 ? 2 : 0);
    rec.Set<int16_t>(46, me ? me->m_sSkillEffectKind : int16_t(0));
    rec.Set<int16_t>(48, me ? me->m_sSkillTargetEffectKind : int16_t(0));
    rec.Set<uint8_t>(50, static_cast<uint8_t>(m.GetAction()));
    rec.Set<int16_t>(24, static_cast<int16_t>(HitFromX(e, x0, m)));
    rec.Set<int32_t>(28, e.m_nSkillId);
    // The number runs from 0 to 99 and 10 is included, so the structure throws back 11 hits in
    // 100. Such a hit is not sent, and the monster is not marked.
    const int r = plat::Rand() % 100;
    if ((m.m_nKind == 1000032 || m.m_nKind == 1000035) && r <= 10) {
        // The structure throws the hit back on the local player.
        if (me) {
            me->SetHitDamage(1);
            me->m_nHitMonsterId = -1;
            me->m_nHitState = me->m_nSentHitState = 0;
            me->SetPendingCondition(m.m_nKind == 1000032 ? 66 : 67);
        }
    } else {
        rec.Set<int32_t>(36, g_MyInfoState.GetSkillUseCount(e.m_nSkillId));
        rec.Set<uint16_t>(42, m.m_wValue6);
        rec.Set<uint16_t>(44, m.m_wValue7);
        // A skill the player has not learned is not reported, apart from ids 9 and 10. The mark
        // and the stage count below do not depend on this.
        if (g_MyInfoState.HasLearnedSkill(e.m_nSkillId) || e.m_nSkillId == 9 || e.m_nSkillId == 10)
            g_FieldServer.SendReq69(rec);
        m.m_bMarked = true;
        if (g_nTheme == 100 && g_nStage == 42) {
            ++g_nStageHitCount;
            g_SystemMsg.AddMsg(FormatCountText(GetStringText(1140166), g_nStageHitCount), 255, 255, 255, 1000);
        }
    }
    if (e.m_nKind >= 1470 && e.m_nKind <= 1475 && e.m_byVariant >= 0 && e.m_byVariant <= 5) {
        // Variant 0 shows 2559, variants 1 to 5 show 2550 to 2554.
        const int kind = e.m_byVariant == 0 ? 2559 : 2549 + e.m_byVariant;
        stage.CreateCharEffect(-1, kind, TruncHits(m.GetX()), TruncHits(m.GetY()) + 10, 1, m.m_byLayer, 0, 1);
    }
    // Only the first monster reported while the flag is set takes the variant, because the flag is
    // cleared with it.
    if (e.m_bVariantHitPending > 0) {
        PlayEffectSound(151, u"sound/Skill_Effect/skill_d_10_2.wav", 0, 0);
        m.m_nVariantMark = e.m_byVariant;
        e.m_bVariantHitPending = 0;
    }
    // The cast to int16_t turns a stored 65535 back into -1, so a position left of or above the
    // origin comes out right.
    stage.CreateCharEffect(-1, 2102, static_cast<int16_t>(m.m_wValue6), static_cast<int16_t>(m.m_wValue7) - 30, 1, m.m_byLayer, 0, 1);
}

// Skills whose contact takes no reactions: they touch what they aim at, or anything when
// unaimed.
bool IsPlainContactSkill(int32_t skill) { return OneOf(skill, {10209, 11106, 13207, 13506, 14107}); }

// An effect without a target kind is aimed at nobody, so this is false for every monster.
bool AimedAtOther(const jObject_Effect& e, const jObject_Monster& m) {
    return e.m_byTargetKind != 0 && e.m_nTargetId != m.m_nServerId;
}

}  // namespace

// Works in two passes: the first collects every monster touched, the second hits them from the
// nearest on until the hits run out. False is returned only when the whole processing must end; an
// effect that may not hit anything here gives true and still walks and leaves the map.
bool HitMonsters(MyStage& stage, jObject_Effect& e, double x0) {
    // Target kind 1 may hit monsters only where the stage allows PvP.
    const bool aimedOk = e.m_byTargetKind == 0 || e.m_byTargetKind == 2 || e.m_byTargetKind == 4 ||
                         (e.m_byTargetKind == 1 && stage.IsPvPAllowed(nullptr));
    if (!aimedOk || g_nSafeState == 1 || g_nSafeState == 2) return true;
    if (EndsEverything(e)) return false;
    jObject_MyPlayer* me = stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive ? stage.m_pMyPlayer : nullptr;
    struct Candidate {
        int slot;
        float distance;
    };
    std::vector<Candidate> list;
    auto& pool = g_pProject->m_Monsters;
    // The effect's position, read again after anything that may move it (the hit reactions).
    double ex = e.GetX(), ey = e.GetY();
    EffectImage image = ImageOf(e);
    for (jObject_Monster* m = pool.NextInUse(pool.begin()); m != pool.end(); m = pool.NextInUse(m + 1)) {
        const int i = static_cast<int>(m - pool.begin());
        if (!IsCandidate(stage, e, *m, me, ex, ey)) continue;
        bool touches = false;
        if (IsPlainContactSkill(e.m_nSkillId)) {
            // Kind 1010008 touches any monster in its way, even when it is aimed at another.
            touches = (e.m_byTargetKind == 0 || e.m_nTargetId == m->m_nServerId || e.m_nKind == 1010008) &&
                      ImagesMeet(image, *m) && TestEffectHitMonster(&e, m);
        } else if (ImagesMeet(image, *m) && TestEffectHitMonster(&e, m)) {
            bool refused = false;
            // These kinds pass through every monster but the one they are aimed at.
            if (OneOf(e.m_nKind, {1573, 1580, 1581, 1582, 1583, 1606, 1607, 1608, 1609, 1610, 1611}) &&
                AimedAtOther(e, *m))
                refused = true;
            // In action 0 these two kinds react only to the monster they are aimed at, which moves
            // them to action 1. The monsters that come later in the same pass then no longer meet
            // this rule.
            if (!refused && (e.m_nKind == 1492 || e.m_nKind == 1493) && e.GetAction() == 0 && me) {
                if (e.m_byTargetKind == 2 && e.m_nTargetId == m->m_nServerId) {
                    e.m_nParam1 = 0;
                    e.ChangeAction(1);
                } else {
                    refused = true;
                }
            }
            if (!refused) {
                if (e.m_nKind == 1245) {
                    const jMotionFrame* f = e.GetFrameData();
                    // Touches only while the frame's delay is one below its duration: with a
                    // duration of 10, at a delay of 9.
                    touches = f && e.GetFrameDelay() == f->sDuration - 1;
                } else {
                    // A guarded monster is not touched unless its hit state is 3.
                    touches = !m->m_bHitGuard || m->m_nHitState == 3;
                }
            }
            // Runs for each contact, also for a refused or guarded one; the call with kHitM2 below
            // is for monsters that really take a hit.
            AfterHitReactions(stage, e, *m, kHitM1);
            ex = e.GetX(), ey = e.GetY();
            image = ImageOf(e);
        }
        // Measured from the position after the reactions, so monsters found later may be measured
        // from another point than earlier ones.
        if (touches) list.push_back({i, m->GetDistance(ex, ey)});
    }
    // The limited hits go to the nearest monsters: with 2 hits and 3 monsters touched, the
    // farthest goes free. Equal distances keep the pool's order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    if (e.m_nKind == 1245 && list.size() > 1) list.resize(1);
    for (const Candidate& c : list) {
        // A count of 0 stops the pass, but a negative one does not: it is never lowered, and every
        // monster in the list is hit.
        if (e.m_byHitCount == 0) break;
        jObject_Monster& m = *g_pProject->GetMonster(c.slot);
        if (e.m_nKind == 1111 && e.GetAction() == 0) {
            e.m_nParam1 = 0;
            e.m_fSpeed = 0.0f;
            e.ChangeAction(1);
        }
        if (e.m_byHitCount > 0) {
            --e.m_byHitCount;
            SkillHitStep(stage, e, m);
        }
        // The monster that takes the last hit is still handled below, although the effect is
        // already hidden or switched off.
        if (e.m_byHitCount <= 0) {
            e.m_bShow = false;
            if (e.m_byTargetKind != 0 && !e.IsLingeringSkillKind()) e.m_bActive = false;
            SkillReactionsWhenSpent(e, m, kHitM2);
        }
        AfterHitReactions(stage, e, m, kHitM2);
        const int id = m.m_nServerId;
        // Ids -1 and from -10 down also turn the monster toward the effect; ids -2 to -9 only take
        // the attack and the attacker. Neither is reported to the server.
        if (id <= -1 && (id == -1 || id <= -10)) {
            m.m_nHitAttack = e.m_nAttack;
            m.m_nLastAttackerId = e.m_nServerId;
            FaceAttacker(e, m);
        } else if (id <= -2) {
            m.m_nHitAttack = e.m_nAttack;
            m.m_nLastAttackerId = e.m_nServerId;
        } else if (id >= 0 && e.m_nServerId == g_nMyPlayerIndex && me) {
            ReportMonsterHit(stage, e, m, x0);
        }
    }
    return true;
}

// --- ground walking and the map's edge -----------------------------------------------------

namespace {
constexpr int32_t kGroundWalkers[] = {2605, 2606, 2607, 2608, 2609, 2616, 2750, 2801, 2802};
// These kinds may pass the left and right edges; the bottom and the upper corners still end them.
constexpr int32_t kEdgeExempt[] = {3484, 3488, 3493, 3494, 3495, 3496, 3498, 1675, 1682, 1720, 1721,
                                   1727, 1728, 1729, 1730, 1731, 1791, 1795, 1897, 1911};
constexpr double kEdge = 48.0;

template <size_t N>
bool In(const int32_t (&list)[N], int32_t v) {
    return std::find(std::begin(list), std::end(list), v) != std::end(list);
}
}  // namespace

void WalkGround(jObject_Effect& e) {
    if (!e.m_bFlag4 || !In(kGroundWalkers, e.m_nKind)) return;
    // Set again on every call and before the step, so a speed given elsewhere does not last for
    // these kinds.
    e.SetSpeed(100.0f);
    e.FollowGround();
}

void RemoveAtMapEdge(jObject_Effect& e) {
    // Without a map there is no edge to leave.
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    const RECT& b = map->GetBounds();
    const double W = b.right - b.left, H = b.bottom - b.top;
    const double x = e.GetX(), y = e.GetY();
    const bool exempt = (e.m_nKind >= 1470 && e.m_nKind <= 1475) || e.m_nSkillId == 13207 || e.m_nSkillId == 14107 ||
                        In(kEdgeExempt, e.m_nKind);
    // The margin lets an effect go 48 pixels past the edge: at x -48 it stays, at -49 it is
    // switched off.
    if (!exempt && x < -kEdge) e.m_bActive = false;
    if (!exempt && x > W + kEdge) e.m_bActive = false;
    // Applies to the exempt kinds too.
    if (y > H + kEdge) e.m_bActive = false;
    // Height alone removes nothing: an effect far above the map but within its width stays and can
    // come down again. Only together with a side is it removed, which matters for the exempt
    // kinds, since the others are already off by then.
    if (y < -kEdge && x < -kEdge) e.m_bActive = false;
    if (y < -kEdge && x > W + kEdge) e.m_bActive = false;
}
