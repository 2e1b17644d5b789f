// The built client, headless on the sample data against the local servers: a chat room made and
// a character asked into it, as a player does it. The messenger's room page (F, then its tab)
// makes a room through its box (a title typed, OK); on the room's own chat line "/invite Brisk"
// asks Brisk in, and the room's member panel then lists him with his level; "/invite Corvin"
// brings the box that says he would not come. Escape closes the box; the next Escape asks whether
// to close the room, and the question's OK leaves it.
// No screen on the way draws a stand-in for a missing text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleChatRoomArt.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerPageArt.h"
#include "support/SampleRoomInvite.h"

namespace {

// Where the messenger stands on the 1024 x 768 screen, its room tab and the page's Create.
constexpr int kRoomRunMessengerX = 287, kRoomRunMessengerY = 195;
constexpr int kRoomTabX = 305 + 30, kRoomTabY = 39, kCreateButtonX = 307, kCreateButtonY = 346;
// The creation box stands centred on the screen, 25 taller than its picture; the room's window
// at (224, 100).
constexpr int kRoomMakerX = (1024 - fixture::kSampleRoomMakerW) / 2,
              kRoomMakerY = (768 - (fixture::kSampleRoomMakerH + 25)) / 2;
constexpr int kChatRoomX = 224, kChatRoomY = 100;
// The member panel's switch, once the panel has slid shut (as the window opens), stands at the
// panel's place (34) plus 311.
constexpr int kPanelSwitchX = 34 + 311;
// A question's OK stands in the middle of the screen, left of its Cancel.
constexpr char kRoomRunQuestionOk[] = "519 402";
constexpr char kCloseQuestion[] = "Close the chat room?";

constexpr char kRoomTitle[] = "Den";
const std::string kGuestRow = std::string("Lv 7");
const std::string kRefusal = std::string(fixture::kSampleRoomRefuser) + " said no.";

std::string RoomRunAt(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string RoomRunClick(int x, int y) { return "+10 move " + RoomRunAt(x, y) + "\n+10 click " + RoomRunAt(x, y) + "\n"; }
// A line said on the room's chat line: the line clicked, the text and its Enter.
std::string SayInTheRoom(const std::string& text) {
    return RoomRunClick(kChatRoomX + fixture::kSampleChatLineX + 20, kChatRoomY + fixture::kSampleChatLineY + 7) +
           "+10 text \"" + text + "\"\n+10 key 13\n";
}

std::string RoomInviteScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::HotKeyScript("70 33") + "drawn \"Brisk\" move 1 1\n";
    s += RoomRunClick(kRoomRunMessengerX + kRoomTabX, kRoomRunMessengerY + kRoomTabY) + "drawn \"Tavern\" move 1 1\n";
    const fixture::MessengerPageLook* create = fixture::FindMessengerPageLook("btn_CreateRoom.spr");
    const int createW = create ? create->w : 0, createH = create ? create->h : 0;
    s += fixture::SettledClickScript(RoomRunAt(kRoomRunMessengerX + kCreateButtonX + createW / 2,
                                               kRoomRunMessengerY + kCreateButtonY + createH / 2));
    // The box's title field clicked once the box stands, the title typed, and its OK.
    const std::string title = RoomRunAt(kRoomMakerX + fixture::kSampleRoomTitleFieldX + 20,
                                        kRoomMakerY + fixture::kSampleRoomTitleFieldY + 8);
    s += fixture::SettledClickScript(title) + "+10 text \"" + kRoomTitle + "\"\ndrawn \"" + kRoomTitle + "\" dump maker\n";
    s += fixture::SettledClickScript(
        RoomRunAt(kRoomMakerX + fixture::kSampleRoomMakerOkX + 20, kRoomMakerY + fixture::kSampleRoomMakerOkY + 10));
    s += "gone \"" + std::string(kRoomTitle) + "\" move 1 1\n+10 dump room\n";
    // The room comes up under the messenger: its title band, left of the messenger, brings it to
    // the front. Then the member panel's switch beside it, and Brisk asked in.
    s += RoomRunClick(kChatRoomX + 30, kChatRoomY + 12);
    s += fixture::SettledClickScript(RoomRunAt(kChatRoomX + kPanelSwitchX + fixture::kSampleRoomPanelSwitchW / 2,
                                               kChatRoomY + fixture::kSampleRoomPanelSwitchH / 2));
    s += SayInTheRoom(std::string("/invite ") + fixture::kSampleRoomGuest) + "drawn \"" + kGuestRow + "\" move 1 1\n+2 dump invited\n";
    s += SayInTheRoom(std::string("/invite ") + fixture::kSampleRoomRefuser) + "drawn \"" + kRefusal + "\" move 1 1\n+2 dump refused\n";
    s += "+10 hold 27 1\n+100ms release 27 1\ngone \"" + kRefusal + "\" move 1 1\n+2 dump answered\n";
    // Escape over the room asks whether to close it; the question's OK leaves the room.
    s += "+10 hold 27 1\n+100ms release 27 1\ndrawn \"" + std::string(kCloseQuestion) + "\" move 1 1\n+2 dump asked\n";
    s += fixture::SettledClickScript(kRoomRunQuestionOk) + "gone \"" + kGuestRow + "\" move 1 1\n+2 dump left\n+0 dump last\n";
    return s;
}

bool RoomRunDraws(const std::vector<std::string>& drawn, const std::string& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}

TEST(SampleRoomInviteRun, BriskInvitedOnTheRoomsChatLineIsListedAndCorvinSaysNo) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleroominvite", RoomInviteScript(), &run));
    EXPECT_NE(run.served.find("chat room made: 1"), std::string::npos) << run.served;
    EXPECT_NE(run.served.find(std::string("chat room invitation of ") + fixture::kSampleRoomGuest + " answered: came in"),
              std::string::npos)
        << run.served;
    EXPECT_NE(run.served.find(std::string("chat room invitation of ") + fixture::kSampleRoomRefuser + " answered: said no"),
              std::string::npos)
        << run.served;

    // The room's panel lists the owner and the guest with their levels.
    const std::vector<std::string> invited = fixture::DrawnTexts(run.dumps, "invited");
    for (const char* text : {"Lv 12", "Lv 7", "Alder", "Brisk"})
        EXPECT_TRUE(RoomRunDraws(invited, text)) << "the room's members lack \"" << text << "\"";
    EXPECT_FALSE(RoomRunDraws(fixture::DrawnTexts(run.dumps, "room"), kGuestRow)) << "Brisk listed before he was asked";
    EXPECT_TRUE(RoomRunDraws(fixture::DrawnTexts(run.dumps, "refused"), kRefusal));
    // Escape takes the box away and leaves the room, which the next Escape asks to close.
    const std::vector<std::string> answered = fixture::DrawnTexts(run.dumps, "answered");
    EXPECT_FALSE(RoomRunDraws(answered, kRefusal));
    EXPECT_TRUE(RoomRunDraws(answered, kGuestRow)) << "the room closed with the box";
    EXPECT_TRUE(RoomRunDraws(fixture::DrawnTexts(run.dumps, "asked"), kCloseQuestion));
    for (const char* dump : {"maker", "room", "invited", "refused", "answered", "asked", "left"})
        EXPECT_EQ(fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)), std::vector<std::string>{}) << dump;
}

}  // namespace
