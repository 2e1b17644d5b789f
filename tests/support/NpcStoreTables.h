#pragma once
// The two NPC store tables of our own writer: the stores of the NPCs (tb_NpcStoreL) and their
// articles (tb_NpcStoreItem), loaded from a folder of their own for the life of the object.
#include <cstdint>
#include <string>
#include <vector>

#include "support/FixtureDir.h"

namespace fixture {

// An article: key, store, on sale, tab, item, price, payment kind, exchange item, mark frame,
// fame sale.
struct StoreArticleRow {
    int32_t key, store;
    uint8_t onSale, tab;
    int32_t item, price;
    uint8_t kind;
    int32_t exchange;
    uint8_t mark, fame;
};
// A store of an NPC: key, store, NPC, theme, stage, enabled, the five tab pictures, title.
struct StoreListRow {
    int32_t key, store, npc;
    uint16_t theme;
    uint8_t stage, enabled;
    uint8_t tabs[5];
    std::string title;
};
std::vector<uint8_t> StoreArticleFile(const std::vector<StoreArticleRow>& rows);
std::vector<uint8_t> StoreListFile(const std::vector<StoreListRow>& rows);

// The sample world's store: the pedlar (4316009) sells on store 51 of theme 1 stage 1.
constexpr int32_t kSampleStoreNpc = 4316009, kSampleStoreNumber = 51;
std::vector<StoreArticleRow> SampleStoreArticles();
std::vector<StoreListRow> SampleStoreLists();

// Both tables made from the rows (either left empty leaves that table unmade) and loaded;
// the table objects go at the end.
class ScopedNpcStoreTables {
public:
    ScopedNpcStoreTables(const std::vector<StoreArticleRow>& articles, const std::vector<StoreListRow>& lists);
    ~ScopedNpcStoreTables();
    ScopedNpcStoreTables(const ScopedNpcStoreTables&) = delete;
    ScopedNpcStoreTables& operator=(const ScopedNpcStoreTables&) = delete;

private:
    FixtureDir m_dir{"npcstore"};
};

}  // namespace fixture
