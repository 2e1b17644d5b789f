#pragma once
// The particle blocks the local player's feet raise: which effect a dust kind, the two event
// switches and the weather give, and the blocks of each pattern, built into a small list that
// the player hands to the world's particle manager.
#include <cstdint>

namespace stepdust {

struct Block {
    int32_t kind = 0, effect = 0, action = 0;
    float x = 0, y = 0, value = 0;
    bool flag = false;
    float vx = 0, vy = 0, extra = 0, factor = 0;
    int8_t direction = 1;
};

struct Blocks {
    static constexpr int kMax = 48;
    Block b[kMax];
    int n = 0;
    Block& Add() { return b[n < kMax ? n++ : kMax - 1]; }
};

// The effect ids (0 none) for a dust kind on the current map.
int RunEffect(int dust);
// The ids of dust kinds 1-15 (0 for others) and the plain dust of the map's ground.
int KindEffect(int dust);
int GroundEffect();
// Another player's: its dust kind (an unknown one gives none) and the override byte (2 gives
// the dust of kind 2 to kind 0).
int RemoteRunEffect(int dust, int override);
int RemoteTakeOffEffect(int dust, int override);
int RemoteTrailEffect(int dust);
int TakeOffEffect(int dust);
int TrailEffect(int dust);

// The blocks of a pattern at the player's place (x, y) facing direction; nothing for effect 0.
// remote: another player's run dust, which mirrors a few patterns differently.
void Run(int effect, int direction, float x, float y, Blocks& out, bool remote = false);
void TakeOff(int effect, int direction, float x, float y, Blocks& out);
void Trail(int dust, int effect, float x, float y, Blocks& out);

}  // namespace stepdust
