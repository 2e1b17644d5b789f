/*
 * Turns two fixed tables of frame sizes and colours into sprite files; callers can read the same
 * tables, so the expected values and the written pictures share one source.
 */
#include "support/SampleItemSprites.h"

#include "support/FixtureDir.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

std::vector<uint8_t> ItemSpriteFile(const std::string& name, const std::vector<ItemSpriteFrame>& frames) {
    std::vector<FrameRecord> records;
    for (const ItemSpriteFrame& f : frames) {
        FrameRecord r;
        r.body = {{0, 0, f.w, f.h}};
        r.hasImage = true;
        // The tables hold plain RGB, so full alpha is added here: 0x2040C0 fills the 40 by 20
        // frame with 800 pixels of 0xFF2040C0.
        r.image = Image32(f.w, f.h, std::vector<uint32_t>(static_cast<size_t>(f.w) * f.h, 0xFF000000u | f.rgb));
        records.push_back(r);
    }
    return WriteSprite(name, "sample", records);
}

}  // namespace

const std::vector<ItemSpriteFrame>& BannerFrames() {
    static const std::vector<ItemSpriteFrame> frames = {
        {40, 20, 0x2040C0}, {4, 4, 0xC02020}, {4, 4, 0x20C020}, {4, 4, 0xC0C020}};
    return frames;
}

const std::vector<ItemSpriteFrame>& LastItemCursorFrames() {
    static const std::vector<ItemSpriteFrame> frames = {{6, 6, 0xF0F000}, {6, 6, 0x00F0F0}, {8, 4, 0xF000F0}};
    return frames;
}

bool WriteItemSprites(const std::filesystem::path& folder) {
    // Anything thrown while building or writing becomes false; her.spr goes first, so it may
    // already be in the folder then.
    try {
        WriteAll(folder / "her.spr", ItemSpriteFile("her.spr", BannerFrames()));
        WriteAll(folder / "inven_LastItemCursor.spr", ItemSpriteFile("inven_LastItemCursor.spr", LastItemCursorFrames()));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
