#include "support/SampleChatRoomArt.h"

#include <string>
#include <vector>

#include "support/FixtureDir.h"
#include "support/SampleGuiSprites.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

// A sunken field a player types into, a pixel wider than the box on each side.
void ChatRoomArtField(WindowArtPixels& px, int w, int x, int y, int fw, int fh) {
    Fill(px, w, x - 2, y - 2, x + fw + 2, y + fh + 2, 0xFF000000u | kEntryFieldRgb);
    Frame(px, w, x - 2, y - 2, x + fw + 2, y + fh + 2, 0xFF000000u | kEntryFieldEdgeRgb);
}

WindowArtPixels RoomMakerPixels(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    ChatRoomArtField(px, g.w, kSampleRoomTitleFieldX, kSampleRoomTitleFieldY, kSampleRoomTitleFieldW, 16);
    // The limit's number is drawn at x 117; its label ends well before it.
    WindowArtLabel(px, g.w, g.h, 12, 61, "Members");
    WindowArtLabel(px, g.w, g.h, 12, 81, "Password");
    ChatRoomArtField(px, g.w, 80, 79, 112, 16);
    return px;
}

// The room's window (frame 0) and its member panel (frame 1), which the window draws where the
// panel has slid to: from x 332 when open, its list at (353, 125) in the window.
std::vector<uint8_t> ChatRoomBytes() {
    constexpr int w = kSampleChatRoomW, h = kSampleChatRoomH;
    WindowArtPixels room = WindowArtGround(w, h, kSampleChatRoomTitle);
    WindowArtCell(room, w, 5, 28, 333, 256);
    ChatRoomArtField(room, w, kSampleChatLineX, kSampleChatLineY, kSampleChatLineW, kSampleChatLineH);
    constexpr int pw = kSampleRoomPanelW, px0 = 332;
    WindowArtPixels panel = WindowArtGround(pw, h, kSampleRoomPanelTitle);
    WindowArtCell(panel, pw, 353 - px0 - 4, 125 - 4, 284 + 8, 225 + 8);
    return WriteSprite("Dialog_ChatRoom.spr", "sample", {WindowArtPicture(w, h, room), WindowArtPicture(pw, h, panel)});
}

const std::vector<WindowArtGroundLook>& ChatRoomGrounds() {
    static const std::vector<WindowArtGroundLook> grounds = {
        {"Dialog_CreateCRoom.spr", kSampleRoomMakerW, kSampleRoomMakerH, kSampleRoomMakerTitle},
    };
    return grounds;
}

const std::vector<WindowArtButtonRow>& ChatRoomButtons() {
    // The invite and options buttons share the gap between x 117 and the end of the chat line.
    constexpr int w = 56, h = 22;
    static const std::vector<WindowArtButtonRow> buttons = {
        {"btn_ChatRoomAsk.spr", w, h, 0x306040, "Invite", false},
        {"btn_ChatRoomOption.spr", w, h, 0x405070, "Options", false},
        {"btn_chatroom_min.spr", 20, 14, 0x405070, "_", false},
        {"btn_chatroom_info.spr", kSampleRoomPanelSwitchW, kSampleRoomPanelSwitchH, kSampleRoomPanelSwitchRgb, ">", false},
    };
    return buttons;
}

}  // namespace

bool WriteSampleChatRoomArt(const std::filesystem::path& localeRoot) {
    const auto main = localeRoot / "Ui" / "Main";
    try {
        WriteAll(main / "Dialog_ChatRoom.spr", ChatRoomBytes());
    } catch (...) {
        return false;
    }
    return WriteWindowArtSet(main, ChatRoomGrounds(), RoomMakerPixels, ChatRoomButtons());
}

}  // namespace fixture
