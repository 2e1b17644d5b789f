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
// The OX quiz's question board, centred on the screen: titled, with a word before the question's
// number (drawn 4 left of and 10 above (71, 56)) and one before the seconds left (7 left of and 14
// above (317, 169)); and its digits (frames 0-9 the number's, 10-19 the seconds'), each drawn in
// the digit colour on a clear ground.
constexpr int kSampleOxBoardW = 400, kSampleOxBoardH = 200, kSampleOxDigitW = 12, kSampleOxDigitH = 16;
constexpr uint32_t kSampleOxDigitRgb = 0xF0E070;
constexpr int kSampleOxNumberX = 71 - 4, kSampleOxNumberY = 56 - 10, kSampleOxSecondsX = 317 - 7, kSampleOxSecondsY = 169 - 14;
constexpr const char* kSampleOxNumberLabel = "No.";
constexpr const char* kSampleOxSecondsLabel = "Time";
// OX_USER_UI.spr's and OX_NUMBER.spr's bytes; empty for another name.
std::vector<uint8_t> OxQuizSpriteBytes(const std::string& name);
// The look of one of them; false for another name.
bool OverlaySpriteLook(const std::string& name, InterfaceLook* out);
// The divination pen's motion: three actions of five frames.
std::vector<uint8_t> DivinePenMotion();
// The fortune tables of the sample divination (reward 100 with values 200-203).
std::vector<uint8_t> SampleFortuneBaseFile();
std::vector<uint8_t> SampleFortuneTextFile();

}  // namespace fixture
