// The overlay pass of the stage's frame, drawn in the normal world and over the board game
// and the hidden player: the map panels, the event-room guides and banners, the fading panel,
// the chat hints, the stage's own particles and the duel trace.
#include <cstdio>

#include "features/fatewar/CFateWar.h"
#include "features/CGiftPocket.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/CParticleManager.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "platform/Clock.h"
#include "features/CGuildWarBoard.h"
#include "features/CTraGrEvent.h"
#include "features/CInfinityDungeon.h"
#include "features/CCoupleUI.h"
#include "features/CKBQuiz.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CWedding.h"
#include "features/CGiftDoll.h"
#include "features/CQuestRuntimePanel.h"
#include "features/CWorldMap.h"
#include "features/MonsterDictionary.h"
#include "features/duel/CDuelMatch.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

constexpr uint32_t kWhiteRenderOverlay = 0xFFFFFFFF, kBlackRenderOverlay = 0xFF000000;

// The event room's banner: a dark bar across the screen with the text centred on it.
void DrawEventBanner(int text) {
    const int W = GetScreenWidth();
    g_sprFill.DrawStretch(0, 0, 185, W, 45, 1, 0x7F000000);
    if (g_pFontManager)
        g_pFontManager->DrawText(W / 2, 195, GetStringText(text), 0x11001, 0.9f, 0xFFC6DBF7, 255, kBlackRenderOverlay);
}

// The theme-99 stage-2 banner text of an event-room state; 0 for none.
int Stage2BannerText(int state) {
    static const int kTexts[][2] = {{12, 1011024}, {13, 1011010}, {15, 1110025}, {16, 1011009}, {17, 1090041},
                                    {18, 1011011}, {19, 1011023}, {20, 1015065}, {21, 1111025}};
    for (const auto& row : kTexts)
        if (row[0] == state) return row[1];
    return 0;
}

}  // namespace

