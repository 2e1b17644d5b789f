// The common tail of a map change: the castle maps' animations, the world light and music, the
// map name, the frame pacing, the minimap panel's layout, the first-visit guide, and what of
// the old map's sounds and peers is dropped.
#include <cstdio>
#include <iterator>

#include "core/FramePacing.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CWorldMap.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/CMSound.h"
#include "objects/jObject_Monster.h"
#include "stage/MyStage.h"
#include "stage/MyStageChange.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "world/jProject.h"

// Ends a map change once the new map is loaded and its interface chosen. FinishStageChange swaps
// the castle animations, clears the camera effects, renews light, music, name and frame pacing,
// and calls LayOutMinimapPanel. That layout depends on the target of the previous change, so the
// two saved numbers are overwritten only after it has run. Some steps follow the project's own
// pair and others the requested one; the two can differ, as a refused pair is reported by the
// world load but the change goes on.
char16_t g_szMapName[160] = {};
// No rule of HasNoMinimap matches -1, so the first change of a session counts as coming from a map
// with a minimap.
int g_PrevChangeTheme = -1, g_PrevChangeStage = -1;

namespace {

bool HasNoMinimap(int theme, int stage) {
    // In theme 100 only stages 1 to 4 count: 100/4 has no minimap, 100/5 has one. The other themes
    // listed go without it on every stage.
    return (theme >= 1351 && theme <= 1355) || theme == 33 || theme == 101 || (theme == 100 && stage >= 1 && stage <= 4);
}

bool IsCastleAnimationMap(int theme, int stage) {
    if (theme == 10) return stage == 32 || stage == 33 || stage == 34 || stage == 37;
    if (theme == 11)
        return stage == 32 || stage == 33 || stage == 34 || stage == 37 || stage == 42 || stage == 43 ||
               stage == 44 || stage == 47;
    return false;
}

// Only for these maps does FinishStageChange look through m_StageGuides; a guide stored for
// another map is never started there.
bool IsGuidedMap(int theme, int stage) {
    auto in = [stage](int lo, int hi) { return stage >= lo && stage <= hi; };
    switch (theme) {
        case 42: case 15: case 53: return in(1, 4);
        case 1: return in(1, 4) || stage == 51;
        case 10: return in(1, 5);
        case 25: case 27: return in(1, 2);
        case 50: return in(1, 3);
        default: return false;
    }
}

// The size of a frame of the panel's background picture (0, 0 without it).
void FrameSize(CGUIDialog& panel, int frame, int& w, int& h) {
    // Zeroed first, so a missing sprite, frame or image leaves 0, 0 and the caller needs no check.
    w = h = 0;
    jSpriteFrame* f = panel.m_pBackgroundSprite ? panel.m_pBackgroundSprite->GetFrame(frame) : nullptr;
    if (f && f->m_pImage) w = f->m_pImage->m_nWidth, h = f->m_pImage->m_nHeight;
}

void Place(CGUIDialog& panel, int id, int x, int y) {
    if (CGUIControl* c = panel.FindControl(id)) c->SetLocation(x, y);
}
void PlaceX(CGUIDialog& panel, int id, int x) {
    if (CGUIControl* c = panel.FindControl(id)) c->SetLocation(x, c->m_y);
}
void Size(CGUIDialog& panel, int id, int w, int h) {
    if (CGUIControl* c = panel.FindControl(id)) c->SetSize(w, h);
}

// The panel takes its size from the frame's picture, so frame and size change together. Without a
// picture the panel becomes 0 by 0.
void SetPanelFrame(CGUIDialog& panel, int frame) {
    int w = 0, h = 0;
    FrameSize(panel, frame, w, h);
    panel.m_nBackgroundFrame = frame;
    panel.SetSize(w, h);
}

// The enlarged panel back to its normal layout, kept at the screen's edge it stood at.
void RestoreNormalLayout(CGUIDialog& panel) {
    // Read before SetPanelFrame replaces the width; afterwards the old right edge could no longer
    // be worked out.
    const int oldRight = panel.m_x + panel.m_width;
    SetPanelFrame(panel, 1);
    Place(panel, 28002, 190, 142);
    Place(panel, 28001, 178, 142);
    Size(panel, 28003, 218, 130);
    PlaceX(panel, 28007, 144);
    PlaceX(panel, 28004, 89);
    PlaceX(panel, 28006, 150);
    const int sw = GetScreenWidth();
    // A panel that touched the right edge stays there: on a screen 1024 wide, x 724 and width 300
    // give 1024, and with a new width of 200 x becomes 824. A panel hanging out on the left is
    // brought back to 0 when its narrower form would end before pixel 10.
    if (oldRight >= sw)
        panel.m_x = sw - panel.m_width;
    else if (panel.m_x + panel.m_width < 10)
        panel.m_x = 0;
    panel.UpdateBoundingBox();
}

}  // namespace

