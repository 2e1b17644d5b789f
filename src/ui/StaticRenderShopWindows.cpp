/*
 * Draws the statics of the shop, quiz, couple and album windows, each call painting one static
 * from the current state. DrawShopWindowStatic goes by the static's id: special cases first, then
 * the table of fixed captions, and last the static's own text. The quiz timer, the couple banner
 * and the album marker have their own entry points because they draw mainly sprites, taken from
 * the quiz, the couple interface and a global pointer. Text depends on the selected font slot, so
 * most paths select one just before they draw.
 */
#include "ui/StaticRenderShopWindows.h"

#include <iterator>

#include "core/ScreenSize.h"
#include "features/CCoupleUI.h"
#include "features/CashShop.h"
#include "features/oxquiz/COXQuiz.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_Player.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"

// At 0 or below the banner leaves its middle empty.
int32_t g_nCoupleBannerItem = 0;
jSprite* g_pAlbumSortSprite = nullptr;

namespace shop_window_statics {

constexpr uint32_t kRed = 0xFFFF0000u, kCaptionYellow = 0xFFFFFF29u, kGold = 0xFFFFE400u, kAmber = 0xFFFFA200u;
constexpr uint32_t kSky = 0xFF98D5F1u, kLime = 0xFF32FF32u, kPink = 0xFFFF19FFu, kHoney = 0xFFFBCC0Fu;
constexpr uint32_t kShadow = 0xB4FFFFFFu;
constexpr int kCaptionsNumber = 511, kSlotDialogNumber = 512;
// The one banner item drawn from the couple sprites instead of with its own icon.
constexpr int32_t kCoupleChangeItem = 8849015;

// Each row begins with the static's id and the id of its string. The table is tried before
// OwnText, so an id handled here does not show its own text.
constexpr FixedTextRow kFixed[] = {
    {70308, 1111026, 0, 2, 168, 14, kStylePlain, kGreenText},
    {70309, 1032014, 0, 4, 168, 16, kStylePlain, kWhiteText},
    {70310, 1032019, 0, 2, 148, 16, kStylePlain, kRed},
    {70352, 1140104, 0, 2, 168, 14, kStylePlain, kGreenText},
    {70353, 1140069, 0, 4, 168, 16, kStylePlain, kWhiteText},
    {70354, 1140200, 0, 2, 148, 16, kStylePlain, kRed},
    {70398, 1015168, -2, 2, 0, 0, kStyleOutlined, kGreenText},
    {70399, 1074180, 0, 2, 210, 16, kStylePlain, kWhiteText},
    {70400, 1074176, 0, 2, 210, 16, kStylePlain, kRed},
    {70408, 1074178, 0, 2, 148, 16, kStylePlain, kRed},
    {70410, 1010104, 0, 2, 168, 14, kStylePlain, kWhiteText},
    {70520, 1074179, 0, 2, 210, 16, kStylePlain, kWhiteText},
};

// A missing string is drawn as an empty one, so callers can pass the result of GetStringText
// directly.
void Text(int x, int y, const char16_t* text, uint32_t style, uint32_t colour, float scale = 1.0f) {
    g_pFontManager->DrawText(x, y, text ? text : u"", style, scale, colour, 255, 0xFF000000u);
}

void Wrapped(int x, int y, float width, float lineHeight, const char16_t* text, uint32_t style, uint32_t colour) {
    g_pFontManager->DrawTextEx(x, y, width, lineHeight, text ? text : u"", style, 1.0f, colour, true, false, false);
}

bool CashShopShown() {
    const CashShop* shop = GetCashShop();
    return shop && shop->m_bActive;
}

// A fixed caption beside the own text, then the queue drawn and font 0 taken again.
void LabelledValue(CGUIStatic& s, const StaticOrigin& o, int label, uint32_t valueStyle, uint32_t valueColour) {
    // Slot 0 is selected before both texts, so caption and value share a font; the value starts 60
    // pixels to the right of the caption.
    SelectFontSlot(0);
    Text(o.x, o.y, GetStringText(label), kStylePlain, kWhiteText);
    Text(o.x + 60, o.y, s.m_szText, valueStyle, valueColour);
    g_pFontManager->Flush();
    SelectFontSlot(0);
}

// An own text drawn only when there is one.
void OwnText(CGUIStatic& s, const StaticOrigin& o) {
    if (!s.m_szText[0]) return;
    switch (s.m_nID) {
    case 70456:
        SelectFontSlot(0);
        return Wrapped(o.x - 7, o.y - 8, static_cast<float>(s.m_width), 15.0f, s.m_szText, kStyleOutlined, kWhiteText);
    case 70464: SelectFontSlot(0); return Text(o.x, o.y, s.m_szText, kStyleOutlined, kLime);
    case 70485:
        return Wrapped(o.x, o.y - 2, static_cast<float>(s.m_width), 15.0f, s.m_szText, kStyleOutlined, kWhiteText);
    case 70515:
    case 71359: SelectFontSlot(0); return Text(o.x + 40, o.y + 30, s.m_szText, kStyleCentredOutlined, kYellowText);
    default:
        SelectFontSlot(0);
        // Four neighbouring ids share one offset. 70464 follows them directly but has its own case
        // above, with another style and colour.
        if (s.m_nID >= 70460 && s.m_nID <= 70463)
            return Text(o.x + 75, o.y + 2, s.m_szText, kStyleCentredOutlined, kYellowText);
        return Text(o.x, o.y, s.m_szText, kStyleCentredOutlined, kYellowText);
    }
}

void DrawSpriteFrame(int number, int frame, int x, int y) {
    // A sprite that is not available is left out, and the text of the same static is still drawn.
    if (jSprite* sprite = GetGUISprite(number)) sprite->Draw(frame, x, y);
}

}  // namespace shop_window_statics

