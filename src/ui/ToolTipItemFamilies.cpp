// The item families by id range, tested in order, the first match giving the lines. Until each
// family's own lines are built, a family shows the title of its record (none when its table
// has no record) and every item then shows the closing lines.
#include "data/CItemManager.h"
#include "features/CItemProperty.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipCounter.h"
#include "ui/ToolTipEquip.h"
#include "ui/ToolTipAccessory.h"
#include "ui/ToolTipFace.h"
#include "ui/ToolTipItem.h"
#include "ui/ToolTipLook.h"
#include "ui/ToolTipRange.h"
#include "ui/ToolTipSocket.h"
#include "ui/ToolTipWear.h"

namespace {

// What the title and the sell price need of a family's record.
struct TipRecordFacts {
    const char16_t* name = nullptr;
    uint32_t price = 0;
};

template <class R>
TipRecordFacts TipFactsOf(const R* r) {
    TipRecordFacts f;
    if (!r) return f;
    if constexpr (requires { r->name.s; }) f.name = r->name.s;
    else f.name = r->name;
    if constexpr (requires { r->classValue; }) f.price = static_cast<uint32_t>(r->classValue);
    return f;
}

using TipNameFn = TipRecordFacts (*)(int32_t);
#define VD_TIP_NAME(FINDER) [](int32_t id) -> TipRecordFacts { return TipFactsOf(g_ItemManager.FINDER(id)); }

// The title every family starts with; the property painter takes items with a property.
void AddFamilyTitle(ItemTipCall& call, const char16_t* name) {
    if (!name || !g_pFontManager) return;
    SelectFontSlot(5);
    if (call.item.abyState3[15] && call.item.abyState3[16])
        CItemProperty::AddTooltipTitle(call.item, name, call.titleColour);
    else
        g_pFontManager->AddBoxTitle(name, kTipCentred, 0.8f, call.titleColour);
    SelectFontSlot(6);
}

// TODO(ui): each family's own lines come with its builder; until then the title and the
// record's sell price for the closing lines.
void LeastFamilyLines(ItemTipCall& call, TipNameFn facts) {
    const TipRecordFacts f = facts(call.item.nItemID);
    if (!f.name) return;
    AddFamilyTitle(call, f.name);
    call.nSellPrice = ItemSellPrice(f.price);
}

struct TipFamilyRange {
    int32_t lo, hi;
};
struct TipFamilyRow {
    int order;
    TipFamilyRange ranges[11];
    int rangeCount;
    TipNameFn name;
    void (*lines)(ItemTipCall&, TipNameFn);
};

TipRecordFacts NoRecordName(int32_t) { return {}; }

// The families whose lines are built take the call alone.
#define VD_TIP_LINES(BUILDER) [](ItemTipCall& call, TipNameFn) { BUILDER(call); }

const TipFamilyRow kTipFamilies[] = {
    {1, {{7991011, 7992255}, {17991011, 17992255}}, 2, VD_TIP_NAME(FindItem), VD_TIP_LINES(AddGradedEquipLines)},
    {2,
     {{8010000, 8099999}, {9300000, 9399999}, {7930000, 7939999}, {7940000, 7949999}, {8000001, 8004999},
      {8005000, 8009999}, {8100000, 8109999}, {18010000, 18089999}, {17930000, 17949999}, {7910000, 7929999},
      {17950000, 17959999}},
     11, VD_TIP_NAME(FindItem), VD_TIP_LINES(AddEquipLines)},
    {3, {{6800000, 6999999}}, 1, VD_TIP_NAME(FindItem6800000), LeastFamilyLines},
    {4, {{8610000, 8689999}, {8699001, 8699999}}, 2, VD_TIP_NAME(FindItem8610000), VD_TIP_LINES(AddHatLines)},
    {5, {{8110000, 8209999}, {18110000, 18209999}}, 2, VD_TIP_NAME(FindItem8110000), VD_TIP_LINES(AddDressLines)},
    {6, {{9510000, 9609999}}, 1, VD_TIP_NAME(FindItem9510000), VD_TIP_LINES(AddSecondDressLines)},
    {7, {{8210000, 8309999}}, 1, VD_TIP_NAME(FindItem8210000), VD_TIP_LINES(AddGear8210000Lines)},
    {8, {{8310000, 8409999}}, 1, VD_TIP_NAME(FindItem8310000), VD_TIP_LINES(AddWear8310000Lines)},
    {9, {{8410000, 8509999}}, 1, VD_TIP_NAME(FindItem8410000), VD_TIP_LINES(AddMantleLines)},
    {10, {{8510000, 8609999}}, 1, VD_TIP_NAME(FindItem8510000), VD_TIP_LINES(AddItem8510000Lines)},
    {11, {{1200000, 1299999}}, 1, VD_TIP_NAME(FindItem1200000), VD_TIP_LINES(AddSocketItemLines)},
    {12, {{8800000, 8909999}}, 1, VD_TIP_NAME(FindItem8800000), LeastFamilyLines},
    {13, {{1100000, 1199999}}, 1, VD_TIP_NAME(FindItem1100000), VD_TIP_LINES(AddMonsterPieceLines)},
    {14, {{7810000, 7909999}}, 1, VD_TIP_NAME(FindItem7810000), LeastFamilyLines},
    {15, {{9220011, 9229999}}, 1, VD_TIP_NAME(FindItem9220011), VD_TIP_LINES(AddItem9220011Lines)},
    // 16 (8610000-8689999) is always taken by row 4; its lines are reached from row 23.
    {17, {{8910000, 8999999}}, 1, VD_TIP_NAME(FindItem8910000), VD_TIP_LINES(AddItem8910000Lines)},
    {18, {{8710000, 8799999}}, 1, VD_TIP_NAME(FindItem8710000), VD_TIP_LINES(AddFaceLines)},
    {19, {{9410000, 9509999}}, 1, VD_TIP_NAME(FindItem9410000), VD_TIP_LINES(AddSecondFaceLines)},
    {20, {{9210000, 9229999}, {9240000, 9299999}}, 2, VD_TIP_NAME(FindItem9210000), LeastFamilyLines},
    {21, {{9230000, 9239999}}, 1, VD_TIP_NAME(FindItem9210000), LeastFamilyLines},
    {22, {{7510000, 7519999}}, 1, VD_TIP_NAME(FindItem7510000), VD_TIP_LINES(AddItem7510000Lines)},
    {23, {{9110000, 9209999}}, 1, VD_TIP_NAME(FindItem9110000), VD_TIP_LINES(AddEyeLines)},
    {24, {{9010000, 9109999}}, 1, VD_TIP_NAME(FindItem9010000), VD_TIP_LINES(AddHairSkinLines)},
    {25, {{9000001, 9000099}}, 1, VD_TIP_NAME(FindItem9000001), VD_TIP_LINES(AddHairSkinLines)},
    {26, {{7300001, 7399999}}, 1, VD_TIP_NAME(FindItem7300001), VD_TIP_LINES(AddHairAccessoryLines)},
    {27, {{7520000, 7529999}}, 1, VD_TIP_NAME(FindItem7520000), VD_TIP_LINES(AddItem7520000Lines)},
    {28, {{7410000, 7419999}}, 1, VD_TIP_NAME(FindItem7410000), VD_TIP_LINES(AddWeaponAccessoryLines)},
    {29, {{9610001, 9699999}}, 1, VD_TIP_NAME(FindItem8910000), LeastFamilyLines},
    {30, {{9800006, 9800006}}, 1, NoRecordName, VD_TIP_LINES(AddItem9800006Lines)},
    {31, {{7200000, 7299999}}, 1, VD_TIP_NAME(FindItem7200000), VD_TIP_LINES(AddItem7200000Lines)},
    {32, {{7530001, 7530999}}, 1, VD_TIP_NAME(FindItem7530001), VD_TIP_LINES(AddItem7530001Lines)},
};
#undef VD_TIP_NAME
#undef VD_TIP_LINES

}  // namespace

int ItemFamilyOrder(int32_t id) {
    for (const TipFamilyRow& row : kTipFamilies)
        for (int i = 0; i < row.rangeCount; ++i)
            if (id >= row.ranges[i].lo && id <= row.ranges[i].hi) return row.order;
    return 0;
}

void AddItemFamilyLines(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    for (const TipFamilyRow& row : kTipFamilies)
        for (int i = 0; i < row.rangeCount; ++i)
            if (id >= row.ranges[i].lo && id <= row.ranges[i].hi) {
                row.lines(call, row.name);
                return;
            }
}
