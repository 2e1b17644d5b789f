// The raid ranking window's own statics: the dragon's health bar with its percentage and the
// player's own line.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "features/CADRaidRanking.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "ui/StaticRenderCaptions.h"

namespace {

// Draws the two statics that the raid window paints for itself. DrawADRaidRankingStatic receives a
// static, does nothing while g_pADRaidRanking is null, and picks the drawing method by control id.
// Both methods only read the window's stored values, and both give up when the static yields no
// origin to draw from.
std::u16string RaidLineNumber(int64_t v) {
    // The longest int64_t takes 20 characters with its sign, so 32 bytes hold it and the NUL.
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, v);
    return std::u16string(text, text + std::strlen(text));
}

}  // namespace

void CADRaidRanking::DrawHealthBar(const CGUIStatic& s) const {
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    if (jSprite* bar = GetGUISprite(1034))
        bar->DrawPercent(0, o.x + 70, o.y - 10, 0.0f, 0.0f, static_cast<float>(m_nHealthPercent), 100.0f, kWhiteText);
}

void CADRaidRanking::DrawOwnLine(const CGUIStatic& s) const {
    StaticOrigin o;
    // A rank below 1 leaves the whole line blank instead of showing zeros.
    if (m_nOwnRank < 1 || !StaticTextReady(s, o)) return;
    const std::u16string name(m_szOwnName, std::char_traits<char16_t>::length(m_szOwnName));
    const struct {
        int dx;
        std::u16string text;
    } cells[] = {{5, RaidLineNumber(m_nOwnRank)},   {90, name},
                 {170, RaidLineNumber(m_nOwnValueA)}, {225, RaidLineNumber(m_nOwnValueB)},
                 {325, RaidLineNumber(m_nOwnValueC)}, {435, RaidLineNumber(m_nOwnValueD)}};
    for (const auto& c : cells) g_pFontManager->DrawText(o.x + c.dx, o.y, c.text.c_str(), kStyleOutlined, 1.0f, kWhiteText, 255, 0xFF000000u);
}

void DrawADRaidRankingStatic(CGUIStatic& s) {
    const CADRaidRanking* raid = g_pADRaidRanking;
    if (!raid) return;
    if (s.m_nID == 71974) {
        raid->DrawHealthBar(s);
        // The caption is drawn after the bar so that it lies on top.
        DrawCentredCaption(s, 0);
    } else if (s.m_nID == 71975) {
        raid->DrawOwnLine(s);
    }
}
