// The element relation table's damage percent for a hit: the relation of the pair decides the
// record (type and level difference), searched in key order.
#include "game/SkillElementRules.h"

#include <cstring>
#include <limits>

#include "tables/TblClasses.h"
#include "tables/TblRecords.h"

int g_nAttrEdge = 0, g_nAttrEdge2 = 0;

namespace {

enum class Relation { None, Advantage, Disadvantage, Neither, NoAttackElement };

// The record fields after the id: relation type, level difference, damage percent.
int32_t Field(const TB_EQUIPELEMENTRELATION& r, int i) {
    int32_t v;
    std::memcpy(&v, r.aby4 + 4 * i, 4);
    return v;
}

const TB_EQUIPELEMENTRELATION* FindRelation(int type, int difference) {
    if (!g_pEquipelEmentrelationTbl) return nullptr;
    for (const auto& [key, rec] : g_pEquipelEmentrelationTbl->Index())
        if (rec && Field(*rec, 0) == type && Field(*rec, 1) == difference) return rec;
    return nullptr;
}

}  // namespace

bool ElementBeats(int attacker, int defender) {
    constexpr int kBeaten[6] = {0, 4, 1, 5, 3, 2};
    return attacker >= 1 && attacker <= 5 && kBeaten[attacker] == defender;
}

int CalcAttributeDamage(int damage, int attackElement, int attackLevel, int ownElement, int ownLevel) {
    if (damage <= 0) return damage;
    g_nAttrEdge = g_nAttrEdge2 = 0;
    const int8_t a = static_cast<int8_t>(attackElement), la = static_cast<int8_t>(attackLevel);
    const int8_t d = static_cast<int8_t>(ownElement), ld = static_cast<int8_t>(ownLevel);
    Relation rel = Relation::None;
    int type = 0, difference = 0;
    if (a == 0 || la < 1) {
        if (d != 0 && ld >= 1) rel = Relation::NoAttackElement, type = 2;
    } else if (a <= 5 && ld >= 1 && ElementBeats(a, d)) {
        rel = Relation::Advantage, type = 1, difference = la - ld;
    } else if (a <= 5 && ld >= 1 && ElementBeats(d, a)) {
        rel = Relation::Disadvantage, type = 2, difference = ld - la;
    } else {
        rel = Relation::Neither, type = 1;
    }
    if (rel == Relation::None) return damage;
    const TB_EQUIPELEMENTRELATION* r = FindRelation(type, difference);
    if (!r) return damage;
    if (rel == Relation::Advantage) g_nAttrEdge = 1, g_nAttrEdge2 = 2;
    if (rel == Relation::Disadvantage) g_nAttrEdge = 2, g_nAttrEdge2 = 1;
    // Both taken unsigned as the data's arithmetic takes them, multiplied in 64 bits and held in
    // the int range, so that a large percent from the table cannot wrap the damage.
    const uint64_t v = static_cast<uint64_t>(static_cast<uint32_t>(damage)) * static_cast<uint32_t>(Field(*r, 2)) / 100;
    return v > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                       : static_cast<int>(v);
}
