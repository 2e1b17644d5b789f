// The interface pass of the stage's frame, drawn only in the normal world state: the
// overlays over the world, the countdowns, the dialogs, the captions at the mouse and the
// banners, in their fixed order. Widgets of other subsystems are called at their places.
#include <cstdio>

#include "features/CSeanceAlbum.h"
#include "features/CTutorial.h"
#include "features/CashShop.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/duel/CDuelMatch.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/input/CKeyConfig.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "features/CDivination.h"
#include "features/CGtEvent.h"
#include "features/CGiftDoll.h"
#include "features/CDailyMission.h"
#include "features/boss/CBossHpBar.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "features/CLottery.h"
#include "features/yangyak/CYangYakIcon.h"
#include "protocol/CBossClock.h"
#include "protocol/CBossGauge.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/CGembleSystem.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "stage/ThemeValues.h"
#include "tables/StringTbl.h"
#include "ui/CToolTip.h"
#include "ui/PreviewMap.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Draws the interface over the finished world, in an order that decides what covers what: darkness
// and countdowns first, then the windows, then captions, banners and modal screens.
// RenderInterface runs the pass and calls the smaller drawing methods at their places, while the
// dialog helpers answer what is visible and what lies under the mouse. Pictures are loaded on
// first use through FrameSprite, whose tried bits stop a missing file from being asked for again
// in each frame. A false result makes Render end the frame early.
constexpr uint32_t kWhiteRenderHud = 0xFFFFFFFF, kBlackRenderHud = 0xFF000000;

// The integer part of t x 6.375, the alpha step of the 40-frame fades.
int FadeAlpha(int t) { return static_cast<int>(t * 6.375); }

// The size of a sprite frame's image; false when there is none.
bool FrameSizeRenderHud(jSprite* s, int frame, int& w, int& h) {
    // A null sprite and a missing frame take the same path, and on false w and h are left as they
    // were, so callers set them to 0 first.
    jSpriteFrame* f = s ? s->GetFrame(frame) : nullptr;
    RECT rc{};
    if (!f || !f->GetSizeRect(&rc)) return false;
    w = rc.right - rc.left, h = rc.bottom - rc.top;
    return true;
}

// The button captions of the quick-menu dialogs: a dialog, its buttons and their texts.
struct CaptionButtons {
    // The range from first to last is inclusive, and text is the caption of the first button; the
    // others follow by number. Button 29060 of dialog 29050 is the third, so it shows 102001 + 2 =
    // 102003.
    int dialog, first, last, text;
};
constexpr CaptionButtons kCaptionButtons[] = {
    {29050, 29058, 29062, 102001}, {29051, 29063, 29067, 102011}, {29052, 29068, 29071, 102021},
    {29053, 29072, 29075, 102031}};

}  // namespace

bool MyStage::IsDialogShown(int dialog) {
    CGUIDialog* d = FindGameDialog(dialog);
    return d && d->IsVisible();
}

// Returns null for a missing or hidden dialog. If several controls share the id, the first one
// that passes all the tests is taken.
CGUIControl* MyStage::ControlUnderMouse(int dialog, int control) {
    CGUIDialog* d = FindGameDialog(dialog);
    if (!d || !d->IsVisible()) return nullptr;
    for (int i = 0; i < d->GetControlCount(); ++i) {
        CGUIControl* c = d->GetControlAt(i);
        // The hover flag alone is not enough: the control must also contain the current mouse
        // position.
        if (c && c->m_nID == control && c->GetVisible() && c->m_bMouseOver && c->ContainsPoint(g_nMouseX, g_nMouseY))
            return c;
    }
    return nullptr;
}

bool MyStage::NoBlockingDialog() {
    return !IsDialogShown(70692) && !IsDialogShown(70712) && !IsDialogShown(70773);
}

// Title and body may each be null and are then left out; the quick-menu captions pass no title.
// The box uses font slot 6 and leaves slot 0 selected, which later drawing can rely on.
void MyStage::DrawHintBox(int x, int y, const char16_t* title, uint32_t titleColour, float titleScale,
                          const char16_t* body, uint32_t bodyColour) {
    if (!g_pFontManager) return;
    SelectFontSlot(6);
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    if (title) g_pFontManager->AddBoxTitle(title, 0, titleScale, titleColour);
    if (body) g_pFontManager->AddBoxText(body, 0, 1.0f, bodyColour, false);
    g_pFontManager->DrawTextBox(x, y, false, false, false);
    SelectFontSlot(0);
}

