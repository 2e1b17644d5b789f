#pragma once
// The monster action record (field packet 56) on the stage: what the frame of
// MyStage::ApplyMonsterHit and its kinds' files (attack starts, damage, deaths) share.
#include <cstdint>
#include <initializer_list>

#include "net/PacketRecords.h"

class jObject;
class jObject_Monster;

// Number x of the latest damage and death records; the entry of the record being applied is
// written before its kind is carried out, so it is the newest one when the kind runs.
constexpr int kRecentHits = 10;
extern int g_anRecentHitX[kRecentHits];
extern int g_nRecentHitIndex;

namespace monster_action {

// A closed range of monster kinds; one kind is a range of one.
struct KindSpan {
    constexpr KindSpan(int32_t kind) : lo(kind), hi(kind) {}
    constexpr KindSpan(int32_t first, int32_t last) : lo(first), hi(last) {}
    int32_t lo, hi;
};
bool InSpans(int32_t kind, std::initializer_list<KindSpan> spans);

// Monsters whose facing no record changes.
bool IsFixedFacingMonster(int32_t kind);
// The bosses whose damage and death show the boss HP bar.
bool IsHpBarMonster(int32_t kind);

// Kind 1000037 takes the action of its action byte, held within its motion's actions (a byte
// from the server past them would select no action at all).
void TakeActionByte(jObject_Monster& m);
// Clears the knock-back: push flag and push speed.
void ClearPush(jObject_Monster& m);
bool InView(jObject& o);
// A sound at the object's place, heard from the local player (rounded to whole units), or from
// the object itself without one.
void PlaySoundAt(int slot, const char16_t* path, const jObject& source);
// The developer line of super armour, and effect 6460 at the monster unless the pool holds one.
void ShowSuperArmour(jObject_Monster& m, const char16_t* line);
// The two newest entries of the recent-hit ring hold the same number x.
bool RepeatedHitX();
// A character effect of no owner at (x, y) on the monster's layer.
void ShowCharEffect(const jObject_Monster& m, int kind, int x, int y);
// The knock-back of a blow: none for a monster that is never pushed (which also stops), else the
// push at the record's speed.
void TakeKnockBack(jObject_Monster& m, bool neverPushed, float speed);
// A blow's style-0 number beside (x, y) away from the facing, then the second number when it
// has one, both rising at v (and the first moving sideways at v).
void ShowBlowNumbers(jObject_Monster& m, int value, int x, int y, float v);
// Char effect 2560 + the pending hit effect at (x, y), then none pending.
void ShowPendingHitEffect(jObject_Monster& m, int x, int y);

// The kinds with files of their own: 3, 11, 14-21; 6-8; 9 and 13.
void StartAttack(jObject_Monster& m, const PKT_MONSTER_ACTION& r);
void ApplyDamage(jObject_Monster& m, const PKT_MONSTER_ACTION& r);
void ApplyDeath(jObject_Monster& m, const PKT_MONSTER_ACTION& r);

// A sound row: cache slot and file.
struct MonsterSound {
    int slot;
    const char16_t* path;
};
// The positional attack sound of a kind's attack number; null for none.
const MonsterSound* FindAttackSound(int32_t kind, int attackNo);
// The death sound of a kind for a record kind (9 or 13); null for none.
const MonsterSound* FindDeathSound(int32_t kind, int recordKind);

}  // namespace monster_action
