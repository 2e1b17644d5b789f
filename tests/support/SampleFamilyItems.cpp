/*
 * Gives a small family of items everything a tooltip needs: table records, a pet row, label texts
 * and filled cells in the item pages. The same id constants go into the records and the cells, so
 * what a page holds can be looked up in the tables. The pet is the exception among the records: it
 * gets a row in the pet table only.
 */
#include "support/SampleFamilyItems.h"

#include <cstring>

#include "data/CItemManager.h"
#include "support/EtbWriter.h"
#include "support/ItemFileWriter.h"

namespace fixture {

namespace {
constexpr int32_t kCard = 6800011, kPotion = kSampleFamilyFlask, kLamp = 7810002, kHolder = 7830031, kPet = 9210011,
                  kPackage = kSampleFamilyPackage;
constexpr size_t kSlot = kSampleFamilySlot;
}  // namespace

// Each record must go to the category that takes its type; the lamp and the holder share both the
// type and cat18.
void AppendSampleFamilyRecords(ItemFileWriter& items) {
    auto card = MakeItem<ItemRec6800000>(kCard, u"Spirit of the road");
    card.b1 = 6;
    card.b9 = 1;
    card.b11 = 1;
    card.d10 = 3600;
    SetText(card.description, u"Walks beside its keeper.");
    items.items.cat2.Append(card);
    auto potion = MakeItem<ItemRec8800000>(kPotion, u"Refilling flask");
    potion.d1 = 22;
    potion.baseValue = 2000;
    potion.classValue = 500;
    SetText(potion.description, u"Fills again at every inn.");
    items.items.cat11.Append(potion);
    auto lamp = MakeItem<ItemRec8800000>(kLamp, u"Road lamp");
    lamp.d1 = 2;
    lamp.baseValue = 1000;
    SetText(lamp.description, u"Burns while it has oil.");
    items.items.cat18.Append(lamp);
    auto holder = MakeItem<ItemRec8800000>(kHolder, u"Box of growth");
    SetText(holder.description, u"Keeps a pet's growth.");
    items.items.cat18.Append(holder);
    auto pack = MakeItem<ItemRec8910000>(kPackage, u"Traveller's chest");
    SetText(pack.description, u"Five things for the road.");
    items.items.cat14.Append(pack);
}

void AddSampleFamilyPetRow(EtbWriter& pets) {
    // Column C the least level, D the kind byte (1: every line), W the type.
    pets.AddNamedRow({{u"A", kPet}, {u"B", std::u16string(u"Pup")}, {u"C", int32_t{1}}, {u"D", int32_t{1}},
                      {u"W", int32_t{1}}});
    // The values per level are set on the row just added, so this index has to be taken after
    // AddNamedRow.
    const int row = pets.RowCount() - 1;
    // Level index 0 gets 100, 50, 20 and 3; index 9 gets 1000, 500, 65 and 12.
    for (int l = 0; l < 10; ++l) {
        pets.Set(row, l, u"J", int32_t{100 * (l + 1)});  // experience
        pets.Set(row, l, u"K", int32_t{50 * (l + 1)});   // hit points
        pets.Set(row, l, u"M", int32_t{20 + 5 * l});     // attack
        pets.Set(row, l, u"N", int32_t{3 + l});          // defence
    }
}

std::vector<std::pair<int32_t, std::string>> SampleFamilyTexts() {
    return {
        {1015282, "Level "},      {1015283, "Time"},           {101030, "Kind "},     {101036, "Wind"},
        {1015285, "First "},      {1015286, "Second "},        {1015472, "step"},     {1015287, "Equip it on the album."},
        {1015016, "Charge"},      {1015018, "Oil"},            {1015063, "Name"},     {1015022, "Level"},
        {151021, "Experience"},   {1015079, "Ground pet"},     {1015052, "Holds %s"}, {1015051, "%.1f%% grown"},
        {100053, "%d days"},      {100052, "%d hours"},        {100051, "%d minutes"},
    };
}

void PutSampleFamilyItems(std::vector<uint8_t>& body) {
    // Message offsets less the 12-byte header.
    auto put = [&body](size_t at, const void* v, size_t n) {
        // A write that does not fit whole is dropped without notice, so a short body loses items
        // rather than overflowing. The test for 12 comes first because the unsigned subtraction
        // would wrap below it.
        if (at >= 12 && at - 12 + n <= body.size()) std::memcpy(body.data() + at - 12, v, n);
    };
    auto put32 = [&put](size_t at, int32_t v) { put(at, &v, 4); };
    auto put16 = [&put](size_t at, int16_t v) { put(at, &v, 2); };
    put32(6244 + 4 * kSlot, kCard);                 // page 2
    const uint8_t levels[2] = {2, 4};
    put(6604 + 10 * kSlot, levels, 2);
    // The arrays lie back to back, 72 cells each: ids of 4 bytes end at 10852 + 288 = 11140, where
    // the counts start, and those end at 11140 + 144 = 11284, where the charges start.
    put32(10852 + 4 * kSlot, kPotion);              // page 3, with its charge
    put16(11140 + 2 * kSlot, 1);
    put32(11284 + 4 * kSlot, kSampleFamilyFlaskCharge);
    put32(12076 + 4 * kSlot, kPackage);             // page 4
    put16(12364 + 2 * kSlot, 1);
    // Page 5: ids at 13012, names at 13300, level bytes at 14740, values at 14812, 15100 and
    // 15388, counts at 16396, charges at 16540.
    put32(13012 + 4 * kSlot, kLamp);
    put16(16396 + 2 * kSlot, 1);
    put32(16540 + 4 * kSlot, 400);
    put32(13012 + 4 * (kSlot + 1), kHolder);
    put16(16396 + 2 * (kSlot + 1), 1);
    const uint8_t holderLevel = 3;
    put(14740 + kSlot + 1, &holderLevel, 1);
    // The array at 15100 depends on the item in the cell: for the holder it is the id of the pet
    // inside, for the pet below a plain value.
    put32(15100 + 4 * (kSlot + 1), kPet);
    put32(15388 + 4 * (kSlot + 1), 450);
    put32(13012 + 4 * (kSlot + 2), kPet);
    // Only the three letters are copied, without a terminator, so the rest of the 20-byte name
    // cell must already be zero.
    put(13300 + 20 * (kSlot + 2), "Pip", 3);
    const uint8_t petLevel = 2;
    put(14740 + kSlot + 2, &petLevel, 1);
    put32(14812 + 4 * (kSlot + 2), 70);
    put32(15100 + 4 * (kSlot + 2), 120);
}

}  // namespace fixture
