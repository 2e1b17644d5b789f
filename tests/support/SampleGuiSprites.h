#pragma once
// Our own interface sprites of the GUI sprite table that the toolkit draws with: the message
// box's frames, its button looks and the IME's candidate sprite, with the folder rows of the
// resource path table that find them.
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace fixture {

struct GuiSpriteFile {
    int number;        // GUI sprite number
    const char* name;  // file name under Ui/Main
};
const std::vector<GuiSpriteFile>& SampleGuiSpriteFiles();

// The box's frames: size and colour of frame f of "Dialog_Message.spr" (15 frames).
struct BoxFrame {
    int w, h;
    uint32_t rgb;
};
BoxFrame MessageBoxFrame(int frame);
constexpr int kMessageBoxFrames = 15;
// Frame 1 is the text-entry boxes' ground: a sunken field where their edit box types (the
// name box's at (20, 62), the others' at x 18-22, y 61-62), left of the buttons at x 107.
struct EntryField {
    int x0, y0, x1, y1;
};
constexpr EntryField kEntryField = {16, 57, 104, 81};
constexpr uint32_t kEntryFieldRgb = 0x0C1430, kEntryFieldEdgeRgb = 0xA0B4DC;
// Every button look is 40 x 20 in one colour per frame (normal, hover, pressed, disabled); the
// question boxes' answers (OK, Cancel, Yes, No) carry their caption in white in the middle.
constexpr int kButtonW = 40, kButtonH = 20;
uint32_t ButtonColour(int number);
const char* GuiButtonCaption(int number);  // null for a plain button
constexpr uint32_t kBoxRgb = 0x2040A0;

// The bytes of the sprite file of a number of SampleGuiSpriteFiles.
std::vector<uint8_t> GuiSpriteFileBytes(int number);
// Writes every file under localeRoot/Ui/Main.
bool WriteGuiSprites(const std::filesystem::path& localeRoot);
// (file name, folder) rows for tb_ResourceDir.tbl.
std::vector<std::pair<std::string, std::string>> GuiSpriteResourceRows();

}  // namespace fixture