void MyStage::RenderOverlay() {
    jProject& prj = *g_pProject;
    const int W = GetScreenWidth();
    const bool hidden = m_bCashShopOpen != 0;

    if (g_pQuestRuntimePanel) {  // O2
        // Any state but counting hides the window for good.
        if (g_pQuestRuntimePanel->m_nState != 0) g_pQuestRuntimePanel->Stop();
        else g_pQuestRuntimePanel->Render();
    }
    if (m_nWorldMapState != 0) DrawWorldMap(g_WorldMap.m_nRegionView != -1 ? g_WorldMap.m_nRegionView : prj.m_nTheme, prj.m_nStage);
    if (m_nTotalMapState != 0) DrawTotalMap();  // O4
    DrawCountdownBanner();
    if (CGUIDialog* events = FindGameDialog(73001); events && events->IsVisible())
        if (CGUIControl* panel = events->FindControl(73904); panel && panel->GetVisible()) DrawEventGauge();
    DrawStageFlash();
    DrawDeveloperOverlay();
    if (m_nCenterMessageTime > 0) DrawCenterMessage();
    if (m_nFallingParticleTime > 0) AddFallingParticles();

    if (CGUIDialog* d = FindGameDialog(49082); d && d->IsVisible()) {  // O7. Under the chat window.
        CGUIDialog* chat = FindGameDialog(28000);
        if (chat) d->m_x = chat->m_x + chat->m_width - d->m_width;
        d->m_y = chat && chat->IsVisible() ? chat->m_y + chat->m_height : 0;
        d->UpdateBoundingBox();
    }
    g_MonsterDictionary.UpdateFullAnimation();  // O8

    if ((g_nTheme == 99 && g_nStage == 1) || (g_nTheme == 64 && g_nStage == 91)) {  // O9
        SelectFontSlot(1);
        const int64_t elapsed = static_cast<int64_t>(plat::clock::Ms()) - m_nEventRoomStart;
        if (elapsed >= 0 && elapsed < 10000) {
            DrawGuideArrow(0, 100, 65);
            DrawGuideArrow(3, 794, 80);
            DrawGuideArrow(5, 100, 658);
            DrawGuideArrow(5, 460, 648);
            DrawGuideArrow(4, 920, 678);
            DrawGuideText(GetStringText(1015255), 40, 79);
            DrawGuideText(GetStringText(1015256), 544, 50);
            DrawGuideText(GetStringText(1015257), 10, 578);
            DrawGuideText(GetStringText(1015258), 330, 558);
            DrawGuideText(GetStringText(1015257), 790, 598);
        }
        SelectFontSlot(1);
        if (m_nEventRoomState == 2 && elapsed >= 0 && elapsed < 5000) DrawEventBanner(1015259);
        if (m_nEventRoomState == 3 && elapsed >= 0 && elapsed < 10000) DrawEventBanner(1015260);
        if (m_nEventRoomState == 11) DrawEventBanner(1011026);
    }
    if (g_nTheme == 99 && g_nStage == 2) {  // O10
        if (const int text = Stage2BannerText(m_nEventRoomState)) DrawEventBanner(text);
        if (m_nEventRoomState == 17) DrawGuideArrow(5, 25, 698);
    }
    g_CoupleUI.Render();  // O11
    if (g_pWedding) g_pWedding->Render();
    if (g_pOXQuiz) g_pOXQuiz->Render();
    if (g_pKBQuiz) g_pKBQuiz->Render();
    g_EventCeremonyPanel.Render();
    // The gift doll's countdown boxes belong to the icon's hover and the HUD's gift button, and
    // its hint to the icon: over the windows (the doll itself is drawn with the world's figures).
    if (m_pGiftDoll) m_pGiftDoll->DrawOverlay();
    DrawNpcIllustration();

    if (g_bSpecialMap && m_byMyMapKind == 10) {  // O12
        g_sprFill.DrawStretch(0, 0, 200, W, 35, 1, 0x96000000);
        SelectFontSlot(2);
        if (g_pFontManager)
            g_pFontManager->DrawText(W / 2, 210, GetStringText(1011027), 0x10001 | 0x1000, 1.0f, kWhiteRenderOverlay, 255, kBlackRenderOverlay);
        SelectFontSlot(0);
    }

    if (m_bFadePanel && m_nPanelBlockCount <= 0) {  // O14. Up for 40 frames, held, then down.
        if (m_nFadePanelTime != 0) {
            if (m_nFadePanelTime > 40) m_nFadePanelAlpha = m_nFadePanelAlpha > 249 ? 255 : m_nFadePanelAlpha + 6;
            if (m_nFadePanelTime < 40) m_nFadePanelAlpha = m_nFadePanelAlpha < 6 ? 0 : m_nFadePanelAlpha - 6;
            --m_nFadePanelTime;
        }
        DrawFadingPanel();
    }
    if (g_pGiftPocket) g_pGiftPocket->Render();
    DrawScreenPicture();  // O17

    if (IsDialogShown(28000) && !hidden && m_nLeaveKind <= 0 && m_byMyHiddenState == 0 &&
        !IsDialogShown(29516)) {  // O18
        if (m_bChatHint) DrawHintBox(g_nMouseX, g_nMouseY + 30, nullptr, 0, 1.0f, GetStringText(150000), 0xFF32FA32);
        if (ControlUnderMouse(28000, 28098))
            DrawHintBox(g_nMouseX, g_nMouseY + 30, nullptr, 0, 1.0f, GetStringText(150004), 0xFF32FA32);
    }
    if (m_pParticleManager) m_pParticleManager->RenderFiltered(g_rcScreenView, 0, 255, 255, 255, -1);  // O20

    if (g_bBlackoutPose && g_bBlackoutPoseApplied) {  // O22. The blackout's pose is undone.
        if (g_pPreviewPlayer) g_pPreviewPlayer->SetAction(0);
        if (g_pParticleManager) g_pParticleManager->Clear();
        if (m_pParticleManager) m_pParticleManager->Clear();
        g_bBlackoutPose = g_bBlackoutPoseApplied = 0;
    }
    if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3 && g_nTheme == 102 && g_pFontManager) {  // O23
        char line[48];
        auto trace = [&](int y, const char* format, int value) {
            std::snprintf(line, sizeof line, format, value);
            g_pFontManager->DrawTextA(10, y, line, 0x1, 1.0f, 0xFFFF0029, 255, kBlackRenderOverlay);
        };
        trace(450, "MyIndex : %d", g_nMyPlayerIndex);
        trace(460, "MyPvpIndex : %d", g_nDuelMyIndex);
        for (jObject_Player& p : prj.m_Players)
            if (p.m_nServerId == g_nPairPartnerIndex) {
                trace(470, "YouIndex : %d", p.m_nServerId);
                trace(480, "YouPvpIndex : %d", g_nDuelOpponentIndex);
            }
    }
    SelectFontSlot(0);  // O24
    if (g_pFontManager) g_pFontManager->Flush();
    // The faction war: its HUD, then the area digits in battle and its banner, then the
    // announcement band and the briefing over them.
    g_FateWar.Draw();
    if (g_FateWar.IsWarBattle()) g_FateWar.DrawScoreDigits();
    if (g_FateWar.m_nBanner != -1) g_FateWar.DrawBanner();
    g_FateWar.ProcessState();
    g_FateWar.DrawBriefing();
    g_InfinityDungeon.Render();
    // The guild war's board while shown, then its front banner.
    g_GuildWarBoard.DrawBoard(false);
    if (g_GuildWarBoard.HasBanner()) g_GuildWarBoard.DrawBanner();
    if (g_pTraGrEvent) g_pTraGrEvent->Render();
}
