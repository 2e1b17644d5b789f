// The stage's frame: which screen state applies, the world drawn back to front in layers,
// then the interface and overlay passes (MyStageRenderHud.cpp, MyStageRenderOverlay.cpp) and
// the screen-state tail. Missing objects and pictures are skipped, never reported.
#include <cstdio>

#include "features/CChaosWar.h"
#include "features/CWhisperOfMonster.h"
#include "features/yut/CYutNori.h"
#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/FillSprite.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "protocol/COmokGame.h"
#include "protocol/NoticeResults.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/RenderRules.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace worldrender;

int g_bStageBlackout = 0;
uint8_t g_bBlackoutPose = 0, g_bBlackoutPoseApplied = 0;
SelectedItem g_SelectedPage5Item;
uint8_t g_bBoardGameScreen = 0;
uint8_t g_bPvpCountdown = 0, g_bPvpResult = 0;
int g_nPvpResultFrame = 0;
unsigned g_nPvpCountdownTime = 0;
int g_nHelperCount = 0;
uint8_t g_byServiceKind = 0;

namespace {

constexpr uint32_t kWhiteRender = 0xFFFFFFFF, kBlackRender = 0xFF000000;

// Kinds the stage draws itself among the layer-2 effects, and the front kind drawn last.
bool IsStageDrawnEffectKind(int k) { return k == 3417 || k == 3421 || k == 3429; }
bool IsFrontEffectKind(int k) { return k == 401; }
// The label effects, and those of them that carry the label text and the minutes.
bool IsLabelKind(int k) { return (k >= 2605 && k <= 2609) || k == 2616 || k == 2750 || k == 2801 || k == 2802; }
bool IsTimedLabelKind(int k) { return k == 2616 || k == 2750 || k == 2801 || k == 2802; }

bool OnDuelField() { return g_nTheme == 102 && g_nStage >= 1 && g_nStage <= 32; }

}  // namespace

jSprite* MyStage::FrameSprite(std::unique_ptr<jSprite>& slot, int which, const char16_t* fileName) {
    if (!slot && !(m_uFrameSpritesTried & (1u << which))) {
        m_uFrameSpritesTried |= 1u << which;
        jSprite* loaded = nullptr;
        LoadSpriteByName(loaded, fileName);
        slot.reset(loaded);
    }
    return slot.get();
}

bool MyStage::IsEffectShown(jObject_Effect& e, const RECT& view) const {
    // The event room's restricted view shows only the room's own effects.
    if (m_bEffectFilter && m_bEffectFilterArmed && m_nEffectFilterMode == -2 && e.m_nServerId != g_nDuelTargetIndex)
        return false;
    // On the duel field only the two duellists' effects, wherever they are.
    if (OnDuelField()) return e.m_nServerId == g_nMyPlayerIndex || e.m_nServerId == g_nPairPartnerIndex;
    return e.IsInView(view) || (e.m_pChild && e.m_pChild->IsInView(view));
}

void MyStage::DrawEffectColoured(jObject_Effect& e, const RECT& view) {
    const uint32_t c = FrameColour(e, AlphaOf(e.GetAlpha()));
    StoreAndDraw(e, view, c, c);
}

int MyStage::Render() {
    // A. Nothing before the first load, behind a full fade or without a world to draw.
    if (!m_bLoaded || g_nScreenAlpha >= 255) return 0;
    if (!g_pProject || !g_pProject->GetMap() || !m_pMyPlayer) return 0;
    // The drain that message 590 switches on takes its hit points with the frames.
    if (g_bHitPointDrain && g_MyInfoState.m_nHP > 1) DrainHitPoints(g_nFrameCount);

    // B. The screen state.
    if (m_nLeaveKind <= 0 && !g_bStageBlackout) {
        if (m_byMyHiddenState != 0 || g_bBoardGameScreen) {
            if (g_bBoardGameScreen) DrawBoardGameScreen();
        } else {
            RenderWorld();
            if (!RenderInterface()) return 0;
        }
        RenderOverlay();
        // The transformation cut-in over everything of the stage.
        m_pMyPlayer->RenderCutIn();
    }
    RenderTail();
    return 0;
}

void MyStage::DrawBoardGameScreen() {
    g_OmokGame.RenderBackground();
    if (CGUIDialog* board = FindGameDialog(29223); board && board->IsVisible()) board->OnRender();
    g_OmokGame.RenderOverlay();
}

