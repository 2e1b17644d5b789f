/*
 * Draws the floating numbers' pictures from small dot patterns and writes them as a sprite pack
 * with its motion pack. SampleNumberEntry is the centre: it maps an entry number to a pattern, a
 * dot size and a colour, and NumberDots turns these into pixels. SampleNumberPackBytes asks it for
 * each entry in ascending order, and WriteSampleDamageNumbers puts the bytes on disk. Nothing is
 * kept between calls, so an entry comes out the same each time.
 */
#include "support/SampleDamageNumbers.h"

#include <string>

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"

namespace fixture {
namespace {

// Glyphs of five columns and seven rows, '#' a lit dot.
using NumberGlyph = const char* const[7];
// The index is the digit itself. NumberDots takes the width from a glyph's first row, so the rows
// of one glyph must be equally long.
constexpr NumberGlyph kNumberDigits[10] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
};
constexpr NumberGlyph kNumberPlus = {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."};
constexpr NumberGlyph kNumberM = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
constexpr NumberGlyph kNumberI = {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."};
constexpr NumberGlyph kNumberS = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};

// Together with the outline this gives 5 x 3 + 2 = 17 by 7 x 3 + 2 = 23 pixels, the kSampleDigitW
// and kSampleDigitH of the header; change them together.
constexpr int kNumberDot = 3;

// The style-2 symbol, the miss mark, the charm sparkles and the first hit-grade icon.
constexpr int kNumberSymbolEntry = 30, kNumberMissEntry = 31, kNumberSparkleEntry = 32, kNumberSparkle2Entry = 110;
// Four icons from here end at entry 117, which ties this value to kSampleNumberEntries and to the
// length of kNumberIconRgb.
constexpr int kNumberIconEntry = 114;

constexpr uint32_t kNumberStyleRgb[11] = {
    0xFFD040,  // 0: plain numbers, the damage a player deals
    0xFF5A5A,  // 1: the damage the local player takes
    0x78F078,  // 2
    0xB8E0FF,  // 3: the miss mark
    0x70F0F0,  // 4
    0x8CA8FF,  // 5
    0xD890FF,  // 6
    0xFF90D8,  // 7
    0xF4F4F4,  // 8
    0xD8FF70,  // 9
    0xFFB070,  // 10
};
constexpr uint32_t kNumberIconRgb[4] = {0xC8C8C8, 0xF0D040, 0x70B0FF, 0xD080FF};
constexpr uint32_t kNumberSparkleRgb = 0xFFF0A0, kNumberSparkle2Rgb = 0xA0F0FF;

// Blends each colour channel on its own, from a at part 0 to b at part == whole; whole must not be
// 0. The channels are signed because b is often the darker one: from 255 to 168 at 3 of 6, -87 * 3
// / 6 is cut to -43, giving 212.
uint32_t NumberMix(uint32_t a, uint32_t b, int part, int whole) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<uint32_t>(x + (y - x) * part / whole) << shift;
    }
    return out;
}

// Dots drawn `dot` pixels square inside a one-pixel outline, each glyph row a shade darker
// from rgb at the top to two thirds of it at the bottom.
SampleNumberPicture NumberDots(const std::vector<std::string>& rows, int dot, uint32_t rgb) {
    // rows must hold at least one string, as its length sets the width.
    const int cols = static_cast<int>(rows[0].size()), n = static_cast<int>(rows.size());
    SampleNumberPicture p;
    p.w = cols * dot + 2;
    p.h = n * dot + 2;
    p.argb.assign(static_cast<size_t>(p.w) * p.h, 0);
    // Takes picture coordinates and shifts them past the outline: with 3-pixel dots, x 1 to 3 is
    // column 0 and x 4 to 6 is column 1. The bounds test also covers the outline search below,
    // which asks for places one pixel outside the picture.
    const auto lit = [&](int x, int y) {
        if (x < 1 || y < 1 || x >= p.w - 1 || y >= p.h - 1) return false;
        return rows[(y - 1) / dot][(x - 1) / dot] == '#';
    };
    const uint32_t bottom = Shade(rgb, 66);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            uint32_t& px = p.argb[static_cast<size_t>(y) * p.w + x];
            if (lit(x, y)) {
                // Dividing by n - 1 lets the last row reach the bottom colour exactly: seven rows
                // run from 0/6 to 6/6. A single row divides by 1 instead of 0.
                px = 0xFF000000u | NumberMix(rgb, bottom, (y - 1) / dot, n > 1 ? n - 1 : 1);
                continue;
            }
            // An unlit pixel touching a lit one, corners included, becomes outline; px turning
            // non-zero ends both loops. Pixels further off stay 0, so the middle of a gap three
            // pixels wide remains clear.
            for (int dy = -1; dy <= 1 && !px; ++dy)
                for (int dx = -1; dx <= 1 && !px; ++dx)
                    if (lit(x + dx, y + dy)) px = 0xFF000000u | kSampleNumberOutlineRgb;
        }
    return p;
}

