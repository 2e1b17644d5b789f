#include "support/SampleMonsterDictionary.h"

#include <fstream>

#include "support/GameFraming.h"
#include "support/MonsterDictionaryTable.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace fixture {

namespace {

constexpr int kW = 110, kH = 140;

const std::vector<MonsterRow>& SampleMonsterDictionaryRows() {
    static const std::vector<MonsterRow> rows = {
        {1000100, u"Moss Slime", 1, u"Forest", u"Slow", u"Near", u"A slime that naps in damp moss.", 0},
        {1000200, u"Red Fox", 2, u"Field", u"Fast", u"Near", u"Quick to steal a traveller's lunch.", 1},
        {1000300, u"Cave Bat", 3, u"Cave", u"Fast", u"Far", u"Sleeps upside down by day.", 2},
        {1071200, u"Old Owl", 712, u"Night", u"Slow", u"Far", u"Watches the road at night.", 3}};
    return rows;
}

bool SampleMonsterDictionarySave(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

FrameRecord MonsterPicture(int w, int h, uint16_t (*pixel)(int x, int y, int i), int i) {
    std::vector<uint16_t> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y * w + x)] = pixel(x, y, i);
    FrameRecord r;
    r.hasImage = true;
    r.image = Image16(1, w, h, px);
    return r;
}

// A coloured disc for each monster on a clear ground.
uint16_t Monster(int x, int y, int i) {
    const int dx = x - kW / 2, dy = y - kH / 2;
    if (dx * dx + dy * dy > 45 * 45) return 0;
    static const uint16_t colours[] = {0x83E0, 0xFD00, 0xB0D6, 0xCA8A};
    return static_cast<uint16_t>(colours[i % 4] + (y / 10));
}
// Piece k: the k-th cell of a 3 x 3 grid.
uint16_t Mask(int x, int y, int k) { return (y * 3 / kH) * 3 + x * 3 / kW == k ? 0xFFFF : 0x8000; }
uint16_t Grey(int, int, int) { return 0; }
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
    for (int k = 0; k < 9; ++k) masks.push_back(MonsterPicture(kW, kH, Mask, k));
    for (int f = 0; f < 6; ++f) stars.push_back(MonsterPicture(60, 60, Star, f));
    std::vector<jMotionFrame> frames;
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
    for (const char* n : {"Mon_Dic_Image.spr", "Mon_Dic_Mask.spr", "MonDic_Gray.spr", "MonPieceFull.spr", "MonPieceFull.mot"})
        rows.emplace_back(n, "Main");
    return rows;
}

std::vector<uint8_t> SampleMonsterStatePacket() {
    std::vector<uint8_t> body(1200, 0);
    body[0] = 0x07, body[1] = 0x7F;  // all nine
    body[3] = 0x25;                  // sent below 64, read doubled: pieces 2 and 4 of the fox
    body[5] = 0x45;                  // pieces 1 and 3 of the bat
    body[6] = 0x01, body[7] = 0x41;  // pieces 1 and 7 of the owl
    return GamePacket(365, body);
}

}  // namespace fixture
