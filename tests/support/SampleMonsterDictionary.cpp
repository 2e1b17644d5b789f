/*
 * Builds a monster book's data in memory and saves it under a root folder, once for each of six
 * locales, stopping with false at the first save that reports failure. One row list drives it all:
 * the rows go into the tables, their kinds into the mob list, and each row's index picks the
 * drawing for its picture. The pictures come from per-pixel functions that are run over a grid and
 * packed as 16-bit sprite frames. The path-table rows and the state packet are made separately,
 * and have to agree with the file names and the row order used here.
 */
#include "support/SampleMonsterDictionary.h"

#include <cstdlib>
#include <fstream>

#include "support/GameFraming.h"
#include "support/MonsterDictionaryTable.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {

namespace {

// The size shared by the monster pictures, the masks and the grey frame. The shapes below use
// fixed coordinates that suit it, and only their centre column follows kW.
constexpr int kW = 196, kH = 140;

// The order matters: a row's index selects its case in Monster and its pair of bytes in
// SampleMonsterStatePacket. A row added or moved needs both changed with it.
const std::vector<MonsterRow>& SampleMonsterDictionaryRows() {
    static const std::vector<MonsterRow> rows = {
        // The slime of the sample map (kind 1000101).
        {1000101, u"Moss Slime", 1, u"Forest", u"Slow", u"Near", u"It naps in damp moss.", 0},
        {1000200, u"Red Fox", 2, u"Field", u"Fast", u"Near", u"Quick to steal a traveller's lunch.", 1},
        {1000300, u"Cave Bat", 3, u"Cave", u"Fast", u"Far", u"Sleeps upside down by day.", 2},
        {1071200, u"Old Owl", 712, u"Night", u"Slow", u"Far", u"Watches the road at night.", 3}};
    return rows;
}

// Replaces a file that is already there. A folder that cannot be created throws instead of giving
// false.
bool SampleMonsterDictionarySave(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// Asks pixel for each point, row by row from the top left, and hands it i unchanged, so one
// function can draw a whole series of frames.
FrameRecord MonsterPicture(int w, int h, uint16_t (*pixel)(int x, int y, int i), int i) {
    std::vector<uint16_t> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y * w + x)] = pixel(x, y, i);
    FrameRecord r;
    r.hasImage = true;
    r.image = Image16(1, w, h, px);
    return r;
}

// The ellipse equation multiplied out, so that no division rounds the edge; points on the edge
// count as inside. For the shapes here the sums stay below 50 million, which a 32-bit long holds.
bool InEllipse(int x, int y, int cx, int cy, int rx, int ry) {
    const long dx = x - cx, dy = y - cy;
    return dx * dx * ry * ry + dy * dy * rx * rx <= static_cast<long>(rx) * rx * ry * ry;
}

// Each monster drawn as the book shows it, on a clear ground: the slime as the map shows it
// (red, round, two eyes), the fox's pointed head, the bat's spread wings, the owl's round eyes.
uint16_t Monster(int x, int y, int i) {
    const int cx = kW / 2;
    // The first test that matches gives the pixel, so the small features on top (eyes, nose, beak)
    // are tested before the body that would cover them.
    switch (i) {
    case 0:
        if (InEllipse(x, y, cx - 18, 70, 9, 11) || InEllipse(x, y, cx + 18, 70, 9, 11))
            return InEllipse(x, y, cx - 16, 73, 4, 5) || InEllipse(x, y, cx + 20, 73, 4, 5) ? Opaque1555(0x101010)
                                                                                            : Opaque1555(0xFFFFFF);
        // The ellipse would reach down to y = 136; the cut at 130 gives the slime a flat foot,
        // with a darker band from 119 on.
        if (InEllipse(x, y, cx, 92, 60, 44) && y <= 130) return Opaque1555(y > 118 ? 0xA02020 : 0xD03030);
        return 0;
    case 1: {
        // Each ear is a triangle with its tip at the top: at y = 40 it spans 9 pixels either side
        // of its middle, at y = 59 it spans 19.
        const bool ear = (y >= 20 && y < 60 && std::abs(x - (cx - 34)) * 2 < (y - 20)) ||
                         (y >= 20 && y < 60 && std::abs(x - (cx + 34)) * 2 < (y - 20));
        if (InEllipse(x, y, cx - 14, 78, 6, 7) || InEllipse(x, y, cx + 14, 78, 6, 7)) return Opaque1555(0x202020);
        if (InEllipse(x, y, cx, 112, 10, 8)) return Opaque1555(0x303030);
        // The face narrows by three pixels in every four rows: its limit is 60 from the centre at
        // y = 50, 30 at y = 90 and 3 at y = 127, which makes the pointed chin.
        if (ear || (y >= 50 && y < 128 && std::abs(x - cx) < 60 - (y - 50) * 3 / 4)) return Opaque1555(0xE07020);
        if (InEllipse(x, y, cx, 100, 24, 22)) return Opaque1555(0xF8E8D0);
        return 0;
    }
    case 2:
        if (InEllipse(x, y, cx - 10, 62, 4, 4) || InEllipse(x, y, cx + 10, 62, 4, 4)) return Opaque1555(0xF0E040);
        // The body hides the middle of the wings. At dx = 45 a wing runs from y = 59 to 92; the
        // lower edge rises with dx and drops back to 100 at every 30th pixel.
        if (InEllipse(x, y, cx, 70, 20, 26)) return Opaque1555(0x403050);
        // The wings, their lower edge scalloped between the fingers.
        if (const int dx = std::abs(x - cx); dx < 90 && y >= 50 + dx / 5 && y < 100 - (dx % 30) / 2)
            return Opaque1555(0x604878);
        return 0;
    // Row 3, and also the drawing for any index without a case of its own.
    default:
        if (InEllipse(x, y, cx - 20, 58, 14, 14) || InEllipse(x, y, cx + 20, 58, 14, 14))
            return InEllipse(x, y, cx - 20, 58, 6, 6) || InEllipse(x, y, cx + 20, 58, 6, 6) ? Opaque1555(0x101010)
                                                                                          : Opaque1555(0xF0D040);
        if (std::abs(x - cx) < 6 && y > 72 && y < 86) return Opaque1555(0xE0A030);
        if (InEllipse(x, y, cx, 80, 48, 58)) return Opaque1555(y > 100 ? 0xC8A070 : 0x8A6038);
        return 0;
    }
}
// Piece k: the k-th cell of a 3 x 3 grid.
uint16_t Mask(int x, int y, int k) { return (y * 3 / kH) * 3 + x * 3 / kW == k ? 0xFFFF : 0x8000; }
// Clear at every point.
uint16_t Grey(int, int, int) { return 0; }
// Yellow diagonal lines, seven pixels apart, on a clear ground. The frame number is not used, so
// all six frames look the same.
uint16_t Star(int x, int y, int) { return ((x + y) % 7 == 0) ? 0xFFE0 : 0; }

}  // namespace

