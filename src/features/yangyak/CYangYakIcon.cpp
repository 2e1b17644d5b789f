/*
 * Draws a HUD icon for the event level and builds its hover text. Draw and TooltipTexts both start
 * from Shown, which applies the shared scene tests and returns the resolved level, or 0 for no
 * icon. DrawTooltip gets its lines from TooltipTexts, which tests the mouse against the icon and
 * takes the text indices from GetTextIds and its theme table. Until Load has filled m_pSprite,
 * nothing is drawn.
 */
#include "features/yangyak/CYangYakIcon.h"

#include "core/ScreenSize.h"
#include "core/SceneIndex.h"
#include "core/jWinApp.h"
#include "features/fatewar/CFateWar.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "stage/Encyclopedia.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "ui/events/minigames/EventChoiceWindows.h"

CYangYakIcon g_YangYakIcon;

namespace {

// A map's cell of the level-3 texts; a dash leaves the caller's indices as they were.
struct YangYakTextCell {
    int first, second;
};
constexpr YangYakTextCell kYangYakDash{-99, -99};

// The cells of stages 1-4 and of any other stage, for up to two themes.
struct YangYakTextRow {
    int themeA, themeB;
    YangYakTextCell cells[5];
};

constexpr YangYakTextCell YyC(int a, int b) { return {a, b}; }
constexpr YangYakTextCell YyD = kYangYakDash;

// The first row naming the theme wins; a row for a single theme repeats it in both columns. Theme
// 1102 at stage 2 gives the cell (5, 2), while its stage 3 is a dash.
constexpr YangYakTextRow kYangYakTextRows[] = {
    {1101, 1121, {YyC(3, 0), YyC(3, 0), YyC(3, 0), YyC(3, 0), YyC(3, 0)}},
    {1102, 1122, {YyC(4, 1), YyC(5, 2), YyD, YyD, YyD}},
    {1103, 1123, {YyC(6, 3), YyC(7, 4), YyC(8, 5), YyD, YyD}},
    {1104, 1104, {YyC(9, 6), YyC(10, 7), YyC(11, 8), YyC(12, 9), YyD}},
    {1124, 1124, {YyC(28, 6), YyC(10, 7), YyC(11, 8), YyC(12, 9), YyD}},
    {1105, 1125, {YyC(13, 10), YyC(13, 10), YyC(13, 10), YyC(13, 10), YyC(13, 10)}},
    {1106, 1126, {YyC(14, 11), YyC(14, 11), YyC(14, 11), YyC(14, 11), YyC(14, 11)}},
    {1107, 1107, {YyC(15, 12), YyC(16, 13), YyC(17, 14), YyC(18, 15), YyD}},
    {1127, 1127, {YyC(15, 12), YyC(16, 13), YyC(17, 14), YyC(18, 24), YyD}},
    {1108, 1108, {YyC(19, 16), YyC(20, 17), YyC(21, 18), YyC(25, 22), YyD}},
    {1128, 1128, {YyC(19, 25), YyC(20, 17), YyC(21, 18), YyC(25, 22), YyD}},
    {1109, 1109, {YyC(22, 19), YyC(23, 20), YyD, YyD, YyD}},
    {1129, 1129, {YyC(30, 19), YyC(23, 26), YyD, YyD, YyD}},
    {1110, 1110, {YyC(24, 21), YyC(26, 23), YyD, YyD, YyD}},
    {1130, 1130, {YyC(29, 23), YyC(29, 23), YyC(29, 23), YyC(29, 23), YyC(29, 23)}},
    {1131, 1131, {YyC(27, 27), YyC(27, 27), YyC(27, 27), YyC(27, 27), YyC(27, 27)}},
};

const char16_t* YangYakIconText(int index, int kind) {
    const char16_t* t = g_pYangYakTextTbl ? g_pYangYakTextTbl->GetText(index, kind) : nullptr;
    // A null table or text becomes this placeholder, so the tooltip lines are never null.
    return t ? t : u"NonData";
}

}  // namespace

bool CYangYakIcon::Load() { return LoadSpriteByName(m_pSprite, u"yangyak_icon.spr"); }

