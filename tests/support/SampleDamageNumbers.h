#pragma once
// The floating numbers' pack of the sample data (sprite pack 80 with its motion pack): digits in
// a colour of each of the eleven number styles, the symbols that stand in front of some styles,
// the miss mark, the four hit-grade icons and the two charm sparkles, each at the entry the stage
// reads it from. Styles 0-3 keep their digits at 10 x style, styles 4-10 at 10 x style - 7, so
// the entries 30-39 serve both the symbol, the miss mark and a sparkle and style 4's first digits.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

// Where the loading finds the pack and its motions, below the data folder.
inline constexpr const char* kSampleNumberPack = "data/OBJ/effect/number.csp";
inline constexpr const char* kSampleNumberMotions = "data/OBJ/effect/number.cmo";
// Entries 0-117: the last is the fourth hit-grade icon.
constexpr int kSampleNumberEntries = 118;
// A digit, a symbol or a letter of the miss mark is a 5 x 7 glyph drawn three pixels a dot with
// a one-pixel dark outline: narrower than the 20 pixels between neighbouring digits.
constexpr int kSampleDigitW = 17, kSampleDigitH = 23;
constexpr uint32_t kSampleNumberOutlineRgb = 0x181008;

// One picture of the pack: w x h pixels 0xAARRGGBB, row by row (alpha 0 or 255).
struct SampleNumberPicture {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
};
// The picture of an entry (0 to kSampleNumberEntries - 1); empty outside.
SampleNumberPicture SampleNumberEntry(int entry);
// The top colour of a style's digits (they darken towards the bottom row); 0 outside 0-10.
uint32_t SampleNumberStyleRgb(int style);

// The .csp of the 118 entries and the .cmo whose motion 0 shows each entry's one frame.
std::vector<uint8_t> SampleNumberPackBytes();
std::vector<uint8_t> SampleNumberMotionBytes();
// Writes both below root, over any older file (a stand-in of an earlier sample folder).
bool WriteSampleDamageNumbers(const std::filesystem::path& root);

}  // namespace fixture