bool WriteSampleMonsterDictionary(const std::filesystem::path& root) {
    std::vector<int32_t> kinds;
    for (const MonsterRow& r : SampleMonsterDictionaryRows()) kinds.push_back(r.kind);
    for (const char* locale : {"zKorea", "zQtr", "zChina", "zThailand", "zTaiwan", "zVietnam"}) {
        const std::filesystem::path table = root / locale / "table";
        if (!SampleMonsterDictionarySave(table / "Mon_Data.etb", MonDataFile(SampleMonsterDictionaryRows())) || !SampleMonsterDictionarySave(table / "mob.mdd", MobListFile(kinds)))
            return false;
    }
    std::vector<FrameRecord> pictures, masks, stars;
    for (int i = 0; i < static_cast<int>(SampleMonsterDictionaryRows().size()); ++i) pictures.push_back(MonsterPicture(kW, kH, Monster, i));
    // One mask for each grid cell, numbered along the rows: the point (100, 50) lies in column 1
    // of row 1, so it is white in mask 4 and black in the other eight.
    for (int k = 0; k < 9; ++k) masks.push_back(MonsterPicture(kW, kH, Mask, k));
    for (int f = 0; f < 6; ++f) stars.push_back(MonsterPicture(60, 60, Star, f));
    std::vector<jMotionFrame> frames;
    // One motion frame for each of the six star pictures; the two counts belong together.
    for (int16_t f = 0; f < 6; ++f) frames.push_back(Frame(3, f));
    // The window reads its pictures by name through the path table, from the interface folder
    // of the edition's locale.
    for (const char* locale : {"zKorea", "zQtr", "zChina", "zThailand", "zTaiwan", "zVietnam"}) {
        const std::filesystem::path main = root / locale / "Ui" / "Main";
        if (!SampleMonsterDictionarySave(main / "Mon_Dic_Image.spr", WriteSprite("mondic", "mondic", pictures)) ||
            !SampleMonsterDictionarySave(main / "Mon_Dic_Mask.spr", WriteSprite("mondic", "mondic", masks)) ||
            !SampleMonsterDictionarySave(main / "MonDic_Gray.spr", WriteSprite("mondic", "mondic", {MonsterPicture(kW, kH, Grey, 0)})) ||
            !SampleMonsterDictionarySave(main / "MonPieceFull.spr", WriteSprite("mondic", "mondic", stars)) ||
            !SampleMonsterDictionarySave(main / "MonPieceFull.mot", SimpleMotion(frames)))
            return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> MonsterDictionaryResourceRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    // The same five names that WriteSampleMonsterDictionary saves under Ui/Main; a file renamed
    // there has to be renamed here too.
    for (const char* n : {"Mon_Dic_Image.spr", "Mon_Dic_Mask.spr", "MonDic_Gray.spr", "MonPieceFull.spr", "MonPieceFull.mot"})
        rows.emplace_back(n, "Main");
    return rows;
}

std::vector<uint8_t> SampleMonsterStatePacket() {
    // Two bytes for each monster, in row order; the rest stay zero. The second byte holds pieces 1
    // to 6 in its low six bits, with 0x40 set beside them, and the first holds pieces 7 to 9. The
    // fox's 0x25 doubles to 0x4A, which is 0x40 with bits 1 and 3: pieces 2 and 4. The owl's 0x01
    // and 0x41 give pieces 7 and 1.
    std::vector<uint8_t> body(1200, 0);
    body[0] = 0x07, body[1] = 0x7F;  // all nine
    body[3] = 0x25;                  // sent below 64, read doubled: pieces 2 and 4 of the fox
    body[5] = 0x45;                  // pieces 1 and 3 of the bat
    body[6] = 0x01, body[7] = 0x41;  // pieces 1 and 7 of the owl
    return GamePacket(365, body);
}

}  // namespace fixture
