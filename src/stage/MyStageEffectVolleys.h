#pragma once
// The casting effects that make their owner fire volleys of shots (1240, 1252, 1235, 1251), the
// parents that cast four follow-ups at once (2572-2575) and the chain links that make the
// character they sit on launch the next link (2596, 2597); and the casts through a character
// they share.
#include <cstdint>

struct EffectStep;
class jObject_Effect;
class jObject_MyPlayer;
class jObject_Player;

void RunVolley(EffectStep& step);
void RunVolleyFollowUp(EffectStep& step);

// A character's next cast: the kind it casts, a shot toward a point and a skill effect aimed
// at a target, made through the stage's creator of that character. Null when nothing is made.
namespace castvia {
void SetCastKind(jObject_MyPlayer& p, int kind);
void SetCastKind(jObject_Player& p, int kind);
jObject_Effect* Projectile(jObject_MyPlayer& p, int targetKind, int tx, int ty, int x, int y);
jObject_Effect* Projectile(jObject_Player& p, int targetKind, int tx, int ty, int x, int y);
jObject_Effect* SkillEffect(jObject_MyPlayer& p, int targetKind, int16_t targetId, int x, int y);
jObject_Effect* SkillEffect(jObject_Player& p, int targetKind, int16_t targetId, int x, int y);
}  // namespace castvia