// The project and its map must exist, which Render checks before the call. On false, Render skips
// the overlay pass, the cut-in and the screen-state tail for this frame.
bool MyStage::RenderInterface() {
    jProject& prj = *g_pProject;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const bool hidden = m_bCashShopOpen != 0, normal = m_chScreenMode == -1;

    DrawMapLinkLabels();
    DrawRouteGuideArrow();

    int dw = 0, dh = 0;  // H2. Darkness around the local player.
    // The size is taken from frame 0, whichever frame the darkness index then selects for drawing.
    if (m_pMyPlayer && m_pSprDarkness && m_nDarknessIndex >= 0 && FrameSizeRenderHud(m_pSprDarkness, 0, dw, dh)) {
        int x = 0, y = 0;
        m_pMyPlayer->GetScreenPos(prj.GetMap()->GetViewRect(), &x, &y);
        y -= 50;
        // The alpha goes into the top byte over black, so 128.0 becomes 0x80000000.
        const uint32_t c = static_cast<uint32_t>(static_cast<int>(m_fDarknessAlpha)) << 24;
        m_pSprDarkness->DrawStretchCenter(2 * m_nDarknessIndex, x, y, dw, dh, 1, c);
        // Four fills darken what the picture does not reach. The upper and lower strips span the
        // screen and the side strips only the picture's height, so the corners are not darkened
        // twice. With a 400 x 300 picture centred at 400, 250 on an 800 x 600 screen, the top
        // strip is 100 high, the bottom one starts at 400 and is 200 high, and each side strip is
        // 200 wide.
        const int top = y - dh / 2, bottom = y + dh / 2, left = x - dw / 2, right = x + dw / 2;
        if (top > 0) g_sprFill.DrawStretch(0, 0, 0, W, top, 1, c);
        if (H - bottom > 0) g_sprFill.DrawStretch(0, 0, bottom, W, H - bottom, 1, c);
        if (left > 0 && dh > 0) g_sprFill.DrawStretch(0, 0, top, left, dh, 1, c);
        if (W - right > 0 && dh > 0) g_sprFill.DrawStretch(0, right, top, W - right, dh, 1, c);
    }

    DrawMapEventDarkness();
    if (!m_bChangingStage && m_nBalloonTime > 0) DrawPlayerBalloon();  // H3
    DrawLetterbox();  // H4

    if (g_bPvpCountdown) {  // H5. The countdown holds at its last second until the result.
        const unsigned k = g_nPvpCountdownTime / 40;
        // Bit 0 belongs to this picture, which is held by a plain pointer and so is not loaded
        // through FrameSprite. Pictures sharing the mask need different numbers, since a bit
        // already set stops the second one from loading.
        if (!m_pSprBigNumber && !(m_uFrameSpritesTried & 1u)) {
            m_uFrameSpritesTried |= 1u;
            LoadSpriteByName(m_pSprBigNumber, u"f_number1.spr");
        }
        jSprite* number = m_pSprBigNumber;
        // The time is lowered only in the other branch, once per drawn frame, so it stops at 79,
        // the first value where k is 1.
        if (k == 1) {
            if (jSprite* s = FrameSprite(m_pSprPvpStart, 1, u"f_start.spr"))
                s->DrawCenterEx(0, W / 2, H / 2, 1, 1.0f, 0.0f, kWhiteRenderHud, 0, 0);
        } else {
            // A time of 280 gives k = 7 and frame 3, 279 gives 6 and frame 2, and 199 gives 4 and
            // frame 1. At k = 0 nothing is drawn.
            const int frame = k > 6 ? 3 : k >= 5 ? 2 : k >= 2 ? 1 : -1;
            if (number && frame >= 0) number->DrawCenterEx(frame, W / 2, H / 2, 1, 1.0f, 0.0f, kWhiteRenderHud, 0, 0);
            if (g_nPvpCountdownTime > 0) --g_nPvpCountdownTime;
        }
    }
    if (g_bPvpResult) {  // H6
        // The countdown of this frame has already been drawn, so it is gone from the next frame
        // on.
        g_bPvpCountdown = 0;
        if (jSprite* s = FrameSprite(m_pSprPvpResult, 2, u"f_number2.spr"))
            s->DrawCenterEx(g_nPvpResultFrame, W / 2, H / 2, 1, 2.0f, 0.0f, kWhiteRenderHud, 0, 0);
    }

    const int pt = prj.m_nTheme, ps = prj.m_nStage;  // H7-H9
    if (pt == 23 && (ps == 16 || ps == 17)) {
        g_RaidDisplayA.Render();
        // In phase 4 the raid display stands alone, without the gauge and the clock.
        if (g_RaidDisplayA.m_nPhase != 4) {
            g_RaidGauge.Render(300, 9);
            g_BossClock.Render(W - 197, 38);
        }
    } else if (pt == 35 && (ps == 2 || ps == 3)) {
        g_RaidDisplayB.Render();
        g_BossClock.Render(W - 197, 38);
    }
    if (m_bBossGaugeShown) g_BossGauge.Render(g_nTheme == 1961 ? W / 2 - 150 : 305, 3);
    if (m_bBossHpBar && g_BossHpBar.m_nShowTime > 0) g_BossHpBar.Draw(305, 3);

    if (m_bFlash) {  // H10. The white flash: 40 frames in, opaque to 120, 40 frames out.
        const int t = m_nFlashTime;
        // Time 20 gives alpha 127 on the way in and 140 gives the same on the way out. From 160 on
        // the result is 0 or negative, and the fill is skipped.
        const int a = t < 40 ? FadeAlpha(t) : t < 120 ? 255 : FadeAlpha(160 - t);
        if (a > 0) g_sprFill.DrawStretch(0, 0, 0, W, H, 1, static_cast<uint32_t>(a > 255 ? 255 : a) << 24 | 0xFFFFFF);
    }
    if (g_MiniGame.IsActive()) g_MiniGame.Render();  // H11

    // Text queued so far is put out before the windows are drawn, so that it lies under them.
    if (g_pFontManager) g_pFontManager->Flush();  // H13
    // The pointer is read again from the project because the steps after this use it. Leaving on
    // null also keeps Render from calling the cut-in on a missing player.
    m_pMyPlayer = prj.GetMyPlayer();
    if (!m_pMyPlayer) return false;

    const bool sysMsg = m_bSysMsgSwitch != 0;
    // The gift doll walks in the world and its icon and speech box float over the local player:
    // like the world's other figures and balloons they lie under every window, the card album
    // among them. The speech box leaves its own font selected; the windows draw in the default.
    if (m_pGiftDoll) {
        m_pGiftDoll->Draw();
        SelectFontSlot(0);
    }
    if (normal && IsDialogShown(29000))  // H16
        for (int id : {29000, 29050, 29051, 29052, 29053})
            if (CGUIDialog* d = FindGameDialog(id)) d->OnRender();
    // Worked out once for both the helper and its tooltip much later in the pass, so the two
    // appear under the same conditions.
    const bool helper = m_nLeaveKind <= 0 && m_pHelperObj && !hidden && normal;
    if (helper) DrawHelper();  // H17
    DrawSkillAnnouncement(true);  // H18
    DrawHudPanels();
    SelectHudFont();

    if (!hidden && !sysMsg) {  // H19. Modes 0 and 1 show no dialog, 2 and above the base ones.
        if (m_chScreenMode < 0) {
            g_GUIManager.OnRender();
        } else if (m_chScreenMode >= 2) {
            for (int id : {20000, 22000, 22100, 29000, 29050, 29051, 29052, 29053})
                if (CGUIDialog* d = FindGameDialog(id)) d->OnRender();
        }
    }
    DrawScreenOverlay();  // H20
    if (g_pTutorial && IsPreviewMap()) g_pTutorial->Render();
    if (g_pVLKeeper) g_pVLKeeper->Render();
    if (IsDialogShown(18020) && m_nMarkCount > 0) DrawDialogMark();

    if (IsDialogShown(29000)) {  // H23. The quick-menu button captions.
        int text = 0;
        // The four main buttons have captions ten apart: 29056 gives 102020. The first hit ends
        // the search, so a submenu is looked at only when no main button is under the mouse.
        for (int b = 29054; b <= 29057 && !text; ++b)
            if (ControlUnderMouse(29000, b)) text = 102000 + 10 * (b - 29054);
        for (const CaptionButtons& row : kCaptionButtons) {
            if (text) break;
            for (int b = row.first; b <= row.last && !text; ++b)
                if (ControlUnderMouse(row.dialog, b)) text = row.text + (b - row.first);
            // Button 29078 lies outside its dialog's run of 29063 to 29067, so the table cannot
            // reach it; its text follows the run's last one, 102015.
            if (row.dialog == 29051 && ControlUnderMouse(29051, 29078)) text = 102016;
        }
        if (text) DrawHintBox(g_nMouseX, g_nMouseY - 40, nullptr, 0, 1.0f, GetStringText(text), 0xFFFFFF32);
    }
    // The gamble wheel over its dialog, drawn after the dialogs.
    if (g_pGembleSystem) g_pGembleSystem->Render();
    g_Lottery.Render();
    if (!hidden) g_DailyMission.DrawNotice();
    // The YangYak level icon and its texts, by the first event level of message 687.
    g_YangYakIcon.Draw(m_aCastleState[0], g_nTheme, g_nStage);
    g_YangYakIcon.DrawTooltip(m_aCastleState[0], g_nTheme, g_nStage);

    if (m_nMyGaugeValue > 0) DrawBigNumber(0, W / 2, 100, m_nMyGaugeValue, 255, 1.0f);  // H27
    DrawDragIcon();  // H28
    g_MyInfoState.DrawBanner();  // H29
    DrawHudIconFamily();
    DrawMessengerEntryTip();
    DrawHoverHints();
    g_ToolTip.RenderTips();
    if (helper) DrawHelperTooltip();  // H30

    DrawRegionBanner();  // H31

    if (m_bGreenKills || m_bRedKills) {  // H32
        SelectFontSlot(2);
        if (g_pFontManager) {
            char text[32];
            // A single counter is centred; when both are shown they move 50 pixels apart from the
            // middle, to 350 and 450 on an 800-wide screen. Two full-length integers with the
            // separator still fit the 32 bytes.
            if (m_bGreenKills) {
                std::snprintf(text, sizeof text, "%d / %d", m_anGreenKills[0], m_anGreenKills[1]);
                g_pFontManager->DrawTextA(m_bRedKills ? W / 2 - 50 : W / 2, 20, text, 0x11001, 1.0f, 0xFF32FF32, 255,
                                          kBlackRenderHud);
            }
            if (m_bRedKills) {
                std::snprintf(text, sizeof text, "%d / %d", m_anRedKills[0], m_anRedKills[1]);
                g_pFontManager->DrawTextA(m_bGreenKills ? W / 2 + 50 : W / 2, 20, text, 0x11001, 1.0f, 0xFFFF3232,
                                          255, kBlackRenderHud);
            }
        }
        SelectFontSlot(0);
    }
    g_GtEvent.Render();  // H33
    if (m_bDuel) m_PVP.Render(m_nDuelTimeLeft, m_nDuelTimeTotal);
    g_DuelMatch.Render();
    if (!hidden) {  // H34
        DrawEventDisplay(0, 0, 0);
        DrawEventDisplay(1, 0, 0);
    }
    if (m_bWeddingShout && !hidden) {  // H35
        // In theme 101 the shout is not drawn, and the steps below are skipped along with the rest
        // of Render's frame.
        if (g_nTheme == 101) return false;
        if (jSprite* s = FrameSprite(m_pSprWeddingShout, 3, u"Dialog_WeddingShout.spr")) {
            s->DrawCenterEx(0, W / 2, 220, 1, 1.0f, 0.0f, 0x96FFFFFF, 0, 0);
            s->DrawCenterEx(1, W / 2, 220, 1, 1.0f, 0.0f, kWhiteRenderHud, 0, 0);
        }
    }
    g_SeanceAlbum.Render();  // H36
    if (IsDialogShown(50400)) {  // H38
        static const int kHints[6][2] = {{1010190, 1050046}, {1050006, 1050027}, {1050056, 1050057},
                                         {1050058, 1050059}, {1050058, 1050059}, {1050058, 1050059}};
        for (int c = 50401; c <= 50406; ++c)
            if (ControlUnderMouse(50400, c)) {
                // Button 50403 takes row 2, title 1050056 and body 1050057. The table needs one
                // row for each id in the loop; the last three share their texts.
                const int* h = kHints[c - 50401];
                DrawHintBox(g_nMouseX, g_nMouseY + 30, GetStringText(h[0]), 0xFFA5FB29, 0.8f, GetStringText(h[1]),
                            0xFF64FF64);
                break;
            }
    }
    if (!hidden) {  // H39
        DrawEventDisplay(0, 2, 0);
        DrawEventDisplay(1, 2, 0);
    }
    if (m_pGuideBook) m_pGuideBook->Draw();  // H40
    // The shop comes after the panels and banners above, so it covers them; the key settings and
    // the divination window can still lie over it.
    if (hidden && m_pCashShop) m_pCashShop->Render();
    if (m_bModalUi) g_KeyConfig.RenderWindow();
    if (CDivination::IsOpen()) g_Divination.Render();
    return true;
}

