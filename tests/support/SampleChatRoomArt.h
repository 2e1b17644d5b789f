#pragma once
// The pictures of a chat room: the box a room is made in (its title, member limit and password
// with their labels and sunken fields, over its OK and Cancel), and the room's own window (its
// title band, the sunken talk it shows, the chat line under it and its captioned buttons: invite,
// options, minimise and the member panel's switch).
#include <filesystem>

namespace fixture {

// The creation box: the title field at (26, 27) 168 x 16, the limit's number at (117, 59)
// between the label and the plus and minus at x 162 and 179, the password field at (80, 79)
// 112 x 16, OK and Cancel at y 115.
constexpr int kSampleRoomMakerW = 220, kSampleRoomMakerH = 140;
constexpr int kSampleRoomTitleFieldX = 26, kSampleRoomTitleFieldY = 27, kSampleRoomTitleFieldW = 168;
constexpr int kSampleRoomMakerOkX = 69, kSampleRoomMakerOkY = 115;
constexpr const char* kSampleRoomMakerTitle = "New room";

// The room's window: its talk at (5, 28) 333 x 256, its chat line at (88, 296) 228 x 14, the
// invite and options buttons at y 326 from x 117 and 177; the member panel's switch stands right
// of it, at its width.
constexpr int kSampleChatRoomW = 350, kSampleChatRoomH = 356;
constexpr int kSampleChatLineX = 88, kSampleChatLineY = 296, kSampleChatLineW = 228, kSampleChatLineH = 14;
constexpr int kSampleRoomPanelSwitchW = 24, kSampleRoomPanelSwitchH = 40;
constexpr const char* kSampleChatRoomTitle = "Chat room";
// The member panel the switch slides out right of the talk, under its own title band.
constexpr int kSampleRoomPanelW = 340;
constexpr const char* kSampleRoomPanelTitle = "Members";
constexpr unsigned kSampleRoomPanelSwitchRgb = 0x405070;

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleChatRoomArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
