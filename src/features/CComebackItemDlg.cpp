/*
 * Keeps the comeback window's step counter and draws its progress bar, turning the step count into
 * a pixel length that places both the bar and its label.
 */
#include "features/CComebackItemDlg.h"

#include "gui/GUISprites.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"

CComebackItemDlg g_ComebackItemDlg;

CComebackItemDlg::CComebackItemDlg() = default;
CComebackItemDlg::~CComebackItemDlg() = default;

void CComebackItemDlg::Reset() {
    m_nStep = m_nValue1 = m_nValue2 = 0;
    m_bFlag1 = 1;
    m_bFlag2 = 0;
    // The table reads its file on its first lookup.
    m_ComebackItemTbl.Find(0);
}

// Steps up to 15 come from fixed values and linear pieces, e.g. 5 gives 313, 8 gives 400 and 15
// gives 470. From there 16 gives 475 and 30 gives 548, which larger counts keep.
int CComebackItemDlg::BarLength(int n) {
    if (n <= 0) return 0;
    if (n == 1) return 79;
    if (n == 2) return 158;
    if (n == 3) return 236;
    if (n <= 5) return 38 * n + 123;
    if (n <= 7) return 38 * n + 126;
    if (n <= 15) return 10 * n + 320;
    // Whole steps of 5.2 pixels, counted in tenths so that nothing rounds up.
    if (n <= 30) return (n - 15) * 52 / 10 + 470;
    return 548;
}

void CComebackItemDlg::DrawProgress(int x, int y) {
    jSprite* bar = GetGUISprite(kBarSprite);
    const int w = BarLength(m_nStep);
    // The marker and the number sit at the bar's moving end, so both use w.
    if (bar) bar->DrawCenter(1, x + w + 69, y + 11);
    if (g_pFontManager) {
        SelectFontSlot(6);
        const std::u16string text = FormatSafe(GetStringText(1140417), {int64_t{m_nStep}});
        g_pFontManager->DrawTextEx(x + w + 69, y, 300.0f, 10.0f, text.c_str(), 0x11001, 0.85f, 0xFFFFFFFFu, true, false,
                                   false);
    }
    // The number is drawn even without the sprite; the bar itself needs it.
    if (!bar) return;
    RECT r{0, 0, 0, 0};
    jSpriteFrame* f = bar->GetFrame(0);
    const int h = f && f->GetSizeRect(&r) ? static_cast<int>(r.bottom - r.top) : 0;
    bar->DrawStretch(0, x + 99, y + 40, w, h + 2, 1, 0xFFFFFFFFu);
}
