#pragma once
// The divination table's files from our writers: its five sprites (each frame a solid colour,
// box 0 the whole frame), the card and pen motions, and the two fortune tables.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// Frame colours: the table pieces frame f, the card faces and titles frame n.
uint32_t DivineEtcRgb(int frame);
uint32_t DivineLuckyCardRgb(int n);
uint32_t DivineMonsterCardRgb(int n);
// Sizes of the table pieces: a card place and a card, the board, the paper.
constexpr int kDivinePlaceW = 100, kDivinePlaceH = 130, kDivineCardW = 80, kDivineCardH = 120;
constexpr int kDivineBoardW = 250, kDivineBoardH = 220, kDivinePaperW = 500, kDivinePaperH = 100;
constexpr int kDivineButtonW = 40, kDivineButtonH = 20;

// The sprites under root (by name) and the motions under root/Image/Ui/Motion.
bool WriteDivinationArt(const std::filesystem::path& root);

struct FortuneBaseRow {
    int32_t id;
    int32_t itemId;
    uint8_t count;
    std::string text;
};
// tb_FortuneBase.tbl and tb_FortuneText.tbl into chart.
bool WriteFortuneTables(const std::filesystem::path& chart, const std::vector<FortuneBaseRow>& bases,
                        const std::vector<std::pair<int32_t, std::string>>& texts);

}  // namespace fixture
