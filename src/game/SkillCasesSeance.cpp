// The Seance's skills 91001-91018: each prepares the Seance's skill fields (its damage, reach,
// effects, option, attack type and step, targets and bonus value) for the Seance's own update to
// play; 91012 has none. A row per id; the card in slot 1 of the album picks between the two
// forms of some rows once its step reaches 5. The player's own skill fields are not touched,
// but the player must be free.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "features/CSeanceAlbum.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "protocol/MessengerGuild.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Seance.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "stage/MyStageChoiceWindow.h"
#include "world/jMap.h"
#include "world/jProject.h"

int g_nSeanceBonusSkill = 0;

// Named, so that its rows and helpers stay apart from the other families' in a unity build.
namespace seanceskills {
namespace {

using R = SkillCaseResult;

enum Damage : uint8_t { kNoDamage, kLevelScaled, kMagicScaled };
enum Search : uint8_t { kNoSearch, kSkillSearch, kMixedSearch };
enum Extra : uint8_t { kNoExtra, kMarks, kDialog, kRow3Param };

// One form of a use: its effects, option, attack type and step, and whether it searches.
struct Form {
    int16_t effect, effect2;
    uint8_t option, type, step;
    bool search;
};

struct SeanceRow {
    int32_t id;
    Damage damage;
    int8_t reachRow;  // -1: reach 0
    Form low, high;   // the card's step below 5, and 5 or more
    Search search;
    int16_t below, above;  // the band
    int8_t pvpPick, otherPick;
    int32_t bonus;  // 0 none
    Extra extra;
};

constexpr Form F(int e, int option, int type, int step, bool search = false, int e2 = 0) {
    return {static_cast<int16_t>(e), static_cast<int16_t>(e2), static_cast<uint8_t>(option), static_cast<uint8_t>(type),
            static_cast<uint8_t>(step), search};
}
// A row whose two forms are the same.
constexpr SeanceRow One(int32_t id, Damage d, int reach, Form f, Extra x = kNoExtra, int32_t bonus = 0) {
    return {id, d, static_cast<int8_t>(reach), f, f, kNoSearch, 0, 0, 0, 0, bonus, x};
}
constexpr SeanceRow Two(int32_t id, Damage d, int reach, Form lo, Form hi, Extra x = kNoExtra, int32_t bonus = 0) {
    return {id, d, static_cast<int8_t>(reach), lo, hi, kNoSearch, 0, 0, 0, 0, bonus, x};
}
// The skill search, band 100 / -70, pick 1 in player combat and 0 otherwise.
constexpr SeanceRow SkillSearch(SeanceRow r) {
    r.search = kSkillSearch, r.below = 100, r.above = -70, r.pvpPick = 1, r.otherPick = 0;
    return r;
}
// The mixed search, band 300 / -80, pick 2.
constexpr SeanceRow MixedSearch(SeanceRow r) {
    r.search = kMixedSearch, r.below = 300, r.above = -80, r.pvpPick = 2, r.otherPick = 2;
    return r;
}

constexpr bool kSearch = true;

// Sorted by id.
constexpr SeanceRow kRows[] = {
    SkillSearch(One(91001, kLevelScaled, 2, F(8001, 2, 1, 1, kSearch))),
    Two(91002, kLevelScaled, 2, F(8002, 1, 1, 1), F(8003, 1, 1, 1)),
    One(91003, kNoDamage, -1, F(8004, 0, 2, 1)),
    MixedSearch(Two(91004, kLevelScaled, 1, F(8006, 2, 1, 1, kSearch, 8005), F(8007, 1, 2, 2))),
    One(91005, kNoDamage, -1, F(8008, 0, 2, 1), kMarks),
    One(91006, kNoDamage, -1, F(8011, 0, 2, 1)),
    One(91007, kLevelScaled, 1, F(8012, 0, 1, 1), kNoExtra, 92001),
    One(91008, kLevelScaled, 1, F(8013, 0, 1, 1), kNoExtra, 92001),
    SkillSearch(Two(91009, kLevelScaled, 1, F(8017, 2, 1, 1, kSearch), F(8019, 2, 1, 2, kSearch))),
    One(91010, kLevelScaled, 1, F(8020, 1, 1, 1)),
    One(91011, kNoDamage, -1, F(8021, 0, 2, 1)),
    One(91013, kLevelScaled, 1, F(8022, 1, 1, 1)),
    One(91014, kNoDamage, -1, F(8023, 0, 2, 1), kDialog),
    MixedSearch(One(91015, kLevelScaled, 1, F(8026, 2, 1, 1, kSearch), kNoExtra, 92004)),
    Two(91016, kLevelScaled, 1, F(8028, 1, 1, 1), F(8029, 1, 1, 1), kNoExtra, 92004),
    MixedSearch(Two(91017, kMagicScaled, 1, F(8030, 1, 1, 1, kSearch), F(8031, 2, 1, 1, kSearch), kRow3Param)),
    MixedSearch(Two(91018, kMagicScaled, 1, F(8032, 1, 1, 1, kSearch), F(8033, 2, 1, 1, kSearch), kRow3Param)),
};

constexpr bool Sorted() {
    for (size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i].id <= kRows[i - 1].id) return false;
    return true;
}
static_assert(Sorted(), "the rows are sorted by id");

const SeanceRow* Find(int32_t id) {
    const SeanceRow* it = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                                           [](const SeanceRow& r, int32_t v) { return r.id < v; });
    return it != std::end(kRows) && it->id == id ? it : nullptr;
}

