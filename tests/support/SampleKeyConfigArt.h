#pragma once
// The pictures of the key settings window: its titled ground with the sunken panel the free
// actions lie in, its three captioned tabs above it, its captioned buttons, the drawn keyboard
// and keypad whose keys lie under the window's key slots, and one icon per action saying what it does.
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// Where a key of the drawn keyboard or keypad lies in the window (its slot's place and size).
struct SampleKeyPlace {
    int x, y, w, h;
    std::string label;
};
// The 69 keys of the keyboard page, in the window's key order, and the keypad's ten keys.
const std::vector<SampleKeyPlace>& SampleKeyboardKeys();
const std::vector<SampleKeyPlace>& SampleKeypadKeys();

constexpr int kKeyConfigW = 720, kKeyConfigH = 545;
// The keyboard print is drawn at the window's (42, 299), the keypad's at (289, 361).
constexpr int kKeyboardPrintX = 42, kKeyboardPrintY = 299, kKeypadPrintX = 289, kKeypadPrintY = 361;

// The icon of each action (0-66), its words (one or two lines) and its ground colour.
struct SampleActionIconLook {
    std::string lines[2];
    uint32_t rgb;
};
const std::vector<SampleActionIconLook>& SampleActionIconLooks();
constexpr int kSampleActionIconSide = 32;

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleKeyConfigArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
