// The item tooltip: guards, the comparison record, the box in the grade colour, the family and
// closing lines, the finish and the drawing, the gift-pocket, comparison and set boxes after it.
#include "ui/ToolTipItem.h"

#include "core/jWinApp.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/UILoaders.h"
#include "media/device/FormatFixed.h"
#include "media/input/cInputLayer.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "stage/StageKeyLocks.h"
#include "tables/StringTbl.h"
#include "ui/CToolTip.h"
#include "ui/WindowItemRecords.h"
#include "ui/events/minigames/EventChoiceWindows.h"
#include "world/jProject.h"

namespace {

// Runs one item tooltip from the hover checks to the drawn boxes. SetItem fills an ItemTipCall,
// lets the family and closing lines queue text on the font manager's box, then draws it. The main
// pass leaves its position, right edge and cannot-use flag in the tooltip object, and the
// comparison pass, a nested SetItem call, reads them, so the main box must come first.
constexpr int kCompareAction = 11;
constexpr uint32_t kGradeColour[5] = {0xFF8BC44Du, 0xFF1346DBu, 0xFF8333BFu, 0xFFE85E12u, 0xFFE91F1Fu};

struct TipIdRange {
    int32_t lo, hi;
};
// Items that are never compared with what is worn.
constexpr TipIdRange kNoCompare[] = {
    {8090011, 8090020}, {8090111, 8090141}, {8090151, 8090151}, {8090161, 8090161}, {8090171, 8090173},
    {8090181, 8090183}, {8090191, 8090192}, {8520000, 8529999}, {8530011, 8530101}, {9220011, 9229999},
    {7810000, 7909999}, {7530001, 7530999},
};

bool InTipRanges(int32_t id, const TipIdRange* begin, const TipIdRange* end) {
    for (const TipIdRange* r = begin; r != end; ++r)
        if (id >= r->lo && id <= r->hi) return true;
    return false;
}

int ToolTipItemMouseX() { return g_pWinApp ? g_pWinApp->m_nMouseX : 0; }
int ToolTipItemMouseY() { return g_pWinApp ? g_pWinApp->m_nMouseY : 0; }

}  // namespace

const char16_t* TipText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

void TipValueLine(const char16_t* text, uint32_t colour, uint32_t style, float scale) {
    if (g_pFontManager) g_pFontManager->AddBoxText(text ? text : u"", style, scale, colour, true);
}

void TipLabel(const char16_t* text, uint32_t colour, uint32_t style) {
    if (g_pFontManager) g_pFontManager->AddBoxTextWrapped(text ? text : u"", style, 1.0f, colour);
}

// The constant lies slightly above 0.2, so a price of 5 gives just over 1 and truncates to 1,
// while 4 gives 0.
int32_t ItemSellPrice(uint32_t price) {
    // The product is taken in double from the single-precision constant, as the price lines
    // always were: above 2^26 it can differ from a division by 5.
    const double v = static_cast<double>(price) * static_cast<double>(0.2f);
    return static_cast<int32_t>(static_cast<int64_t>(v));
}

// Replaces one character with another in place, so the length and the terminator stay as they
// were.
void NeutraliseColourTags(char16_t* text) {
    if (!text) return;
    for (char16_t* p = text; *p; ++p)
        if (*p == u'{') *p = u'(';
}

bool ItemTipBlocked() {
    if (g_MyInfoState.m_nPlayerDisplayMode >= 1 || g_nEventChoiceRow >= 0 || g_bGmHideInterface) return true;
    return !g_pProject || !g_pProject->GetMap();
}

// True means that a slot was found, not that something is worn in it: the copied record may be
// empty, and SetItem then stops on its item id.
bool FillCompareRecord(ItemTipCall& call, int32_t itemId) {
    if (InTipRanges(itemId, std::begin(kNoCompare), std::end(kNoCompare))) return false;
    const int slot = g_ItemManager.GetEquipSlot(itemId);
    // A slot the equipment page does not have shows no comparison.
    if (slot < 0 || slot >= MyInfoState::kEquipSlots) return false;
    int source = slot;
    // Entry 21 stands in when slot 0 is empty, and is used for 7920000-7929999 whatever slot 0
    // holds.
    if ((slot == 0 && g_MyInfoState.m_aEquip[0].nItemID <= 0) || (itemId >= 7920000 && itemId <= 7929999))
        source = 21;
    call.item = g_MyInfoState.m_aEquip[source];
    return true;
}

