// The slot drawing's dispatch by control id and the conventions its drawings share.
#include "ui/SlotRender.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "scenes/MyResource.h"
#include "ui/IconBar.h"

int32_t g_nLastBuffItemId = 0, g_nLastBuffItemValue = 0;

namespace {

using Draw = void (*)(CGUISlot&);
struct Range {
    int32_t lo, hi;
    Draw draw;
};

// Sorted by id and never overlapping: a binary search finds the drawing of an id.
constexpr Range kRanges[] = {
    {432, 435, DrawRewardSlot},
    {14101, 14107, DrawEmoticonSlot},
    {15354, 15357, DrawRewardSlot},
    {16032, 16035, DrawRewardSlot},
    {18013, 18013, DrawSeanceCardSlot},
    {18409, 18409, DrawQuickSlot},
    {18511, 18511, DrawPetItemSlot},
    {18611, 18616, DrawToggleIcon},
    {18622, 18648, DrawBuffIcon},
    {18670, 18670, DrawChargedItemSlot},
    {19001, 19018, DrawQuickSlot},
    {24309, 24309, DrawStorageSlot},
    {32001, 32020, DrawItemEffectIcon},
    {32101, 32110, DrawSkillStateIcon},
    {71901, 71905, DrawTradeGuildSlot},
};
static_assert(std::is_sorted(std::begin(kRanges), std::end(kRanges),
                             [](const Range& a, const Range& b) { return a.hi < b.lo; }));

constexpr uint32_t kWhite = 0xFFFFFFFFu, kOutline = 0xFF000000u;
constexpr uint32_t kNumberStyle = 0x10001u;

jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

enum : int { kSelectNumber = 279, kSItemNumber = 281, kSlotCloseNumber = 374, kWhiteNumber = 812 };

}  // namespace

bool DrawGameSlot(CGUISlot& slot) {
    g_nLastBuffItemId = 0;
    g_nLastBuffItemValue = 0;
    const int32_t id = slot.m_nID;
    const Range* r = std::lower_bound(std::begin(kRanges), std::end(kRanges), id,
                                      [](const Range& a, int32_t v) { return a.hi < v; });
    if (r != std::end(kRanges) && id >= r->lo && slot.m_pDialog) r->draw(slot);
    return true;
}

namespace slotdraw {

Place PlaceOf(const CGUISlot& s) {
    Place p;
    p.x = (s.m_pDialog ? s.m_pDialog->m_x : 0) + s.m_x;
    p.y = (s.m_pDialog ? s.m_pDialog->m_y : 0) + s.m_y;
    p.cx = p.x + s.m_width / 2;
    p.cy = p.y + s.m_height / 2;
    return p;
}

void DrawLabel(int x, int y, const char16_t* text, float scale, uint32_t colour) {
    if (!g_pFontManager || !text) return;
    g_pFontManager->DrawText(x, y, text, kNumberStyle, scale, colour, 255, kOutline);
}

void DrawNumber(int x, int y, int value, float scale) {
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", value);
    char16_t text[16] = {};
    for (int i = 0; narrow[i] && i < 15; ++i) text[i] = static_cast<char16_t>(narrow[i]);
    DrawLabel(x, y, text, scale, kWhite);
}

jSprite* CooltimeSprite() { return Resource(u"cooltime.spr"); }
jSprite* MiniIconSprite() { return Resource(u"miniicon.spr"); }
jSprite* SItemSprite() { return GetGUISprite(kSItemNumber); }
jSprite* SlotCloseSprite() { return GetGUISprite(kSlotCloseNumber); }
jSprite* WhiteSprite() { return GetGUISprite(kWhiteNumber); }
jSprite* SelectSprite() { return GetGUISprite(kSelectNumber); }

bool DrawItemIconCentred(int32_t itemId, int cx, int cy) {
    jSprite* icon = GetItemIconSprite(itemId);
    if (!icon) return false;
    icon->DrawCenter(0, cx, cy);
    return true;
}

}  // namespace slotdraw
