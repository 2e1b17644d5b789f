#pragma once
// Our own marks sheet (miniicon.spr): the minimap's marks for the player, party members, other
// players, NPCs and their roles, shops, map objects and monsters, and the bag's sealed mark, each
// a small square (a ring for the sealed mark) of its own colour.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

constexpr int kMinimapMarkSide = 7;
constexpr int kMinimapMarkFrames = 32;
constexpr uint32_t kMinimapSelfMarkRgb = 0x00F800;    // frame 0
constexpr uint32_t kMinimapPlayerMarkRgb = 0xF8F8F8;  // frame 3, another player
constexpr uint32_t kMinimapNpcMarkRgb = 0xF8D040;     // frame 4, an NPC without a role

// The sheet's bytes for "miniicon.spr"; empty for any other name.
std::vector<uint8_t> SampleMinimapMarkBytes(const std::string& name);

}  // namespace fixture