void MyStage::RenderWorld() {
    jProject& prj = *g_pProject;
    const RECT view = prj.GetMap()->GetViewRect();
    const uint8_t r = static_cast<uint8_t>(m_nWorldTintR), g = static_cast<uint8_t>(m_nWorldTintG),
                  b = static_cast<uint8_t>(m_nWorldTintB);
    // W1. Some states of the local player hide every effect unless the override shows them.
    const uint8_t status = g_MyInfoState.m_byCharState;
    const bool hide = (status == 3 || status == 12 || status == 67) && !g_MyInfoState.m_bShowEffectsOverride;
    const bool project = g_nScreenAlpha == 0;

    prj.DrawBackdrop(255, r, g, b);  // W2
    prj.DrawBackgroundObjects1(255, r, g, b);  // W3
    prj.DrawBackgroundObjects2(255, r, g, b);
    prj.DrawBackgroundObjects3(255, r, g, b);
    prj.DrawMapObjects(255, r, g, b);
    prj.DrawTileLayer(2, 255, r, g, b);  // W4
    if (!hide) {
        if (g_pParticleManager) g_pParticleManager->RenderFiltered(view, 2, r, g, b, -1);  // W5
        for (jObject_Effect& e : prj.m_Effects) {  // W6
            if (!e.m_bActive || e.m_byLayer != 2 || !IsLabelKind(e.m_nKind) || !HasImage(e)) continue;
            DrawEffectColoured(e, view);
            if (!IsTimedLabelKind(e.m_nKind) || g_nEventCountdown <= 0) continue;
            int x = 0, y = 0;
            e.GetScreenPos(view, &x, &y);
            if (g_pFontManager) {
                g_pFontManager->DrawTextA(x, y + 15, g_szEventCaption, 0x1001, 1.0f, kWhiteRender, 255, kBlackRender);
                g_sprFill.DrawStretchCenter(0, x, y + 20, g_pFontManager->GetTextWidthA(g_szEventCaption) + 10, 15,
                                            1, 0x96000000);
            }
            if (!m_pSprBuffBoard) continue;
            // The time counts frames at 40 a second: 2,400 frames are one minute.
            const int t = g_nEventCountdown;
            const bool grey = IsFormat1(e);
            const int d = grey ? -170 : -90;
            const uint32_t c = grey ? kWhiteRender : 0x32FFFFFF;
            m_pSprBuffBoard->DrawEx(t / 24000, x - 9, y + d, 1, 1.0f, 0.0f, c, 0, 0);
            m_pSprBuffBoard->DrawEx(t / 2400 % 10, x + 4, y + d, 1, 1.0f, 0.0f, c, 0, 0);
        }
    }
    DressSightPlayers();
    if (project) prj.Render(2, 255, r, g, b, m_pMyPlayer, false);  // W7
    if (!hide) {
        prj.DrawForegroundObjects(255, r, g, b);  // W8
        for (jObject_Effect& e : prj.m_Effects) {  // W9
            if (!e.m_bActive || e.m_byLayer != 2 || !IsStageDrawnEffectKind(e.m_nKind) || IsFrontEffectKind(e.m_nKind))
                continue;
            if (!IsEffectShown(e, view)) continue;
            if (jObject* a = e.m_pChild; a && HasImage(*a)) {
                const uint32_t c = FrameColour(*a, AlphaOf(e.GetAlpha()));
                StoreAndDraw(*a, view, c, c);
            }
            if (HasImage(e)) DrawEffectColoured(e, view);
        }
    }
    for (jObject_Monster& m : prj.m_Monsters) {  // W10: the first such monster only
        if (!m.m_bActive || !m.m_bShow || !m.IsInView(view)) continue;
        if (m.m_nKind != 1010001 && m.m_nKind != 1015003) continue;
        StoreAndDraw(m, view, 0x80FFFFFF, 0x80FFFFFF);  // the object draws in its stored colour
        break;
    }
    prj.DrawTileLayer(1, 255, r, g, b);  // W11
    if (g_pParticleManager) g_pParticleManager->RenderFiltered(view, 1, r, g, b, -1);  // W13
    if (project) prj.Render(1, 255, r, g, b, m_pMyPlayer, false);  // W14
    if (!hide) {  // W15
        prj.DrawFrontObjects(r, g, b);
        prj.DrawLayer8Objects(r, g, b);
    }
    if (g_pParticleManager) g_pParticleManager->RenderFiltered(view, 0, r, g, b, -1);  // W16
    for (jObject_Effect& e : prj.m_Effects) {
        if (!e.m_bActive || !IsFrontEffectKind(e.m_nKind) || !HasImage(e)) continue;
        if (IsEffectShown(e, view)) DrawEffectColoured(e, view);
    }
    if (!m_bCashShopOpen) {  // W17
        DrawEventDisplay(0, 1, 1);
        DrawEventDisplay(1, 1, 0);
    }
}

