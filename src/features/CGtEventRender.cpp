// The gt event's per-step update, its drawing (logo, icon, countdown, start banner, match-up
// and notice banners, result banner, score board with its pulsing digits, tooltip) and the
// icon's hover and click.
#include "features/CGtEvent.h"

#include <string>

#include "core/ChannelState.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/QuitFlag.h"
#include "core/ScreenSize.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PartyTable.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "features/CPvpLeague.h"
#include "world/ObjectCollision.h"


namespace gtdraw {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr RECT kScreenView{0, 0, 0, 0};

// Skipping a null sprite lets the banners draw whatever pieces did load.
void Centred(jSprite* s, int frame, int x, int y, uint32_t colour = kWhite, float scale = 1.0f) {
    if (s) s->DrawCenterEx(frame, x, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

void At(jSprite* s, int frame, int x, int y, uint32_t colour = kWhite) {
    if (s) s->DrawEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

bool Shown(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

// While one of these windows is up the icon takes neither hover nor click, so a click meant for
// the window does not also reach the icon below it.
bool Blocked() {
    return g_bOnTheme77 || g_MessageBoxDialog.IsVisible() || Shown(70692) || Shown(70712) || Shown(70000);
}

void Notice(int textId, int kind = 31102) {
    const char16_t* text = GetStringText(textId);
    ShowMessageBox(std::u16string(text ? text : u""), kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

// Returns 0 when the object, its motion or action 0 is missing; Update then leaves the logo alone.
int LogoFrames(jObject* logo) {
    if (!logo || !logo->m_pMotion) return 0;
    jMotionAction* a = logo->m_pMotion->GetAction(0);
    return a ? a->m_nFrameCount : 0;
}

// The six places of a score, units first: 0, 1, 10, 100, 1000, 10000.
constexpr int kPlaces[6] = {0, 1, 10, 100, 1000, 10000};

}  // namespace gtdraw

void CGtEvent::Update() {
    // Taken before the early return, so the elapsed time keeps running even while the event is
    // disabled or unavailable. Unsigned subtraction stays right when the millisecond clock wraps:
    // from 0xFFFFFF00 to 0x100 gives 512.
    m_dwElapsed = Now() - m_dwTimerStart;
    if (!m_bEnabled || !m_bLoaded || g_bOnTheme77 || IsQuitRequested() || IsUnavailable()) return;
    if (m_nState == 1 && m_pLogo && m_pLogo->m_bShow) {
        const int frames = gtdraw::LogoFrames(m_pLogo);
        if (frames > 0) {
            // Stepping stops at the last frame, so the motion does not loop. With 40 frames it
            // steps while the frame is below 39, then the logo is hidden and rewound.
            if (m_pLogo->GetFrame() < frames - 1) {
                m_pLogo->Update();
            } else {
                m_pLogo->m_bShow = false;
                m_pLogo->SetFrame(0);
            }
        }
    }
    // The first 15 seconds of state 4 belong to the countdown. After that the time left is worked
    // out from the timer: at 75500 ms, 60 full seconds have passed and 240 remain. From 315
    // seconds on it stays at 0.
    if (m_nState == 4 && m_dwElapsed > 15000) {
        const int left = 300 - static_cast<int>((m_dwElapsed - 15000) / 1000);
        m_nRemainingTime = left < 0 ? 0 : left;
    }
    if (m_pIcon && m_pIcon->m_bShow) m_pIcon->Update();
}

// Pieces drawn later lie over earlier ones, which is why the tooltip comes last.
void CGtEvent::Render() {
    if (!m_bEnabled || !m_bLoaded || g_bOnTheme77) return;
    if (IsQuitRequested() || IsUnavailable()) return;
    if (m_nState == 1) DrawLogo();
    // A result of 0 or 1 means the match is decided, so the countdown and start banner are held
    // back until state 2, or an Init, clears it.
    if (m_nState == 4 && m_nMatchResult != 0 && m_nMatchResult != 1) {
        if (m_dwElapsed <= 14999) {
            if (m_pNumber) DrawCountdown();
        } else if (m_dwElapsed > 15000 && m_dwElapsed <= 19000) {
            if (m_pStart) DrawStartBanner();
        }
    }
    DrawIcon();
    DrawScoreBoard();
    if (m_nAnnounceKind != -1) {
        if (m_dwElapsed > 10000 && m_dwElapsed <= 20000) {
            if (m_nAnnounceKind == 0) DrawMatchUpBanner();
            else DrawNoticeBanner();
        } else if (m_dwElapsed > 20000) {
            // Forgetting the announcement once its 20 seconds are over keeps it from appearing
            // again when another message restarts the timer.
            m_nAnnounceKind = -1;
        }
    }
    DrawResultBanner();
    if (m_bIconHovered && m_nState >= 1 && m_nState <= 4) DrawTooltip();
}

void CGtEvent::DrawLogo() {
    // The logo plays once: once its last frame has hidden it, it is not drawn again.
    if (!m_pLogo || !m_pLogo->m_bShow) return;
    m_pLogo->Draw(gtdraw::kScreenView, gtdraw::kWhite);
    // The place is set after drawing and so counts from the next draw. Recomputing it each time
    // keeps the logo centred if the screen width changes.
    m_pLogo->SetPos(GetScreenWidth() / 2, 300);
}

void CGtEvent::DrawIcon() {
    if (!m_pIcon || IsUnavailable() || IsLeagueArenaMap2() || m_nState < 1) return;
    // The first second of state 1 shows no icon; HandleMouse and DrawTooltip apply the same delay,
    // so an unseen icon cannot be clicked.
    if (m_nState == 1 && m_dwElapsed < 1000) return;
    // States 5 and 6 have no sprite of their own and keep the one set last.
    if (m_nState == 1) m_pIcon->SetSprite(m_pIconJoin);
    else if (m_nState >= 2 && m_nState <= 4) m_pIcon->SetSprite(m_pIconProgress);
    else if (m_nState == 7) m_pIcon->SetSprite(m_pIconFull);
    m_pIcon->Draw(gtdraw::kScreenView, gtdraw::kWhite);
    m_pIcon->SetPos(GetScreenWidth() - MinimapBackgroundWidth() - 150, 100);
}

void CGtEvent::DrawCountdown() {
    if (!IsLeagueArenaMap2() || m_nState != 4 || m_dwElapsed > 15000) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    gtdraw::Centred(m_pBack, 0, W / 2, H / 2 - 100);
    gtdraw::Centred(m_pTitle, 3, W / 2, H / 2 - 140);
    // For the first five seconds only the background and title show. Then the frame falls by one
    // each second, from 9 at 5000 ms to 0 at 14000 ms; Render stops calling at 15000 ms, which
    // keeps the frame from going below 0.
    if (m_dwElapsed >= 5000) gtdraw::Centred(m_pNumber, 9 - static_cast<int>((m_dwElapsed - 5000) / 1000), W / 2, H / 2 - 70);
}

void CGtEvent::DrawStartBanner() {
    if (!IsLeagueArenaMap2() || m_dwElapsed < 15000) return;
    // One frame lasts 100 ms, so 15750 ms gives frame 7. Frame 15 is the last and is held until
    // Render stops drawing the banner after 19000 ms. The done flag is set from 16600 ms on. The
    // check above keeps the unsigned subtraction from wrapping.
    int frame = static_cast<int>((m_dwElapsed - 15000) / 100);
    if (frame > 15) {
        m_bStartBannerDone = 1;
        frame = 15;
    }
    gtdraw::Centred(m_pStart, frame, GetScreenWidth() / 2, GetScreenHeight() / 2);
}

void CGtEvent::DrawMatchUpBanner() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    gtdraw::Centred(m_pBack, 0, W / 2, H / 2 - 100);
    gtdraw::Centred(m_pBack, 2, W / 2 - 130, H / 2 - 80);
    gtdraw::Centred(m_pBack, 3, W / 2 + 130, H / 2 - 80);
    gtdraw::Centred(m_pTitle, 0, W / 2, H / 2 - 150);
    gtdraw::Centred(m_pTitle, 1, W / 2, H / 2 - 80);
    if (!g_pFontManager) return;
    SelectFontSlot(0);
    const struct {
        int name, dx, dy;
    } lines[] = {{1, -130, -70}, {0, -130, -100}, {3, 130, -70}, {2, 130, -100}};
    for (const auto& l : lines)
        g_pFontManager->DrawText(W / 2 + l.dx, H / 2 + l.dy, m_aszNames[l.name], 0x1001, 1.0f, gtdraw::kWhite, 255,
                                 0xFF000000u);
    g_pFontManager->Flush();
}

void CGtEvent::DrawNoticeBanner() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    gtdraw::Centred(m_pBack, 0, W / 2, H / 2 - 100);
    gtdraw::Centred(m_pBack, 1, W / 2, H / 2 - 70);
    gtdraw::Centred(m_pTitle, 2, W / 2, H / 2 - 150);
    if (!g_pFontManager) return;
    const char16_t* text = GetStringText(1065239);
    g_pFontManager->DrawTextEx(W / 2, H / 2 - 90, 300.0f, 17.0f, text ? text : u"", 0x11001, 1.1f, gtdraw::kWhite, false,
                               false, false);
    g_pFontManager->Flush();
}

void CGtEvent::DrawResultBanner() {
    // The result itself stays set after the banner ends; only the elapsed time takes the banner
    // off the screen.
    if (!IsLeagueArenaMap2() || (m_nMatchResult != 0 && m_nMatchResult != 1)) return;
    // Each step lasts 150 ms. Frames 0 to 7 play in the first 1200 ms, and frame 8 is then held
    // until step 26 begins at 3900 ms.
    const int step = static_cast<int>(m_dwElapsed / 150);
    if (step > 25) return;
    gtdraw::Centred(m_nMatchResult == 1 ? m_pWin : m_pLose, step < 8 ? step : 8, GetScreenWidth() / 2,
                    GetScreenHeight() / 2);
}

// Six digits are drawn from the units leftwards, 25 pixels apart, with leading zeros: 42 appears
// as 000042. A higher score shows only its last six digits. In the score sprite, frames 3 to 12
// are the digits of side 0 and 13 to 22 those of side 1.
void CGtEvent::DrawScoreSide(int side, float scale, uint32_t colour) {
    const int W = GetScreenWidth();
    for (int i = 0; i < 6; ++i) {
        const int digit = GetScoreDigit(gtdraw::kPlaces[i], side);
        if (side == 0) gtdraw::Centred(m_pScore, 3 + digit, W / 2 - 35 - 25 * i, 30, colour, scale);
        else gtdraw::Centred(m_pScore, 13 + digit, W / 2 + 180 - 25 * i, 30, colour, scale);
    }
}

void CGtEvent::DrawScoreBoard() {
    if (!m_bLoaded || !m_pScore || !IsLeagueArenaMap2()) return;
    const int W = GetScreenWidth();
    // The remaining time is -1 until it is known, and is drawn as 000.
    const int t = m_nRemainingTime < 0 ? 0 : m_nRemainingTime;
    gtdraw::At(m_pScore, 0, W / 3 - 30, 0, 0xB4FFFFFFu);
    gtdraw::At(m_pScore, 2, W / 2 - 10, 5);
    gtdraw::At(m_pScore, 1, W / 2 - 27, 32, 0xB4FFFFFFu);
    // Always three digits, taken from frames 23 to 32: 245 gives 2, 4 and 5, so frames 25, 27 and
    // 28.
    const int digits[3] = {(t / 100) % 10, (t / 10) % 10, t % 10};
    for (int i = 0; i < 3; ++i) gtdraw::At(m_pScore, 23 + digits[i], W / 2 - 17 + 16 * i, 34);
    if (g_pMyPlayer) {
        // If both team values are equal, as after a reset to 0, the first side's marker is the one
        // drawn.
        if (g_pMyPlayer->m_nTeamId == m_nTeamA) gtdraw::Centred(m_pMarker, 7, W / 2 - 125, 73);
        else if (g_pMyPlayer->m_nTeamId == m_nTeamB) gtdraw::Centred(m_pMarker, 8, W / 2 + 130, 73);
    }
    struct Side {
        int side;
        // These are references, so that the loop below writes the shown score and the pulse back
        // into the members.
        int& score;
        int& shown;
        float& pulse;
    } sides[2] = {{0, m_nScoreA, m_nShownScoreA, m_fPulseA}, {1, m_nScoreB, m_nShownScoreB, m_fPulseB}};
    for (Side& s : sides) {
        // Equal values mean there is nothing to animate. The digits always come from the true
        // score; the shown score only remembers which value has finished its pulse.
        if (s.shown == s.score) continue;
        // The pulse shrinks from 1.6 by 0.02 with each draw, so it takes about 31 draws and
        // depends on the drawing rate, not on the clock. A score that changes meanwhile does not
        // restart it; the value current at the end is taken as shown.
        if (s.pulse >= 1.0f) s.pulse -= 0.02f;
        DrawScoreSide(s.side, s.pulse, 0x64FFFFFFu);
        if (s.pulse < 1.0f) {
            s.pulse = kPulseRest;
            s.shown = s.score;
        }
    }
    // Drawn after the pulse, so the solid digits stay readable on top of the faint enlarged ones.
    DrawScoreSide(0, 0.8f, gtdraw::kWhite);
    DrawScoreSide(1, 0.8f, gtdraw::kWhite);
}

void CGtEvent::DrawTooltip() {
    if (IsLeagueArenaMap2() || (m_nState == 1 && m_dwElapsed < 1000) || g_MessageBoxDialog.IsVisible()) return;
    if (!m_pIcon || !m_pIcon->m_bShow || !g_pFontManager) return;
    SelectFontSlot(6);
    auto Text = [](int id) {
        const char16_t* t = GetStringText(id);
        return std::u16string(t ? t : u"");
    };
    if (g_MyCharSelect.GetChannelIndex() == kEventChannelIndex) {
        const CGUIDialog* window = FindGameDialog(kRankingDialog);
        const auto* list = window ? static_cast<const CGUIListControl*>(
                                        const_cast<CGUIDialog*>(window)->GetControl(kRankingList, GUI_CONTROL_LISTCONTROL))
                                  : nullptr;
        // The text changes only when ranking rows are already in the list from an earlier reply;
        // otherwise the tip shows the league value.
        const std::u16string tip = m_nState >= 2 && m_nState <= 4 && list && list->GetSize() > 0
                                       ? Text(1065224)
                                       : FormatFilled(Text(1065223), {FormatArg(static_cast<int64_t>(g_nLeagueValue))});
        g_pFontManager->AddBoxText(tip.c_str(), 0x10000, 1.0f, gtdraw::kWhite, true);
        // The extra line is for the party leader alone, as only the leader can sign up: green
        // while no join result is held, white after a successful one. A refused join adds no line.
        if (m_nState == 1 && PartyTable::InParty() && g_PartyTable.LeaderIsMe()) {
            if (m_nJoinResult == 0) g_pFontManager->AddBoxText(Text(1065183).c_str(), 0x10000, 1.0f, 0xFF00FF00u, true);
            else if (m_nJoinResult == 1) g_pFontManager->AddBoxText(Text(1065184).c_str(), 0x10000, 1.0f, gtdraw::kWhite, true);
        }
    } else {
        g_pFontManager->AddBoxText(Text(1065223).c_str(), 0x10000, 1.0f, gtdraw::kWhite, true);
    }
    g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 30, false, true, false);
    // Puts font slot 0 back for the text drawn after this.
    SelectFontSlot(0);
}

// Returns false only while the event is unavailable. Otherwise it returns true even for messages
// it does nothing with, so the result does not tell whether the icon was hit.
bool CGtEvent::HandleMouse(uint32_t msg) {
    if (IsUnavailable()) return false;
    const bool blocked = gtdraw::Blocked();
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    // The lambda reads m_pIcon without a check, so each use below first makes sure that it is not
    // null.
    auto OnIcon = [&] {
        return m_pIcon->m_bShow && IsPointInObject(view, m_pIcon, static_cast<float>(g_nMouseX), static_cast<float>(g_nMouseY));
    };
    if (msg == 512) {
        // While a window blocks the icon, the hover flag keeps its last value.
        if (m_pIcon && !blocked) m_bIconHovered = OnIcon() ? 1 : 0;
        return true;
    }
    if (msg != 513) return true;
    if (m_nState < 1 || m_nState > 4 || (m_nState == 1 && m_dwElapsed <= 999) || !m_pIcon || !m_pIcon->m_bShow || blocked)
        return true;
    if (!OnIcon()) return true;
    if (m_nState == 1) {
        // The first condition that fails decides the message: already joined, wrong channel, no
        // party, not the leader. Only when none applies does the question 71098 open, whose
        // buttons lead to OnGtJoinAnswer.
        if (m_nJoinResult == 1) {
            gtdraw::Notice(1010146);
        } else if (g_MyCharSelect.GetChannelIndex() != kEventChannelIndex) {
            // The channel number counts from 1 while the index counts from 0, so index 4 becomes
            // 5, both here and in the text.
            g_nChannelNumber = kEventChannelIndex + 1;
            const char16_t* text = GetStringText(100035);
            ShowMessageBox(FormatFilled(text ? text : u"", {FormatArg(static_cast<int64_t>(kEventChannelIndex + 1))}), 28008,
                           1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        } else if (!PartyTable::InParty()) {
            gtdraw::Notice(1050033);
        } else if (!g_PartyTable.LeaderIsMe()) {
            gtdraw::Notice(1050031);
        } else {
            gtdraw::Notice(1065220, 71098);
        }
        return true;
    }
    // In states 2 to 4 a click asks for the ranking, and OnRanking opens the window when rows
    // arrive. Nothing is sent while the window is already open or the player is in an arena.
    if (!gtdraw::Shown(kRankingDialog) && !IsLeagueArenaMap2()) RequestRanking();
    return true;
}

void OnGtJoinAnswer(int, int controlId, CGUIControl*& control) {
    CGUIDialog::ClearFocus();
    g_MessageBoxDialog.SetVisible(false);
    // The control is a reference to the caller's pointer, so clearing it here is seen by the
    // caller.
    control = nullptr;
    // The event may have moved on while the question was open. Then no request is sent, and only a
    // yes gets a message.
    if (g_GtEvent.GetState() != 1) {
        if (controlId == 71099) gtdraw::Notice(1065227);
        return;
    }
    // Any button other than 71099 is sent as a refusal, so the server hears of a no as well.
    g_GtEvent.RequestJoin(controlId == 71099 ? 1 : 0);
}
