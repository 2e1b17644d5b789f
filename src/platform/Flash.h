#pragma once
// Flash movie player. No Flash player exists on Linux: Version() is 0 and Create() gives
// null, so every caller takes its missing-player path. Tests may install a player of
// their own to exercise the host's frame logic.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace plat::flash {

class Player {
public:
    virtual ~Player() = default;
    virtual bool Load(std::u16string_view path) = 0;
    virtual int CurrentFrame() = 0;
    virtual int TotalFrames() = 0;
    virtual bool Loop() = 0;
    // Renders the current frame into a top-down 24-bit (blue, green, red) buffer.
    virtual void Draw(uint8_t* bgr24, int pitch, int width, int height) = 0;
};

// The installed player's version, 0 when none is installed.
int Version();
std::unique_ptr<Player> Create();

// Tests: a stand-in player and its version; an empty factory restores "none installed".
void SetPlayerForTest(std::function<std::unique_ptr<Player>()> factory, int version);

}  // namespace plat::flash