// Fills the margins when the map view is smaller than the screen. Nothing is drawn unless the
// picture has a frame 2 with a readable size.
void MyStage::DrawLetterbox() {
    // The shared loading picture; its frame 2 is the bar.
    jSprite* loading = m_pSprResourceLoading;
    if (!loading || loading->GetFrameCount() <= 2 || !g_pProject || !g_pProject->GetMap()) return;
    const RECT& v = g_pProject->GetMap()->GetViewRect();
    const int vw = v.right - v.left, vh = v.bottom - v.top;
    int fw = 0, fh = 0;
    if (!FrameSizeRenderHud(loading, 2, fw, fh)) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    auto bar = [loading](int x, int y) { loading->DrawEx(2, x, y, 1, 1.0f, 0.0f, kBlackRenderHud, 0, 0); };
    if (W - vw > 0) {
        // Each bar's inner edge touches the view, and the rest reaches outwards. A 1024-wide
        // screen with an 800-wide view has m = 112, so the left bar ends at 112 and the right one
        // starts at 912.
        const int m = (W - vw) / 2;
        bar(m - fw, 0);
        bar(m + vw, 0);
        // At resolution setting 4 a second pair starts at height 500 to carry the side bars
        // further down.
        if (g_nResolution == 4) {
            bar(m - fw, 500);
            bar(m + vw, 500);
        }
    }
    if (H - vh > 0) {
        const int m = (H - vh) / 2;
        bar(0, m - fh);
        bar(0, m + vh);
    }
}

