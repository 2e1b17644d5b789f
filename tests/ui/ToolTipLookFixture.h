#pragma once
// The look, accessory, socket, counter and range tooltip tests' world: the worn-item world with
// the texts these families add, and helpers that append our own records to the item file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ToolTipEquipFixture.h"

namespace looktest {

using namespace equiptest;

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kGreen = 0xFF64FF64u, kYellow = 0xFFFFFF00u,
                   kName = 0xFF54B1FFu, kLabel = 0xFFB1A7FFu, kLightRed = 0xFFFF3C3Cu;
constexpr uint32_t kLine = 0x10000u, kCentred = 0x11000u;

class LookTipTest : public EquipTipTest {
protected:
    void SetUp() override {
        EquipTipTest::SetUp();
        static const int kIds[] = {
            1046018, 1072030, 1010218, 1010219, 1010220, 1015022, 1015330, 1015571, 1015573, 1015010,
            1015310, 1074272, 1015039, 1130128, 1130151, 1074281, 1130156, 1015353, 1130147, 1073067, 1074490,
            1074491, 1074492, 1074493, 1074494, 1074496, 1015032, 1015027, 1065126, 101002, 101003, 101005,
            1074371, 101008, 1074501, 1074521, 1074526,
        };
        std::vector<std::pair<int32_t, std::string>> texts = {
            {1015574, "D%d"}, {1015575, "N%d"}, {1015572, "E%d"}, {1031001, "M %s"}, {1031006, "M %s %d"}, {1140345, "Q%d"},
        };
        for (int id : kIds) texts.push_back({id, "T" + std::to_string(id)});
        m_texts.reset();
        m_texts = std::make_unique<fixture::ScopedTextTables>(FamilyTexts(texts), std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(m_texts->Loaded());
    }
    // Appends a record of type R to the writer's array and returns it for the case to fill.
    template <class R>
    R& Add(CGrowArray<R>& array, int32_t id, const std::u16string& name = u"Look") {
        array.Append(fixture::MakeItem<R>(id, name));
        return array[array.GetCount() - 1];
    }
    std::vector<std::string> Texts(const _ITEM_INFO& item, uint8_t compare = 0) { return JoinedLines(Lines(item, compare)); }
    static _ITEM_INFO Item(int32_t id) {
        _ITEM_INFO item;
        item.nItemID = id;
        return item;
    }
    // Every piece of the lines, checked on its text, colour, style and scale.
    static void ExpectPieces(const std::vector<Line>& lines, const std::vector<std::vector<Piece>>& want,
                             const std::string& what) {
        ASSERT_EQ(lines.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            ASSERT_EQ(lines[i].size(), want[i].size()) << what << " line " << i << ": " << Joined(lines[i]);
            for (size_t k = 0; k < want[i].size(); ++k) {
                const Piece& got = lines[i][k];
                const Piece& w = want[i][k];
                EXPECT_EQ(got.text, w.text) << what << " line " << i << " piece " << k;
                EXPECT_EQ(got.colour, w.colour) << what << " " << w.text;
                EXPECT_EQ(got.flags, w.flags) << what << " " << w.text;
                EXPECT_FLOAT_EQ(got.scale, w.scale) << what << " " << w.text;
            }
        }
    }
    fixture::ItemFileWriter m_writer;
};

// A title piece and a body piece of the usual kinds.
inline Piece Title(const std::string& text, uint32_t colour = kName) { return {text, colour, kCentred, 0.8f}; }
inline Piece Body(const std::string& text, uint32_t colour = kWhite) { return {text, colour, kLine, 1.0f}; }
inline Piece LabelPiece(int id, uint32_t colour = kLabel) { return {"T" + std::to_string(id), colour, kLine, 1.0f}; }

}  // namespace looktest
