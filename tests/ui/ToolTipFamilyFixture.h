#pragma once
// The world of the item-family tooltip tests: the worn-item tests' world with the string table
// these families read (every text "T<id>" unless it is a pattern the case gives), and records
// of our own for cards, consumables, 7810000 items, pets and packages.
#include <string>
#include <utility>
#include <vector>

#include "ToolTipEquipFixture.h"
#include "support/PetRecords.h"
#include "ui/ToolTipPet.h"

namespace familytest {

using namespace equiptest;

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kGreen = 0xFF64FF64u, kYellow = 0xFFFFFF00u,
                   kName = 0xFF54B1FFu, kLabel = 0xFFB1A7FFu;

class FamilyTipTest : public EquipTipTest {
protected:
    // The texts of ids, each "T<id>", with these patterns in place of theirs.
    void UseTexts(const std::vector<int>& ids, const std::vector<std::pair<int32_t, std::string>>& patterns) {
        std::vector<std::pair<int32_t, std::string>> rows = patterns;
        for (int id : ids) {
            bool given = false;
            for (const auto& p : patterns) given = given || p.first == id;
            if (!given) rows.push_back({id, "T" + std::to_string(id)});
        }
        m_texts.reset();
        m_texts = std::make_unique<fixture::ScopedTextTables>(rows, std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(m_texts->Loaded());
    }
    void TearDown() override {
        fixture::LoadPetRows({});
        EquipTipTest::TearDown();
    }
    // The family lines of a call whose item is hovered at (page, slot).
    std::vector<Line> LinesAt(ItemTipCall& call, int page, int slot) {
        g_HoverInfo.Set(page, slot, 11000);
        return Lines(call);
    }
    std::vector<Line> LinesAt(const _ITEM_INFO& item, int page, int slot, bool cashShop = false) {
        ItemTipCall call;
        call.item = item;
        call.bCashShopOpen = cashShop;
        return LinesAt(call, page, slot);
    }
    static _ITEM_INFO Item(int32_t id) {
        _ITEM_INFO item;
        item.nItemID = id;
        return item;
    }
    fixture::ItemFileWriter m_writer;
};

}  // namespace familytest