// Ids must lie from 1 to 1999, because the id is used as the frame number and frame 0 is the
// backing. The banner's time is only read here.
void MyStage::DrawRegionBanner() {
    if (!m_bRegionBanner || m_nRegionBannerId <= 0 || m_nRegionBannerId >= 2000) return;
    jSprite* title = FrameSprite(m_pSprRegionTitle, 4, u"title.spr");
    if (!title) return;
    const int t = m_nRegionBannerTime, id = m_nRegionBannerId;
    const int W = GetScreenWidth(), H = GetScreenHeight(), y0 = H / 2 - H / 4;
    int back = 0, front = 0;
    // The front's alpha climbs from 6 at time 1 to 255 at 40, holds until 240 and falls to 0 at
    // 280; other times draw nothing. The backing follows it but is capped at 120: at 260 they are
    // 127 and 120, at 270 both are 63.
    if (t >= 241 && t <= 280) {
        front = FadeAlpha(280 - t);
        back = front > 120 ? 120 : front;
    } else if (t >= 41 && t <= 240) {
        back = 120, front = 255;
    } else if (t >= 1 && t <= 40) {
        front = FadeAlpha(t);
        back = front > 120 ? 120 : front;
    } else {
        return;
    }
    const uint32_t rgb = id == 13 ? 0x64C8FF : id == 14 ? 0xFF3232 : 0xFFFFFF;
    title->DrawCenterEx(0, W / 2, y0, 1, 1.0f, 0.0f, static_cast<uint32_t>(back) << 24, 0, 0);
    title->DrawCenterEx(id, W / 2, y0, 1, 1.0f, 0.0f, static_cast<uint32_t>(front) << 24 | rgb, 0, 0);
    const int theme = g_pProject ? g_pProject->m_nTheme : -1;
    // Guards the table index. Without a project the theme is -1, so the title stands without an
    // attribute picture.
    if (theme < 0 || theme >= kThemeValues) return;
    const int attribute = g_anThemeValue[theme];
    if (attribute < 0 || attribute > 6) return;
    // Uses the title's alpha, so both fade together.
    if (jSprite* s = FrameSprite(m_pSprThemeAttribute, 5, u"ThemeAttribute.spr"))
        s->DrawCenterEx(attribute, W / 2, y0 + 33, 1, 1.0f, 0.0f, static_cast<uint32_t>(front) << 24 | 0xFFFFFF, 0,
                        0);
}
