/*
 * Draws the key settings window's sprites from tables in code and writes them to disk. The key
 * tables are built once and feed both the printed pictures and callers that need a key's place, so
 * the two agree; the icon table does the same for the action icons. WriteSampleKeyConfigArt hands
 * the ground and the buttons to WriteWindowArtSet, then writes the tabs, icons and prints itself.
 * An entry's position in the key and icon tables is its number, so their order must be kept.
 */
#include "support/SampleKeyConfigArt.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

// kActionIcons must equal the length of SampleActionIconLooks: 14 + 18 + 7 + 28 = 67. ActionIcons
// indexes that list without a bounds check, so change both together.
constexpr int kKeyW = 34, kKeyH = 37, kActionIcons = 67, kActionSide = 32;
constexpr uint32_t kKeyFace = 0x60202838u, kKeyEdge = 0xFFE0E4F0u, kKeyLabelRgb = 0xFFFFFF;

// A row of keys one key width apart.
struct KeyRowSampleKeyConfigArt {
    int x0, y;
    std::vector<const char*> labels;
};

void AddRow(std::vector<SampleKeyPlace>& keys, const KeyRowSampleKeyConfigArt& r) {
    int x = r.x0;
    // Each key starts where the last one ends: F1 to F4 from 109 lie at 109, 143, 177 and 211. A
    // gap within a row, such as the one before F5, needs a second call.
    for (const char* l : r.labels) {
        keys.push_back({x, r.y, kKeyW, kKeyH, l});
        x += kKeyW;
    }
}

// The window's frames: the title band, and the sunken panel the free actions lie in above the
// buttons' row.
WindowArtPixels KeyConfigGround(const WindowArtGroundLook& g) {
    WindowArtPixels px = WindowArtGround(g.w, g.h, g.title);
    // The panel is drawn into the finished ground, since WindowArtGround returns a new picture.
    WindowArtCell(px, g.w, 78, 36, 616, 214);
    return px;
}

const std::vector<WindowArtButtonRow>& KeyConfigButtons() {
    static const std::vector<WindowArtButtonRow> buttons = {
        {"btn_KeySave.spr", 100, 24, 0x306040, "Save", false},
        {"btn_KeyCancel.spr", 100, 24, 0x603030, "Cancel", false},
        {"btn_KeyAllDelete.spr", 100, 24, 0x605030, "Delete all", false},
        {"btn_KeyBase.spr", 100, 24, 0x405070, "Defaults", false},
        {"btn_KeyClose.spr", 24, 18, 0x803030, "x", false},
    };
    return buttons;
}

// The tabs over the window's top edge: frames 1, 3 and 5 are the keyboard's, the keypad's and
// the gamepad's tab, 0, 2 and 4 the same tabs chosen.
std::vector<uint8_t> KeyConfigTabs(const std::string& name) {
    static const char* const kCaptions[] = {"Keyboard", "Keypad", "Gamepad"};
    constexpr int w = 80, h = 22;
    // Two frames share a caption: frame 4 gives 4 / 2 = 2, Gamepad, with the chosen look 2, and
    // frame 5 gives Gamepad again with look 0.
    return Looks(name, 6, w, h, false, [](int f) { return WindowArtTabLook(kCaptions[f / 2], f % 2 == 0 ? 2 : 0, w); });
}

// A print of keys: each key's edge and its label, drawn half lit over the icons on the keys, so
// the face is left nearly clear.
FrameRecord KeyPrint(const std::vector<SampleKeyPlace>& keys, int ox, int oy) {
    // The picture reaches from the origin (ox, oy) to the farthest right and lower slot edges. For
    // the keyboard that is 670 - 42 = 628 wide, from PgUp, and 533 - 299 = 234 high, from the Ctrl
    // row.
    int w = 0, h = 0;
    for (const SampleKeyPlace& k : keys) {
        w = std::max(w, k.x + k.w - ox);
        h = std::max(h, k.y + k.h - oy);
    }
    WindowArtPixels px(static_cast<size_t>(w) * h, 0);
    for (const SampleKeyPlace& k : keys) {
        // One pixel inside the slot, so that neighbouring keys keep a gap.
        const int x0 = k.x - ox + 1, y0 = k.y - oy + 1, x1 = k.x + k.w - ox - 1, y1 = k.y + k.h - oy - 1;
        // The print's origin lies one pixel inside the outermost slots and the inset makes up for
        // it: the leftmost keyboard key at 41 gives 41 - 42 + 1 = 0. An origin further in would
        // make the coordinates negative.
        Fill(px, w, x0, y0, x1, y1, kKeyFace);
        Frame(px, w, x0, y0, x1, y1, kKeyEdge);
        // The label is set from its own width to end two pixels short of the key's right edge, and
        // is drawn last to lie over the face.
        DrawText(px, w, h, x1 - TextWidth(k.label) - 2, y1 - TextHeight(), k.label, kKeyLabelRgb);
    }
    return WindowArtPicture(w, h, px);
}

