#pragma once
// The daily missions' banner of the sample folder: the ribbon that drops over the top of the
// screen and unrolls (frames 0-5, narrow to whole), and its words: the title of new missions,
// the bullet before each mission, the title of missions done and the line under it with its
// token. The banner is drawn centred on one point; the title stands on that point and the
// mission line 35 pixels below it, so the ribbon is tall enough to hold both.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

constexpr int kMissionBannerW = 440, kMissionBannerH = 110, kMissionBannerFrames = 6;
constexpr int kMissionBannerClosedW = 60;  // the rolled ribbon of frame 0
// Colours of four bits a channel, which the 16-bit device keeps as they are.
constexpr uint32_t kMissionBannerRgb = 0xEEDDAA;  // the ribbon, light under the black mission line
constexpr uint32_t kMissionTitleRgb = 0x882211;
constexpr char kMissionTitle[] = "New daily missions", kMissionsDoneTitle[] = "Daily missions done";

const std::vector<std::string>& MissionBannerSpriteNames();
// The sprite's bytes; empty for another name.
std::vector<uint8_t> MissionBannerSpriteBytes(const std::string& name);
// Frame f's width: the ribbon unrolls from the closed width to the whole.
int MissionBannerWidth(int frame);
// The new missions' title: its picture's size and a pixel of a letter drawn in the title's
// full colour, from the picture's top-left corner.
struct MissionTitleLayout {
    int w, h, inkX, inkY;
};
MissionTitleLayout NewMissionsTitleLayout();

}  // namespace fixture
