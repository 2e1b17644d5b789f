#pragma once
// The hits of effects on the local player and the local pet: the path of the monsters' attack
// effects, and the damage, guard and conditions a character's skill leaves on the local
// player, with the pet's share of that hit. Nothing here changes hit points: the results wait
// in the local player's and the pet's fields for their own updates.
#include <cstdint>

class MyStage;
class jObject_Effect;
class jObject;
class jObject_MyPlayer;

// The contact tests of the world for effects on characters; 0 without the world's map or an
// object. The effect's first box list (turned by its angle for the turning kinds) against the
// local player's second box list, their screen rectangles meeting first:
int TestEffectHitPlayer(jObject_Effect* e, jObject_MyPlayer* player);
// the first box lists of the effect and of another object (a pet) overlap:
int TestEffectHitObject(jObject_Effect* e, jObject* object);

// The monster-effect path (kinds 3000-3999, 6000-6999, and 1248 in the server effect states 2
// and 3) against the local player and the local pet; x0 is the effect's x as its step began.
// False when the effect ended the whole processing for this update (the common tail is then
// skipped); true when the ground walking and the removal at the map's edge follow.
bool HitCharactersByMonsterEffect(MyStage& stage, jObject_Effect& e, double x0);

// The damage, guard and condition of a character's skill effect that touched the local player
// (after the contact, reactions and hit record of the touching step, outside the mini-game and
// for a hit not marked harmless). Does not run the pet step: the caller runs
// HitLocalPetBySkill next, as it does on every other way out of the touching step.
void HitLocalPlayerBySkill(MyStage& stage, jObject_Effect& e);

// The skill effect against the local pet (slot 0 of the first pet pool); the hits on monsters
// follow it in the caller.
void HitLocalPetBySkill(MyStage& stage, jObject_Effect& e);

// The hit while a mini-game runs: a miss for the local player, and the pet handed to the
// mini-game's placeholder player with the field-server request naming its place.
void MiniGameHit(MyStage& stage, jObject_MyPlayer& me);

// The base damage of the effect's attack (its m_nAttack and m_byAttackBonus) against a victim
// of that level and defence. The guarded form never misses; the ordinary one misses (-1) on an
// even draw of Rand() when the attack does not pass level, defence and bonus together.
int TakeHitDamage(const jObject_Effect& e, int level, int defence, bool guarded);

// The fixed conditions of the monster attacks: when the effect (by its kind or condition kind)
// is one of them, the condition starts on the local player at once and true is returned.
bool StartCondition(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me);

// The roll of a monster attack's condition kind after a hit of that damage; guarded picks the
// guarded hit's form of the roll (the fixed map that always rolls 100 counts only ordinary).
void RollCondition(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me, int damage, bool guarded);

// Request 337 to the field server: a hit of condition kind 7 names the attacker and its skill.
void SendHitSkillRequest(const jObject_Effect& e);

// Shared by the two paths.
namespace charhits {
// A roll r in 1..100 of the seeded generator.
int Roll100();
// value x percent / 100 in 64 bits, held to the int range.
int PercentOf(int value, int percent);
// Monster hits miss a game-master account of the login reply whose character has the no-hit flag.
bool DeveloperNoHit();
}  // namespace charhits
