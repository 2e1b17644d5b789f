#pragma once
// The sample folder's pictures of the HUD overlays: the notice box and its text area, the
// timed-quest countdown, the key battle quiz windows, the lottery windows and the divination
// table.
#include <cstdint>
#include <string>
#include <vector>

#include "support/SampleInterfaceSprites.h"

namespace fixture {

const std::vector<std::string>& OverlaySpriteNames();
// The notice box that slides down from the top edge: frame 0 for screens up to 800 pixels wide,
// frame 1 for wider ones, each narrow enough to stand between the status panel in the top left
// corner (with the small box right of it, to x 335) and the minimap in the top right one. Its
// text area is drawn 37 pixels in and 26 down, as wide as the box less both margins; the band
// above it names the box.
constexpr int kSampleNoticeBoxW[2] = {300, 350};
constexpr int kSampleNoticeBoxH = 60, kSampleNoticeMarginX = 37, kSampleNoticeBackTop = 26, kSampleNoticeBackH = 24;
constexpr const char* kSampleNoticeTitle = "Server notice";
// noticebox.spr's and NoticeBox_Back.spr's bytes; empty for another name.
std::vector<uint8_t> NoticeBoxSpriteBytes(const std::string& name);
// The look of one of them; false for another name.
bool OverlaySpriteLook(const std::string& name, InterfaceLook* out);
// The divination pen's motion: three actions of five frames.
std::vector<uint8_t> DivinePenMotion();
// The fortune tables of the sample divination (reward 100 with values 200-203).
std::vector<uint8_t> SampleFortuneBaseFile();
std::vector<uint8_t> SampleFortuneTextFile();

}  // namespace fixture
