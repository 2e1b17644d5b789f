/*
 * Builds small sprite files in memory and writes them under a locale folder. One static table of
 * numbers and file names drives the writing and the resource rows, so a file added there appears
 * in both. GuiSpriteFileBytes turns a number into frames in one of three ways: the message box's
 * frames, the candidate window's pieces, or four shades of a button with an optional caption.
 * Pictures with details are painted in 32-bit pixels first and then converted to 16-bit ones for
 * the frame's image.
 */
#include "support/SampleGuiSprites.h"

#include <string>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {
// The body rectangle covers the whole picture, and the pixel vector holds exactly w * h entries,
// as the image's width and height require.
FrameRecord SampleGuiSpritesSolid(int w, int h, uint32_t rgb) {
    FrameRecord r;
    r.body = {{0, 0, w, h}};
    r.hasImage = true;
    r.image = Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), Opaque1555(rgb)));
    return r;
}

// The text-entry ground: the box's colour with the sunken field a player types into.
FrameRecord SampleGuiSpritesEntryGround(const BoxFrame& b) {
    std::vector<uint32_t> px(static_cast<size_t>(b.w * b.h), 0xFF000000u | b.rgb);
    const EntryField& f = kEntryField;
    // The fill comes before the edge because both use the same rectangle; in the other order the
    // fill would paint over the edge.
    Fill(px, b.w, f.x0, f.y0, f.x1, f.y1, 0xFF000000u | kEntryFieldRgb);
    Frame(px, b.w, f.x0, f.y0, f.x1, f.y1, 0xFF000000u | kEntryFieldEdgeRgb);
    std::vector<uint16_t> image(px.size());
    for (size_t k = 0; k < px.size(); ++k) image[k] = Opaque1555(px[k] & 0xFFFFFFu);
    // The solid frame supplies the body rectangle and the image flag; its plain picture is then
    // replaced by the painted one of the same size.
    FrameRecord r = SampleGuiSpritesSolid(b.w, b.h, b.rgb);
    r.image = Image16(1, b.w, b.h, std::move(image));
    return r;
}
}  // namespace

const std::vector<GuiSpriteFile>& SampleGuiSpriteFiles() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<GuiSpriteFile> files = {
        {0, "ime_Renewal.spr"},   {186, "btn_Cancel.spr"}, {260, "Dialog_Message.spr"},
        {261, "btn_ok.spr"},      {263, "btn_CashshopMessage.spr"}, {540, "btn_ok3.spr"},
        {644, "btn_Yes.spr"},     {645, "btn_No.spr"},
        // The login dialog's buttons and the shared sprites the intro's thread loads.
        {252, "Login_start.spr"}, {253, "Login_end.spr"}, {421, "btn_blockaccountinfo.spr"},
        {266, "iteminfo.spr"},
    };
    return files;
}

// Frames without a case of their own, such as 0, 2 and 3, get the default 240 x 100, and so does a
// number out of range.
BoxFrame MessageBoxFrame(int frame) {
    // Each frame large enough for the buttons its kinds put on it.
    switch (frame) {
    case 1: return {240, 110, kBoxRgb};
    case 4:
    case 7: return {240, 140, kBoxRgb};
    case 6:
    case 10: return {440, 440, kBoxRgb};
    case 9: return {400, 400, kBoxRgb};
    case 12:
    case 14: return {300, 140, kBoxRgb};
    default: return {240, 100, kBoxRgb};
    }
}

uint32_t ButtonColour(int number) {
    switch (number) {
    case 186:
    case 645: return 0xC02020;  // cancel, no
    case 252: return 0x2020C0;  // login start
    case 253: return 0xC0C020;  // login end
    default: return 0x20C020;   // confirm looks
    }
}

const char* GuiButtonCaption(int number) {
    // The question boxes' answers say what they do; the login's buttons stay plain.
    switch (number) {
    case 261:
    case 540: return "OK";
    case 186: return "Cancel";
    case 644: return "Yes";
    case 645: return "No";
    default: return nullptr;
    }
}

std::vector<uint8_t> GuiSpriteFileBytes(int number) {
    std::vector<FrameRecord> frames;
    std::string name;
    for (const GuiSpriteFile& f : SampleGuiSpriteFiles())
        if (f.number == number) name = f.name;
    // Numbers 260 and 0 have their own layouts; every other number takes the button branch.
    if (number == 260) {
        for (int i = 0; i < kMessageBoxFrames; ++i) {
            const BoxFrame b = MessageBoxFrame(i);
            frames.push_back(i == 1 ? SampleGuiSpritesEntryGround(b) : SampleGuiSpritesSolid(b.w, b.h, b.rgb));
        }
    } else if (number == 0) {
        // The candidate window's pieces: background, selection bar, page arrows.
        frames.push_back(SampleGuiSpritesSolid(120, 20, 0x303030));
        frames.push_back(SampleGuiSpritesSolid(120, 16, 0x4060C0));
        frames.push_back(SampleGuiSpritesSolid(8, 8, 0xC0C0C0));
        frames.push_back(SampleGuiSpritesSolid(8, 8, 0xC0C0C0));
    } else {
        const uint32_t c = ButtonColour(number);
        for (int i = 0; i < 4; ++i) {
            // Each state adds 0x10 to every channel. The base channels go up to 0xC0, so the last
            // state reaches at most 0xF0 and no channel carries into the next: 0xC02020 becomes
            // 0xF05050.
            FrameRecord f = SampleGuiSpritesSolid(kButtonW, kButtonH, c + 0x101010u * static_cast<uint32_t>(i));
            if (const char* caption = GuiButtonCaption(number)) {
                std::vector<uint32_t> px(static_cast<size_t>(kButtonW) * kButtonH, 0xFF000000u | (c + 0x101010u * static_cast<uint32_t>(i)));
                // Centres the caption: a text 12 pixels wide starts at x (40 - 12) / 2 = 14.
                DrawText(px, kButtonW, kButtonH, (kButtonW - TextWidth(caption)) / 2, (kButtonH - TextHeight()) / 2, caption, 0xFFFFFF);
                std::vector<uint16_t> image(px.size());
                for (size_t k = 0; k < px.size(); ++k) image[k] = Opaque1555(px[k] & 0xFFFFFFu);
                f.image = Image16(1, kButtonW, kButtonH, std::move(image));
            }
            frames.push_back(std::move(f));
        }
    }
    return WriteSprite(name, "sample", frames);
}

bool WriteGuiSprites(const std::filesystem::path& localeRoot) {
    // An exception while building or writing a sprite ends the loop and gives false; files written
    // before it stay on disk.
    try {
        const auto main = localeRoot / "Ui" / "Main";
        for (const GuiSpriteFile& f : SampleGuiSpriteFiles()) WriteAll(main / f.name, GuiSpriteFileBytes(f.number));
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> GuiSpriteResourceRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    // The folder must stay the one WriteGuiSprites writes to below Ui, or the rows would not lead
    // to the files.
    for (const GuiSpriteFile& f : SampleGuiSpriteFiles()) rows.emplace_back(f.name, "Main");
    return rows;
}

}  // namespace fixture
