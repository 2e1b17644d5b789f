#pragma once
// The building blocks that the local player's skill routines share: frame triggers, the
// motion end, the skill's per-level values and record byte, and the effects they create
// with their common set-up.
#include <cstdint>
#include <initializer_list>

class jMap;
class jObject;
class jObject_Effect;
class jObject_MyPlayer;

namespace skillstep {

jMap* CurrentMap();
inline bool OneOf(int v, std::initializer_list<int> ids) {
    for (int id : ids)
        if (v == id) return true;
    return false;
}
// The last frame of the action has run out.
bool MotionEnd(jObject& o);
// The current frame is f with exactly d ticks left on it.
bool Trigger(jObject& o, int f, int d);
// Value r of the current skill at its level; false without a record, a row or a level in 1-40.
bool SkillValue(const jObject_MyPlayer& p, int row, float* out);
// The byte of the skill's record that its effects carry; false without a record.
bool SkillDataByte(int skillId, uint8_t* out);
// A whole-pixel value of a per-level value, 0 for one past a million (or not a number).
int WholeValue(float v);
// The skill effect of a kind (the player's attack damage), null when the stage makes none.
jObject_Effect* NewSkillEffect(jObject_MyPlayer& p, int kind);
// The character effect of a kind at a point (whole pixels), sound on.
jObject_Effect* CharEffect(jObject_MyPlayer& p, int kind, double x, double y, int8_t direction, int mode);
// Target none, the skill's attribute, id and level, speed 0, scale 1.0.
void Setup(jObject_Effect* e, const jObject_MyPlayer& p);
// Both range fields (the two timers).
void SetRange(jObject_Effect* e, int range);
// Step count + 1; the loop flag off.
void TickLoopOff(jObject_MyPlayer& p);
// The particle block of the rush at the player.
void RushParticles(jObject_MyPlayer& p);
// Converts a target entry the way the volleys do: 10000 and up a monster (kind 2), 0-9999 a
// player (kind 1), a negative entry the player's own kind.
void VolleyTarget(jObject_Effect* e, int entry, int ownKind);
// The player stops and dashes d pixels ahead, lifted by lift; with flatStart a rise of exactly
// 1.0 (the surface the dash started on) counts as none. False without a map.
bool StopAndDash(jObject_MyPlayer& p, int d, float lift, bool flatStart);
// Three character effects of a kind around the player (rounded to 0.1): effect i at
// (x + direction x dx[i], y + dy[i]) with both ranges range[i] and the target entry i (entry
// 0 where entry i is empty).
void Fan(jObject_MyPlayer& p, int kind, int8_t dirArg, const int (&dx)[3], const int (&dy)[3],
         const int (&range)[3]);
// A skill effect at the player with the skill's attribute, id and level, facing its way,
// played once.
jObject_Effect* SwingEffect(jObject_MyPlayer& p, int kind);

}  // namespace skillstep
