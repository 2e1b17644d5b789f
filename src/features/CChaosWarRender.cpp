// The war's per-step update and per-frame drawing: the banners, the lobby's logo and join icon
// with its tooltip, and on the war fields the score board, the time and top-five board, the
// team scores, the points-gained popup and the punishment marks.
#include "features/CChaosWar.h"

#include <algorithm>
#include <string>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "features/QuestTrackerVisibility.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace chaoswardraw {

// Advances the war's timers in Update and draws from the same members in Render. In states 0 and 2
// Render draws the win or lose banner and readies the logo; in state 1 it draws the war display on
// a war map and the lobby icon elsewhere. Drawing also changes state: the lobby path sets m_bFull,
// which the click handler reads, and the war path clears it. The parts stacked at the right edge
// start below the minimap's height.
constexpr uint32_t kWhite = 0xFFFFFFFF, kOutline = 0xFF000000;
constexpr uint32_t kTextStyle = 0x1001;

// Without a project or map the view is an empty rectangle, so callers need no test of their own.
RECT StageView() {
    if (g_pProject && g_pProject->GetMap()) return g_pProject->GetMap()->GetViewRect();
    return RECT{0, 0, 0, 0};
}

std::u16string Number(int32_t v) {
    const std::string n = std::to_string(v);
    return std::u16string(n.begin(), n.end());
}

// Does not test g_pFontManager; the caller must have done so.
void Text(int x, int y, const std::u16string& t, uint32_t colour) {
    g_pFontManager->DrawText(x, y, t.c_str(), kTextStyle, 1.0f, colour, 255, kOutline);
}

