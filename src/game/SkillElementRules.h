#pragma once
// The element relation of an attack and its defender: the damage it scales and the relation
// it leaves for the local player's hit reaction.
#include <cstdint>

// 1 and 2 after an advantage, 2 and 1 after a disadvantage, both 0 otherwise: the relation of
// the last scaled damage.
extern int g_nAttrEdge, g_nAttrEdge2;

// Elements 1-5 in a cycle: 1 beats 4, 4 beats 3, 3 beats 5, 5 beats 2, 2 beats 1.
bool ElementBeats(int attacker, int defender);
// The damage scaled by the relation record of (attacker element and level, defender element
// and level); a damage of 0 or less, or a pair without a record, stays as it is.
int CalcAttributeDamage(int damage, int attackElement, int attackLevel, int ownElement, int ownLevel);

struct TB_EQUIPELEMENTRELATION;

enum class ElementPairRelation { None, Advantage, Disadvantage, Neither, NoAttackElement };
struct ElementLookup {
    ElementPairRelation relation = ElementPairRelation::None;
    const TB_EQUIPELEMENTRELATION* record = nullptr;  // null when nothing matched
};
// The relation of (attacker element and level) on (defender element and level) and the first
// record in key order of its (type, level difference). The armour's view swaps the two types.
ElementLookup FindElementRelation(int attackElement, int attackLevel, int ownElement, int ownLevel,
                                  bool armourView = false);
// The record's ints after its id: 0 type, 1 level difference, 2 damage percent, 3 weapon
// success percent, 4 armour success percent, 6 resist value.
int32_t ElementRelationField(const TB_EQUIPELEMENTRELATION& record, int i);
