/*
 * Keeps one set of sample items consistent across the item tables, the texts and the bag contents
 * of two message bodies. One id array feeds both the appended table records and the cell list, so
 * a cell and its record agree on the id. The two Put functions walk that cell list, each taking
 * its own pages, and write an id only where the body's slot still reads zero, so items placed
 * earlier win. Offsets are those of the whole message, while the bodies lack its 12-byte header;
 * the helpers make that shift.
 */
#include "support/SampleLookItems.h"

#include <array>
#include <cstring>

#include "support/ItemFileWriter.h"

namespace fixture {

namespace {

// Used by position: the records and the cells below both pick ids by index, so a new id belongs at
// the end unless both are renumbered. Index 2 (9800006) gets a cell but no record from
// AppendSampleLookRecords.
constexpr int32_t kLookIds[17] = {9010001, 9000001, 9800006, 9110001, 8711131, 9419003, 7380001, 7419001, 1200001,
                                  1100230, 7520001, 7200001, 7530001, 7510001, 8530011, 9220011, 8980097};

// Each item's state bytes (15-34 of the item record): bonus value 1 (the accessory's first
// slot), bonus value 3 (the hair accessory's third value) and the weapon accessory's last slot.
std::array<uint8_t, 20> LookStateSampleLookItems(int32_t id) {
    std::array<uint8_t, 20> state{};
    state[0] = 2;
    state[2] = 3;
    // Index 0 is byte 15 of the item record, so this is byte 29. Only the weapon accessory fills
    // it; the first two values go to every id passed in.
    state[14] = id == 7419001 ? 3 : 0;
    return state;
}

// Copies n bytes to a message offset of a body that lacks the 12-byte header, when it fits.
void PutAtSampleLookItems(std::vector<uint8_t>& body, size_t at, const void* v, size_t n) {
    // The test for 12 comes first because the offsets are unsigned: a smaller one would wrap round
    // in the subtraction. A value that does not fit whole is dropped without a sign to the caller.
    if (at >= 12 && at - 12 + n <= body.size()) std::memcpy(body.data() + at - 12, v, n);
}

// Whether the id column at a message offset holds nothing in that slot.
bool EmptySampleLookItems(const std::vector<uint8_t>& body, size_t idsAt, size_t slot) {
    // Stays 0 when the slot lies outside the body, so such a slot counts as empty; the id write
    // that follows is then dropped by the same bounds.
    int32_t held = 0;
    if (idsAt + 4 * slot >= 12 && idsAt + 4 * slot - 12 + 4 <= body.size()) std::memcpy(&held, body.data() + idsAt + 4 * slot - 12, 4);
    return held == 0;
}

}  // namespace

// Each record type goes with the category list it is appended to, so the two change together.
// Fields not set here keep what MakeItem gave them.
void AppendSampleLookRecords(ItemFileWriter& items) {
    auto hair = MakeItem<ItemRec9010000>(kLookIds[0], u"Braided hair");
    hair.classValue = 1000;
    items.items.cat17.Append(hair);
    auto skin = MakeItem<ItemRec9010000>(kLookIds[1], u"Sunlit skin");
    skin.sexLimit = 2;
    items.items.cat26.Append(skin);
    auto eyes = MakeItem<ItemRec9010000>(kLookIds[3], u"Bright eyes");
    eyes.classValue = 99;
    items.items.cat16.Append(eyes);
    auto face = MakeItem<ItemRec8710000>(kLookIds[4], u"Warden's face");
    face.w1[0] = 3;
    face.w1[5] = 2;
    SetText(face.description, u"The face of a warden of the road.");
    items.items.cat9.Append(face);
    auto second = MakeItem<ItemRec8710000>(kLookIds[5], u"Festival mask");
    SetText(second.description, u"Worn for the festival's last night.");
    items.items.cat10.Append(second);
    auto pin = MakeItem<ItemRec7300001>(kLookIds[6], u"Silver hairpin");
    pin.b1[1] = 5;
    pin.w2 = 100;
    pin.w7[1] = 10;
    SetText(pin.description, u"A pin for the festival of the road.");
    items.items.cat22.Append(pin);
    auto gem = MakeItem<ItemRec7410000>(kLookIds[7], u"Blade charm");
    gem.b1[2] = 10;
    gem.w2[0] = 40;
    gem.w2[1] = 30;
    items.items.cat24.Append(gem);
    auto stone = MakeItem<ItemRec8800000>(kLookIds[8], u"Socket stone");
    SetText(stone.description, u"Set into a worn item's socket.");
    items.items.cat12.Append(stone);
    items.items.cat13.Append(MakeItem<ItemRec1100000>(kLookIds[9], u"Wolf's fang"));
    auto belt = MakeItem<ItemRec7520000>(kLookIds[10], u"Hunter's belt");
    belt.b1 = 3;
    belt.w2[6] = 5;
    belt.w2[7] = 7;
    belt.b3 = 3;
    items.items.cat23.Append(belt);
    auto ring = MakeItem<ItemRec7200000>(kLookIds[11], u"Old ring");
    ring.w2 = 100;
    ring.w4[0] = 4;
    ring.w4[5] = 6;
    items.items.cat25.Append(ring);
    auto charm = MakeItem<ItemRec7530001>(kLookIds[12], u"Lucky charm");
    charm.w5[0] = 30;
    charm.b4[1] = 4;
    items.items.cat27.Append(charm);
    auto band = MakeItem<ItemRec7510000>(kLookIds[13], u"Iron band");
    band.w2[0] = 10;
    band.w2[6] = 15;
    band.weightIndex = 1;
    items.items.cat19.Append(band);
    auto lamp = MakeItem<ItemRec8510000>(kLookIds[14], u"Road lamp");
    lamp.d1[0] = 40;
    SetText(lamp.description, u"It burns for forty nights.");
    items.items.cat15.Append(lamp);
    auto collar = MakeItem<ItemRec9220011>(kLookIds[15], u"Pet collar");
    collar.w2[0] = 50;
    SetText(collar.description, u"Soft and warm.");
    items.items.cat20.Append(collar);
    auto scroll = MakeItem<ItemRec8910000>(kLookIds[16], u"Quest scroll");
    SetText(scroll.description, u"Words of the old road.");
    items.items.cat14.Append(scroll);
}

// The space that ends "Defence " and the one that starts " (timed)" are part of the texts.
std::vector<std::pair<int32_t, std::string>> SampleLookTexts() {
    return {
        {1046018, "Changes the look of the character"}, {1072030, "A festival mask"},
        {1010218, "Shines at night"},    {1010219, "Cannot be traded"},     {1010220, "Lasts the festival"},
        {1015330, "Bonus"},              {1015571, "Power"},
        {1015572, "Step %d"},            {1015573, "An old ring of the road"}, {1015574, "%d points"},
        {1015575, "Kept %d"},            {1015010, "Durability"},           {1015310, "Can be charged"},
        {1074272, "Wears down"},         {1015039, "Kind"},                 {1015036, "Defence "},
        {1130128, " (timed)"},           {1130151, "Fits"},                 {1074281, "Drawn on the weapon"},
        {1130152, "Strength"},           {1130157, "Luck"},                 {1015353, "Value"},
        {1130147, "Goes in"},            {1073067, "Already registered"},   {1074491, "Stat"},
        {1031001, "A piece of %s"},      {1031006, "A piece of %s, part %d"}, {1140345, "Hunted %d"},
    };
}

const std::vector<SampleLookCell>& SampleLookCells() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. No two entries share a page and slot; if they did, the first would fill the cell and
    // the second be skipped.
    static const std::vector<SampleLookCell> cells = {
        {1, 9, kLookIds[0]},  {1, 18, kLookIds[1]}, {1, 19, kLookIds[2]}, {1, 20, kLookIds[3]}, {2, 0, kLookIds[4]},
        {2, 1, kLookIds[5]},  {1, 21, kLookIds[6]}, {1, 22, kLookIds[7]}, {3, 12, kLookIds[8]}, {3, 13, kLookIds[9]},
        {2, 2, kLookIds[10]}, {2, 3, kLookIds[11]}, {2, 4, kLookIds[12]}, {2, 5, kLookIds[13]}, {2, 7, kLookIds[14]},
        {1, 23, kLookIds[15]}, {4, 3, kLookIds[16]}};
    return cells;
}