// The colour's top byte is its opacity: 0x96FFFFFF draws at 150 of 255. The sprite must not be
// null, here and in DrawAt.
void DrawCentred(jSprite* s, int frame, int x, int y, uint32_t colour = kWhite) {
    s->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void DrawAt(jSprite* s, int frame, int x, int y, uint32_t colour = kWhite) {
    s->DrawEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// The players of the world by id, built once per frame: the marks look their players up here
// instead of comparing every punished id with every player.
struct PlayerById {
    int32_t id;
    int slot;
    // Ordering by id and then by slot puts equal ids side by side, which the search in
    // DrawPunishments relies on.
    bool operator<(const PlayerById& o) const { return id != o.id ? id < o.id : slot < o.slot; }
};

}  // namespace chaoswardraw

// Each frame lasts four ticks up to frame 6: tick 4 gives 1 and tick 27 gives 6. Frame 7 covers
// only ticks 28 and 29, and frame 8 stays from tick 30 on. The test for 30 must come before the
// one for 28.
int WarBannerFrame(int ticks) {
    if (ticks < 4) return 0;
    if (ticks >= 30) return 8;
    if (ticks >= 28) return 7;
    return ticks / 4;
}

void StepWarBanner(uint8_t flag, const jSprite* sprite, int32_t& ticks, int32_t& frame, int32_t& alpha) {
    if (flag != 1 || !sprite) return;
    ++ticks;
    frame = WarBannerFrame(ticks);
    // The fade takes 3 per tick from tick 80: alpha 255 becomes 252 there and reaches 0 at tick
    // 164. The comparison keeps it from going below 0.
    if (ticks >= 80) alpha = alpha > 3 ? alpha - 3 : 0;
}

void CChaosWar::Update() {
    if (m_nGainTicks > 0) --m_nGainTicks;
    // The single mark object is animated here, once per step, and not in DrawPunishments, which
    // may draw it for several players in one frame.
    if (m_pPunishObj && m_pPunishObj->m_bShow) m_pPunishObj->Process(chaoswardraw::StageView());
    // Both banners share the same ticks, frame and alpha.
    StepWarBanner(m_bWin, m_pWinSprite, m_nBannerTicks, m_nBannerFrame, m_nBannerAlpha);
    StepWarBanner(m_bLose, m_pLoseSprite, m_nBannerTicks, m_nBannerFrame, m_nBannerAlpha);
}

void CChaosWar::Render() {
    const int t = g_nTheme, s = g_nStage;
    // The player test here is what lets DrawLobbyIcon and DrawWarHud use g_pMyPlayer without one.
    if (!g_pMyPlayer || (t == 100 && s == 41) || t == 64 || (t == 1 && s == 96)) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (m_nState == 0 || m_nState == 2) {
        if (m_pLogoObj) {
            // Readied while no lobby or war display is drawn, so the logo plays when the state
            // becomes 1.
            m_pLogoObj->m_bActive = true;
            m_pLogoObj->m_bShow = true;
        }
        // Moves alpha into the top byte over white: 252 gives 0xFCFFFFFF. The unsigned type
        // matters, as 255 * 0x1000000 does not fit a signed 32-bit integer.
        const uint32_t colour = static_cast<uint32_t>(std::clamp(m_nBannerAlpha, 0, 255)) * 0x1000000u + 0xFFFFFFu;
        if (m_bWin == 1 && m_pWinSprite) chaoswardraw::DrawCentred(m_pWinSprite, m_nBannerFrame, W / 2, H / 2, colour);
        if (m_bLose == 1 && m_pLoseSprite) chaoswardraw::DrawCentred(m_pLoseSprite, m_nBannerFrame, W / 2, H / 2, colour);
    }
    if (m_nState != 1) return;
    if (IsWarMap(t, s)) DrawWarHud();
    else DrawLobbyIcon();
}

void CChaosWar::DrawLobbyIcon() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const RECT view = chaoswardraw::StageView();
    const int bracket = LevelBracket(g_pMyPlayer->m_byLevel);
    const int count = bracket >= 0 ? m_anBracketCount[bracket] : 0;
    // For a level outside the brackets the count is 0 and m_bFull keeps its previous value.
    if (bracket >= 0) m_bFull = count >= kFullCount ? 1 : 0;
    if (jObject* logo = m_pLogoObj; logo && logo->m_bActive) {
        logo->SetPos(W / 2, H / 2);
        logo->Draw(view, chaoswardraw::kWhite);
        logo->Process(view);
        // The hold count falls only when the logo is on its last frame, because && skips the
        // decrement otherwise. From 255, the last frame is therefore held for 255 draws before the
        // logo is hidden and rewound.
        if (logo->IsLastFrame() && --m_nLogoHold <= 0) {
            if (logo->m_bShow) {
                logo->m_bShow = false;
                logo->ResetFrame();
                logo->ResetFrameDelay();
                logo->m_bActive = false;
            }
            m_nLogoHold = 255;
        }
    }
    jObject* icon = m_bFull ? m_pFullObj : m_pJoinObj;
    jSprite* iconSprite = m_bFull ? m_pFullSprite : m_pJoinSprite;
    if (icon && iconSprite) {
        // OnWarJoinIcon builds its clickable area around this point, so the two must be changed
        // together.
        icon->SetPos(W - SpriteFrameW(iconSprite, 0), SpriteFrameH(iconSprite, 0) + WarMinimapHeight());
        icon->Draw(view, chaoswardraw::kWhite);
        icon->Process(view);
    }
    // OnMouseMove sets the hover flag; the number filled in is the count of the player's own
    // bracket.
    if (m_bHover && g_pFontManager) {
        const char16_t* pattern = GetStringText(1065191);
        const std::u16string tip = FormatFilled(pattern ? pattern : u"", {FormatArg(static_cast<int64_t>(count))});
        g_pFontManager->AddBoxText(tip.c_str(), 0x10000, 1.0f, chaoswardraw::kWhite, true);
        SelectFontSlot(0);
        g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 30, false, true, false);
    }
}

