#include "support/SampleLookItems.h"

#include <cstring>

#include "support/ItemFileWriter.h"

namespace fixture {

namespace {

constexpr int32_t kLookIds[17] = {9010001, 9000001, 9800006, 9110001, 8711131, 9419003, 7380001, 7419001, 1200001,
                                  1100230, 7520001, 7200001, 7530001, 7510001, 8530011, 9220011, 8980097};
constexpr size_t kFirstSlot = 52;

}  // namespace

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

void PutSampleLookItems(std::vector<uint8_t>& body) {
    // Message offsets less the 12-byte header: item ids at 12, each slot's state bytes 15-34 of
    // the item record at 1740.
    auto put = [&body](size_t at, const void* v, size_t n) {
        if (at >= 12 && at - 12 + n <= body.size()) std::memcpy(body.data() + at - 12, v, n);
    };
    for (size_t i = 0; i < sizeof kLookIds / sizeof kLookIds[0]; ++i) {
        const size_t slot = kFirstSlot + i;
        int32_t held = 0;
        if (4 * slot + 4 <= body.size()) std::memcpy(&held, body.data() + 4 * slot, 4);
        if (held != 0) continue;
        put(12 + 4 * slot, &kLookIds[i], 4);
        uint8_t state[20] = {};
        state[0] = 2;   // bonus value 1 (the accessory's first slot)
        state[2] = 3;   // bonus value 3 (the hair accessory's third value)
        state[14] = kLookIds[i] == 7419001 ? 3 : 0;  // the weapon accessory's last slot
        put(1740 + 20 * slot, state, sizeof state);
    }
}

}  // namespace fixture
