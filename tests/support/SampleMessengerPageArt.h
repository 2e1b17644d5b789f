#pragma once
// The pictures of the messenger window's pages that the sample shows: the friends page's
// buttons and sort tabs, the party page's, the letter page's tabs and buttons, the block list's,
// the mentor page's tabs and buttons, the room list's buttons and the couple page's. Each is
// drawn with the caption of what it does, at the size its page lays it out for, under a light
// top edge that is half see-through: a control drawn twice at one place shows that edge
// brighter than one drawn once. Also the divorce window the couple page opens.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/SampleHotKeyWindowArt.h"

namespace fixture {

struct MessengerPageLook {
    const char* sprite;
    int w, h;
    uint32_t rgb;  // a button's ground; a tab's looks are the tabs' own
    const char* caption;
    bool tab;      // a radio button: frame 0 not chosen, frame 1 chosen
};
const std::vector<MessengerPageLook>& SampleMessengerPageLooks();
// The look of a file of the list; null when the list has none.
const MessengerPageLook* FindMessengerPageLook(const char* sprite);

// The top edge: white at this alpha over what the control stands on.
constexpr uint32_t kMessengerEdgeAlpha = 0x80;

// The write tab's chosen look carries the writing page under it, as the page has no control of
// its own for it: the "To" label beside a sunken recipient field and the framed letter sheet,
// around the two edit boxes (recipient at (99, 94), text at (39, 115), 368 x 165). In the
// window's coordinates; the picture starts at the tab's place (17, 57) and is clear elsewhere.
struct LetterPageBox {
    int x0, y0, x1, y1;
};
constexpr int kWriteTabX = 17, kWriteTabY = 57;
constexpr LetterPageBox kLetterRecipientField = {95, 91, 293, 111};
constexpr LetterPageBox kLetterSheet = {35, 113, 411, 284};
constexpr int kLetterToLabelX = 75;
constexpr uint32_t kLetterFieldRgb = 0x142034, kLetterEdgeRgb = 0x8898B8, kLetterLabelRgb = 0xC8D0E0;

// The received and sent tabs (at (101, 57) and (185, 57)) carry their box's page the same way:
// the chosen look frames, in the edge's colour, the place both boxes' lists take, (198, 105)
// and 232 x 217. Only the frame's edge is drawn: the list's rows lie under it.
constexpr int kReceivedBoxTabX = 101, kSentBoxTabX = 185;
constexpr LetterPageBox kLetterListBox = {198, 105, 430, 322};

// The couple page has no picture of its own under its values, and the window's ground is every
// page's: its status tab's chosen look (drawn only while the page shows) carries the word of
// the value it reaches, the partner's channel centred at (372, 238), on the line above it. The
// tab stands right of the other six tabs; its look reaches no value left of it.
constexpr int kStatusTabX = 6 * kMessengerTabW + 5, kStatusTabY = 28;
constexpr int kCoupleChannelLabelX = kStatusTabX + 1, kCoupleChannelLabelY = 224;
constexpr const char* kCoupleChannelLabel = "Channel";
constexpr uint32_t kCoupleLabelRgb = kLetterLabelRgb;

// The couple page's marks (three hearts, then the special item's ring), each this size and
// drawn centred on its place.
constexpr int kCoupleMarkW = 24, kCoupleMarkH = 22, kCoupleMarkFrames = 4;

// The divorce window's ground (both looks alike): titled, with a label left of the fee, and
// above it the lines that say what the window asks, from (kCoupleDivorceWordsX,
// kCoupleDivorceWordsY) down, a line every kCoupleDivorceLineH pixels.
constexpr int kCoupleDivorceW = 220, kCoupleDivorceH = 350;
constexpr int kCoupleDivorceFeeLabelX = 24, kCoupleDivorceFeeY = 282;
constexpr const char* kCoupleDivorceWords[] = {"End your couple?", "OK asks for the divorce,", "paid with the fee below.",
                                               "Cancel keeps your couple."};
constexpr int kCoupleDivorceWordsX = 16, kCoupleDivorceWordsY = 60, kCoupleDivorceLineH = 20;

// Writes them, the status tab, the marks and the divorce window into localeRoot/Ui/Main, over
// the plain interface sprites (the status tab over the hot-key windows' plain one).
bool WriteSampleMessengerPageArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