void CChaosWar::DrawWarHud() {
    FoldQuestTrackerForWar();
    m_bFull = 0;
    const int team = g_pMyPlayer->m_chWarSide;
    // A player on neither side gets no war display, though the quest tracker is already folded.
    if (team != 0 && team != 1) return;
    // Render has checked the map, so this is 0 to 3 and fits an int8_t. Theme 10 gives 0 or 1 and
    // picks frame 4 below; theme 15 picks frame 5.
    m_nSide = static_cast<int8_t>(FieldPair(g_nTheme, g_nStage));
    if (jSprite* b = m_pScoreBoardSprite) {
        const int W = GetScreenWidth();
        using chaoswardraw::DrawCentred;
        if (team == 0) DrawCentred(b, 7, W / 2 - 125, 80);
        if (team == 1) DrawCentred(b, 8, W / 2 + 130, 80);
        // The translucent panel is drawn first so that the frames after it lie on top.
        DrawCentred(b, 0, W / 2, 40, 0x96FFFFFF);
        DrawCentred(b, 1, W / 2, 54);
        DrawCentred(b, 3, W / 2, 25);
        DrawCentred(b, m_nSide <= 1 ? 4 : 5, W / 2, 54);
    }
    DrawTimeAndRanking();
    DrawTeamScores();
    DrawGainPopup();
    DrawPunishments();
}

void CChaosWar::DrawTimeAndRanking() {
    jSprite* board = m_pTimeBoardSprite;
    jSprite* digits = m_pTimeDigitSprite;
    if (!board || !digits) return;
    // Hidden because the boards are drawn at the right edge; OnResult shows it again.
    if (IsQuestTrackerShown()) SetQuestTrackerHidden(true);
    const int W = GetScreenWidth();
    const int x0 = W - SpriteFrameW(board, 0), y0 = WarMinimapHeight();
    // The ranking board begins where the clock board ends, right-aligned by its own width.
    const int x1 = W - SpriteFrameW(board, 1), y1 = y0 + SpriteFrameH(board, 0);
    using chaoswardraw::DrawAt;
    DrawAt(board, 0, x0, y0);
    // The clock has two digits of minutes: a time from the server outside 0-99:59 is held there.
    const int sec = std::clamp(m_nRemainSec, 0, 99 * 60 + 59);
    // 754 seconds make 12 minutes and 34 seconds, drawn as the digits 1, 2, 3 and 4.
    const int m = sec / 60, s = sec % 60;
    DrawAt(digits, m / 10, x0 + 85, y0 + 8);
    DrawAt(digits, m % 10, x0 + 97, y0 + 8);
    DrawAt(digits, s / 10, x0 + 152, y0 + 8);
    DrawAt(digits, s % 10, x0 + 164, y0 + 8);
    DrawAt(board, 1, x1, y1, 0xC0FFFFFF);
    if (!g_pFontManager) return;
    using chaoswardraw::Number;
    using chaoswardraw::Text;
    constexpr uint32_t kOwn = 0xC058F0D9;
    // A rank of 0, the value after a reset, leaves the place blank.
    if (m_nBoardRank > 0) {
        const char16_t* suffix = GetStringText(1065135);
        Text(x1 + 20, y1 + 6, Number(m_nBoardRank) + (suffix ? suffix : u""), kOwn);
    }
    Text(x1 + 96, y1 + 6, g_MyInfoState.m_szName, kOwn);
    Text(x1 + 180, y1 + 6, Number(m_nMyPoint), kOwn);
    static constexpr uint32_t kRows[kTopRanks] = {0xC0FFC600, 0xC0FF8400, 0xC0FF5A00, 0xC0D9D9D9, 0xC0D9D9D9};
    for (int i = 0; i < kTopRanks; ++i) {
        const int y = y1 + 30 + 18 * i;
        // The row labels are consecutive texts, 1063046 to 1063050.
        const char16_t* label = GetStringText(1063046 + i);
        Text(x1 + 21, y, label ? label : u"", kRows[i]);
        Text(x1 + 96, y, m_aszTopName[i], kRows[i]);
        Text(x1 + 180, y, Number(m_anTopPoint[i]), kRows[i]);
    }
    g_pFontManager->Flush();
}

