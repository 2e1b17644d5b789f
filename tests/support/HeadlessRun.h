#pragma once
// What the run tests of the built client share: the environment of a headless run with an input
// script and a dump folder, the script's way from the login into the first character's world,
// the wait for the script's last dump, and the dumps read back.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ImageFile.h"

namespace fixture {

class ClientProcess;

std::map<std::string, std::string> HeadlessRunEnv(const std::filesystem::path& script,
                                                  const std::filesystem::path& dumps);

// The way to the first character and into the world, at the 1024 x 768 layout's places. Each
// screen is waited for as it comes: the log lines of the login and of the character server's
// connection, a pixel of the screen itself once its fade is over, a typed text in its box and a
// button's pointed-at look before it is clicked, so that a loaded machine's slower frames wait
// longer, and a fast one no longer than it needs. The last step clicks Start.
std::string EnterWorldScript();
// A key held for a tenth of a second ("VK DIK"), and a button of the menu bar (its x) followed
// by the entry `row` of its menu counted from the bottom, as script steps.
std::string HotKeyScript(const char* keys);
std::string MenuEntryScript(int x, int row);
// The ground of the submenus' entries.
constexpr uint32_t kSubMenuEntryRgb = 0x34486A;
// Into the world, then past the second player's trade question (no), with the dumps "world"
// (the question asked, the last of what the entry brings) and "entered" (the question gone).
std::string InTheWorldScript();
// The trigger "pixel X Y RRGGBB " of a script line.
std::string PixelTrigger(int x, int y, uint32_t rgb);
// What shows a window up and gone again: a text only it draws (up once drawn, gone at the first
// frame without it), or else a pixel of it (in its title band, where it has one) with the colour
// it shows while the window is up and the one it shows once the window is gone.
struct WindowMark {
    int x = 0, y = 0;
    uint32_t openRgb = 0, closedRgb = 0;
    std::string text;
};
WindowMark TextMark(std::string text);
// A window brought up by `open` and dumped as NAME once its mark shows; then, when it closes,
// Escape and NAME_closed once the mark is gone.
std::string WindowScript(const std::string& name, const std::string& open, const WindowMark& mark, bool closes);
// A line said in the chat: the first Enter readies the chat line, the second gives it the
// focus (both as held keys, which the stage reads), then the text and the line's own Enter.
std::string SayScript(const char* text);

// A walk of the local player on its map: Left or Right held until the player's map x is within
// [fromX, toX], then let go. It ends at the first place in the range a frame comes at: near the
// range's east end on a walk west, near its west end on a walk east (further in only where the
// frames come slowly), so a range is chosen wide enough for a slow frame's stretch.
struct WalkTo {
    int fromX = 0, toX = 0;
};
std::string WalkWestScript(WalkTo to);
std::string WalkEastScript(WalkTo to);
// Where the sample world's runs walk to. Beside an NPC: where the talk key talks to that one (it
// talks to the NPC placed last of those within 50 px, and the pedlar, placed after the elder,
// stands 70 px east of her). Inside an arch: where Down takes it. At a field's end: by the wall
// (the player stops 25 px short of the map's edge), inside the arch that stands there.
WalkTo BesideTheElder();
WalkTo BesideTilda();
WalkTo BesideThePedlar();
WalkTo BesideTheFirstFieldsGuard();   // at the first field's west end
WalkTo BesideTheSecondFieldsGuard();  // a few steps east of where the second field is entered
WalkTo BesideTheDressedGuard();       // walked to west from the second field's east end
WalkTo AFewStepsWestOfTheDressedGuard();
WalkTo InTheMallArch();
WalkTo InTheQuizHallArch();
WalkTo InTheWarArch();
WalkTo AtTheEastEnd();  // of the two fields, the mall, the quiz hall or the war field (each 2,048 px wide)
WalkTo AtTheWestEnd();
// The pixels near a colour (0xRRGGBB) under the map's light in the dressed guard's figure, seen
// with the view at the east end of the field or hall he stands in.
int DressedGuardPixels(const plat::image::Bitmap& bmp, uint32_t rgb);

// Waits until the script's last dump ("last.png") is written or the client ends, then a moment
// for the file to be whole; a success when the dump is there. A failure says whether the client
// ended or the wait ran out, and where the script stalled (StalledScriptStep).
::testing::AssertionResult WaitForLastDump(ClientProcess& client, const std::filesystem::path& dumps,
                                           const std::filesystem::path& script);
// Where a script that did not reach its end stopped, from what the run left: the last step
// reached (the last dump written, and after it the steps known to have come: those on the
// clock, and "log" steps whose text the log holds) and the step the run waited at, each with its
// line number and text; a "log" step waited at says that the log lacks its text, a "hit" step
// that no hit was shown. A repeat ("again") is named with the steps it goes round: the one the
// run waited at, or one passed on the way (the run may still be going round it).
std::string StalledScriptStep(const std::string& script, const std::filesystem::path& dumps, const std::string& log);

bool ReadPng(const std::filesystem::path& path, plat::image::Bitmap& bmp);

// A dump's pixel within the 16-bit device's rounding of an RGB colour (each channel within 10).
bool NearRgb(uint32_t c, uint32_t rgb);
// The pixels of [x0, x1) x [y0, y1) near the colour.
int CountNearRgb(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1, uint32_t rgb);

// The top-left corners of the plain squares (the slate control every picture the sample lacks is
// drawn as, in any of its four looks) that lie whole in [x0, x1) x [y0, y1).
std::vector<std::pair<int, int>> PlainSquares(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1);

// The trigger ("pixel X Y RRGGBB ") of the sample's login picture shown whole, its fade over: the
// first white pixel of its title (on the fade's last step white's green is still more than 10
// off); empty when the picture has no white.
std::string LoginShownTrigger();

// Beside the sample monster on the east side, facing it after a walk west: within reach of the
// first quick slot's strike, clear of its body. The strike's picture reaches 80 px west of the
// player and the slime's box 20 px to each side of it, so a swing hits it from up to 100 px east
// (94 once a hit's push has slid it back); a walk west stops in the first step inside the range
// (the place is looked at on every game step, a few pixels apart, however slowly frames come),
// about 50 px east of it.
WalkTo BesideTheSlime();

// The trigger "still X Y W H " of a script line: that part of the frame the same in two frames
// one after the other, both drawn after the step before ran.
std::string StillTrigger(int x, int y, int w, int h);
// The same for the 24 x 12 part of the screen around a point (or its "X Y" as a script writes
// it): what changed there has settled, the window under it come up whole, the answer to the
// step before drawn, or the button under the pointer showing the look that the step which read
// the pointer gave it.
std::string SettledTrigger(int x, int y);
std::string SettledTrigger(const std::string& at);
// A button clicked once the screen around it has settled, and once more with the pointer on it
// (a button takes a click only when a step has seen the pointer over it).
std::string SettledClickScript(const std::string& at);

}  // namespace fixture
