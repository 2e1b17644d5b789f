// The element relation table's damage percent for a hit: the relation of the pair decides the
// record (type and level difference), searched in key order.
#include "game/SkillElementRules.h"

#include <cstring>
#include <limits>

#include "tables/TblClasses.h"
#include "tables/TblRecords.h"

int g_nAttrEdge = 0, g_nAttrEdge2 = 0;

namespace {

const TB_EQUIPELEMENTRELATION* FindRelation(int type, int difference) {
    if (!g_pEquipelEmentrelationTbl) return nullptr;
    for (const auto& [key, rec] : g_pEquipelEmentrelationTbl->Index())
        if (rec && ElementRelationField(*rec, 0) == type && ElementRelationField(*rec, 1) == difference) return rec;
    return nullptr;
}

}  // namespace

int32_t ElementRelationField(const TB_EQUIPELEMENTRELATION& r, int i) {
    int32_t v = 0;
    if (i >= 0 && i < 7) std::memcpy(&v, r.aby4 + 4 * i, 4);
    return v;
}

ElementLookup FindElementRelation(int a, int la, int d, int ld, bool armourView) {
    ElementLookup out;
    int type = 0, difference = 0;
    if (a == 0 || la < 1) {
        if (d == 0 || ld < 1) return out;
        out.relation = ElementPairRelation::NoAttackElement, type = 2;
    } else if (a <= 5 && ld >= 1 && ElementBeats(a, d)) {
        out.relation = ElementPairRelation::Advantage, type = 1, difference = la - ld;
    } else if (a <= 5 && ld >= 1 && ElementBeats(d, a)) {
        out.relation = ElementPairRelation::Disadvantage, type = 2, difference = ld - la;
    } else {
        out.relation = ElementPairRelation::Neither, type = 1;
    }
    if (armourView) type = 3 - type;
    out.record = FindRelation(type, difference);
    return out;
}

bool ElementBeats(int attacker, int defender) {
    constexpr int kBeaten[6] = {0, 4, 1, 5, 3, 2};
    return attacker >= 1 && attacker <= 5 && kBeaten[attacker] == defender;
}

int CalcAttributeDamage(int damage, int attackElement, int attackLevel, int ownElement, int ownLevel) {
    if (damage <= 0) return damage;
    g_nAttrEdge = g_nAttrEdge2 = 0;
    const int8_t a = static_cast<int8_t>(attackElement), la = static_cast<int8_t>(attackLevel);
    const int8_t d = static_cast<int8_t>(ownElement), ld = static_cast<int8_t>(ownLevel);
    const ElementLookup found = FindElementRelation(a, la, d, ld);
    if (!found.record) return damage;
    if (found.relation == ElementPairRelation::Advantage) g_nAttrEdge = 1, g_nAttrEdge2 = 2;
    if (found.relation == ElementPairRelation::Disadvantage) g_nAttrEdge = 2, g_nAttrEdge2 = 1;
    // Both taken unsigned as the data's arithmetic takes them, multiplied in 64 bits and held in
    // the int range, so that a large percent from the table cannot wrap the damage.
    const uint64_t v = static_cast<uint64_t>(static_cast<uint32_t>(damage)) * static_cast<uint32_t>(ElementRelationField(*found.record, 2)) / 100;
    return v > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                       : static_cast<int>(v);
}
