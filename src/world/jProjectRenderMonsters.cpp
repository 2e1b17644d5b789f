// The monster passes of the world's drawing: bodies with their opacity and attached effects,
// name plates with HP gauges, team marks and status icons; plain on the war maps.
#include <cmath>
#include <cstdint>

#include "core/FrameCounter.h"
#include "features/MonsterDictionary.h"
#include "core/MapNumbers.h"
#include "features/CInfinityDungeon.h"
#include "features/fatewar/CFateWar.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "world/RenderRules.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

using namespace worldrender;

namespace {

constexpr uint32_t kWhiteRenderMonsters = 0xFFFFFFFF;
// Offsets for the six bob steps, shared by the team mark and the status icon so that both sway
// together.
constexpr int kBobX[6] = {0, -1, 0, -6, -7, -8};
constexpr int kBobY[6] = {0, -3, -2, -2, 2, 8};

bool InRangeRenderMonsters(int v, int lo, int hi) { return v >= lo && v <= hi; }
template <size_t N>
bool OneOf(int32_t v, const int32_t (&list)[N]) {
    for (int32_t k : list)
        if (k == v) return true;
    return false;
}

// In paired play these kinds are drawn and do not stop the walk through the pool.
bool AlwaysShownInPair(int32_t k) {
    return InRangeRenderMonsters(k, 1000021, 1000024) || InRangeRenderMonsters(k, 1000031, 1000037) || k == 1010002 || InRangeRenderMonsters(k, 1060051, 1060055);
}
// These bodies are drawn with the colour already stored on them, so the opacity from MonsterColour
// does not reach them.
constexpr int32_t kOwnColour[] = {1000031, 1000032, 1000034, 1000035, 1000036};
// Drawn in the first loop like other monsters and again in the second, over what the first has
// drawn.
constexpr int32_t kBothPasses[] = {1060071, 1060072, 1060073, 1016006};
// Their second attachment is drawn before the body, as is that of 1012701.
constexpr int32_t kSecondBefore[] = {1060034, 1060035, 1013003, 1013004};
// Keeps the second attachment from being drawn again after the body. Kind 1013003 is in the list
// above but not here, so its attachment is drawn on both sides of the body.
constexpr int32_t kSecondNotAfter[] = {1012701, 1060034, 1060035, 1013004};

// The plate's lift in font heights by kind.
struct PlateLift {
    int32_t kind;
    int heights;
};
constexpr PlateLift kPlateLifts[] = {
    {1002401, -3}, {1017802, -3}, {1007201, 3}, {1018001, 3}, {1014302, 4}, {1019101, 4}, {1074501, 4},
    {1075501, 4},  {1010001, 5},  {1010203, 5}, {1015007, 5}, {1009001, 6}, {1011001, 7}, {1085001, 7},
    {1014903, 7},  {1010902, 7},  {1019401, 7}, {1013001, 7}, {1013103, 7}, {1014001, 7}, {1015001, 7},
    {1015104, 7},  {1012001, 8},  {1008001, 9}, {1099401, 9}};

// The result is added to y: with a font 12 pixels high, kind 1019101 gets 48. Unlisted kinds, and
// all kinds when there is no font manager, get 0.
int PlateOffset(int32_t kind) {
    for (const PlateLift& p : kPlateLifts)
        if (p.kind == kind) return p.heights * (g_pFontManager ? g_pFontManager->GetFontHeight() : 0);
    return 0;
}

uint32_t MonsterColour(jObject_Monster& m) { return AlphaColour(AlphaOf(m.GetAlpha())); }

void DrawTinted(jObject* o, const RECT& view, uint32_t c) {
    if (o) StoreAndDraw(*o, view, c, c);
}

// Kind 1000033 shows its frame's second layer as well, when the frame names one.
void DrawTwoLayer(jObject_Monster& m, const RECT& view) {
    m.Draw(view, m.m_dwColor);
    jMotionFrame* f = m.GetFrameData();
    if (!f || f->sSprite1 < 0) return;
    // The layer is switched only for this second draw and must return to 0, or the monster's next
    // draw would start on the second layer.
    m.m_nFrameLayer = 1;
    m.Draw(view, m.m_dwColor);
    m.m_nFrameLayer = 0;
}

// The plate text, box and gauge at (x, y) lifted by o; W the plate width.
void DrawPlate(jObject_Monster& m, const char16_t* name, int x, int y, int o, int W, bool tests) {
    // With tests false the two lookups by kind are bypassed, so the plate and, given a maximum HP,
    // the gauge are both drawn.
    if (!tests || IsMonsterPlateShown(m.m_nKind)) {
        if (g_pFontManager) g_pFontManager->DrawText(x, y + o + 15, name, 0x1001, 1.0f, kWhiteRenderMonsters, 255, 0xFF000000);
        if (g_sprNamePlate) g_sprNamePlate->DrawStretchCenter(0, x, y + o + 20, W, 15, 1, 0x96000000);
    }
    if ((!tests || IsMonsterBarShown(m.m_nKind)) && m.m_nMaxHP != 0 && g_sprGauge) {
        // The division is done in float, since whole numbers would give 0 below full HP. With 30
        // of 120 HP and W = 67 the bar is 16 pixels long, growing from the plate's left edge.
        const int w = static_cast<int>(static_cast<float>(m.m_nHP) / static_cast<float>(m.m_nMaxHP) * W);
        g_sprGauge->DrawStretch(0, x - W / 2, y + o + 30, w, 5, 1, kWhiteRenderMonsters);
    }
}

// Three fixed widths: text of 42 pixels gets 43, 43 gets 67, and from 67 on it is 91, however long
// the name.
int PlateWidth(int w) { return w < 43 ? 43 : w < 67 ? 67 : 91; }

// The width is measured on the first name; GetDisplayName then refills the same buffer with the
// text that is shown. If it fails, there is no plate.
void NamePlate(jObject_Monster& m, int x, int y) {
    char16_t name[64] = {};
    g_MonsterDictionary.GetMonsterName(m.m_nKind, name, std::size(name));
    const int W = PlateWidth(g_pFontManager ? g_pFontManager->GetTextWidth(name) : 0);
    // Monsters without HP get no plate. Kind 1017802 is left out because the second loop of
    // RenderMonsters draws its plate.
    if (m.m_nMaxHP <= 0 || m.m_nHP <= 0 || m.m_nKind == 1008801 || m.m_nKind == 1017802) return;
    if (!g_MonsterDictionary.GetDisplayName(m.m_nKind, name, std::size(name))) return;
    if (m.m_nKind == 1014503) x += -30 * m.m_nDirection;
    DrawPlate(m, name, x, y, PlateOffset(m.m_nKind), W, true);
}

// Dungeon maps show plates whatever the plate mode; other maps need mode 0 or 1 as well as the map
// test.
bool PlateHere() {
    if (CInfinityDungeon::IsDungeonMap(g_nTheme, g_nStage)) return true;
    const int mode = g_MyStage.m_nPlateMode;
    return (mode == 0 || mode == 1) && MyStage::IsMonsterPlateMap();
}

void Sparks(jObject_Monster& m) {
    // Lets about one call in twelve through, so the sparks come at irregular moments.
    if (!g_pParticleManager || plat::Rand() % 12 != 0) return;
    const float X = RoundTenth(static_cast<float>(m.m_dX.Get())), Y = RoundTenth(static_cast<float>(m.m_dY.Get()));
    // The start point is scattered from 40 left to 39 right of the monster and from 10 to 59 above
    // it.
    const float x = X + static_cast<float>(plat::Rand() % 80 - 40);
    const float y = Y - 10.0f - static_cast<float>(plat::Rand() % 50);
    const float v = static_cast<float>((plat::Rand() % 50 - 1) / 50.0 - 1.0);
    g_pParticleManager->AddEffect(1029, GetEffectSprite(2905), GetEffectMotion(2905), 0, x, y, 2, 0.5f, m.m_byLayer,
                                  false, 0, v, -5.0f, 0.0f, 4.0f, 1, false);
}

}  // namespace

