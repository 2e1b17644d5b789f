#pragma once
// The notice box's two sprites from our writer: the box (frames 0 and 1 for the two screen
// widths) and its text area, and a reset of the global box between tests.
#include <cstdint>
#include <vector>

#include "support/SolidSprite.h"

namespace fixture {

constexpr uint32_t kNoticeBoxRgb = 0x204080, kNoticeBackRgb = 0x102030;
// Frame 0 is 600 x 60, frame 1 800 x 60; the text area 500 x 24 and 700 x 24.
std::vector<SolidFrame> NoticeBoxFrames();
std::vector<SolidFrame> NoticeBackFrames();
// g_NoticeBox inactive and empty, its sprites freed; with art, given the two sprites above.
void ResetNoticeBox(bool withArt);

}  // namespace fixture
