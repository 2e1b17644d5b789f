#pragma once
// Our own looks for the shared sprites the world draws around players: the interface's chat
// balloon sheet (its frames 5-34 are the player, pet and NPC balloon pieces), the personal-shop
// sheet and the four name-board ornament sheets, each frame a solid square of its own colour; and
// the NPC talk's portrait frame.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

constexpr int kBalloonPieceSide = 8;       // every piece of the chat balloon sheet
constexpr int kBalloonSheetFrames = 35;    // frames 0-4 the interface's own, 5-34 the pieces
constexpr uint32_t kBalloonPieceRgb = 0xF0F0E8;  // the middle pieces (frames 9, 19, 29) and 0-4
constexpr uint32_t kBalloonEdgeRgb = 0xB8B8B0;   // the corners, edges and tails

// The NPC talk's portrait frame: frame 0 the empty frame (also the ground of the NPC's
// illustration scene), frame 1 the same frame with the light backdrop the NPC stands on.
constexpr int kPortraitFrameW = 112, kPortraitFrameH = 216;
constexpr uint32_t kPortraitBorderRgb = 0x8A6A3A;
constexpr uint32_t kPortraitBackdropTopRgb = 0xB8CCE0, kPortraitBackdropFootRgb = 0xDCE6C8;

// The bytes of one of the files above by its bare name; empty for any other name.
std::vector<uint8_t> SampleWorldSpriteBytes(const std::string& name);

}  // namespace fixture
