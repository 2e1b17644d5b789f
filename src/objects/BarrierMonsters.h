#pragma once
// The monsters of the five barrier kinds that other players cannot walk through, gathered once
// per pass of the player pool over the monster slots, in slot order, so that every scan finds
// the same first monster as a scan of all 60 slots would.
class jObject_Player;
class jObject_Monster;

namespace barriers {

constexpr int kKinds[5] = {1060009, 1060010, 1060016, 1000033, 1060030};

bool IsBarrierKind(int kind);

struct List {
    int n = 0;
    jObject_Monster* m[60] = {};
};

// A player's action process opens its step with BeginStep and closes it with EndStep. The list
// is gathered again when the pass over the pool starts over (a player at or before the previous
// one's slot, or one outside the pool); outside a step Current gathers it on every call. The
// caller still checks that an entry is in use and of its kind.
void BeginStep(const jObject_Player* player);
void EndStep();
const List& Current();

}  // namespace barriers