std::vector<std::string> NumberRows(const NumberGlyph& g) { return {std::begin(g), std::end(g)}; }

// Glyphs side by side with one clear dot between them.
std::vector<std::string> NumberWord(std::initializer_list<const NumberGlyph*> glyphs) {
    // The dot between glyphs is added only to a row that already has text, so none leads the word.
    // The four letters of the miss mark make 4 x 5 + 3 = 23 columns, a picture 71 pixels wide.
    std::vector<std::string> rows(7);
    for (const NumberGlyph* g : glyphs)
        for (int r = 0; r < 7; ++r) rows[r] += (rows[r].empty() ? "" : ".") + std::string((*g)[r]);
    return rows;
}

// Neither index is checked here: style must be 0 to 10 and digit 0 to 9, which the ranges in
// SampleNumberEntry ensure.
SampleNumberPicture NumberDigit(int style, int digit) {
    return NumberDots(NumberRows(kNumberDigits[digit]), kNumberDot, kNumberStyleRgb[style]);
}

SampleNumberPicture NumberSparkle(uint32_t rgb) {
    return NumberDots({"...#...", "...#...", "..###..", "#######", "..###..", "...#...", "...#..."}, 2, rgb);
}

}  // namespace

uint32_t SampleNumberStyleRgb(int style) { return style >= 0 && style <= 10 ? kNumberStyleRgb[style] : 0; }

// The tests run in ascending order and each relies on the ones before it having returned, so their
// order matters.
SampleNumberPicture SampleNumberEntry(int entry) {
    if (entry < 0 || entry >= kSampleNumberEntries) return {};
    // Entries 0 to 29 are styles 0 to 2 or, read as two digits, style and digit: 27 is the 7 of
    // style 2.
    if (entry < kNumberSymbolEntry) return NumberDigit(entry / 10, entry % 10);
    if (entry == kNumberSymbolEntry) return NumberDots(NumberRows(kNumberPlus), kNumberDot, kNumberStyleRgb[2]);
    if (entry == kNumberMissEntry)
        return NumberDots(NumberWord({&kNumberM, &kNumberI, &kNumberS, &kNumberS}), kNumberDot, kNumberStyleRgb[3]);
    if (entry == kNumberSparkleEntry) return NumberSparkle(kNumberSparkleRgb);
    // Adding 7 undoes the shifted start of the later styles: entry 33 gives 40, style 4 digit 0,
    // and entry 102 gives 109, style 10 digit 9.
    if (entry <= 102) return NumberDigit((entry + 7) / 10, (entry + 7) % 10);
    // The plus signs of styles 4 to 10, one each: 103 - 99 = 4 up to 109 - 99 = 10.
    if (entry <= 109) return NumberDots(NumberRows(kNumberPlus), kNumberDot, kNumberStyleRgb[entry - 99]);
    if (entry == kNumberSparkle2Entry) return NumberSparkle(kNumberSparkle2Rgb);
    // Reached by entries 111 to 113 only.
    if (entry < kNumberIconEntry) return {1, 1, {0u}};  // no reader: a clear dot keeps the order
    return NumberDots({"..#..", ".###.", "#####", ".###.", "..#.."}, 2, kNumberIconRgb[entry - kNumberIconEntry]);
}

std::vector<uint8_t> SampleNumberPackBytes() {
    std::vector<PackEntryRecord> entries;
    for (int e = 0; e < kSampleNumberEntries; ++e) {
        SampleNumberPicture p = SampleNumberEntry(e);
        // The lambda holds p by reference, and p lives for one pass of the loop, so the pixels
        // have to be fetched within that pass.
        entries.push_back({0, 0, {e}, Looks("number_" + std::to_string(e) + ".spr", 1, p.w, p.h, true,
                                            [&p](int) { return p.argb; })});
    }
    return WriteSpritePack(entries);
}

std::vector<uint8_t> SampleNumberMotionBytes() {
    // Every piece is one still frame, drawn centred on the piece's place.
    MotionRecord m;
    m.name = "number.mot";
    m.actions.push_back({0, "float", {Frame(10, 0)}, -1});
    return WriteMotionPack({{0, 0, {0}, WriteMotion(m)}});
}

// An exception from building or writing either file becomes false. The sprites go first, so a
// failure at the motions can leave the new pack beside an older motion file.
bool WriteSampleDamageNumbers(const std::filesystem::path& root) {
    try {
        WriteAll(root / kSampleNumberPack, SampleNumberPackBytes());
        WriteAll(root / kSampleNumberMotions, SampleNumberMotionBytes());
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
