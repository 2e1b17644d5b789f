// Socket items read their socket-table row; monster pieces the monster dictionary.
#include "ui/ToolTipSocket.h"
#include "features/MonsterDictionary.h"

#include "data/CItemManager.h"
#include "data/StartupDataSets.h"
#include "ui/ToolTipLookLines.h"
#include "ui/ToolTipOptions.h"

using namespace equiptip;
using namespace looktip;

namespace {

// Linear search; the first row with the id wins. The pointer refers to the table itself, so
// nothing is to be freed.
const SocketRow* SocketRowOf(int32_t id) {
    for (const SocketRow& r : g_SocketTable)
        if (r.a == id) return &r;
    return nullptr;
}

}  // namespace

const char16_t* GetSocketKindText(int32_t id) {
    const SocketRow* r = SocketRowOf(id);
    if (!r) return nullptr;
    static constexpr int kKindTexts[6] = {1074493, 1074493, 1074491, 1074490, 1074494, 1074492};
    if (r->b < 1 || r->b > 6) return nullptr;
    // Kinds count from 1, so kind 3 reads entry 2, text 1074491. Kinds 1 and 2 share a text.
    return TipText(kKindTexts[r->b - 1]);
}

int32_t GetSocketColumnD(int32_t id) {
    const SocketRow* r = SocketRowOf(id);
    return r ? r->d : 0;
}

void AddSocketItemLines(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    const ItemRec8800000* r = g_ItemManager.FindItem1200000(id);
    if (!r) return;
    SexTitle(call, r->name.s, r->sexLimit, r->classValue);
    // An item without a kind text loses this label only; the option line still follows.
    if (const char16_t* kind = GetSocketKindText(id)) TipLabel(kind);
    FixedText text;
    GetSocketOptionName(id, false, text);
    Value(u" %s", {text.view()}, kTipWhite);
    Label(1015353);
    Value(u"%d", {GetSocketColumnD(id)}, kTipWhite);
    Label(1130147);
    // Overwrites the option name in text, which is why that was put out first.
    GetSocketKindList(id, text);
    Value(u"%s", {text.view()}, kTipWhite);
    Value(u"%s", {r->description.s}, kTipGreen);
    // A socket goes into an item; it is never worn against another, in either box.
    SetCannotUse(call, true, true);
}

void AddMonsterPieceLines(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    const ItemRec1100000* r = g_ItemManager.FindItem1100000(id);
    if (!r) return;
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(r->classValue));
    TitleLine(call, r->name.s, kTitleColour, false);
    // Zeroed so that a lookup that writes nothing leaves an empty name. The last unit is set to 0
    // again after the call, so the loop below ends even if all 64 were filled.
    char16_t name[64] = {};
    g_MonsterDictionary.GetMonsterName(id, name, std::size(name));
    name[63] = 0;
    // The name comes from a data file: it may neither open nor close a colour span.
    for (char16_t* p = name; *p; ++p)
        if (*p == u'{') *p = u'(';
        else if (*p == u'}') *p = u')';
    // The tens digit of the id picks the text: 1100123 gives 2 and the text with name and number,
    // 1100105 gives 0 and the text with the name alone.
    const int digit = (id % 100) / 10;
    if (digit == 0) TextValue(1031001, {static_cast<const char16_t*>(name)}, kTipGreen);
    else TextValue(1031006, {static_cast<const char16_t*>(name), digit}, kTipGreen);
    // Independent of the digit: the red line is added for a piece the dictionary already has.
    if (g_MonsterDictionary.HasPiece(id)) PlainLine(1073067, kTipRed);
}