void MyStage::RenderTail() {
    const int W = GetScreenWidth(), H = GetScreenHeight(), cx = W / 2, cy = H / 2;
    if (m_nLeaveKind > 0) {  // E1. The leave wait screen.
        SelectFontSlot(2);
        g_sprFill.DrawStretch(0, 0, 0, W, H, 1, kBlackRender);
        const bool extra = g_byServiceKind == 1 || g_byServiceKind == 2;
        if (m_pSprLeaveWait) {
            const int h = extra ? 140 : 150;
            m_pSprLeaveWait->DrawRectCenter(0, cx, cy - 40, 0, 0, 256, h, kWhiteRender);
        }
        if (g_pFontManager) {
            g_pFontManager->DrawText(cx, cy + 22, GetStringText(1150004), 0x1001, 1.0f, kWhiteRender, 255, kBlackRender);
            if (extra)
                g_pFontManager->DrawText(cx, cy + 42, GetStringText(1010173), 0x1001, 1.0f, 0xFFFFFF00, 255, kBlackRender);
            char seconds[16];
            std::snprintf(seconds, sizeof seconds, "%d", m_nLeaveCountdown / 40 + 1);
            g_pFontManager->DrawTextA(cx, extra ? cy + 69 : cy + 51, seconds, 0x1001, 1.0f, 0xFF64FF64, 255, kBlackRender);
        }
        SelectFontSlot(0);
        if (g_pFontManager) g_pFontManager->Flush();
    }
    if (g_bStageBlackout) {  // E2. The blackout: its pose change runs once per blackout.
        if (g_bBlackoutPose && !g_bBlackoutPoseApplied) {
            if (g_pPreviewPlayer) g_pPreviewPlayer->SetAction(19);
            if (g_pParticleManager) g_pParticleManager->Clear();
            if (m_pParticleManager) m_pParticleManager->Clear();
            g_bBlackoutPoseApplied = 1;
        }
        if (g_pProject) g_pProject->DrawScreenFill(0, 0, 0, 0);
        DrawWaitingText();
        return;
    }
    if (m_nLeaveKind > 0) return;  // the wait screen shows nothing else
    g_WhisperOfMonster.Draw();  // E3
    g_ChaosWar.Render();
    g_MyInfoState.DrawStateSign();
    g_YutNori.Draw();
    DrawDungeonHud();
    if (m_bNotice) {  // E4. The notice line, for 320 frames.
        SelectFontSlot(0);
        if (g_pFontManager) {
            const bool counted = m_nNoticeCount > 0;
            const std::u16string line = FormatFilled(GetStringText(counted ? 1015262 : 1015263), {m_nNoticeValue});
            if (counted)
                g_pFontManager->DrawText(150, 10, line.c_str(), 0x10001, 1.3f, 0xFF00FF00, 255, kBlackRender);
            else  // centred in its 500-wide box, which is centred on the screen
                g_pFontManager->DrawText(W / 2, 100, line.c_str(), 0x11001, 1.2f, 0xFF00FF00, 255, kBlackRender);
        }
        if (++m_nNoticeFrames > 319) {
            m_nNoticeFrames = 0;
            m_bNotice = 0;
        }
    }
    if (g_nHelperCount > 0 && m_pHelperObj) {  // E5. The helper counter over the helper.
        const int n = g_nHelperCount, big = n >= 100 ? 1 : 0;
        jSprite* digits = FrameSprite(m_pSprHelperDigits[big], 8 + big, big ? u"img_CNumber2.spr" : u"img_CNumber1.spr");
        jSprite* back = FrameSprite(m_pSprHelperDigitsBack[big], 10 + big,
                                    big ? u"img_CNumber2_bg.spr" : u"img_CNumber1_bg.spr");
        int x = 0, y = 0;
        m_pHelperObj->GetScreenPos(g_rcScreenView, &x, &y);
        if (back) back->DrawCenterEx(0, x, y, 1, 1.0f, 0.0f, kWhiteRender, 0, 0);
        if (digits) {
            // Leading zeros are not drawn: each shown digit 10 pixels apart, centred over the helper.
            const int count = n >= 100 ? 3 : n >= 10 ? 2 : 1;
            const int d[3] = {n / 100 % 10, n / 10 % 10, n % 10};
            for (int i = 0; i < count; ++i)
                digits->DrawCenterEx(d[3 - count + i], x + (2 * i - (count - 1)) * 5, y, 1, 1.0f, 0.0f, kWhiteRender, 0, 0);
        }
    }
}
