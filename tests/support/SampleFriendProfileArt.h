#pragma once
// The pictures of the messenger's friend menu and of the friend's information window it leads
// to: the menu's ground under its four captioned entries, and the window's titled ground with a
// well for the friend's figure, a light plate under the black level and job lines, and a sunken
// cell at each of its equipment places.
#include <filesystem>

namespace fixture {

// The friend menu: its entries stand at x 7 from y 7, 24 pixels apart, each this size.
constexpr int kFriendMenuEntryW = 96, kFriendMenuEntryH = 22, kFriendMenuEntryStep = 24, kFriendMenuEntryX = 7,
              kFriendMenuEntryY = 7;
constexpr int kFriendMenuW = kFriendMenuEntryX * 2 + kFriendMenuEntryW, kFriendMenuH = 4 * kFriendMenuEntryStep + 12;
constexpr const char* kFriendMenuProfileCaption = "Profile";
constexpr unsigned kFriendMenuProfileRgb = 0x405070;

// The information window: its title, size, the well the figure stands in and the plate under
// the level and job lines (in the window's coordinates).
constexpr const char* kFriendProfileTitle = "Friend";
constexpr int kFriendProfileW = 280, kFriendProfileH = 240;
constexpr int kFriendFigureWellX = 10, kFriendFigureWellY = 32, kFriendFigureWellW = 94, kFriendFigureWellH = 150;
constexpr int kFriendLinesPlateX = 8, kFriendLinesPlateY = 201, kFriendLinesPlateW = 100, kFriendLinesPlateH = 34;
constexpr unsigned kFriendLinesPlateRgb = 0xC8D0E0;

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleFriendProfileArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
