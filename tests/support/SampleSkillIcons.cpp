/*
 * Turns letter drawings into 32 x 32 ARGB pictures and ties each to a skill and its frame in the
 * icon file. The drawings are constant tables of 16 rows by 16 letters, and the list hands out
 * pointers to them, not copies. A caller takes an entry from that list and passes it to the pixel
 * function, which doubles each letter into a 2 x 2 square, looks up its colour and lays a light
 * line round the outside. Nothing is changed after the list is first built, so the calls can come
 * in any order.
 */
#include "support/SampleSkillIcons.h"

namespace fixture {
namespace {

// Each picture on a dark ground framed in the icon's light edge; the letters name the colours.
const char* const kJumpIcon[] = {
    "................", "......ss........", "......ss........", ".....bbbb.......",
    "....b.bb.b......", "......bb........", ".....n..n.......", "....n....n......",
    "................", "..w..........w..", "...w........w...", "....ww....ww....",
    "......wwww......", "................", "..gggggggggggg..", "................"};
// The array's length comes from its list and an entry keeps just a pointer, so the compiler does
// not notice a missing row. A drawing needs all 16 rows of 16 letters, or the painting reads past
// its end.
const char* const kGuardIcon[] = {
    "................", "...gggggggggg...", "..gwwwwwwwwwwg..", "..gwbbbbbbbbwg..",
    "..gwbbbyybbbwg..", "..gwbbbyybbbwg..", "..gwbyyyyyybwg..", "..gwbyyyyyybwg..",
    "..gwbbbyybbbwg..", "..gwbbbyybbbwg..", "...gwbbbbbbwg...", "....gwbbbbwg....",
    ".....gwbbwg.....", "......gwwg......", ".......gg.......", "................"};
const char* const kQuickBlowIcon[] = {
    "................", "................", "........ssss....", "w......ssssss...",
    ".ww...sskskss...", "...w..ssssssss..", "ww....sskskss...", "..ww..ssssssss..",
    "......sskskss...", "w.....ssssssss..", ".ww....ssssss...", "........bbbb....",
    "........bbbb....", "........bbbb....", "................", "................"};
const char* const kHeavyBlowIcon[] = {
    "................", "..gggggggggg....", "..gwwwwwwwwg....", "..gwggggggwg....",
    "..gwggggggwg....", "..gggggggggg....", ".......nn.......", ".......nn.......",
    ".......nn.......", ".......nn.......", ".......nn.......", ".......nn....o..",
    ".......nn...ooo.", "......nnnn.ooroo", "...........oooo.", "................"};
const char* const kSlashIcon[] = {
    "................", "............wc..", "...........wwc..", "..........wwc...",
    ".........wwc....", "........wwc.....", ".......wwc......", "......wwc.......",
    ".....wwc........", "....wwc.........", "...wwc..........", "..wwc...........",
    "..wc............", "..c.............", "................", "................"};
// The top row shows at half height: its squares cover picture rows 0 and 1, and row 0 goes to the
// edge line. The same holds for letters in the other outermost rows and columns.
const char* const kStrikeIcon[] = {
    ".......ww.......", ".......ww.......", "......gwwg......", "......gwwg......",
    "......gwwg......", "......gwwg......", "......gwwg......", "......gwwg......",
    "......gwwg......", "....yyyyyyyy....", "....yyyyyyyy....", ".......nn.......",
    ".......nn.......", ".......nn.......", "......yyyy......", "................"};
const char* const kSparkIcon[] = {
    "................", ".........yy.....", "........yy......", ".......yy.......",
    "......yyy.......", ".....yyyyyyy....", "....yyyyyyy.....", "........yy......",
    ".......yy.......", "......yy........", ".....yy.........", "....yy..........",
    "...y............", "..c..........c..", "...c........c...", "................"};
const char* const kCleaveIcon[] = {
    "................", "....gggg........", "...gwwwwg.......", "..gwwwwwwgnn....",
    "..gwwwwwwgnn....", "...gwwwwg.nn....", "....gggg..nn....", "..........nn....",
    "..........nn....", "..........nn....", "..........nn....", "..........nn....",
    "..........nn....", ".........nnnn...", "................", "................"};
const char* const kPierceIcon[] = {
    "................", "...........www..", "..........wwww..", "...........www..",
    "..........gn.w..", ".........nn.....", "........nn......", ".......nn.......",
    "......nn........", ".....nn.........", "....nn..........", "...nn...........",
    "..nn............", ".nn.............", "................", "................"};
const char* const kEmberIcon[] = {
    "................", ".......r........", "......rr........", "......rro.......",
    ".....rroo...r...", ".....rooor..rr..", "....rroooo.rro..", "....rooyyoorro..",
    "...rrooyyyooro..", "...rooyyyyyoor..", "...rooyywyyoor..", "...rooyywwyoor..",
    "....rooyyyyor...", ".....rrooorr....", "......rrrrr.....", "................"};

// Each colour has the alpha byte 0xFF, so a finished icon has no see-through pixels.
uint32_t SkillIconColour(char c) {
    switch (c) {
    case 'w': return 0xFFF0F0F0;
    case 'g': return 0xFF8890A0;
    case 'b': return 0xFF4080E0;
    case 'c': return 0xFF60E0F0;
    case 'y': return 0xFFF0D030;
    case 'o': return 0xFFF08020;
    case 'r': return 0xFFD02818;
    case 'n': return 0xFF805028;
    case 's': return 0xFFF0C090;
    case 'k': return 0xFF302018;
    // The dot has no case of its own and lands here, as does a mistyped letter, which therefore
    // shows as a hole in the drawing and not as an error.
    default: return 0xFF1C2840;  // the ground
    }
}

}  // namespace

const std::vector<SampleSkillIcon>& SampleSkillIcons() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The entries are not sorted by skill (31312 stands before 10403), so a lookup has to go
    // through them one by one.
    static const std::vector<SampleSkillIcon> icons = {
        {2, 36, kJumpIcon},         {3, 37, kGuardIcon},     {4, 38, kQuickBlowIcon},  {7, 41, kHeavyBlowIcon},
        {1001, 60, kSlashIcon},     {1002, 61, kStrikeIcon}, {31312, 432, kSparkIcon}, {10403, 137, kCleaveIcon},
        {51602, 649, kPierceIcon},  {2011, 64, kEmberIcon}};
    return icons;
}

// The result is row by row from the top left, 1024 values, with pixel (x, y) at y * 32 + x.
std::vector<uint32_t> SampleSkillIconPixels(const SampleSkillIcon& icon) {
    constexpr int kSide = 32;
    std::vector<uint32_t> px(static_cast<size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
            // Halving both coordinates finds the letter: pixel x 9, y 20 of the guard icon reads
            // row 10, column 4, a 'w', and becomes 0xFFF0F0F0. The edge test comes first, so the
            // line covers whatever is drawn there.
            px[static_cast<size_t>(y * kSide + x)] = edge ? 0xFFC0C0E0 : SkillIconColour(icon.rows[y / 2][x / 2]);
        }
    return px;
}

}  // namespace fixture