// Level 0 with 2 in the castle state slot gives 2; with 9 in the slot it gives 0.
int CYangYakIcon::ResolveLevel(uint8_t level) {
    if (level >= 1 && level <= 3) return level;
    const uint8_t second = g_MyStage.m_aCastleState[2];
    return second >= 1 && second <= 3 ? second : 0;
}

int CYangYakIcon::PosX() { return GetScreenWidth() - 70; }
int CYangYakIcon::PosY() { return g_FateWar.GetState() > 0 ? 350 : 256; }

int CYangYakIcon::Shown(uint8_t level) const {
    // The cash-shop map (theme 77) locks the scene; a row chosen in the event choice window is a
    // mode the icon gives way to.
    if (g_bOnTheme77 || g_nScene != kSceneStage || g_nScenePhase != kPhaseRun) return 0;
    // A non-zero result also promises that m_pSprite is set; Draw and TooltipTexts use it without
    // another test.
    if (g_nEventChoiceRow >= 0 || !m_pSprite) return 0;
    return ResolveLevel(level);
}

void CYangYakIcon::Draw(uint8_t level, int, int) {
    const int shown = Shown(level);
    if (shown == 0 || g_bGmHideInterface) return;
    m_pSprite->Draw(shown == 3 ? 1 : 0, PosX(), PosY());
}

int CYangYakIcon::TooltipTexts(uint8_t level, int theme, int stage, const char16_t* out[2]) const {
    const int shown = Shown(level);
    if (shown == 0 || !g_pWinApp) return 0;
    const jSpriteFrame* f = m_pSprite->GetFrame(0);
    if (!f || f->m_BodyBoxes.empty()) return 0;
    // The box is relative to the icon, so the icon's position is added to each side, and the edges
    // count as inside. Frame 0's box serves level 3 as well, which is drawn with frame 1.
    const jBox b = f->GetBox(0, 1.0f, 1);
    const int x = PosX(), y = PosY();
    const int mx = g_pWinApp->m_nMouseX, my = g_pWinApp->m_nMouseY;
    if (mx < b.left + x || mx > b.right + x || my < b.top + y || my > b.bottom + y) return 0;
    // Both start at -1 because GetTextIds leaves them untouched for a dash cell; a first index
    // still negative then means no tooltip.
    int first = -1, second = -1;
    GetTextIds(static_cast<uint8_t>(shown), theme, stage, &first, &second);
    if (first < 0) return 0;
    out[0] = YangYakIconText(first, 0);
    if (second < 0) return 1;
    out[1] = YangYakIconText(second, 1);
    return 2;
}

void CYangYakIcon::DrawTooltip(uint8_t level, int theme, int stage) {
    const char16_t* lines[2] = {};
    // A count above 0 also means g_pWinApp is set, since TooltipTexts returns 0 without it, so the
    // mouse reads below need no test.
    const int n = g_pFontManager ? TooltipTexts(level, theme, stage, lines) : 0;
    if (n == 0) return;
    jFontManager& fm = *g_pFontManager;
    fm.MoveBoxPenY(-4);
    fm.AddBoxText(lines[0], 0x10000, 1.0f, 0xFFFFFFFFu, true);
    if (n == 2) {
        fm.MoveBoxPenY(8);
        fm.AddBoxText(lines[1], 0x10000, 1.0f, 0xFFFAFA32u, true);
    }
    fm.DrawTextBox(g_pWinApp->m_nMouseX, g_pWinApp->m_nMouseY + 30, false, false, false);
    SelectFontSlot(0);
}

void CYangYakIcon::GetTextIds(uint8_t level, int theme, int stage, int* first, int* second) {
    if (level == 1 || level == 2) {
        *first = theme == 42 && (stage == 4 || stage == 5) ? 1 : 0;
        *second = -1;
        return;
    }
    if (level != 3) return;
    // Level 3 on a theme without a row keeps this default: text 2 alone, as -1 gives no second
    // line.
    YangYakTextCell cell{2, -1};
    for (const YangYakTextRow& r : kYangYakTextRows) {
        if (theme != r.themeA && theme != r.themeB) continue;
        cell = r.cells[stage >= 1 && stage <= 4 ? stage - 1 : 4];
        break;
    }
    if (cell.first == kYangYakDash.first) return;
    *first = cell.first;
    *second = cell.second;
}