void CChaosWar::DrawTeamScores() {
    jSprite* d = m_pScoreDigitSprite;
    if (!d) return;
    const int W = GetScreenWidth();
    for (int team = 0; team < 2; ++team) {
        const int32_t score = m_anTeamScore[team];
        // Skips only this team's score. A negative one must not get through: its minus sign would
        // give the frame number -3.
        if (score < 0 || score >= 1000000) continue;
        const std::string digits = std::to_string(score);
        const int n = static_cast<int>(digits.size());
        for (int i = 0; i < n; ++i) {
            const int digit = digits[i] - '0';
            // Side 0 ends at a fixed place and grows to the left: the first digit of 1234 is at W
            // / 2 - 148 and the last at W / 2 - 58. Side 1 starts at W / 2 + 58 and grows to the
            // right, using the digit frames from 10 on.
            if (team == 0) chaoswardraw::DrawCentred(d, digit, W / 2 - 58 - 30 * (n - 1 - i), 40);
            else chaoswardraw::DrawCentred(d, digit + 10, W / 2 + 58 + 30 * i, 40);
        }
    }
}

void CChaosWar::DrawGainPopup() {
    jSprite* d = m_pGainDigitSprite;
    if (!g_pMyPlayer || !d || m_nGainTicks <= 0 || m_nGainValue <= 0) return;
    int sx = 0, sy = 0;
    if (!g_pMyPlayer->GetScreenPos(chaoswardraw::StageView(), &sx, &sy)) return;
    // The popup rises one pixel every two ticks: at 80 ticks left it is at sy - 80, at 40 at sy -
    // 100.
    const int y = sy - 80 - (80 - m_nGainTicks) / 2;
    // The popup has three digit places: a larger value shows as 999.
    const int v = std::min(m_nGainValue, 999);
    constexpr int kPlus = 10;
    using chaoswardraw::DrawAt;
    // Places are 20 pixels apart and the start moves 10 to the left per extra digit, keeping the
    // row centred: 57 puts the plus at sx - 30, 5 at sx - 10 and 7 at sx + 10.
    if (v >= 100) {
        DrawAt(d, kPlus, sx - 40, y), DrawAt(d, v / 100, sx - 20, y), DrawAt(d, v / 10 % 10, sx, y);
        DrawAt(d, v % 10, sx + 20, y);
    } else if (v >= 10) {
        DrawAt(d, kPlus, sx - 30, y), DrawAt(d, v / 10, sx - 10, y), DrawAt(d, v % 10, sx + 10, y);
    } else {
        DrawAt(d, kPlus, sx - 20, y), DrawAt(d, v, sx, y);
    }
}

void CChaosWar::DrawPunishments() {
    jObject* mark = m_pPunishObj;
    if (!g_pMyPlayer || !m_pPunishSprite || !m_pPunishMotion || !mark || !mark->m_bShow) return;
    const RECT view = chaoswardraw::StageView();
    auto Mark = [&](jObject& who) {
        int sx = 0, sy = 0;
        who.GetScreenPos(view, &sx, &sy);
        // One object serves all marks: it is moved and drawn again for each player.
        mark->SetPos(sx - 20, sy - 65);
        mark->Draw(view, chaoswardraw::kWhite);
    };
    using chaoswardraw::PlayerById;
    PlayerById index[jProject::kPlayers];
    int n = 0;
    if (g_pProject)
        for (int i = 0; i < jProject::kPlayers; ++i)
            if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive) index[n++] = {p->m_nServerId, i};
    std::sort(index, index + n);
    for (const int32_t id : m_anPunished) {
        if (id <= 0) continue;
        // The own player is marked directly, and the continue prevents a second mark through the
        // table.
        if (id == g_nMyPlayerIndex && g_pMyPlayer->m_bActive) {
            Mark(*g_pMyPlayer);
            continue;
        }
        // Slot -1 sorts before every real slot, so the search lands on the first entry with this
        // id, or on a larger id when the player is absent.
        const PlayerById* at = std::lower_bound(index, index + n, PlayerById{id, -1});
        // Marks each active slot that carries the id. An entry exists only if g_pProject was set,
        // so it is not tested again.
        for (; at != index + n && at->id == id; ++at) Mark(*g_pProject->GetPlayer(at->slot));
    }
}
