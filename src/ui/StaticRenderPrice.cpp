/*
 * Draws the cash shop's price lines by turning a static's own text into a number and writing it
 * back with separators, right-aligned. The line's place in its dialog and the dialog's purchase
 * mode decide the value, the height and the colour. The last line applies the price rate and takes
 * its colour from a comparison with the buyer's funds. Font slot 3 is selected before the text is
 * measured, and each exit after that selects slot 1 again.
 */
#include "ui/StaticRenderPrice.h"

#include <algorithm>
#include <cstdlib>

#include "core/LaunchArgs.h"
#include "core/NumberText.h"
#include "features/CashShop.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "ui/GameLookups.h"
#include "ui/StaticRenderCaptions.h"

namespace price_statics {

constexpr uint32_t kRim = 0xFF212839u, kGreen = 0xFFA5FB29u, kOrange = 0xFFFFA500u, kPaleYellow = 0xFFFFFF64u;
constexpr uint32_t kAffordable = 0xFFFFFF29u, kTooDear = 0xFF969696u;
constexpr int kRightEdge = 132;

// The rim is the same text drawn four times, one pixel off on each diagonal. The coloured text has
// to come last to lie on top.
void RimmedNumber(int x, int y, const char16_t* text, uint32_t colour) {
    constexpr int kRimOffsets[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& d : kRimOffsets)
        g_pFontManager->DrawText(x + d[0], y + d[1], text, kStylePlain, 1.0f, kRim, 255, 0xFF000000u);
    g_pFontManager->DrawText(x, y, text, kStylePlain, 1.0f, colour, 255, 0xFF000000u);
}

int ServiceCode() { return std::atoi(g_szServiceCode); }

// Without a cash shop all funds stay 0.
PriceFunds BuyerFunds() {
    PriceFunds f;
    if (const CashShop* shop = GetCashShop()) {
        f.money = shop->m_Balance.Cash();
        f.bonus = shop->m_Balance.Second();
        f.points = shop->m_Mileage.Mileage();
        // The bonus may not pay for a row the shop marked cash-only.
        f.bonusBarred = shop->m_bCashOnly != 0;
    }
    return f;
}

bool CashShopShown() {
    const CashShop* shop = GetCashShop();
    return shop && shop->m_bActive;
}

}  // namespace price_statics

// With money 50 and bonus 60, a price of 100 is affordable, but not while the bonus is barred,
// since the money alone has to cover it then.
bool PriceAffordable(int64_t price, int checkMode, const PriceFunds& funds) {
    if (checkMode == 2) return price <= funds.points;
    if (price > funds.money + funds.bonus) return false;
    return !(funds.bonusBarred && price > funds.money);
}

int64_t PriceAtRate(int64_t listPrice, int rate) {
    // Split so that no list price a text can hold overflows on its way.
    const int64_t r = std::clamp(rate, 0, 100);
    // 199 at 50 percent gives 1 * 50 + 99 * 50 / 100 = 50 + 49 = 99.
    return listPrice / 100 * r + listPrice % 100 * r / 100;
}

void DrawPriceLineStatic(CGUIStatic& s) {
    namespace ps = price_statics;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    const bool second = s.m_nID >= 70130;
    const int line = s.m_nID - (second ? 70130 : 70030);
    // The purchase mode is a value of the dialog holding the lines (1: paid with the mileage).
    const int mode = s.GetDialog() ? s.GetDialog()->m_nUserValue : 0;
    int64_t value = plat::Wtoi64(s.GetText());
    int y = o.y;
    uint32_t colour = ps::kGreen;
    SelectFontSlot(3);
    if (line == 0) {
        if (mode == 1) return SelectFontSlot(1);
    } else if (line == 1) {
        const int code = ps::ServiceCode();
        if (code == 1011 || code == 1013) return SelectFontSlot(1);
        colour = mode == 0 ? ps::kOrange : ps::kPaleYellow;
        if (mode != 0) y -= second ? 14 : 12;
    } else {
        // With a free purchase left, the last line is a plain 0 without a rim, and neither rate
        // nor funds are looked at.
        if (const CashShop* shop = GetCashShop(); shop && shop->m_nFreePurchases > 0) {
            g_pFontManager->DrawText(o.x + 124, o.y, u"0", kStylePlain, 1.0f, ps::kGreen, 255, 0xFF000000u);
            return SelectFontSlot(1);
        }
        value = PriceAtRate(value, GetPriceRate());
        // Mode 2 compares with the points. It applies in a nonzero purchase mode, and in the first
        // dialog also while the cash shop is active.
        const int checkMode = mode != 0 || (!second && ps::CashShopShown()) ? 2 : 1;
        const bool affordable = PriceAffordable(value, checkMode, ps::BuyerFunds());
        colour = affordable ? ps::kAffordable : ps::kTooDear;
        if (mode != 0) y -= second && !affordable ? 7 : 5;
    }
    char16_t text[32] = {};
    FormatThousands(value, text);
    // A text 40 pixels wide starts at 92, so that it ends at 132 whatever its length.
    ps::RimmedNumber(o.x + ps::kRightEdge - g_pFontManager->GetTextWidth(text), y, text, colour);
    SelectFontSlot(1);
}