// Above the Seance's level the damage grows from the player's maximum attack: A + 1 + a roll
// below a tenth of A (at least 1). The maximum stays unsigned and the sum is held in the int
// range. At or above it, value row 0.
int LevelScaledDamage(const SkillCall& c, const jObject_Seance& seance) {
    if (static_cast<int>(c.me.m_byLevel) >= static_cast<int8_t>(seance.m_cEffectAttr)) return WholeOf(c.Row(0));
    const uint32_t a = static_cast<uint32_t>(g_MyInfoState.m_lAttackMax);
    int n = static_cast<int>(static_cast<float>(a) * 0.1f);
    if (n < 1) n = 1;
    const int r = plat::Rand() % n;
    const int64_t sum = static_cast<int64_t>(a) + 1 + r;
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

bool SeanceFree(const SkillCall& c, const jObject_Seance& seance) {
    const jObject_MyPlayer& me = c.me;
    return seance.m_nOrder.Get() == 0 && me.m_nRideState != 2 && me.m_nHitState == 0 &&
           me.GetKnockBack() == 0;
}

void SearchTargets(SkillCall& c, jObject_Seance& seance, const SeanceRow& r) {
    MyStage& st = c.stage;
    const int reach = WholeOf(static_cast<double>(c.Row(r.reachRow)) * 50.0);
    const int count = c.data.byHitCount;
    const int below = r.below, above = r.above;
    if (st.IsPvPAllowed(nullptr)) {
        if (r.search == kMixedSearch) st.CollectSeanceMixedTargets(&seance, reach, count, below, above, r.pvpPick);
        else st.CollectSeanceSkillTargets(&seance, reach, count, below, above, r.pvpPick);
        return;
    }
    if (!st.CollectSeanceMonsterTargets(&seance, reach, count, below, above, r.otherPick))
        st.CollectSeancePlayerTargets(&seance, reach, count, below, above, r.otherPick);
}

// The first ten monsters in slot order that are live, shown, fully opaque, not of types 4 and
// 5 and in view; none while a team match runs here or the castle war has reached phase 2.
void MarkMonsters(jObject_Seance& seance) {
    jProject* project = g_pProject;
    jMap* map = project ? project->GetMap() : nullptr;
    if (!map || CTeamMatch::IsMatchMap(0) || g_nCastleWarState >= 2) return;
    const RECT& view = map->GetViewRect();
    int count = 0;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = project->GetMonster(i);
        if (!m || !m->m_bActive || !m->m_bShow || m->m_nDeath == 1 || m->m_nType == 4 || m->m_nType == 5 ||
            !(m->GetAlpha() > 254.0f) || !m->IsInView(view))
            continue;
        if (count >= jObject_Seance::kHitList) return;
        seance.m_abHitList[count++] = static_cast<uint8_t>(m->m_nServerId & 0xFF);
    }
}

// The bonus skill that strengthens the Seance gives its row 0 at the casting skill's level; a
// bonus without a record leaves the values as they were.
void TakeBonus(const SkillCall& c, jObject_Seance& seance, int32_t bonus) {
    if (g_nSeanceBonusSkill != bonus) return;
    if (!g_M000011Tbl.Find(bonus)) return;
    seance.m_fSkillValue = static_cast<float>(WholeOf(SkillRowValue(bonus, 0, c.Level())));
    seance.m_nSkillParam = bonus;
}

R Run(SkillCall& c, jObject_Seance& seance, const SeanceRow& r) {
    if (!c.CooldownFree()) return R::Refused;
    MyStage& st = c.stage;
    if (r.damage == kLevelScaled) st.m_nSkillDamage = LevelScaledDamage(c, seance);
    if (r.damage == kMagicScaled) st.m_nSkillDamage = SkillCall::Scaled(g_MyInfoState.RollSkillDamage(false), c.Row(0));
    if (!SeanceFree(c, seance)) return R::Refused;
    const Form& f = g_SeanceAlbum.GetSlotStep(1) + 1 >= 6 ? r.high : r.low;
    seance.m_cReach = r.reachRow < 0 ? 0 : static_cast<uint8_t>(WholeOf(c.Row(r.reachRow)));
    seance.m_sSkillEffect = f.effect;
    seance.m_sSkillEffect2 = f.effect2;
    seance.m_cOrderKind = f.option;
    seance.m_cAttackType = f.type;
    seance.m_nOrder.Set(f.step);
    seance.m_cSkillAttr = c.data.byHitCount;
    seance.m_nSkillID = c.Id();
    seance.m_cSkillLevel = static_cast<uint8_t>(c.Level());
    seance.m_nEffectValue.Set(r.damage == kNoDamage ? 0 : st.m_nSkillDamage);
    if (f.search && r.search != kNoSearch) SearchTargets(c, seance, r);
    if (r.extra == kMarks) MarkMonsters(seance);
    if (r.extra == kDialog) ReplaceChoiceWindow(st.m_pChoiceWindow);
    if (r.extra == kRow3Param) seance.m_fSkillValue = static_cast<float>(WholeOf(c.Row(3)));
    if (r.bonus) TakeBonus(c, seance, r.bonus);
    return R::Done;
}

}  // namespace
}  // namespace seanceskills

SkillCaseResult SeanceSkillCase(SkillCall& c, jObject_Seance& seance) {
    const seanceskills::SeanceRow* r = seanceskills::Find(c.Id());
    return r ? seanceskills::Run(c, seance, *r) : SkillCaseResult::Refused;
}
