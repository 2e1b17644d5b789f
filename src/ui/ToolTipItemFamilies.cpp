// The item families by id range, tested in order, the first match giving the lines; an id of no
// family shows the closing lines alone.
#include "ui/ToolTipAccessory.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipCard.h"
#include "ui/ToolTipConsumable.h"
#include "ui/ToolTipCounter.h"
#include "ui/ToolTipEquip.h"
#include "ui/ToolTipFace.h"
#include "ui/ToolTipItem.h"
#include "ui/ToolTipLook.h"
#include "ui/ToolTipPackage.h"
#include "ui/ToolTipPet.h"
#include "ui/ToolTipRange.h"
#include "ui/ToolTipSocket.h"
#include "ui/ToolTipWear.h"

namespace {

// Both bounds belong to the range, so a single id is written with lo equal to hi, as 9800006 is.
struct TipFamilyRange {
    int32_t lo, hi;
};
// The position in the table decides which row wins; order is only the number reported for it.
// rangeCount is needed because unused range slots are zero-filled: a loop over all 11 would match
// id 0 in the first row. Row 2 already fills all 11 slots, so another range there needs a larger
// array.
struct TipFamilyRow {
    int order;
    TipFamilyRange ranges[11];
    int rangeCount;
    void (*lines)(ItemTipCall&);
};

// Keep a narrower range ahead of a wider one that covers it. Rows 15 and 20 both hold
// 9220011-9229999: id 9220011 stops at row 15, while 9220010 passes it and gets the lines of row
// 20. With the two swapped, row 15 would never be reached.
const TipFamilyRow kTipFamilies[] = {
    {1, {{7991011, 7992255}, {17991011, 17992255}}, 2, AddGradedEquipLines},
    {2,
     {{8010000, 8099999}, {9300000, 9399999}, {7930000, 7939999}, {7940000, 7949999}, {8000001, 8004999},
      {8005000, 8009999}, {8100000, 8109999}, {18010000, 18089999}, {17930000, 17949999}, {7910000, 7929999},
      {17950000, 17959999}},
     11, AddEquipLines},
    {3, {{6800000, 6999999}}, 1, AddCardLines},
    {4, {{8610000, 8689999}, {8699001, 8699999}}, 2, AddHatLines},
    {5, {{8110000, 8209999}, {18110000, 18209999}}, 2, AddDressLines},
    {6, {{9510000, 9609999}}, 1, AddSecondDressLines},
    {7, {{8210000, 8309999}}, 1, AddGear8210000Lines},
    {8, {{8310000, 8409999}}, 1, AddWear8310000Lines},
    {9, {{8410000, 8509999}}, 1, AddMantleLines},
    {10, {{8510000, 8609999}}, 1, AddItem8510000Lines},
    {11, {{1200000, 1299999}}, 1, AddSocketItemLines},
    {12, {{8800000, 8909999}}, 1, AddConsumableLines},
    {13, {{1100000, 1199999}}, 1, AddMonsterPieceLines},
    {14, {{7810000, 7909999}}, 1, AddChargedLines},
    {15, {{9220011, 9229999}}, 1, AddItem9220011Lines},
    // 16 (8610000-8689999) is always taken by row 4; its lines are reached from row 23.
    {17, {{8910000, 8999999}}, 1, AddItem8910000Lines},
    {18, {{8710000, 8799999}}, 1, AddFaceLines},
    {19, {{9410000, 9509999}}, 1, AddSecondFaceLines},
    {20, {{9210000, 9229999}, {9240000, 9299999}}, 2, AddPetLines},
    {21, {{9230000, 9239999}}, 1, AddGrownPetLines},
    {22, {{7510000, 7519999}}, 1, AddItem7510000Lines},
    {23, {{9110000, 9209999}}, 1, AddEyeLines},
    {24, {{9010000, 9109999}}, 1, AddHairSkinLines},
    {25, {{9000001, 9000099}}, 1, AddHairSkinLines},
    {26, {{7300001, 7399999}}, 1, AddHairAccessoryLines},
    {27, {{7520000, 7529999}}, 1, AddItem7520000Lines},
    {28, {{7410000, 7419999}}, 1, AddWeaponAccessoryLines},
    {29, {{9610001, 9699999}}, 1, AddPackageLines},
    {30, {{9800006, 9800006}}, 1, AddItem9800006Lines},
    {31, {{7200000, 7299999}}, 1, AddItem7200000Lines},
    {32, {{7530001, 7530999}}, 1, AddItem7530001Lines},
};

}  // namespace

int ItemFamilyOrder(int32_t id) {
    for (const TipFamilyRow& row : kTipFamilies)
        for (int i = 0; i < row.rangeCount; ++i)
            if (id >= row.ranges[i].lo && id <= row.ranges[i].hi) return row.order;
    // 0 is free to mean no family because the rows are numbered from 1.
    return 0;
}

// Walks the table exactly as ItemFamilyOrder does, so the number reported there and the lines
// added here belong to the same row; a change to the matching must be made in both.
void AddItemFamilyLines(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    for (const TipFamilyRow& row : kTipFamilies)
        for (int i = 0; i < row.rangeCount; ++i)
            if (id >= row.ranges[i].lo && id <= row.ranges[i].hi) {
                row.lines(call);
                // Leaves both loops, so one item gets the lines of one family even where ranges
                // overlap.
                return;
            }
}
