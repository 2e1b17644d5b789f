/*
 * Generates the divination sprites, motions and fortune tables. Each sprite goes from a list of
 * SizedFrame through BoxedSprite, which paints every frame in one colour reduced by Opaque555. The
 * colours come from the public Divine...Rgb functions, so a test can work out which card or table
 * piece a pixel belongs to. Both writers turn an exception into false.
 */
#include "support/DivinationArt.h"

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"
#include "support/TblWriter.h"

namespace fixture {
namespace {

// Keeps the top five bits of each channel and sets the alpha bit: 0x084000 has red 1, green 8 and
// blue 0 after the shift, which gives 0x8500. Colours that differ only in the low three bits of a
// channel come out equal.
uint16_t Opaque555(uint32_t rgb) {
    return static_cast<uint16_t>(0x8000 | (((rgb >> 19) & 0x1F) << 10) | (((rgb >> 11) & 0x1F) << 5) | ((rgb >> 3) & 0x1F));
}
struct SizedFrame {
    int w, h;
    uint32_t rgb;
};
std::vector<uint8_t> BoxedSprite(const std::vector<SizedFrame>& frames) {
    std::vector<FrameRecord> list;
    for (const SizedFrame& f : frames) {
        FrameRecord r;
        r.body = {{0, 0, f.w, f.h}};
        r.hasImage = true;
        r.image = Image16(1, f.w, f.h, std::vector<uint16_t>(static_cast<size_t>(f.w * f.h), Opaque555(f.rgb)));
        list.push_back(std::move(r));
    }
    return WriteSprite("divine", "divine", list);
}
// The constants shared with the tests give the sizes of the pieces; frames 4 to 6 have no case of
// their own and become 8 x 8 squares.
SizedFrame EtcFrame(int f) {
    switch (f) {
    case 0: return {kDivinePlaceW, kDivinePlaceH, DivineEtcRgb(0)};
    case 1: return {kDivineBoardW, kDivineBoardH, DivineEtcRgb(1)};
    case 2:
    case 3: return {kDivineCardW, kDivineCardH, DivineEtcRgb(f)};
    case 7: return {kDivinePaperW, kDivinePaperH, DivineEtcRgb(7)};
    case 8:
    case 9: return {120, 20, DivineEtcRgb(f)};
    case 10:
    case 11:
    case 12: return {kDivineButtonW, kDivineButtonH, DivineEtcRgb(f)};
    default: return {8, 8, DivineEtcRgb(f)};
    }
}

}  // namespace

// Red grows by 16 a frame, from 0x084000 for frame 0 to 0xC84000 for frame 12, a step wide enough
// to survive the reduction to five bits.
uint32_t DivineEtcRgb(int frame) { return static_cast<uint32_t>(frame * 16 + 8) << 16 | 0x4000u; }
// Green runs 40, 80, 120, 160 for n from 0 to 3. The monster cards carry the same steps in blue,
// so the two sets never share a colour.
uint32_t DivineLuckyCardRgb(int n) { return static_cast<uint32_t>(n * 40 + 40) << 8 | 0x10u; }
uint32_t DivineMonsterCardRgb(int n) { return static_cast<uint32_t>(n * 40 + 40) | 0x100000u; }

bool WriteDivinationArt(const std::filesystem::path& root) {
    // Files written before a failure stay on disk.
    try {
        std::vector<SizedFrame> etc, lucky, monster, luckyText, monsterText;
        for (int f = 0; f < 13; ++f) etc.push_back(EtcFrame(f));
        for (int n = 0; n < 4; ++n) {
            lucky.push_back({kDivineCardW, kDivineCardH, DivineLuckyCardRgb(n)});
            monster.push_back({kDivineCardW, kDivineCardH, DivineMonsterCardRgb(n)});
            luckyText.push_back({60, 20, 0x808000u + static_cast<uint32_t>(n)});
            monsterText.push_back({60, 20, 0x800080u + static_cast<uint32_t>(n)});
        }
        WriteAll(root / "divine_Etc.spr", BoxedSprite(etc));
        WriteAll(root / "divine_Lucky_Card.spr", BoxedSprite(lucky));
        WriteAll(root / "divine_Monster_Card.spr", BoxedSprite(monster));
        WriteAll(root / "divine_Lucky_Text.spr", BoxedSprite(luckyText));
        WriteAll(root / "divine_Monster_Text.spr", BoxedSprite(monsterText));
        // The cards hold frame 2 of the pieces; the pen writes in three short actions of five
        // frames (its third action is held in place while it shows frame 2).
        const auto motions = root / "Image" / "Ui" / "Motion";
        WriteAll(motions / "3btn.mot", SimpleMotion({Frame(1, 2)}, "card"));
        MotionRecord pen;
        pen.name = "pen";
        for (int a = 0; a < 3; ++a) {
            MotionActionRecord act;
            act.key = a;
            act.name = "a";
            // The frame numbers run 4, 5, 6, 4, 5 within each action.
            for (int f = 0; f < 5; ++f) act.frames.push_back(Frame(2, static_cast<int16_t>(4 + f % 3)));
            pen.actions.push_back(act);
        }
        WriteAll(motions / "divine_pen.mot", WriteMotion(pen));
    } catch (...) {
        return false;
    }
    return true;
}

bool WriteFortuneTables(const std::filesystem::path& chart, const std::vector<FortuneBaseRow>& bases,
                        const std::vector<std::pair<int32_t, std::string>>& texts) {
    try {
        // Both tables are filled before either file is written, so a row that throws leaves no
        // half-made pair.
        TblWriter base(TblLayout(17, 4, {13}));
        // The second column is written as 0, since FortuneBaseRow has no field for it.
        for (const FortuneBaseRow& r : bases)
            base.Row({int64_t{r.id}, int64_t{0}, int64_t{r.itemId}, int64_t{r.count}, r.text});
        TblWriter text(TblLayout(6, 2, {2}));
        for (const auto& [id, t] : texts) text.Row({int64_t{id}, t});
        std::filesystem::create_directories(chart);
        WriteAll(chart / "tb_FortuneBase.tbl", base.Bytes());
        WriteAll(chart / "tb_FortuneText.tbl", text.Bytes());
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
