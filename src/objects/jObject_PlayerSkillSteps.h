#pragma once
// The building blocks another player's skill handlers share: frame triggers, the skill's
// per-level values and record flag, the effects they create with the common set-up, the attach
// rules over the target list, slides, the dash and the start burst. Included only by the
// handlers' files.
#include <cstdint>

class jMap;
class jObject;
class jObject_Effect;
class jObject_Player;

namespace pskill {

jMap* Map();
// The current frame is f with exactly d ticks left; with d or fewer left.
bool At(jObject& o, int f, int d);
bool AtMost(jObject& o, int f, int d);
// The last frame of the action has run out.
bool MotionEnd(jObject& o);
// Row k of the skill at the player's level (0 without a record or outside levels 1-40).
float Row(const jObject_Player& p, int row);
bool HasRecord(const jObject_Player& p);
// The record flag of the skill into the effect; nothing without a record.
void RecordFlag(const jObject_Player& p, jObject_Effect* e);
// A whole-pixel value of a per-level value (0 for none a map can use).
int Whole(float v);
int StandardRange(const jObject_Player& p);

// The skill effect of a kind with the player's attack value (null for none).
jObject_Effect* Skill(jObject_Player& p, int kind);
// The same with the effect basics: no attach target, the target count, the skill, speed 0,
// first range value 0.
jObject_Effect* SkillBasic(jObject_Player& p, int kind);
void Basics(const jObject_Player& p, jObject_Effect* e);
// Target count, skill id and level.
void Stamp(const jObject_Player& p, jObject_Effect* e);
// Both range values.
void Range(jObject_Effect* e, int r);
// A character effect of a kind at whole pixels, on the player's layer, with a facing argument.
jObject_Effect* Char(jObject_Player& p, int kind, double x, double y, int8_t facing);
// The start motion's character effect: at the player's whole-pixel position facing +1, then
// the skill, the player's position and facing, looping off and fade off.
jObject_Effect* CharAtPlayer(jObject_Player& p, int kind);

// The mixed-list attach rule (a negative entry leaves the effect's attach fields), and the hit
// target rule of the multi-hit motions.
void MixedAttach(const jObject_Player& p, jObject_Effect* e, int t);
void HitTarget(const jObject_Player& p, int t, uint8_t* kind, int16_t* id);
// Target entry i of the list, -1 outside it.
int16_t Target(const jObject_Player& p, int i);

void Slide(jObject_Player& p, float v);
// Speed 0, airborne, jump states 1.
void JumpStart(jObject_Player& p);
// With a map: the horizontal and vertical speeds, the jump state and the air flag to 0 first
// (unless keepJump), then the dash; false without a map.
bool StopAndDash(jObject_Player& p, int distance, float dyOffset = 0.0f, bool keepJump = false);
void StartBurst(jObject_Player& p);
// The player is inside the view of the map.
bool InView(jObject& o);
// A sound of the player heard at the local player (or at the player without one).
void SoundAt(jObject& p, int slot, const char16_t* path);
// The jump sound of skill 32201, while its kept effect is in view.
void LinkedSound(jObject_Player& p);
// Skill 32201's charge at the end of its first frame: a slide, the start burst, a dash of 50
// with a map, the jump sound and its effect 1246 above the head (on action 1 in action 11).
void Charge32201(jObject_Player& p, float slide, bool secondAction);
// Three character effects of a kind around the player (rounded to 0.1), facing argument
// `facingArg`: effect i at (x + facing x dx[i], y + dy[i]) with both ranges range[i], the
// target kind and entry i (entry 0 where entry i is empty).
void Fan(jObject_Player& p, int kind, int8_t facingArg, const int (&dx)[3], const int (&dy)[3],
         const int (&range)[3]);

}  // namespace pskill