void DrawShopWindowStatic(CGUIStatic& s) {
    namespace sw = shop_window_statics;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    const CGUIDialog& d = *s.m_pDialog;
    switch (s.m_nID) {
    case 70004:
        SelectFontSlot(0);
        // The text moves 30 pixels to the right while the cash shop is active.
        return sw::Text(o.x + (sw::CashShopShown() ? 30 : 0), o.y + 50, s.m_szText, kStylePlain, sw::kCaptionYellow, 0.8f);
    case 70143: return sw::LabelledValue(s, o, 1015140, kStylePlain, sw::kGold);
    case 70144: return sw::LabelledValue(s, o, 1015141, kStyleOutlined, sw::kAmber);
    case 70145:
        SelectFontSlot(1);
        sw::Text(o.x, o.y, s.m_szText, kStyleOutlined, sw::kSky, 0.75f);
        // The queue is drawn while slot 1 is still selected, and only then is slot 0 taken again
        // for whatever is drawn next.
        g_pFontManager->Flush();
        SelectFontSlot(0);
        return;
    case 70477:
        // Placed from the dialog's corner, as is the text after it, so moving the static itself
        // changes nothing here.
        sw::DrawSpriteFrame(sw::kCaptionsNumber, 11, d.m_x, d.m_y);
        return sw::Wrapped(d.m_x + 18, d.m_y + 48, 220.0f, 14.0f, GetStringText(1140064), kStylePlain, sw::kHoney);
    case 70478:
        // Both frames are drawn before the text, which therefore lies on top wherever they
        // overlap.
        sw::DrawSpriteFrame(sw::kSlotDialogNumber, 8, d.m_x + 54, d.m_y + 159);
        sw::DrawSpriteFrame(sw::kSlotDialogNumber, 7, d.m_x + 56, d.m_y + 281);
        return sw::Wrapped(d.m_x + 32, d.m_y + 320, 220.0f, 14.0f, GetStringText(1140043), kStylePlain, sw::kPink);
    default:
        if (!DrawFixedTextRows(s, sw::kFixed, static_cast<int>(std::size(sw::kFixed)))) sw::OwnText(s, o);
    }
}

