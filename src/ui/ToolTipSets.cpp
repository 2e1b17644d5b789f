// The two boxes beside the item box: the equipment set the item belongs to, with the pieces
// worn and the bonuses earned, and what a gift pocket holds.
#include <cstring>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "media/device/FormatFixed.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/TblClasses.h"
#include "ui/CToolTip.h"
#include "ui/ToolTipItem.h"

namespace {

// Name and unit texts of the set options 1-18.
constexpr int kSetOptionName[18] = {1180001, 1180002, 1180003, 1130152, 1130154, 1130153, 1130155, 1180004, 1180005,
                                    1180006, 151000,  151001,  1130157, 1180007, 1180008, 1180009, 1180010, 1180016};
// Indexed like the name table, so a kind takes the same entry in both: kind 3 gives name 1180003
// and unit 1180012. A new kind needs an entry in each table and a wider range check in
// SetOptionText.
constexpr int kSetOptionUnit[18] = {1180011, 1180011, 1180012, 1180011, 1180011, 1180011, 1180011, 1180011, 1180013,
                                    1180013, 1180011, 1180011, 1180011, 1180011, 1180011, 1180011, 1180014, 1180013};

// Kinds outside 1-18 yield an empty text, never null, so the bonus line is still formatted, just
// without name or unit.
const char16_t* SetOptionText(const int (&ids)[18], int kind) { return kind >= 1 && kind <= 18 ? TipText(ids[kind - 1]) : u""; }

struct SetBonus {
    int pieces, kind;
    int32_t value;
};
// The row's bytes are packed: 0-1 the piece count, 2 the kind as a signed byte, 3-6 the value. The
// value starts at an odd offset, hence memcpy instead of a pointer cast.
SetBonus ReadBonus(const TB_SETEQUIPITEMVALUE& r) {
    uint16_t pieces;
    int32_t value;
    std::memcpy(&pieces, r.aby2, 2);
    std::memcpy(&value, r.aby2 + 3, 4);
    return {pieces, static_cast<int8_t>(r.aby2[2]), value};
}

struct GiftLine {
    int32_t pocket, item, duration, extra;
    uint8_t count;
};
// Packed like the set bonuses: pocket at 0, item at 4, the one-byte count at 8, duration at 9,
// extra at 13. The single byte pushes the last two off four-byte alignment, so they are copied
// out.
GiftLine ReadGift(const TB_GIFTPOCKET& r) {
    GiftLine g{};
    std::memcpy(&g.pocket, r.aby4, 4);
    std::memcpy(&g.item, r.aby4 + 4, 4);
    g.count = r.aby4[8];
    std::memcpy(&g.duration, r.aby4 + 9, 4);
    std::memcpy(&g.extra, r.aby4 + 13, 4);
    return g;
}

// Counts gift rows only; the title of the first box is not included.
constexpr int kGiftLinesPerBox = 44;

}  // namespace

