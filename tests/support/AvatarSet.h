#pragma once
// A small avatar set of our own for the player tests, the benchmark, the fuzz target and the
// sample data: a body, a dress, a hair, a mantle, a weapon, a three-frame hair accessory and
// the seven Musa parts, each a sprite of solid frames with its motion, every motion with the
// same actions as the body so that the layers follow it; and a guild-mark bitmap.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class jSprite;
class jMotion;

namespace fixture {

struct AvatarPiece {
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion;
    AvatarPiece();
    ~AvatarPiece();
    AvatarPiece(AvatarPiece&&) noexcept;
    AvatarPiece& operator=(AvatarPiece&&) noexcept;
};

struct AvatarLook {
    int w = 0, h = 0;        // the piece's solid frame
    uint16_t pixel = 0;      // A1R5G5B5
    int16_t pass = 0;        // draw pass of its sprite layer 0
    int actions = 32;        // actions 0..actions-1, frames each
    int frames = 4;
    int16_t duration = 2;
};

// The pieces of the set; the colours are those of kAvatarColours.
enum AvatarPart { kBody, kDress, kHair, kMantle, kWeapon, kAccessory, kMusa0, kAvatarParts = kMusa0 + 7 };
extern const AvatarLook kAvatarLooks[kAvatarParts];

// One piece from its look (action 0 of the accessory has three frames of 20 ticks).
AvatarPiece MakeAvatarPiece(const AvatarLook& look, bool load);
// The whole set in the order of AvatarPart.
std::vector<AvatarPiece> MakeAvatarSet(bool load);

// The sprite and motion files of a piece (.spr, .mot), for packs and the sample data.
std::vector<uint8_t> AvatarSpriteFile(const AvatarLook& look);
std::vector<uint8_t> AvatarMotionFile(const AvatarLook& look);
// A 24-bit BMP guild mark of w x h in one colour (0xRRGGBB) with a different top-left pixel.
std::vector<uint8_t> GuildMarkBmp(int w, int h, uint32_t rgb, uint32_t corner);
// Writes the set as ./data/Avatar/SamplePlayer/<piece>.spr/.mot and a guild mark
// UserData/GuildMark/01_Sample_0.bmp under root.
bool WriteAvatarSet(const std::filesystem::path& root);

}  // namespace fixture