// One icon per action, what the action does in a word or two on a ground of its kind's colour.
std::vector<uint8_t> ActionIcons(const std::string& name) {
    constexpr int s = kActionSide;
    return Looks(name, kActionIcons, s, s, false, [](int a) {
        const SampleActionIconLook& look = SampleActionIconLooks()[static_cast<size_t>(a)];
        WindowArtPixels px(static_cast<size_t>(s) * s, 0xFF000000u | look.rgb);
        Frame(px, s, 0, 0, s, s, 0xFFC0D8F0u);
        const int lineH = TextHeight() - 2;
        // A single line starts at 3, the first of two at 1 to leave more room below for the
        // second.
        int y = look.lines[1].empty() ? 3 : 1;
        for (const std::string& line : look.lines) {
            if (line.empty()) continue;
            DrawText(px, s, s, (s - TextWidth(line)) / 2, y, line, 0xFFFFFF);
            y += lineH;
        }
        return px;
    });
}

}  // namespace

const std::vector<SampleKeyPlace>& SampleKeyboardKeys() {
    static const std::vector<SampleKeyPlace> keys = [] {
        std::vector<SampleKeyPlace> k;
        AddRow(k, {109, 298, {"F1", "F2", "F3", "F4"}});
        AddRow(k, {262, 298, {"F5", "F6", "F7", "F8"}});
        AddRow(k, {41, 347, {"`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "\\"}});
        AddRow(k, {92, 385, {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]"}});
        AddRow(k, {109, 422, {"A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'"}});
        AddRow(k, {68, 459, {"Shift"}});
        AddRow(k, {126, 459, {"Z", "X", "C", "V", "B", "N", "M", ",", ".", "/"}});
        AddRow(k, {492, 459, {"Shift"}});
        AddRow(k, {50, 496, {"Ctrl"}});
        AddRow(k, {134, 496, {"Alt"}});
        // Space is 134 wide and ends at 346, so it is added directly: AddRow gives each key the
        // width kKeyW.
        k.push_back({212, 496, 134, kKeyH, "Space"});
        AddRow(k, {389, 496, {"Alt"}});
        AddRow(k, {508, 496, {"Ctrl"}});
        AddRow(k, {568, 347, {"Ins", "Home", "PgUp"}});
        AddRow(k, {568, 385, {"Del", "End", "PgDn"}});
        // Tab comes last, as number 68, though it lies left of Q. Moving it up to its row would
        // renumber the keys after it.
        AddRow(k, {49, 385, {"Tab"}});
        return k;
    }();
    return keys;
}

const std::vector<SampleKeyPlace>& SampleKeypadKeys() {
    static const std::vector<SampleKeyPlace> keys = [] {
        std::vector<SampleKeyPlace> k;
        AddRow(k, {288, 360, {"7", "8", "9"}});
        AddRow(k, {288, 397, {"4", "5", "6"}});
        AddRow(k, {288, 434, {"1", "2", "3"}});
        // The 0 lies half a key further right, 288 + 17 = 305, below the border between 1 and 2.
        AddRow(k, {305, 472, {"0"}});
        return k;
    }();
    return keys;
}

const std::vector<SampleActionIconLook>& SampleActionIconLooks() {
    // Windows blue, moves green, quick slots grey, emotes gold, the rest violet.
    constexpr uint32_t kWindow = 0x2A5A8C, kMove = 0x2E6B3A, kSlot = 0x4A4E58, kEmote = 0x7A6420, kOther = 0x5A3A7A;
    static const std::vector<SampleActionIconLook> looks = [] {
        std::vector<SampleActionIconLook> l = {
            {{"Char", ""}, kWindow},   {{"Bag", ""}, kWindow},     {{"Mini", "map"}, kWindow},
            {{"Book", ""}, kWindow},  {{"Skill", ""}, kWindow},   {{"Fri-", "ends"}, kWindow},
            {{"Shop", ""}, kWindow},   {{"Emo", "list"}, kWindow},   {{"Mon-", "sters"}, kWindow},
            {{"Talk", ""}, kMove},     {{"Rest", ""}, kMove},      {{"Pick", "up"}, kMove},
            {{"Ride", ""}, kMove},     {{"Spi-", "rit"}, kMove},
        };
        // Slot n gets index 13 + n, so Slot 1 is 14 and Slot 18 is 31. Slot 19 stands apart in the
        // list below, at 59.
        for (int n = 1; n <= 18; ++n) l.push_back({{"Slot", std::to_string(n)}, kSlot});
        // Emote Fn gets index 30 + n: F2 is 32 and F8 is 38, so the list below starts at 39.
        for (int n = 2; n <= 8; ++n) l.push_back({{"Emo", "F" + std::to_string(n)}, kEmote});
        const std::vector<SampleActionIconLook> rest = {
            {{"View", ""}, kOther},   {{"Keys", ""}, kWindow},   {{"Map", ""}, kWindow},
            {{"Exit", ""}, kOther},   {{"Chat", "tab"}, kOther}, {{"Dice", ""}, kOther},
            {{"Fri-", "ends"}, kWindow}, {{"Guild", ""}, kWindow}, {{"Mark", "1"}, kWindow},
            {{"Mark", "2"}, kWindow}, {{"Chat", "room"}, kWindow}, {{"Cafe", ""}, kWindow},
            {{"Grp", "1"}, kOther},   {{"Grp", "2"}, kOther},    {{"Grp", "3"}, kOther},
            {{"Grp", "4"}, kOther},   {{"Grp", "5"}, kOther},    {{"Pet", ""}, kWindow},
            {{"Pet", "-"}, kOther},   {{"Pet", "+"}, kOther},    {{"Slot", "19"}, kSlot},
            {{"Pet", "ride"}, kMove}, {{"Play", ""}, kWindow},  {{"Sell", ""}, kWindow},
            {{"Prev", "card"}, kOther},  {{"Next", "card"}, kOther},   {{"Card", ""}, kWindow},
            {{"Buffs", ""}, kOther},
        };
        l.insert(l.end(), rest.begin(), rest.end());
        return l;
    }();
    return looks;
}

bool WriteSampleKeyConfigArt(const std::filesystem::path& localeRoot) {
    const auto main = localeRoot / "Ui" / "Main";
    const std::vector<WindowArtGroundLook> grounds = {{"Dialog_KeyConfig.spr", kKeyConfigW, kKeyConfigH, "Key settings"}};
    if (!WriteWindowArtSet(main, grounds, KeyConfigGround, KeyConfigButtons())) return false;
    try {
        WriteAll(main / "Btn_KeyConfig_Tab.spr", KeyConfigTabs("Btn_KeyConfig_Tab.spr"));
        WriteAll(main / "spr_KeyConfigAction.spr", ActionIcons("spr_KeyConfigAction.spr"));
        // Frame 0 is the keyboard and frame 1 the keypad, each with the window place of its print
        // as origin.
        WriteAll(main / "spr_KeyConfigPrint.spr",
                 WriteSprite("spr_KeyConfigPrint.spr", "sample",
                             {KeyPrint(SampleKeyboardKeys(), kKeyboardPrintX, kKeyboardPrintY),
                              KeyPrint(SampleKeypadKeys(), kKeypadPrintX, kKeypadPrintY)}));
    } catch (...) {
        // An exception from these writes becomes a plain false; sprites written before it stay in
        // the folder.
        return false;
    }
    return true;
}

}  // namespace fixture
