// The sample folder's item pictures as the client finds them: every item the sample's item file
// holds and every item its servers and tables hand a player resolves, through the icon packs
// the loading registers, to a picture of its own: drawn (more than one colour, a clear ground
// round the figure), and unlike every other item's.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/CItemManager.h"
#include "data/PetData.h"
#include "media/PackLookup.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "platform/GfxSurface.h"
#include "support/SampleDataCache.h"
#include "support/SampleHandedItems.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"

namespace {

class SampleItemPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(fixture::CopySampleData(folder.Path()));
        plat::fs::InvalidateCache();
        savedList = g_pSpritePackList;
        g_pSpritePackList = &packs;
        savedIcons.swap(g_mapItemIcon);
        // The loading's item-icon packs: the item slots 0-26 and 32-36 with the shared motion
        // index, the money and soul packs with their own.
        for (int slot = 0; slot <= 36; ++slot) {
            if (slot >= 27 && slot <= 31) continue;
            const std::u16string csp = GetPackSpritePath(slot);
            const std::u16string cmo = slot == 22 || slot == 23 ? csp.substr(0, csp.size() - 4) + u".cmo"
                                                                : std::u16string(u"./data/OBJ/Item/itemicon.cmo");
            EXPECT_TRUE(RegisterItemIconPack(slot, csp.c_str(), cmo.c_str())) << slot;
        }
    }
    void TearDown() override {
        g_mapItemIcon.swap(savedIcons);
        g_pSpritePackList = savedList;
        plat::fs::InvalidateCache();
    }

    // The sample's item file: the number of records of each id over all its categories, and
    // the pets' ids.
    struct ItemFileSampleItemPictures {
        std::map<int32_t, int> records;
        std::set<int32_t> pets;
    };
    ItemFileSampleItemPictures ReadItemFile() {
        CItemManager items;
        EXPECT_TRUE(items.LoadItemFile(u"./zKorea/table/item.itm"));
        EXPECT_TRUE(items.LoadPets(u"zKorea\\table\\Pet.etb"));
        ItemFileSampleItemPictures file;
        for (int cat = 1; cat <= kItemCategoryCount; ++cat)
            items.Visit(cat, [&file](const auto& records) {
                for (const auto& r : records) ++file.records[r.id];
            });
        for (const PetItemRec& pet : items.PetItems()) file.pets.insert(pet.id);
        return file;
    }

    fixture::TestDisplay display{1024, 768};
    fixture::ScopedCwd folder{"sampleitempictures"};
    jSpritePackList packs;
    jSpritePackList* savedList = nullptr;
    std::map<int32_t, ItemIconInfo> savedIcons;
};

// The colours of a picture's pixels (ARGB, the clear ones as 0), row by row.
std::vector<uint32_t> PixelsSampleItemPictures(jSprite* sprite) {
    std::vector<uint32_t> px;
    jSpriteFrame* frame = sprite && sprite->GetFrameCount() > 0 ? sprite->GetFrame(0) : nullptr;
    if (!frame || !frame->m_pImage || !frame->m_pImage->m_pTexture) return px;
    const plat::gfx::Texture& t = *frame->m_pImage->m_pTexture;
    for (int y = 0; y < frame->m_pImage->m_nHeight; ++y)
        for (int x = 0; x < frame->m_pImage->m_nWidth; ++x) {
            const uint32_t argb = t.GetArgb(x, y);
            px.push_back(argb >> 24 ? argb : 0);
        }
    return px;
}

// A lookup finds the first record of an id: a second record of the same id is never named,
// pictured or described, and whoever hands it out hands the first.
TEST_F(SampleItemPictures, EveryRecordOfTheItemFileHasAnIdOfItsOwn) {
    const ItemFileSampleItemPictures file = ReadItemFile();
    ASSERT_GT(file.records.size(), 60u) << "the sample's items were read";
    for (const auto& [id, records] : file.records) EXPECT_EQ(records, 1) << "records of " << id;
}

TEST_F(SampleItemPictures, EveryItemAPlayerCanBeHandedHasADrawnPictureOfItsOwn) {
    std::map<int32_t, std::string> wanted;
    const ItemFileSampleItemPictures file = ReadItemFile();
    for (const auto& [id, records] : file.records) wanted.emplace(id, "the item file");
    for (int32_t id : file.pets) wanted.emplace(id, "the item file");
    for (const fixture::SampleHandedItem& h : fixture::SampleHandedItems()) wanted.emplace(h.id, h.where);
    ASSERT_GT(wanted.size(), 60u) << "the sample's items were gathered";
    std::map<std::vector<uint32_t>, int32_t> pictures;
    for (const auto& [id, where] : wanted) {
        SCOPED_TRACE(std::to_string(id) + " from " + where);
        const std::vector<uint32_t> px = PixelsSampleItemPictures(GetItemIconSprite(id));
        if (px.empty()) {
            ADD_FAILURE() << "no picture";
            continue;
        }
        std::set<uint32_t> colours;
        size_t clear = 0;
        for (uint32_t p : px) p ? static_cast<void>(colours.insert(p)) : static_cast<void>(++clear);
        EXPECT_GE(colours.size(), 2u) << "a plain block of one colour";
        EXPECT_GT(clear, 0u) << "no clear ground round the figure";
        EXPECT_GT(px.size() - clear, px.size() / 8) << "too little is drawn";
        const auto [at, fresh] = pictures.emplace(px, id);
        EXPECT_TRUE(fresh) << "the same picture as " << at->second;
    }
}

}  // namespace
