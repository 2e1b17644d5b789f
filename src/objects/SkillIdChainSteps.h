#pragma once
// The steps the blocks of the skill-id chain share: the caster's values as the blocks name
// them, the attach rules that turn a target id into an effect's attach pair, placing an
// effect on its target, the skill's value rows and the heading toward a target point.
#include <cstdint>
#include <span>

#include "objects/MyPlayerFrameCaster.h"
#include "objects/SkillIdChain.h"

class jObject_Effect;

namespace skillchain {

struct Chain;
using BlockFn = void (*)(Chain&);

// One row of a block table: the skill id and the block that makes its effects.
struct Block {
    int32_t id;
    BlockFn run;
};

// The tables, tested in this order; an id in none of them takes the default block.
std::span<const Block> TargetBlocks();
std::span<const Block> RowBlocks();
std::span<const Block> VolleyBlocks();
void DefaultBlock(Chain& c);

struct Chain {
    explicit Chain(SkillCaster& caster);

    SkillCaster& caster;
    double X = 0, Y = 0;  // the caster's position to one decimal
    int d = 1;            // its facing, +1 or -1
    int s = 0;            // range step
    int N = 0;            // target count

    // The target kind, read live: the homing step may clear it between the effects of a volley.
    int K() const { return caster.targetKind; }

    // Target id i, -1 outside the six entries.
    int T(int i) const;
    // The skill id as the last creation left it.
    int Id() const { return caster.skillId; }
    // The standard range s x 50 - 50.
    int Range() const { return s * 50 - 50; }

    // The chain's target effects count the skill's targets.
    jObject_Effect* TargetEffect(int attachKind, int attachId, int x, int y);
    // Every call of the chain passes the target kind and zeros; the block places the effect.
    // These count one target each.
    jObject_Effect* Toward();
    // A bare skill effect of a kind at the caster with its attack value, sound on.
    jObject_Effect* SkillEffect(int kind) { return caster.SkillEffect(kind, caster.attack, true); }
    // A character effect of the caster at whole pixels, facing +1, sound on.
    jObject_Effect* CharEffect(int kind, int x, int y);

    // Value `row` of the current skill's record at `level` (the caster's level by default):
    // false without a record or that row; 0 for a level outside 1-40.
    bool Row(int row, float* out, int level = -1) const;
    // The record flag and the record's target count; false without a record.
    bool RecordFlag(uint8_t* out) const;
    bool RecordTargetCount(uint8_t* out) const;
};

// Attach pairs.
struct Attach {
    int kind, id;
};
// The target rule of the blocks that pass the attach to TargetEffect: a mixed list splits into
// monsters (2) and players (1), a negative id leaves the effect unattached with `negativeId`.
Attach TargetAttach(const Chain& c, int t, int negativeId);
// The spawn rule of the volleys and the default block: a negative id in a mixed list keeps kind 4.
Attach SpawnAttach(const Chain& c, int t);
// The list rule on an effect made with the target kind: a mixed list keeps kind 4; with target
// kind 0 the effect keeps its attach unless zeroGivesId.
void ListAttach(const Chain& c, jObject_Effect* e, int t, bool zeroGivesId);
// The second attach pair by the mixed-list split (2 monsters, 1 players, 0 and -1 for none).
Attach SplitAttach(int t);

// Follows the attach target from (x, y); when found the effect stands on it and its target
// point is the target's position.
bool PlaceOnTarget(jObject_Effect* e, double x, double y);
// Not found: the target point becomes (x, y) and the effect is placed there.
void PlaceAhead(jObject_Effect* e, double x, double y);
void SetTargetPoint(jObject_Effect* e, double x, double y);
// The heading: the unit vector from the effect's position to its target point (z 0); a
// target point on the effect itself gives no direction, so the effect heads the facing way.
void HeadToTargetPoint(jObject_Effect* e, int facing);
void SetRange(jObject_Effect* e, int range);
void Fade(jObject_Effect* e, bool on, float step);
void AimAhead(const Chain& c, jObject_Effect* e, float reach, float lift);
// A projectile from the caster to its attach target, or straight ahead by the range step:
// start point at the caster, travel and both ranges the distance in x to the target point,
// heading toward it.
void ShootFromCaster(Chain& c, jObject_Effect* e);
// The homing step of the projectiles.
void Homing(Chain& c, jObject_Effect* e);

}  // namespace skillchain