void DrawOxQuizTimerStatic(CGUIStatic& s) {
    StaticOrigin o;
    const COXQuiz* quiz = g_pOXQuiz;
    // The order matters: quiz must be known to be non-null before its board and its number sprite
    // are looked at.
    if (!quiz || !quiz->IsQuestionBoardVisible() || !quiz->m_pNumberSprite || !GetStaticOrigin(s, o)) return;
    jSprite& digits = *quiz->m_pNumberSprite;
    // A frame the sprite does not have is skipped, so an unexpected count leaves a gap instead of
    // reading past the frames.
    auto digit = [&](int frame, int x, int y) {
        if (frame >= 0 && frame < digits.GetFrameCount())
            digits.DrawEx(frame, x, y, 1, 1.0f, 0.0f, kWhiteText, 0.0f, 0.0f);
    };
    if (s.m_nID == 70457) {
        // Two decimal digits at most; a count out of that range shows its last two.
        const int c = quiz->m_nQuestionNo < 0 ? 0 : quiz->m_nQuestionNo % 100;
        if (c / 10 > 0) {
            digit(c / 10, o.x - 4, o.y - 10);
            digit(c % 10, o.x + 3, o.y - 10);
        } else {
            digit(c % 10, o.x - 4, o.y - 10);
        }
        return;
    }
    const int t = quiz->m_nCountdown;
    // 40 ticks make a second, so 400 make ten. 520 ticks give tens 1 and units 3, drawn with
    // frames 11 and 13.
    const int tens = t / 400, units = t / 40 % 10;
    // In the last second, below 40 ticks, both digits are 0 and nothing is drawn.
    if (tens <= 0 && units <= 0) return;
    digit(10 + tens, o.x - 7, o.y - 14);
    digit(10 + units, o.x + 9, o.y - 14);
}

// Paints from back to front: tinted shadows, the two characters, the item between them, frame 1 of
// the shadow sprite and finally the names. Changing the order changes what covers what.
void DrawLoverBannerStatic(CGUIStatic& s) {
    namespace sw = shop_window_statics;
    StaticOrigin o;
    if (!g_CoupleUI.m_LoverInfo.IsVisible() || !GetStaticOrigin(s, o)) return;
    CCoupleUI& couple = g_CoupleUI;
    couple.PlaceLoverPreview(0);
    couple.PlaceLoverPreview(1);
    jSprite* shadow = couple.m_apSprite[CCoupleUI::Shadow];
    if (shadow) {
        shadow->DrawCenterEx(0, o.x + 34, o.y - 30, 1, 1.0f, 0.0f, sw::kShadow, 0.0f, 0.0f);
        shadow->DrawCenterEx(0, o.x + 199, o.y - 30, 1, 1.0f, 0.0f, sw::kShadow, 0.0f, 0.0f);
    }
    jObject_Player* left = couple.m_pSelectedPreview;
    jObject_Player* right = couple.m_pPartnerPreview;
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    // The characters appear only as a pair; the names further down are tested one by one.
    if (left && right) {
        // The position has to be set before DrawCharacter on every call, because it follows the
        // static's origin and the window can move.
        left->SetPos(o.x + 33, o.y - 30);
        left->DrawCharacter(view, kWhiteText, 1.0f, 0);
        right->SetDirection(-1);
        right->SetPos(o.x + 199, o.y - 30);
        right->DrawCharacter(view, kWhiteText, 1.0f, 0);
    }
    if (g_nCoupleBannerItem > 0)
        if (jSprite* icon = GetItemIconSprite(g_nCoupleBannerItem)) {
            // The change item takes frame 3 of the couple sprite, yet this point is reached only
            // if the item's own icon was found as well.
            jSprite* change = couple.m_apSprite[CCoupleUI::ChangeStatic];
            if (g_nCoupleBannerItem != sw::kCoupleChangeItem) icon->DrawCenter(1, o.x + 117, o.y - 15);
            else if (change) change->DrawCenterEx(3, o.x + 117, o.y - 15, 1, 1.0f, 0.0f, kWhiteText, 0.0f, 0.0f);
        }
    couple.PlaceLoverPreview(2);
    if (shadow) {
        shadow->DrawCenter(1, o.x + 34, o.y - 12);
        shadow->DrawCenter(1, o.x + 199, o.y - 12);
    }
    // Tested this late because everything above consists of sprites and characters, which appear
    // even without a font manager.
    if (!g_pFontManager) return;
    SelectFontSlot(0);
    // A missing portrait shows no name.
    if (left) sw::Text(o.x + 33, o.y - 18, left->m_szName, kStyleCentred, kWhiteText);
    if (right) sw::Text(o.x + 197, o.y - 18, right->m_szName, kStyleCentred, kWhiteText);
}

// Ignores the static it is given and looks up static 70525 in dialog 70521, so the marker follows
// the album wherever that stands. Without the dialog or the static nothing is drawn.
void DrawAlbumMarkerStatic(CGUIStatic&) {
    CGUIDialog* album = FindGameDialog(70521);
    const CGUIStatic* own = album ? album->GetStatic(70525) : nullptr;
    if (!own) return;
    if (g_pAlbumSortSprite) g_pAlbumSortSprite->Draw(0, album->m_x + own->m_x, album->m_y + own->m_y);
}