void CToolTip::ShowSetTip(int32_t itemId, int32_t x, bool nearTop, bool compare) {
    // These exits and the set lookup come before the first font or box call, so an item without a
    // set leaves nothing queued and the font slot unchanged.
    if (itemId < 0 || !g_pSetequipitemTbl || !g_pSetequipitemTblValue || !g_pFontManager) return;
    const int set = g_pSetequipitemTbl->GetSetId(itemId);
    if (set == -1) return;
    jFontManager& f = *g_pFontManager;
    f.SetBoxWidth(150);
    SelectFontSlot(5);
    f.AddBoxTitle(TipText(1015264), kTipCentred, 0.8f, 0xFFFFC700u);
    SelectFontSlot(6);
    FixedText line;
    line.Format(u"%s", {g_pSetequipitemTblValue->GetName(set)});
    f.AddBoxText(line.c_str(), kTipCentred, 1.0f, 0xFFCEAEFFu, true);
    int worn = 0;
    // This pass has to finish before the bonus pass, which compares each bonus with the final worn
    // count. Pieces without a name are neither listed nor counted.
    g_pSetequipitemTbl->Walk([&](const TB_SETEQUIPITEM& r) {
        if (r.nID != set) return false;
        const char16_t* name = g_ItemManager.GetName(r.nItemID);
        if (!name) return false;
        // Read as signed, so a byte of 0xFF becomes -1 and fails the range check before it can
        // index the equipment array. A piece counts as worn only if exactly this id sits in its
        // own slot.
        const int slot = static_cast<int8_t>(r.by2);
        const bool on = slot >= 0 && slot < MyInfoState::kEquipSlots && g_MyInfoState.m_aEquip[slot].nItemID == r.nItemID;
        if (on) ++worn;
        line.Format(u"%s", {name});
        f.AddBoxText(line.c_str(), kTipCentred, 1.0f, on ? 0xFF94D352u : 0xFF848484u, true);
        return false;
    });
    g_pSetequipitemTblValue->Walk([&](const TB_SETEQUIPITEMVALUE& r) {
        if (r.nID != set) return false;
        const SetBonus b = ReadBonus(r);
        // Only bonuses for 2, 3 and 4 pieces have a text; rows with another count are skipped.
        const int text = b.pieces == 2 ? 1015267 : b.pieces == 3 ? 1015268 : b.pieces == 4 ? 1015269 : 0;
        if (!text) return false;
        line.Format(TipText(text), {SetOptionText(kSetOptionName, b.kind), b.value, SetOptionText(kSetOptionUnit, b.kind)});
        // Bonuses add up: with 3 pieces worn the lines for 2 and 3 are lit and the one for 4 stays
        // grey.
        f.AddBoxText(line.c_str(), kTipCentred, 1.0f, worn >= b.pieces ? 0xFFFFCB00u : 0xFF8C868Cu, false);
        return b.pieces == 4;
    });
    // The top of the box this one belongs to: a comparison box keeps its own.
    const int top = f.GetBoxTop(compare);
    // With top 300, m_nBoxHeight 120 and this box 90 high, y is 437 when nearTop is set and 200
    // otherwise. The height is that of the lines queued above, so this has to follow them.
    const int y = nearTop ? top + m_nBoxHeight + 17 : top - (f.GetBoxHeight() + 10);
    f.DrawTextBox(x, y, false, compare, true);
    // Slots 5 and 6 were selected above; slot 0 is put back for whatever draws next.
    SelectFontSlot(0);
}

// Each row whose pocket equals itemId becomes one line, put together from the gift's name,
// optional tags in brackets and the count. Long lists run on in further boxes to the right; only
// the first has the title.
void CToolTip::ShowGiftPocketTip(int32_t itemId, int32_t x, int32_t y) {
    // The table is read only when something else loaded it.
    if (!g_pGiftPocketTbl || !g_pGiftPocketTbl->IsLoaded() || g_pGiftPocketTbl->Count() <= 0 || !g_pFontManager) return;
    jFontManager& f = *g_pFontManager;
    FixedText line, part;
    SelectFontSlot(5);
    line.Format(u"%s", {g_ItemManager.GetName(itemId)});
    f.AddBoxTitle(line.c_str(), kTipCentred, 0.8f, kTipYellow);
    SelectFontSlot(6);
    int lines = 0;
    g_pGiftPocketTbl->Walk([&](const TB_GIFTPOCKET& r) {
        const GiftLine g = ReadGift(r);
        if (g.pocket != itemId) return false;
        line.Format(u"{0xFFFFFF}%s{END}", {g_ItemManager.GetName(g.item)});
        // Whole multiples of 86400 are shown and the rest is dropped: 200000 gives 2. Shorter
        // durations get no tag instead of a 0.
        if (g.duration >= 86400 && part.Format(TipText(100053), {g.duration / 86400})) {
            // A buffer of its own, because its argument is a view into part and must not be
            // overwritten while it is being formatted.
            FixedText tag;
            tag.Format(u" {0xFFFF00}[%s]{END}", {part.view()});
            line.Append(tag.view());
        }
        // The extra value is shown for this one item; other gifts ignore it.
        if (g.item == 8860111 && part.Format(TipText(100055), {g.extra})) {
            FixedText tag;
            tag.Format(u" {0xFFFF00}[%s]{END}", {part.view()});
            line.Append(tag.view());
        }
        // part is reused here, which is fine only because the tags built from it are already
        // appended to line.
        part.Format(u" {0xFF69B4} x %d{END}", {static_cast<int>(g.count)});
        line.Append(part.view());
        f.AddBoxText(line.c_str(), kTipStyle, 1.0f, kTipWhite, true);
        // A full box is drawn at once and the count starts again: 100 matching rows make boxes of
        // 44, 44 and 12 lines.
        if (++lines == kGiftLinesPerBox) {
            f.DrawTextBox(x, y, false, false, false);
            // Read after the draw, so it is the right edge of the box just drawn; the next one
            // starts 18 further on at the same y.
            x = f.GetBoxRight() + 18;
            lines = 0;
        }
        return false;
    });
    // A list of exactly 44 leaves nothing for a second box.
    if (f.GetQueuedCount() > 0) f.DrawTextBox(x, y, false, false, false);
    SelectFontSlot(0);
}
