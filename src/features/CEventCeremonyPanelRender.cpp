// The ceremony panel's drawing: the two bands, the illustration and name plate of its kind,
// its texts, and the acting out of a partner's answer in a large preview.
#include "core/ScreenSize.h"
#include "features/CEventCeremonyPanel.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/FillSprite.h"
#include "media/device/SafeFormat.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_Player.h"
#include "features/OverlayDialogs.h"
#include "tables/StringTbl.h"

namespace {

// Paints the panel in the lower screen: Render draws two dark bands and the dialog, then either
// the matching row of kScenes or, for the ceremony kind, what DrawCeremony acts out. ActPartner
// moves a partner's step by one per draw and derives the shared text and frame alphas from it, so
// the pace follows the number of draws. An answer above 0 raises the acting flag, which holds back
// the lines of ResultLines until the step reaches 400 and clears it.
constexpr uint32_t kCeremonyPanelWhite = 0xFFFFFFFFu;

std::u16string CeremonyText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

std::u16string CeremonyName(const jObject_Player* p) { return p ? std::u16string(p->m_szName.c_str()) : std::u16string(); }

// A text id formatted with one name, or the other id when the partner is missing.
std::u16string CeremonyNamedOr(int id, const jObject_Player* p, int missing) {
    return p ? FormatSafe(CeremonyText(id), {CeremonyName(p)}) : CeremonyText(missing);
}

// Raises an alpha by 4 while it is below 252, then holds it at 255.
void CeremonyFadeUp(int& alpha) {
    // From 0 this takes 63 calls to reach 252 and one more to reach 255; stopping there keeps the
    // 0xFF masks of the colour helpers from wrapping to 0.
    if (alpha < 252) alpha += 4;
    else alpha = 255;
}

// Puts the alpha into all four channels, so the colour darkens as it fades: 128 gives 0x80808080.
// The white variant keeps full colour and varies the top byte alone: 128 gives 0x80FFFFFF.
uint32_t CeremonyGrey(int alpha) { return static_cast<uint32_t>(alpha & 0xFF) * 0x01010101u; }
uint32_t CeremonyWhiteAt(int alpha) { return (static_cast<uint32_t>(alpha & 0xFF) << 24) + 0xFFFFFFu; }

void CeremonyDrawPanelText(int x, int y, float width, const std::u16string& text, float scale, uint32_t colour) {
    if (g_pFontManager)
        g_pFontManager->DrawTextEx(x, y, width, 24.0f, text.c_str(), 0x10001, scale, colour, false, false, false);
}

void CeremonyDrawSprite(int slot, int frame, int x, int y, uint32_t colour) {
    if (jSprite* s = GetGUISprite(slot)) s->DrawEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// One fixed-scene kind: its plate frames, illustration frame and height offset, text and width.
struct SceneRow {
    int kind, backFrame, plateFrame, charFrame, charLift, text, boxWidth;
};
// Rows are matched by kind in Render. The lift is added to the dialog's y after the height of
// frame 0 is taken off, and the first text box is 380 wide.
constexpr SceneRow kScenes[] = {
    {CEventCeremonyPanel::kKindMapEntry, 0, 1, 0, 230, 1111024, 660 / 2 + 50},
    {CEventCeremonyPanel::kKindPickup, 1, 2, 2, 222, 1021022, 660},
    {CEventCeremonyPanel::kKindPickupOther, 2, 3, 3, 212, 1111037, 660},
};

}  // namespace

std::vector<CEventCeremonyPanel::Line> CEventCeremonyPanel::ResultLines() const {
    std::vector<Line> out;
    jObject_Player* a = CeremonyFirstPartner();
    jObject_Player* b = CeremonySecondPartner();
    // A missing partner becomes an empty name here, so callers that need a fallback text test both
    // pointers first.
    auto both = [&] { return FormatSafe(CeremonyText(1041036), {CeremonyName(a), CeremonyName(b)}); };
    auto add = [&](int alpha, int y, std::u16string text, bool white) {
        if (alpha > 0) out.push_back({y, std::move(text), white ? CeremonyWhiteAt(alpha) : CeremonyGrey(alpha)});
    };
    // The three alphas belong to the lines from top to bottom, 30 pixels apart, and a line at
    // alpha 0 is left out. The y values are before the panel offset, which Render takes off.
    const int a1 = m_nFirstAlpha, a2 = m_nSecondAlpha, a3 = m_nThirdAlpha;
    switch (m_nResult) {
        case 1:
            add(a1, 470, CeremonyText(1041073), true);
            add(a2, 500, CeremonyText(1041044), false);
            add(a3, 530, a && b ? both() : CeremonyText(1041045), false);
            break;
        case 2:
            // A count of refusals above 1 replaces the named text with a fixed one; at 0 or 1 the
            // partner's name is used, or the fallback id when the partner is missing.
            add(a1, 470, m_nFirstRefusals > 1 ? CeremonyText(1041047) : CeremonyNamedOr(1041038, a, 1041046), true);
            add(a2, 500, FormatSafe(CeremonyText(1041021), {CeremonyText(1041022)}), false);
            break;
        case 3:
            add(a1, 470, FormatSafe(CeremonyText(1041037), {CeremonyName(a)}), false);
            add(a2, 500, both(), false);
            break;
        case 4:
            add(a1, 470, CeremonyNamedOr(1041050, b, 1041052), false);
            add(a2, 500, FormatSafe(CeremonyText(1041049), {CeremonyText(1041055)}), false);
            break;
        case 5:
            add(a1, 470, m_nSecondRefusals > 1 ? CeremonyText(1041054) : CeremonyNamedOr(1041051, b, 1041053), false);
            add(a2, 500, CeremonyText(1041082), false);
            add(a3, 530, CeremonyText(1041074), false);
            // Shares the third alpha with the line above, so the two fade in together.
            add(a3, 560, CeremonyText(1041027), false);
            break;
        default: break;
    }
    return out;
}

void CEventCeremonyPanel::Render() {
    CGUIDialog& d = m_Dialog;
    if (!d.IsVisible()) return;
    // Takes the focus from the topmost dialog before claiming it, and does so just once, as the
    // flag then stays set until something clears it.
    if (!d.m_bFocus) {
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
        d.m_bFocus = true;
    }
    const int W = GetScreenWidth();
    const int ox = m_nOffsetX, oy = m_nOffsetY;
    g_sprFill.DrawStretch(0, 0 - ox, 415 - oy, W, 230, 1, 0x7F000000u);
    // This band (452 to 612) lies inside the first (415 to 645), so the middle strip behind the
    // texts is darkened twice.
    g_sprFill.DrawStretch(0, 0 - ox, 452 - oy, W, 160, 1, 0x7F000000u);
    d.OnRender();
    // Measured for frame 0 and used for the other illustration frames too, which is why each kind
    // carries its own lift.
    const int h0 = OverlayFrameHeight(GetGUISprite(495), 0);
    SelectFontSlot(1);
    for (const SceneRow& r : kScenes) {
        if (r.kind != m_nKind) continue;
        CeremonyDrawSprite(496, r.backFrame, 0 - ox, 416 - oy, kCeremonyPanelWhite);
        CeremonyDrawSprite(497, r.plateFrame, 250 - ox, 422 - oy, kCeremonyPanelWhite);
        CeremonyDrawSprite(495, r.charFrame, 0 - ox, d.m_y - h0 + r.charLift - oy, kCeremonyPanelWhite);
        CeremonyDrawPanelText(300 - ox, 470 - oy, static_cast<float>(r.boxWidth), CeremonyText(r.text), 0.8f, kCeremonyPanelWhite);
    }
    SelectFontSlot(0);
    if (m_nKind != kKindCeremony) return;
    CeremonyDrawSprite(496, 0, 0 - ox, 416 - oy, kCeremonyPanelWhite);
    // Runs before the frame alpha is read below, so the plate and illustration use the value this
    // draw has just set, and they are painted over the large preview.
    DrawCeremony();
    const uint32_t frame = CeremonyGrey(g_nCeremonyFrameAlpha);
    CeremonyDrawSprite(497, 0, 280 - ox, 422 - oy, frame);
    CeremonyDrawSprite(495, 1, 0 - ox, d.m_y - h0 + 197 - oy, frame);
    // The spoken answer uses the same spot (300, 470) as the first result line, so the result
    // waits until the acting ends.
    if (g_bCeremonyActing == 1) return;
    SelectFontSlot(1);
    for (const Line& l : ResultLines()) CeremonyDrawPanelText(300 - ox, l.y - oy, 660.0f, l.text, 0.8f, l.colour);
    SelectFontSlot(0);
}

void CEventCeremonyPanel::ActPartner(jObject_Player* preview, int& step, int& answer, int drawnUpTo,
                                     int missingText) {
    // The step is raised before use, so the first draw of an answer is 1. Steps 1 to 199 fade the
    // text in and the frame out, 200 to 279 hold, 280 to 399 do the reverse, and 400 ends the act.
    const int t = ++step;
    if (preview) {
        preview->SetDirection(-1);
        preview->SetPos(GetScreenWidth() - 100, 600);
        if (t <= drawnUpTo) preview->DrawCharacter(RECT{0, 0, 0, 0}, kCeremonyPanelWhite, 2.5f, 0);
    }
    int& text = g_nCeremonyTextAlpha;
    int& frame = g_nCeremonyFrameAlpha;
    if (t < 200) {
        CeremonyFadeUp(text);
        frame = frame > 4 ? frame - 4 : 0;
    } else if (t < 280) {
        text = 255, frame = 0;
    } else if (t < 400) {
        text = text > 4 ? text - 4 : 0;
        CeremonyFadeUp(frame);
    } else {
        // Back to 0 so that the next answer starts from the beginning. Clearing both answers
        // matters as well, since DrawCeremony would raise the acting flag again for one still
        // above 0.
        step = 0;
        g_bCeremonyActing = 0;
        m_nFirstAnswer = m_nSecondAnswer = 0;
    }
    // The name and answer vanish together with the character, at the caller's limit, even though
    // the alphas keep moving up to step 399.
    if (t > drawnUpTo || answer <= 0) return;
    const std::u16string name = preview ? CeremonyName(preview) : CeremonyText(missingText);
    if (g_pFontManager) {
        g_pFontManager->DrawTextEx(255 - m_nOffsetX, 422 - m_nOffsetY, 660.0f, 24.0f, name.c_str(), 0x10001, 1.0f,
                                   CeremonyGrey(text), false, false, false);
        const std::u16string said = CeremonyText(answer == 1 ? 1111007 : 1111019);
        g_pFontManager->DrawTextEx(300 - m_nOffsetX, 470 - m_nOffsetY, 660.0f, 24.0f, said.c_str(), 0x10001, 0.8f,
                                   CeremonyGrey(text), false, false, false);
    }
}

void CEventCeremonyPanel::DrawCeremony() {
    if (m_nFirstAnswer > 0 || m_nSecondAnswer > 0) g_bCeremonyActing = 1;
    if (g_bCeremonyActing != 1) return;
    jD3DDevice* device = g_pD3DDevice;
    if (device) device->SetTextureFilter(0);
    SelectFontSlot(1);
    // The result picks who acts: 2 or 3 the first partner, shown up to step 280, and 4 or 5 the
    // second, shown up to step 240.
    if (m_nFirstAnswer > 0 && (m_nResult == 2 || m_nResult == 3))
        ActPartner(CeremonyFirstPartner(), g_nCeremonyStepA, m_nFirstAnswer, 280, 1041035);
    if (m_nSecondAnswer > 0 && (m_nResult == 4 || m_nResult == 5))
        ActPartner(CeremonySecondPartner(), g_nCeremonyStepB, m_nSecondAnswer, 240, 1041048);
    // Flushed before the font slot and the texture filter are put back, so the partner's text is
    // finished under the settings chosen above.
    if (g_pFontManager) g_pFontManager->Flush();
    SelectFontSlot(0);
    // Linear filtering is the device's usual state.
    if (device) device->SetTextureFilter(2);
}
