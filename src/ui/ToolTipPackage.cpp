// The lines of packages: the title (red when a contained item is meant for the other sex), the
// description, then each contained item's name with its count and its period of use.
#include "ui/ToolTipPackage.h"

#include <algorithm>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "features/CashShopPackages.h"
#include "gui/HoverInfo.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"

using namespace equiptip;

namespace {

constexpr int kPieceChars = 15;   // a count text or one period piece
constexpr int kPeriodChars = 63;  // the period line, parentheses included

// A piece formatted within its limit; a longer one is cut, with a log line.
void BoundedPiece(FixedText& out, std::u16string_view pattern, std::initializer_list<FixedArg> args, int limit) {
    FixedText t;
    t.Format(pattern, args);
    if (t.size() > limit) {
        g_Log.Write("item tooltip: package text of %d characters cut to %d", t.size(), limit);
        out.Append(t.view().substr(0, static_cast<size_t>(limit)));
        return;
    }
    out.Append(t.view());
}

}  // namespace

void PackagePeriodText(int32_t seconds, FixedText& out) {
    const int32_t d = seconds / 86400, h = (seconds - d * 86400) / 3600, m = (seconds % 3600) / 60;
    FixedText pieces;
    if (d > 0) BoundedPiece(pieces, TipText(100053), {d}, kPieceChars);
    if (h > 0) BoundedPiece(pieces, TipText(100052), {h}, kPieceChars);
    if (m > 0) BoundedPiece(pieces, TipText(100051), {m}, kPieceChars);
    std::u16string_view inner = pieces.view();
    if (inner.size() > kPeriodChars - 2) {
        g_Log.Write("item tooltip: package period of %d characters cut to %d", pieces.size(), kPeriodChars - 2);
        inner = inner.substr(0, kPeriodChars - 2);
    }
    out.Clear();
    out.Append(u"(");
    out.Append(inner);
    out.Append(u")");
}

void AddPackageLines(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    const ItemRec8910000* r = g_ItemManager.FindItem8910000(id);
    if (!r) return;
    _CASHSHOP_PACKAGE contents{};
    if (const _CASHSHOP_PACKAGE* e = g_PackageLists.Entry(id, g_HoverInfo.nIndex)) contents = *e;
    FixedText title;
    title.Format(u"%s", {r->name.s});
    TitleLine(call, title.c_str(), CashShop::CheckPackageSex(contents) == 1 ? 0xFF54B1FFu : kTipRed, false);
    Value(u"%s", {r->description.s}, kTipGreen);
    // A count past the five entries stands for all five.
    if (contents.wCount > 5) g_Log.Write("item tooltip: package %d counts %d entries, 5 shown", id, contents.wCount);
    const int count = std::min<int>(contents.wCount, 5);
    for (int i = 0; i < count; ++i) {
        const _CASHSHOP_ITEM& e = contents.aItem[i];
        if (e.nItemID <= 0) continue;
        FixedText line;
        if (const char16_t* name = g_ItemManager.GetName(e.nItemID)) line.Assign(name);
        if (e.nCount > 1 || (e.nCount == 1 && e.nItemID >= 8800001 && e.nItemID <= 8909998)) {
            const int32_t shown = CashShop::IsSpecialAmountItem(e.nItemID) ? e.nAmount : e.nCount;
            BoundedPiece(line, u"x %d", {shown}, kPieceChars);
        }
        TipValueLine(line.c_str(), kTipGreen);
        if (e.nPeriod > 0) {
            FixedText period;
            PackagePeriodText(e.nPeriod, period);
            TipValueLine(period.c_str(), kTipGreen);
        }
    }
}
