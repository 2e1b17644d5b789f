#pragma once
// The hand-off of finished frames from the display device to the window: a presented
// frame's bytes are shared, not copied again, with whoever shows or reads them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Window.h"

namespace plat::win {

// The bytes of a published frame. Nobody writes them once they are published.
using FrameBytes = std::shared_ptr<const std::vector<uint8_t>>;

// Publishes bytes the caller has finished writing, as they are: rows at pitchBytes.
void PublishFrame(FrameBytes pixels, int width, int height, int pitchBytes, PixelFormat format);

struct SharedFrame {
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::R5G6B5;
    int pitch = 0;        // bytes from one row to the next
    FrameBytes pixels;    // null until something is published
    uint64_t serial = 0;  // 0 = nothing published yet
    const uint8_t* Row(int y) const { return pixels->data() + static_cast<size_t>(y) * pitch; }
};
// The latest published frame, its bytes shared.
SharedFrame LatestSharedFrame();

}  // namespace plat::win