void PutSampleLookItems(std::vector<uint8_t>& body) {
    // Message 102: item ids at 12, each slot's state bytes at 1740.
    for (const SampleLookCell& c : SampleLookCells()) {
        // A taken slot keeps its state bytes as well as its id, so a second call on the same body
        // changes nothing.
        if (c.page != 1 || !EmptySampleLookItems(body, 12, c.slot)) continue;
        PutAtSampleLookItems(body, 12 + 4 * c.slot, &c.id, 4);
        // Slot 9, for example, has its id at 12 + 36 = 48 and its state at 1740 + 180 = 1920,
        // which are body indexes 36 and 1908. The temporary array lives until the call returns, so
        // its pointer is good for the copy.
        PutAtSampleLookItems(body, 1740 + 20 * c.slot, LookStateSampleLookItems(c.id).data(), 20);
    }
}

void PutSampleLaterLookItems(std::vector<uint8_t>& body) {
    // Message 100: page 2's ids at 6244 and state bytes at 7684; pages 3 and 4 ids at 10852 and
    // 12076, their counts at 11140 and 12364.
    const int16_t one = 1;
    // Cells of page 1 match no branch and are passed over.
    for (const SampleLookCell& c : SampleLookCells()) {
        if (c.page == 2 && EmptySampleLookItems(body, 6244, c.slot)) {
            PutAtSampleLookItems(body, 6244 + 4 * c.slot, &c.id, 4);
            PutAtSampleLookItems(body, 7684 + 20 * c.slot, LookStateSampleLookItems(c.id).data(), 20);
        } else if (c.page == 3 && EmptySampleLookItems(body, 10852, c.slot)) {
            PutAtSampleLookItems(body, 10852 + 4 * c.slot, &c.id, 4);
            // Counts are two bytes a slot where ids are four: slot 12 has its id at 10852 + 48 =
            // 10900 and its count at 11140 + 24 = 11164. The id column ends where the counts
            // begin, which leaves room for 288 / 4 = 72 slots.
            PutAtSampleLookItems(body, 11140 + 2 * c.slot, &one, 2);
        } else if (c.page == 4 && EmptySampleLookItems(body, 12076, c.slot)) {
            PutAtSampleLookItems(body, 12076 + 4 * c.slot, &c.id, 4);
            PutAtSampleLookItems(body, 12364 + 2 * c.slot, &one, 2);
        }
    }
}

}  // namespace fixture