void CToolTip::SetItem(int32_t itemId, int32_t value, uint8_t compare) {
    if (ItemTipBlocked()) return;
    ItemTipCall call;
    call.compare = compare;
    const CashShop* shop = GetCashShop();
    call.bCashShopOpen = shop && shop->m_bActive;
    if (compare) {
        // Reset before the early returns, so a comparison that draws nothing does not keep the
        // position of an earlier one.
        m_nCompareX = -1;
        if (m_bCannotUse || !FillCompareRecord(call, itemId)) return;
    }
    if (!ItemTipHoverGate() || ItemTipPositionExcluded()) return;
    if (!compare) {
        m_bCompare = false;
        const bool go = FillHoveredItemRecord(call, itemId, value);
        // Set from the record before the result is checked, so m_bCompare reflects a found item
        // even when the call ends without drawing.
        if (call.item.nItemID >= 1) m_bCompare = true;
        if (!go) return;
    }
    if (call.item.nItemID <= 0 || !g_pFontManager) return;

    jFontManager& f = *g_pFontManager;
    m_nBoxX = ToolTipItemMouseX();
    m_nBoxY = ToolTipItemMouseY() + 40;
    f.SetBoxWidth(150);
    const int32_t id = call.item.nItemID;
    const int grade = static_cast<int8_t>(call.item.abyState3[8]);
    // Grades are 1-based: grade 3 takes kGradeColour[2]. Other grades, and ids 9510000-9609999,
    // keep the default colours.
    if (grade >= 1 && grade <= 5 && !(id >= 9510000 && id <= 9609999))
        call.titleColour = call.restrictedColour = kGradeColour[grade - 1];

    // The family lines must run first, because they set the sell price and flags that the closing
    // lines and the drawing below use.
    AddItemFamilyLines(call);
    AddItemClosingLines(call);
    // The comparison pass skips this, so its call does not replace the result of the main item.
    if (!compare) m_bCannotUse = call.bCannotUse;

    if (!compare && m_bCompare && !m_bCannotUse) TipValueLine(TipText(110032), kTipYellow);
    if (compare) TipValueLine(TipText(1074150), kTipYellow, kTipCentred, 1.1f);
    if (IsGMDebugView()) {
        FixedText line;
        line.Format(u"Item ID : %d", {id});
        TipValueLine(line.c_str(), 0xFFFF69B4u);
    }
    // The height is taken once the last line is queued; a line added below this point would not be
    // counted.
    m_nBoxHeight = f.GetBoxHeight() + 10;
    SelectFontSlot(0);
    if (!compare) {
        f.DrawTextBox(m_nBoxX, m_nBoxY, call.bExcessQuality, false, false);
        m_nBoxRight = f.GetBoxRight();
    } else {
        // Placed 18 to the right of the main box: a right edge of 400 puts the comparison at 418.
        m_nCompareX = m_nBoxRight + 18;
        m_nCompareY = m_nBoxY;
        f.DrawTextBox(m_nCompareX, m_nCompareY, call.bExcessQuality, true, false);
    }
    if (call.bGiftPocket) ShowGiftPocketTip(id, m_nBoxRight + 18, m_nBoxY);
    // The nested call passes compare as 1, which fails this condition, so the recursion goes one
    // level deep.
    if (!compare && m_bCompare && g_pInputLayer && g_pInputLayer->IsActionDown(kCompareAction)) SetItem(id, 0, 1);
    // After a nested comparison the main pass sets this again from its own box.
    m_bNearTop = (compare ? m_nCompareY : m_nBoxY) <= 200;
    ShowSetTip(id, compare ? m_nCompareX : m_nBoxX, m_bNearTop, compare != 0);
}
