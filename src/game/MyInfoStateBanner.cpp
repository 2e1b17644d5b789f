// The notice banner that slides in at the top right, and the start, clear and drawing of the
// new-item highlight over the inventory window.
#include "game/MyInfoState.h"

#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "game/CheckedTextFormat.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "platform/Format.h"
#include "tables/StringTbl.h"

namespace {

// Runs two inventory notices that share no state with each other. ShowBanner loads the sprite and
// sets the count to 220. StepBanner then lowers the count once per call and derives slide and
// alpha from it, and DrawBanner only reads them. A count of -1 means no banner, and both return at
// once. The highlight keeps its item, page and slot as bytes and a state, which the drawing method
// tests before it places its cursor sprites.
constexpr int16_t kBannerLife = 220;
constexpr int16_t kSlideStep = 22, kSlideIn = 206;
constexpr int16_t kAlphaStep = 12;
constexpr int kInvenWindow = 11000;

// Only the low eight bits of alpha are kept, and they replace the top byte of rgb: alpha 12 with
// 0xFFFF00 gives 0x0CFFFF00.
uint32_t WithAlpha(int alpha, uint32_t rgb) { return static_cast<uint32_t>(alpha & 0xFF) << 24 | (rgb & 0xFFFFFF); }

const char16_t* NameOf(int32_t itemId) {
    const char16_t* name = g_ItemManager.GetName(itemId);
    return name ? name : u"";
}

}  // namespace

void MyInfoState::ShowBanner(const char16_t* text, int32_t itemA, int32_t itemB) {
    // A second call while the banner is up reuses the sprite and leaves the slide as it is, so
    // only the count, alpha, text and items start over.
    if (!m_pBannerSprite) LoadSpriteByName(m_pBannerSprite, u"her.spr");
    m_sBannerCount = kBannerLife;
    m_sBannerAlpha = 0;
    plat::WcsCopy(m_szBannerText, 25, text ? text : u"");
    m_nBannerItemA = itemA;
    m_nBannerItemB = itemB;
}

void MyInfoState::StepBanner() {
    if (m_sBannerCount < 0) return;
    const int c = m_sBannerCount;
    if (c > 210) {
        // From 0 the slide takes nine steps of 22 to 198, and the tenth, at count 211, sets it to
        // 206.
        m_sBannerSlide = m_sBannerSlide < 185 ? static_cast<int16_t>(m_sBannerSlide + kSlideStep) : kSlideIn;
    } else if (c <= 10) {
        m_sBannerSlide = static_cast<int16_t>(m_sBannerSlide - kSlideStep);
    } else {
        m_sBannerSlide = kSlideIn;
        // Counts 210 to 186 give 25 steps of 12; the 22nd would reach 264 and is held at 255.
        if (c > 185) m_sBannerAlpha = static_cast<int16_t>(m_sBannerAlpha + kAlphaStep > 255 ? 255 : m_sBannerAlpha + kAlphaStep);
        if (c >= 13 && c <= 37) m_sBannerAlpha = static_cast<int16_t>(m_sBannerAlpha - kAlphaStep < 0 ? 0 : m_sBannerAlpha - kAlphaStep);
    }
    --m_sBannerCount;
    // c is the count before the decrement, so the banner ends on the call that began with 1.
    if (c < 2) HideBanner();
}

void MyInfoState::DrawBanner() {
    if (m_sBannerCount < 0 || !m_pBannerSprite) return;
    const int w = GetScreenWidth();
    m_pBannerSprite->Draw(0, w - m_sBannerSlide, 16);
    if (m_sBannerCount >= 11 && m_sBannerCount <= 210) {
        switch ((g_nFrameCount % 15) / 5) {
            case 0: m_pBannerSprite->Draw(1, w - 143, 38); break;
            case 1: m_pBannerSprite->Draw(2, w - 155, 14); break;
            default: m_pBannerSprite->Draw(3, w - 138, 15); break;
        }
    }
    if (!g_pFontManager) return;
    const int a = m_sBannerAlpha;
    char16_t names[256];
    FormatWithTexts(names, 256, GetStringText(1015218), NameOf(m_nBannerItemA), NameOf(m_nBannerItemB));
    g_pFontManager->DrawText(w - 122, 90, m_szBannerText, 0x1001, 1.0f, WithAlpha(a, 0xFFFF00), a, 0);
    g_pFontManager->DrawText(w - 60, 90, GetStringText(1015217), 1, 1.0f, WithAlpha(a, 0xFFFFFF), a, 0);
    g_pFontManager->DrawText(w - 199, 106, names, 1, 1.0f, WithAlpha(a, 0xFFFFFF), a, 0);
    g_pFontManager->DrawText(w - 149, 122, GetStringText(1015219), 1, 1.0f, WithAlpha(a, 0xFFFFFF), a, 0);
    g_pFontManager->Flush();
}

void MyInfoState::HideBanner() {
    // The state owns the sprite. The null lets the next ShowBanner load it again.
    delete m_pBannerSprite;
    m_pBannerSprite = nullptr;
    m_sBannerCount = -1;
    m_sBannerSlide = 0;
}

void MyInfoState::StartNewItemHighlight(int32_t itemId, int32_t slot) {
    // Items in these two id ranges leave a highlight already in progress untouched.
    if ((itemId >= 9800000 && itemId <= 9809999) || (itemId >= 9900000 && itemId <= 9909999)) return;
    m_cNewItemState = 1;
    m_nNewItemID = itemId;
    const int page = g_ItemManager.GetInvenTab(itemId, -1);
    // A page or slot that a byte cannot hold is kept as none, so the highlight never shows it.
    m_byNewItemPage = static_cast<uint8_t>(page >= 0 && page < 255 ? page : 255);
    m_byNewItemSlot = static_cast<uint8_t>(slot >= 0 && slot < 255 ? slot : 255);
    char16_t text[64];
    plat::FormatW(text, u"슬롯인덱스: %d", slot);
    g_SystemMsg.AddGMMsg(text, 255, 255, 255, 1000);
}

void MyInfoState::ClearNewItemHighlight() {
    m_cNewItemState = 0;
    m_wNewItemCountdown = 0;
    m_byNewItemPage = m_byNewItemSlot = 0xFF;
    m_nNewItemID = -1;
}

void MyInfoState::ClearNewItemHighlightIfShown() {
    // State 1, set by StartNewItemHighlight, survives this call.
    if (m_cNewItemState == 2) ClearNewItemHighlight();
}

void MyInfoState::DrawNewItemHighlight() {
    CGUIDialog* window = FindGameDialog(kInvenWindow);
    if (!window || !window->IsVisible() || m_cNewItemState <= 0 || !m_pLastItemCursor) return;
    const int x0 = window->m_x, y0 = window->m_y;
    m_pLastItemCursor->Draw(2, x0 + 37 * m_byNewItemPage - 24, y0 + 232);
    const HighlightPlace at = FindHighlightPlace();
    if (!at.bTabSelected || at.nOffset < 0 || at.nOffset >= 24) return;
    const int blink = (g_nFrameCount % 20) < 10 ? 1 : 0;
    const int d = at.nOffset;
    // The grid has six columns of 37 pixels. Offset 8 is column 2, row 1, so it draws at x0 + 85,
    // y0 + 289, and two pixels further each way in the blink half.
    m_pLastItemCursor->Draw(blink ? 0 : 1, x0 + 37 * (d % 6) + 11 + 2 * blink, y0 + 37 * (d / 6) + 252 + 2 * blink);
}
