/*
 * Writes one four-by-four sprite, built in memory, under every locale folder, stopping at the
 * first failure; folders done before it keep their file.
 */
#include "support/MaskArt.h"

#include <fstream>

#include "support/SpriteWriter.h"

namespace fixture {

std::vector<uint8_t> MaskSpriteFile() {
    FrameRecord frame;
    frame.hasImage = true;
    frame.image = Image16(1, 4, 4, std::vector<uint16_t>(16, 0));
    return WriteSprite("mask", "mask", {frame});
}

bool WriteMaskSprite(const std::filesystem::path& root) {
    try {
        const std::vector<uint8_t> bytes = MaskSpriteFile();
        for (const char* locale : {"zKorea", "zQtr", "zChina", "zThailand", "zTaiwan", "zVietnam"}) {
            const std::filesystem::path dir = root / locale / "Ui" / "Main";
            std::filesystem::create_directories(dir);
            std::ofstream out(dir / "mask.spr", std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // A failed open leaves the stream failed too, so this one test covers both opening and
            // writing.
            if (!out) return false;
        }
    } catch (...) {
        // Errors from creating the folders arrive as exceptions and become the same false.
        return false;
    }
    return true;
}

}  // namespace fixture
