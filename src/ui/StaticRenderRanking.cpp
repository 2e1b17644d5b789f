/*
 * Draws ten rows of name and value, and below them a row for the player's guild, straight from the
 * bytes of g_abDialog15300Record. DrawRankingStatic picks each row's height, style and colour, and
 * RankingRow draws the pair. Nothing is parsed or kept between frames, so the offsets in the
 * header must match the record's layout exactly.
 */
#include "ui/StaticRenderRanking.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "gui/CGUIStatic.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "protocol/NoticeResults.h"
#include "protocol/MessengerGuild.h"
#include "ui/StaticRenderCaptions.h"

namespace {

constexpr uint32_t kTitleStyle = 0x1011u, kStaticRenderRankingRowStyle = 0x1001u;
constexpr uint32_t kTitleColour = 0xFFFF6464u, kTopColour = 0xFF5196FFu;

int32_t RankingValue(int offset) {
    int32_t v = 0;
    // Copied bytewise because a position inside a byte record need not be aligned for an int32_t.
    std::memcpy(&v, g_abDialog15300Record.data() + offset, sizeof v);
    return v;
}

// A narrow name and its value; a name filled to its end is read up to its end only.
void RankingRow(const StaticOrigin& o, int dy, const char* name, size_t cap, int32_t value, uint32_t style,
                uint32_t colour) {
    char text[40] = {};
    // At most 39 bytes are copied into the zeroed buffer, so a terminator always remains.
    std::memcpy(text, name, cap < sizeof text - 1 ? cap : sizeof text - 1);
    g_pFontManager->DrawTextA(o.x, o.y + dy, text, style, 1.0f, colour, 255, 0xFF000000u);
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    g_pFontManager->DrawTextA(o.x + 82, o.y + dy, number, style, 1.0f, colour, 255, 0xFF000000u);
}

}  // namespace

void DrawRankingStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    const auto* names = reinterpret_cast<const char*>(g_abDialog15300Record.data() + kRankingNames);
    for (int k = 0; k < 10; ++k) {
        // All branches come to 23 * k: row 2 is at 46, row 3 at 69 and row 9 at 207.
        const int dy = k == 0 ? 0 : (k <= 2 ? 23 * k : 69 + 23 * (k - 3));
        const uint32_t style = k == 0 ? kTitleStyle : kStaticRenderRankingRowStyle;
        const uint32_t colour = k == 0 ? kTitleColour : (k <= 2 ? kTopColour : kWhiteText);
        RankingRow(o, dy, names + k * kRankingNameBytes, kRankingNameBytes, RankingValue(kRankingValues + 4 * k),
                   style, colour);
    }
    // Without a guild name there is no own row.
    if (g_GuildInfo.szName[0])
        RankingRow(o, 262, g_GuildInfo.szName, sizeof g_GuildInfo.szName, RankingValue(kRankingOwnValue), kStaticRenderRankingRowStyle,
                   kWhiteText);
}