// Acts when the new map has no minimap, or when it has one and the last map had none. Between two
// maps with a minimap nothing is touched, so an enlarged panel stays enlarged.
void MyStage::LayOutMinimapPanel(int theme, int stage) {
    CGUIDialog* panel = FindGameDialog(28000);
    if (!panel) return;
    const bool none = HasNoMinimap(theme, stage);
    const bool prevNone = HasNoMinimap(g_PrevChangeTheme, g_PrevChangeStage);
    struct ControlPlace {
        int id, x, y;
    };
    // The collapsed panel and the normal one (after a map without minimap): the frame, the map
    // control's size and where the buttons stand.
    static constexpr ControlPlace kCollapsed[] = {{28012, 137, 28}, {28099, 101, 28}, {28002, 190, 32}, {28001, 178, 32}};
    static constexpr ControlPlace kNormal[] = {
        {28012, 137, 138}, {28099, 101, 138}, {28098, 62, 138}, {28002, 190, 142}, {28001, 178, 142}};
    auto layOut = [panel](int frame, int mapW, int mapH, const ControlPlace* places, size_t count) {
        SetPanelFrame(*panel, frame);
        Size(*panel, 28003, mapW, mapH);
        for (size_t i = 0; i < count; ++i) Place(*panel, places[i].id, places[i].x, places[i].y);
        panel->UpdateRects();
    };
    if (none) {
        // Frame 2 is the enlarged panel. It goes through the normal layout first, because only
        // that step corrects x for the narrower width; the collapse below leaves x alone.
        if (panel->m_nBackgroundFrame == 2) RestoreNormalLayout(*panel);
        layOut(0, 0, 0, kCollapsed, std::size(kCollapsed));
        if (theme == 33) g_SystemMsg.AddMsg(GetStringText(1100055), 255, 50, 50, 1600);
    } else if (prevNone) {
        layOut(1, 218, 130, kNormal, std::size(kNormal));
    }
}

void MyStage::FinishStageChange(int theme, int stage) {
    // The comma runs the delete first and the assignment second. With the pointers nulled, the
    // next change can delete them again without harm, and a map outside the castle list is left
    // with none.
    delete m_pSprExplosion, m_pSprExplosion = nullptr;
    delete m_pMotExplosion, m_pMotExplosion = nullptr;
    delete m_pSprBossStatus, m_pSprBossStatus = nullptr;
    delete m_pMotBossStatus, m_pMotBossStatus = nullptr;
    if (g_pProject && IsCastleAnimationMap(g_pProject->m_nTheme, g_pProject->m_nStage)) {
        LoadSprite(m_pSprExplosion, u"Data/OBJ/Other/Explosion.spr");
        LoadMotion(m_pMotExplosion, u"Data/OBJ/Other/Explosion.mot");
        LoadSprite(m_pSprBossStatus, u"Data/OBJ/Other/guardianguard.spr");
        LoadMotion(m_pMotBossStatus, u"Data/OBJ/Other/guardianguard.mot");
    }
    m_bCameraShake = 0;
    m_bFlash = 0;
    m_nFlashTime = 0;

    UpdateWorldLight(0);
    // Any other value of the countdown means that no music is started here.
    if (m_wBgmRestartCountdown == -1) PlayStageBGM(theme, stage);
    const char16_t* name = g_pMapTbl && g_pProject ? g_pMapTbl->GetMapName(g_pProject->m_nTheme, g_pProject->m_nStage)
                                                   : nullptr;
    size_t n = 0;
    // Copies at most 159 characters and keeps one for the terminator: a name of 200 stops at n =
    // 159. Without a table, project or name the loop does not run and the text becomes empty.
    for (; name && name[n] && n + 1 < sizeof g_szMapName / sizeof g_szMapName[0]; ++n) g_szMapName[n] = name[n];
    g_szMapName[n] = 0;
    g_fFrameAccum = 0.0f;
    g_fFrameTime = 0.0f;
    g_fFramePeriod = EngineFramePeriod(FrameOption());
    LayOutMinimapPanel(theme, stage);

    // Must stay below LayOutMinimapPanel, which would otherwise compare the new map with itself
    // and never restore a collapsed panel.
    g_PrevChangeTheme = theme;
    g_PrevChangeStage = stage;
    g_WorldMap.ResetSelection();

    if (theme == 42 && stage >= 1 && stage <= 5 &&
        (m_aCastleState[0] > 0 || m_aCastleState[2] > 0 || m_aCastleState[1] == 1 || m_aCastleState[3] == 1))
        ReloadBackground();

    if (IsGuidedMap(theme, stage)) {
        // Entries passed before the match clear the running guide; the match ends the search. One
        // flag serves all maps, so while it is set no further guide starts here. A guide of 5
        // seconds gets a time of 200.
        for (size_t i = 0; i < m_StageGuides.size(); ++i) {
            const StageGuide& guide = m_StageGuides[i];
            if (guide.nTheme != theme || guide.nStage != stage) {
                m_nGuideIndex = -1;
                m_nGuideTime = -1;
                continue;
            }
            if (!m_bStageGuideShown) {
                m_bStageGuideShown = 1;
                m_nGuideIndex = static_cast<int16_t>(i);
                m_nGuideTime = guide.nSeconds * 40;
            }
            break;
        }
    }

    if (g_pMSound)
        for (int voice = 0; voice < CMSound::kVoices; ++voice) g_pMSound->StopEffect(voice);
    g_MonsterExplosion.m_bActive = false;
}