// The war maps take a short branch with bodies and attachments only, then return. Elsewhere a
// first loop draws bodies, plates, attachments and marks, and a second draws chosen kinds over the
// result.
void jProject::RenderMonsters(int layer, const RECT& view, jObject_MyPlayer* me) {
    const bool war = g_MyCharSelect.GetChannelIndex() == 5;
    const bool warMap = g_FateWar.GetState() == 1 && war && g_nTheme == 10 && InRangeRenderMonsters(g_nStage, 21, 28);
    // Theme 15 is plain on stages 21 to 28 without regard to the channel or the war state, which
    // theme 10 does need.
    const bool plain = warMap || (g_nTheme == 15 && InRangeRenderMonsters(g_nStage, 21, 28));
    if (plain) {
        for (jObject_Monster& m : m_Monsters) {
            if (!m.m_bActive || !m.m_bShow || m.m_byLayer != layer || !m.IsInView(view)) continue;
            const uint32_t c = MonsterColour(m);
            if (m.m_nKind == 1000033)
                DrawTwoLayer(m, view);
            else if (OneOf(m.m_nKind, kOwnColour))
                m.Draw(view, m.m_dwColor);
            else
                StoreAndDraw(m, view, c, c);
            DrawTinted(m.m_pAttached, view, c);
            DrawTinted(m.m_pAttached2, view, c);
        }
        return;
    }
    const bool pair = me && me->m_bPairPlay;
    // Paired play ends a pass at the first monster that is not always shown.
    const auto endsPass = [&](jObject_Monster& m) { return pair && !AlwaysShownInPair(m.m_nKind); };
    // Each step lasts five frames and the cycle thirty: frame 47 gives 17 / 5 = 3.
    const int bob = (g_nFrameCount % 30) / 5;
    for (jObject_Monster& m : m_Monsters) {
        if (!m.m_bActive || !m.m_bShow) continue;
        // This comes before the layer and view tests, so a monster on another layer or out of view
        // also ends the pass, and those after it in the pool are not drawn. Inactive and hidden
        // ones do not.
        if (endsPass(m)) break;
        if (m.m_byLayer != layer || !m.IsInView(view)) continue;
        int x, y;
        worlddraw::ScreenPos(m, view, x, y);
        const uint32_t c = MonsterColour(m);
        const int32_t k = m.m_nKind;
        // The order of the cases matters for kinds that need special handling. The empty case
        // draws no body: 1017802 gets its own in the second loop, 1060000 in neither.
        if (k == 1000033) {
            DrawTwoLayer(m, view);
        } else if (OneOf(k, kOwnColour)) {
            m.Draw(view, m.m_dwColor);
        } else if (k == 1017802 || k == 1060000) {
        } else if (k == 1012701 || OneOf(k, kSecondBefore)) {
            DrawTinted(m.m_pAttached2, view, c);
            StoreAndDraw(m, view, c, c);
        } else {
            StoreAndDraw(m, view, c, c);
        }
        if (PlateHere()) NamePlate(m, x, y);
        // Done for each monster, so that its plate text is out before its attachments and the next
        // monster are drawn.
        if (g_pFontManager) g_pFontManager->Flush();
        DrawTinted(m.m_pAttached, view, AlphaColour(AlphaOf(m.m_fAlpha)));
        if (!OneOf(k, kSecondNotAfter)) DrawTinted(m.m_pAttached2, view, c);
        if (k == 1000025) Sparks(m);
        if (k == 1018518)
            if (jSprite* s = GetEffectSprite(3523)) s->DrawCenter((g_nFrameCount % 30) / 5, x, y - 191);
        const int action = m.GetAction();
        // A negative team means no mark, and actions 4 and 10 hide it.
        if (m.m_nTeam >= 0 && action != 4 && action != 10)
            // The team marks are the entries of the monster sign pack.
            if (jSprite* s = GetMonsterSignSprite(m.m_nTeam)) s->DrawCenter(bob, x + kBobX[bob], y - 191 + kBobY[bob]);
        // Icon numbers start at 1 and frames at 0, so 0 can stand for no icon.
        if (m.m_nStatusIcon > 0 && g_pStatusIconSprite)
            g_pStatusIconSprite->DrawEx(m.m_nStatusIcon - 1, x + 30 + kBobX[bob], y - 100 + kBobY[bob], 1, 1.0f, 0.0f,
                                        kWhiteRenderMonsters, 0, 0);
    }
    // Starts only after the first loop is through, so the kinds drawn here lie over all monsters
    // of that loop. Paired play can cut it short in the same way.
    for (jObject_Monster& m : m_Monsters) {
        if (!m.m_bActive || !m.m_bShow) continue;
        if (endsPass(m)) break;
        if (m.m_byLayer != layer || !m.IsInView(view)) continue;
        if (m.m_nKind == 1017802) {
            int x, y;
            worlddraw::ScreenPos(m, view, x, y);
            if (PlateHere()) {
                char16_t name[64] = {};
                g_MonsterDictionary.GetMonsterName(m.m_nKind, name, std::size(name));
                const int W = PlateWidth(g_pFontManager ? g_pFontManager->GetTextWidth(name) : 0);
                // The plate comes before the body here, and without the HP conditions that
                // NamePlate applies.
                DrawPlate(m, name, x, y, PlateOffset(m.m_nKind), W, false);
            }
            if (g_pFontManager) g_pFontManager->Flush();
            const uint32_t c = AlphaColour(AlphaOf(m.m_fAlpha));
            StoreAndDraw(m, view, c, c);
        } else if (OneOf(m.m_nKind, kBothPasses)) {
            const uint32_t c = AlphaColour(AlphaOf(m.m_fAlpha));
            StoreAndDraw(m, view, c, c);
        }
    }
}
