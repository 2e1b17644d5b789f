// Faces and second faces share one record and one head: the title by sex, seven stats.
#include "ui/ToolTipFace.h"

#include "data/CItemManager.h"
#include "stage/MyStage.h"
#include "ui/ToolTipLookLines.h"

using namespace equiptip;
using namespace looktip;

namespace {

// Queues the tooltip lines of two item families that differ only in their record lookup and
// closing notes. Both entry points stop when the record is missing, then run the shared head,
// their own notes and the description.
constexpr uint32_t kPink = 0xFFFF96FFu;

void FaceHead(ItemTipCall& call, const ItemRec8710000& r) {
    SetCannotUse(call, false);
    SexTitle(call, r.name.s, r.sexLimit, r.classValue);
    static constexpr int kLabels[7] = {1015096, 1015094, 1015013, 1015070, 1015095, 1015077, 1015008};
    // The labels pair with the record's words by index, so their order must follow the record.
    for (int i = 0; i < 7; ++i) PositiveStat(kLabels[i], r.w1[i], u" %d");
}

void DescriptionLine(const ItemRec8710000& r) {
    if (r.description.s[0]) Value(u"%s", {r.description.s}, kTipGreen);
}

}  // namespace

void AddFaceLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec8710000* r = g_ItemManager.FindItem8710000(item.nItemID);
    if (!r) return;
    FaceHead(call, *r);
    // One signed byte feeds two lines: 3 shows 300 under the first label and 3 under the second.
    // Zero or a negative byte adds neither.
    if (const int c = SignedByteAt(item, 5); c > 0) {
        Label(1015077);
        Value(u" %d", {Mul32(c, 100)}, kTipWhite);
        Label(1015094);
        Value(u" %d", {c}, kTipWhite);
    }
    if (!MyStage::IsUnrestrictedItem(item.nItemID)) {
        PlainLine(1080030, kLightRed);
        // SetItem passes this flag to the box drawing.
        if (QualityPercent(item) > 100) call.bExcessQuality = true;
    }
    DescriptionLine(*r);
    if (In(item.nItemID, 8718001, 8718003)) PlainLine(1015289, kTipGreen);
}

void AddSecondFaceLines(ItemTipCall& call) {
    const ItemRec8710000* r = g_ItemManager.FindItem9410000(call.item.nItemID);
    if (!r) return;
    FaceHead(call, *r);
    if (r->id == 9419003) {
        PlainLine(1072030, kTipGreen);
        for (int id : {1010218, 1010219, 1010220}) PlainLine(id, kPink);
    }
    DescriptionLine(*r);
}
