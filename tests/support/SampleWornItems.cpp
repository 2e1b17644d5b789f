/*
 * Builds eight sample items in three parts that meet through shared ids: table records go into the
 * item file, label texts are listed by text id, and inventory slots of a message body are filled.
 * An id's index in kWornIds picks both its record and its slot, so item i lands in slot 10 + i.
 * The body is patched in place and never grows, so a short one receives just what fits.
 */
#include "support/SampleWornItems.h"

#include <cstring>

#include "support/ItemFileWriter.h"

namespace fixture {

namespace {

// Order matters: the record builder and the slot filler index this array by position, and the
// filler singles out indexes 1, 3, 4 and 7 for grade or highlight.
constexpr int32_t kWornIds[8] = {7991013, 8060001, 8699001, 8111003, 9518072, 8211051, 8390001, 8497001};

}  // namespace

void AppendSampleWornRecords(ItemFileWriter& items) {
    auto graded = MakeItem<ItemRec8010000>(kWornIds[0], u"Ring of the third grade");
    graded.level = 20;
    graded.classValue = 500;
    items.items.cat1.Append(graded);
    auto blade = MakeItem<ItemRec8010000>(kWornIds[1], u"Warden's blade");
    blade.b1 = 1;
    blade.level = 10;
    blade.w2[0] = 20;
    blade.w2[1] = 40;
    blade.b6 = 5;
    blade.w4[0] = 3;
    blade.classValue = 2000;
    items.items.cat1.Append(blade);
    auto hat = MakeItem<ItemRec8610000>(kWornIds[2], u"Feathered hat");
    hat.w1[0] = 2;
    hat.w1[2] = 4;
    hat.w1[5] = 6;
    items.items.cat8.Append(hat);
    auto dress = MakeItem<ItemRec8110000>(kWornIds[3], u"Warden's coat");
    dress.level = 30;
    dress.w2[0] = 41;
    dress.w2[1] = 2;
    dress.b4 = 3;
    dress.classValue = 3000;
    items.items.cat3.Append(dress);
    auto cape = MakeItem<ItemRec9510000>(kWornIds[4], u"Festival cape");
    cape.level = 5;
    cape.w2[0] = 20;
    cape.d4[0] = 25;
    cape.d4[1] = 5;
    cape.b5 = 4;
    items.items.cat4.Append(cape);
    auto belt = MakeItem<ItemRec8210000>(kWornIds[5], u"Warden's belt");
    belt.level = 8;
    belt.w1[7] = 30;
    belt.b3 = 2;
    SetText(belt.description, u"Worn by the wardens of the road.");
    items.items.cat5.Append(belt);
    auto sash = MakeItem<ItemRec8310000>(kWornIds[6], u"Festival sash");
    sash.level = 5;
    sash.w1[0] = 3;
    sash.w1[5] = 12;
    sash.b3 = 5;
    SetText(sash.description, u"A sash for the festival of the road.");
    items.items.cat6.Append(sash);
    auto mantle = MakeItem<ItemRec8410000>(kWornIds[7], u"Traveller's mantle");
    mantle.level = 12;
    mantle.w1[5] = 7;
    items.items.cat7.Append(mantle);
}

std::vector<std::pair<int32_t, std::string>> SampleWornTexts() {
    // Trailing spaces, as in "Attack ", are part of the text, and %d and %s are placeholders to be
    // filled in later.
    return {
        {1015003, "Attack "},        {1015005, "Magic"},           {1015008, "Evasion"},
        {1015013, "Strength"},       {1015026, "Magic attack "},   {1015031, "Accuracy"},
        {1015044, "%d more enhancements"}, {1015070, "Agility"},  {1015071, "Job"},
        {1015076, "Attack"},         {1015077, "Critical"},        {1015088, "Upgrade slots"},
        {1015094, "Health"},         {1015095, "Speed"},           {1015096, "Vitality"},
        {1015289, "A festival item"}, {1020027, "Fits every head"}, {1073094, "Cannot be worn"},
        {1074036, "Level %d, grade %s"}, {1080022, "Upgrades left"}, {1080030, "Cannot be sold"},
        {1130143, "purple"},         {151020, "Attack"},           {220006, "Level"},
        {220035, "Defence "},        {1010023, "Worn at the festival"}, {1010025, "Given by the mayor"},
        {1010027, "Keeps its colour"},
    };
}

void PutSampleWornItems(std::vector<uint8_t>& body) {
    // Message offsets less the 12-byte header: item ids at 12, each slot's state bytes 15-34 of
    // the item record at 1740.
    auto put = [&body](size_t at, const void* v, size_t n) {
        // The first test keeps the unsigned subtraction from wrapping round; the second drops a
        // write whole rather than cutting it at the body's end.
        if (at >= 12 && at - 12 + n <= body.size()) std::memcpy(body.data() + at - 12, v, n);
    };
    for (int i = 0; i < 8; ++i) {
        const size_t slot = 10 + static_cast<size_t>(i);
        // A slot the page already fills keeps its item.
        int32_t held = 0;
        // Read at the body offset where put would write: slot 10 is message offset 52, body offset
        // 40. A body too short leaves held at 0, and put then skips the write.
        if (4 * slot + 4 <= body.size()) std::memcpy(&held, body.data() + 4 * slot, 4);
        if (held != 0) continue;
        put(12 + 4 * slot, &kWornIds[i], 4);
        uint8_t state[20] = {};
        state[0] = 2;    // bonus value 1
        state[1] = 3;    // bonus value 2
        state[4] = 4;    // bonus value 5
        state[8] = i == 1 || i == 3 ? 2 : 0;  // a grade on the blade and the coat
        state[13] = 3;   // the equipment's extra bonus value
        state[14] = 6;   // the dresses' extra bonus value
        state[19] = i == 4 || i == 7 ? 1 : 0;  // highlighted cape and mantle
        // Slot 10's state goes to message offset 1940, body offset 1928; state[0] is record byte
        // 15 and state[19] is byte 34.
        put(1740 + 20 * slot, state, sizeof state);
    }
}

}  // namespace fixture
