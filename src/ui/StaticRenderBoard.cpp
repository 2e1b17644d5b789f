/*
 * Draws the controls of two board mini-games. Each public draw function resolves the static's
 * origin, then picks a helper by control id; an id without a branch draws nothing. The helpers
 * read the shared game objects (g_OmokGame, g_pVLKeeper) and place sprites and text relative to
 * that origin or to the owning dialog. Drawing is not purely a read: the fading numbers count
 * their timers down, the score line can raise a stored score, and portraits move the figure they
 * draw. Blinks and marker animation follow g_nFrameCount.
 */
#include "ui/StaticRenderBoard.h"

#include <cstdio>

#include "core/AccountGrade.h"
#include "core/FrameCounter.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "core/Truncate.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderBoardPortrait.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderFigure.h"
#include "world/jProject.h"

namespace board_statics {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kGhost = 0x7FFFFFFFu, kOtherTurn = 0xFFFA0000u;
// Mouse offsets 0 to 397 divide by the 21 pixel cell into columns and rows 0 to 18.
constexpr int kCell = 21, kBoardPixels = 398, kRemotePlayers = 250;

// Every sprite helper below goes through this check, so callers may pass a null sprite or an
// unchecked frame index and the piece is simply left out.
bool FrameOk(jSprite* sprite, int frame) { return sprite && frame >= 0 && frame < sprite->GetFrameCount(); }

void Draw(jSprite* sprite, int frame, int x, int y) {
    if (FrameOk(sprite, frame)) sprite->Draw(frame, x, y);
}
void DrawTinted(jSprite* sprite, int frame, int x, int y, uint32_t colour, float scale = 1.0f) {
    if (FrameOk(sprite, frame)) sprite->DrawEx(frame, x, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}
void DrawCentred(jSprite* sprite, int frame, int x, int y, uint32_t colour = kWhite) {
    if (FrameOk(sprite, frame)) sprite->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// A null name is drawn as an empty string. Font slot 0 is selected on each call and stays selected
// afterwards.
void Name(int x, int y, const char16_t* name) {
    SelectFontSlot(0);
    g_pFontManager->DrawText(x, y, name ? name : u"", kStyleCentred, 1.0f, kWhite, 255, 0xFF000000u);
}

// Moves the figure itself to the given point and does not put it back, so whoever uses the same
// figure elsewhere must set its position again.
void DrawPortrait(jObject_Player& figure, int x, int y) {
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    figure.SetPos(static_cast<float>(x), static_cast<float>(y));
    figure.DrawCharacter(view, kWhite, 1.0f, 0);
}

// ---- five-in-a-row ----

bool Blinking(int frame) { return frame % 40 >= 21; }

void OmokBoard(const StaticOrigin& o) {
    COmokGame& game = g_OmokGame;
    const COmokMatch* match = game.GetMatch();
    // Sprite a stands for cell code 1 and b for code 2; the ghost stone, the result frames and the
    // board loop all rely on this pairing.
    jSprite* a = &game.SpriteAt(COmokGame::kStoneKeburi);
    jSprite* b = &game.SpriteAt(COmokGame::kStoneNeko);
    if (!match || a->GetFrameCount() == 0 || b->GetFrameCount() == 0) return;
    const int turn = match->GetPlayerToMove();
    // The offsets are tested for negatives before dividing, because integer division rounds toward
    // zero and -5 / 21 would land in cell 0.
    const int dx = g_nMouseX - o.x, dy = g_nMouseY - o.y;
    // Dividing and multiplying by the cell size snaps the ghost stone to the grid: dx = 50 gives
    // column 2, drawn at 42.
    if (dx >= 0 && dy >= 0 && dx < kBoardPixels && dy < kBoardPixels && game.IsMyTurn())
        DrawTinted(turn == 2 ? b : a, 0, o.x + dx / kCell * kCell, o.y + dy / kCell * kCell, kGhost);
    // The result picks the stone frames: winner 2 gives code 1 stones frame 3 and code 2 stones
    // frame 1, winner 1 the reverse, and a full board without a winner gives both frame 2.
    const int winner = match->GetWinner();
    int frameA = 0, frameB = 0;
    if (winner == 2) frameA = 3, frameB = 1;
    else if (winner == 1) frameA = 1, frameB = 3;
    else if (match->IsFull()) frameA = frameB = 2;
    // Blinking holds for counts 21 to 39 of every 40, so the result frames alternate with the
    // plain stone, frame 0.
    if (!Blinking(g_nFrameCount)) frameA = frameB = 0;
    // The last placed stone vanishes in the same blink phase, but only while more than 1000 is
    // left on the turn timer.
    const bool hideLast = Blinking(g_nFrameCount) && game.m_nTurnTimer > 1000;
    for (int r = 0; r < COmokBoard::kSide; ++r)
        for (int c = 0; c < COmokBoard::kSide; ++c) {
            // GetCell takes the column first, then the row.
            const int code = match->GetCell(c, r);
            if (code != 1 && code != 2) continue;
            if (hideLast && c == game.m_nLastStoneX && r == game.m_nLastStoneY) continue;
            Draw(code == 1 ? a : b, code == 1 ? frameA : frameB, o.x + kCell * c, o.y + kCell * r);
        }
}

// Shows the turn timer as two whole digits and two hundredths, with 40 timer units to one whole. A
// timer of 1234 gives 30 whole and 34 left over, 2.5 * 34 = 85, so the digits read 30 and 85.
void TurnTimer(const CGUIStatic& s, const StaticOrigin& o) {
    COmokGame& game = g_OmokGame;
    const COmokMatch* match = game.GetMatch();
    if (!game.IsActive() || !match || game.m_nState != 2) return;
    const bool mine = game.IsMyTurn();
    const int t = game.m_nTurnTimer < 0 ? 0 : game.m_nTurnTimer;
    const int h = static_cast<int>(2.5 * (t % 40));
    jSprite* digits = &game.SpriteAt(COmokGame::kOmokNumber);
    // On the other player's turn a timer at zero hides the digits; the order sign and the marker
    // below are still drawn.
    if (mine || t != 0) {
        const uint32_t colour = mine ? kWhite : kOtherTurn;
        const int values[4] = {t / 400 % 10, t / 40 % 10, h / 10, h % 10};
        const int xs[4] = {0, 16, 39, 55};
        for (int i = 0; i < 4; ++i) DrawTinted(digits, values[i], o.x + xs[i], o.y, colour);
    }
    // The sign and marker are placed from the dialog's corner, not from this static, since they
    // move between the two players' sides with the turn.
    const int dX = s.m_pDialog->m_x, dY = s.m_pDialog->m_y;
    if (!Blinking(g_nFrameCount)) Draw(&game.SpriteAt(COmokGame::kOrder), 0, dX + (mine ? 421 : 531), dY + 57);
    jSprite* marker = &game.SpriteAt(match->GetPlayerToMove() == 2 ? COmokGame::kKeburi : COmokGame::kNeko);
    DrawCentred(marker, g_nFrameCount % 20 > 10 ? 1 : 0, dX + (mine ? 514 : 626), dY + 77);
}

// Shows the last two digits of the match count with the leading zero kept: 5 reads 05 and 107
// reads 07. Zero or less draws nothing.
void GameCount(const CGUIStatic& s) {
    const int n = g_OmokGame.m_nMatchCount;
    jSprite* digits = &g_OmokGame.SpriteAt(COmokGame::kNumber1);
    if (n <= 0 || digits->GetFrameCount() == 0) return;
    DrawTinted(digits, n / 10 % 10, s.m_pDialog->m_x + 348, s.m_pDialog->m_y + 14, kWhite);
    DrawTinted(digits, n % 10, s.m_pDialog->m_x + 359, s.m_pDialog->m_y + 14, kWhite);
}

}  // namespace board_statics

jObject_Player* FindBoardOpponent() {
    // An id of -1 counts as no selection, so a slot holding -1 as its server id can never match.
    if (g_nSelectedPlayerId == -1 || !g_pProject) return nullptr;
    for (int i = 0; i < board_statics::kRemotePlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // Inactive slots are skipped even when their id matches; the first active match wins.
        if (p && p->m_bActive && p->m_nServerId == g_nSelectedPlayerId) return p;
    }
    return nullptr;
}

void DrawOmokStatic(CGUIStatic& s) {
    using namespace board_statics;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    switch (s.m_nID) {
    case 29224: return OmokBoard(o);
    case 29225:
        if (g_pPreviewPlayer) DrawPortrait(*g_pPreviewPlayer, o.x + 45, o.y + 104);
        return;
    case 29226:
        if (g_pMyPlayer) Name(o.x + 39, o.y + 2, g_pMyPlayer->m_szName.c_str());
        return;
    case 29227:
        // The opponent is looked up again on each draw, so the portrait and name disappear as soon
        // as the slot is no longer active.
        if (jObject_Player* p = FindBoardOpponent()) DrawBoardOpponentPortrait(*p, o.x + 59, o.y + 104);
        return;
    case 29228:
        if (jObject_Player* p = FindBoardOpponent()) Name(o.x + 53, o.y + 2, p->m_szName.c_str());
        return;
    case 29232: return TurnTimer(s, o);
    case 29235: return GameCount(s);
    default: return;
    }
}

namespace board_statics {

// ---- VLKeeper ----

// The game's sprite slots the statics draw with.
constexpr int kVlkCursor = 32, kVlkTrickIcons = 34, kVlkDigits = 37, kVlkUnits = 38, kVlkCombo = 43,
              kVlkGauge = 45, kVlkSmallDigits = 52, kVlkGaugeLight = 55;

// Steps through frames 0, 1 and 2, holding each for four counts: count 7 gives frame 1.
int MarkerFrame() { return g_nFrameCount % 12 / 4; }

// The full cooldown is multiplied by 40 before it is handed over next to nLeft, which is passed
// unscaled: nCooldown 5 becomes 200.
void Cooldown(CVLKeeper& g, int trick, int x, int y) {
    const VLKeeperTrick& t = g.m_aTricks[trick];
    g.DrawCooldownClock(x, y, static_cast<float>(t.nCooldown * 40), static_cast<float>(t.nLeft));
}

void SkillRow(CVLKeeper& g, const StaticOrigin& o) {
    for (int k = 0; k < 3; ++k) {
        Draw(g.Sprite(kVlkTrickIcons), k, o.x + 38 * k, o.y);
        if (g.m_nState == 5) Cooldown(g, k, o.x + 38 * k, o.y);
    }
    // The free swap is tested first, so only its marker shows when both are armed. The centres 17
    // and 93 are those of the first and third icons, 76 pixels apart.
    const VLKeeperSide& p = g.m_SideA;
    if (p.bFreeSwapArmed) DrawCentred(g.Sprite(kVlkCursor), MarkerFrame(), o.x + 17, o.y + 17);
    else if (p.bRemoveArmed) DrawCentred(g.Sprite(kVlkCursor), MarkerFrame(), o.x + 93, o.y + 17);
}

// Both players' icons are drawn, but cooldowns and markers appear only on the local player's grid.
// The clocks have their own offset table because the fifth icon sits at (37, 40) while its clock
// sits at (38, 38).
void SkillGrid(CVLKeeper& g, int id, const StaticOrigin& o) {
    static constexpr int kAt[6][2] = {{0, 0}, {0, 38}, {0, 76}, {38, 0}, {37, 40}, {38, 76}};
    static constexpr int kCool[6][2] = {{0, 0}, {0, 38}, {0, 76}, {38, 0}, {38, 38}, {38, 76}};
    for (int k = 0; k < 6; ++k) Draw(g.Sprite(kVlkTrickIcons), k, o.x + kAt[k][0], o.y + kAt[k][1]);
    // Static 29264 belongs to side A and 29265 to side B; the side flag tells which one is local.
    const bool mine = id == 29264 ? g.m_bSideA != 0 : g.m_bSideA == 0;
    if (!mine) return;
    const VLKeeperSide& p = id == 29264 ? g.m_SideA : g.m_SideB;
    if (g.m_nState == 12)
        for (int k = 0; k < 6; ++k) Cooldown(g, k, o.x + kCool[k][0], o.y + kCool[k][1]);
    jSprite* marker = g.Sprite(kVlkCursor);
    // One marker at most, in this order of priority: free swap on icon 0, remove on icon 2, then a
    // running guard timer on icon 3 in a green tint.
    if (p.bFreeSwapArmed) DrawCentred(marker, MarkerFrame(), o.x + 17, o.y + 17);
    else if (p.bRemoveArmed) DrawCentred(marker, MarkerFrame(), o.x + 17, o.y + 93);
    else if (p.sGuardTimer > 0) DrawCentred(marker, MarkerFrame(), o.x + 55, o.y + 17, 0xFFC8FFC8u);
}

void Gauge(CVLKeeper& g, int id, const StaticOrigin& o) {
    jSprite* gauge = g.Sprite(kVlkGauge);
    if (!FrameOk(gauge, 0)) return;
    const VLKeeperSide& p = id == 29269 ? g.m_SideB : g.m_SideA;
    // Clamped to 0 to 118 so that the percentage stays within 0 to 100 and the fill never starts
    // above the gauge.
    const int v = p.nTime < 0 ? 0 : p.nTime > 118 ? 118 : p.nTime;
    RECT size{};
    const jSpriteFrame* f = gauge->GetFrame(0);
    // Without a readable frame size the height is 0, and the fill then starts at the top of the
    // gauge.
    const int h = f && f->GetSizeRect(&size) ? size.bottom - size.top : 0;
    const int percent = v * 100 / 118;
    // The top moves down as the time shrinks, which keeps the lower end in place: v = 59 gives 50
    // percent, starting half the height down.
    const int y = o.y + (118 - v) * h / 118;
    const bool single = id == 29253;
    gauge->DrawPercent(0, single ? o.x : o.x + 5, single ? y : y + 4, 0.0f, 0.0f, 100.0f, static_cast<float>(percent),
                       kWhite);
    jSprite* light = g.Sprite(kVlkGaugeLight);
    // The light is repeated row by row at the foot of the gauge, and left out once the time is
    // used up.
    if (v > 0) {
        if (single)
            for (int k = h - 7; k <= h - 2; ++k) Draw(light, 0, o.x + 1, o.y + k);
        else
            for (int k = h; k <= h + 6; ++k) Draw(light, 0, o.x + 5, o.y + k);
    }
    // Frame 1 comes last so that it lies over the fill and the light.
    if (single) Draw(gauge, 1, o.x - 4, o.y - 5);
    else Draw(gauge, 1, o.x, o.y);
}

void BoardCells(CVLKeeper& g, int id, const StaticOrigin& o) {
    const bool single = id == 29254;
    // The single board is drawn in states 5 and 6 only, the two-player boards in 12 and 13 only.
    if (single ? (g.m_nState != 5 && g.m_nState != 6) : (g.m_nState != 12 && g.m_nState != 13)) return;
    const bool second = id == 29271;
    const int cell = single ? 41 : 31;
    const VLKeeperSide& p = second ? g.m_SideB : g.m_SideA;
    const VLKeeperBoard& b = second ? g.m_BoardB : g.m_BoardA;
    const uint8_t* saved = second ? g.m_abSavedB : g.m_abSavedA;
    // Account grades 1 and 2 also see each cell's saved value printed over its unit.
    const bool master = g_nAccountGrade == 1 || g_nAccountGrade == 2;
    for (int r = 0; r < VLKeeperBoard::kSide; ++r) {
        for (int c = 0; c < VLKeeperBoard::kSide; ++c) {
            const int kind = b.abCells[c + 8 * r];
            // Kinds 1 to 14 map to sprite frames 0 to 13; any other value leaves the cell empty.
            if (kind < 1 || kind > 14) continue;
            // A unit still falling is drawn by the game's own render.
            if (p.nPhase == 9 && b.aFall[c + 8 * (r + 8)].nLeft > 0) continue;
            const int x = o.x + cell * c, y = o.y + cell * r;
            Draw(g.Sprite(kVlkUnits), kind - 1, x, y);
            if (master && g_pFontManager) {
                // The saved value is one byte, so at most three digits and the terminator have to
                // fit.
                char text[8];
                std::snprintf(text, sizeof text, "%d", saved[c + 8 * r]);
                g_pFontManager->DrawTextA(x + (single ? -4 : -10), y + (single ? -2 : -6), text, kStylePlain, 1.0f,
                                          0xFFFA0A0Au, 255, 0xFF000000u);
            }
        }
        if (master && g_pFontManager) g_pFontManager->Flush();
    }
    // The selection marker needs a chosen first cell and phase -1; in other phases it stays
    // hidden.
    if (!p.HasFirstCell() || p.nPhase != -1) return;
    if (p.x1 < 0 || p.x1 >= 8 || p.y1 < 0 || p.y1 >= 8) return;
    const int x = o.x + cell * p.x1, y = o.y + cell * p.y1;
    jSprite* marker = g.Sprite(kVlkCursor);
    if (!single) return DrawCentred(marker, MarkerFrame(), x + 15, y + 16);
    const uint32_t colour = p.bFreeSwapArmed ? 0xFF9696FAu : p.bRemoveArmed ? 0xFF96FA96u : kWhite;
    DrawCentred(marker, MarkerFrame(), x + 18, y + 19, colour);
}

// Up to ten digits 8 pixels apart from origin + (-44, 0); leading zeros are left out.
void DrawBoardScore(jSprite* digits, int64_t value, int x, int y, bool tinted, uint32_t colour) {
    if (!digits || value < 0) return;
    // Capped at ten nines so the value fits the ten digit places.
    if (value > 9999999999) value = 9999999999;
    int64_t place = 1000000000;
    bool started = false;
    for (int i = 0; i < 10; ++i, place /= 10) {
        const int digit = static_cast<int>(value / place % 10);
        // The last place always counts as started, so 0 still shows one digit. For 1205 the first
        // digit drawn is at i = 6, x + 4, and the last at x + 28, which keeps scores aligned on
        // the right.
        started = started || digit != 0 || i == 9;
        if (!started) continue;
        if (tinted) DrawTinted(digits, digit, x - 44 + 8 * i, y, colour);
        else Draw(digits, digit, x - 44 + 8 * i, y);
    }
}

// The second score shows 6 less, and 1 while that is negative (any value below 6).
int SecondScore(int32_t v) { return v < 6 ? 1 : v - 6; }
// The low byte of the flash level fills green and blue alike: 0 gives pure red 0xFFFA0000, 250
// gives the near white 0xFFFAFAFA.
uint32_t ScoreTint(uint16_t tint) { return 0xFFFA0000u + (tint & 0xFFu) * 0x101u; }

void Score(CVLKeeper& g, int id, const StaticOrigin& o) {
    jSprite* digits = g.Sprite(kVlkDigits);
    if (id >= 29255 && id <= 29257) {
        const VLKeeperSide& p = g.m_SideA;
        const int64_t values[3] = {p.anScore[0], SecondScore(p.anScore[1]), p.anScore[2]};
        // The flash levels are kept for the second, the third and the first value.
        const uint16_t tints[3] = {p.awFlash[2], p.awFlash[0], p.awFlash[1]};
        DrawBoardScore(digits, values[id - 29255], o.x, o.y, true, ScoreTint(tints[id - 29255]));
        return;
    }
    // The ids alternate between the sides and move to the next score every two: 29275 is offset 3,
    // so side B and the second score.
    const VLKeeperSide& p = (id - 29272) % 2 ? g.m_SideB : g.m_SideA;
    const int which = (id - 29272) / 2;
    const int64_t value = which == 0 ? p.anScore[0] : which == 1 ? SecondScore(p.anScore[1]) : p.anScore[2];
    DrawBoardScore(digits, value, o.x, o.y, false, kWhite);
}

// The local player's values in the ranking window while its today tab is shown.
void ScoreLine(CVLKeeper& g, const StaticOrigin& o) {
    if (!g_pMyPlayer || !g.m_RankingDialog.IsVisible() || g.m_nRankingTab != 0) return;
    // This is a reference to the live record, so the floor of 6 set below stays stored after the
    // draw and is what Score reads from then on.
    VLKeeperSide& p = g.LocalSide();
    // A second score below 1 shows as 0.
    if (p.anScore[1] < 1) p.anScore[1] = 6;
    constexpr uint32_t kLine = 0xFFECFF4Cu;
    const int y = o.y + 3;
    g_pFontManager->DrawText(o.x + 60, y, g_pMyPlayer->m_szName.c_str(), kStyleCentred, 1.0f, kLine, 255, 0xFF000000u);
    char text[16];
    // The columns run third, first, second score, unlike the order in the record.
    const int32_t values[3] = {p.anScore[2], p.anScore[0], p.anScore[1] - 6};
    const int xs[3] = {146, 193, 230};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(text, sizeof text, "%d", values[i]);
        g_pFontManager->DrawTextA(o.x + xs[i], y, text, kStyleCentred, 1.0f, kLine, 255, 0xFF000000u);
    }
}

void Portrait(const CVLKeeper& g, const CGUIStatic& s, const StaticOrigin& o) {
    const bool first = s.m_nID == 29266;
    // The preview figure of the local player goes to the side the player is on: for 29267 with the
    // side flag clear both tests are false, so they match and g_pPreviewPlayer is used.
    jObject_Player* figure = (first == (g.m_bSideA != 0)) ? g_pPreviewPlayer : g_pPreviewOther;
    if (!figure) return;
    Name(s.m_pDialog->m_x + (first ? 160 : 498), s.m_pDialog->m_y + 170, figure->m_szName.c_str());
    // Flushing here puts the name out before the figure is drawn.
    g_pFontManager->Flush();
    // The direction is set on each draw because the same figure can stand on either side.
    figure->SetDirection(first ? 1 : -1);
    DrawPortrait(*figure, o.x, o.y + 6);
}

uint32_t Faded(uint32_t rgb, int counter) {
    // Opacity is three times the counter, full from 85 upward: 40 gives 120. The colour passed in
    // must leave its top byte clear.
    const int alpha = counter * 3 > 255 ? 255 : counter * 3;
    return static_cast<uint32_t>(alpha) << 24 | rgb;
}

// The gain and the first score rise and fade over their counters, one step a frame.
void FadingNumbers(CVLKeeper& g, VLKeeperSide& p, const StaticOrigin& o) {
    if (p.nGainTimer > 0) {
        const int c = p.nGainTimer;
        // Only the last four digits are shown, so 12345 reads 2345; a negative gain reads 0.
        const int v = p.nGain < 0 ? 0 : p.nGain % 10000;
        const int digits = v >= 1000 ? 4 : v >= 100 ? 3 : v >= 10 ? 2 : 1;
        static constexpr int kShift[5] = {0, -8, 0, 8, 16};
        static constexpr int kX[4] = {-54, -36, -18, 0};
        // Split into four places and drawn from the first one in use. The shift recentres shorter
        // numbers: 57 has two digits, shift 0, and stands at -18 and 0.
        const int values[4] = {v / 1000, v / 100 % 10, v / 10 % 10, v % 10};
        for (int i = 4 - digits; i < 4; ++i)
            DrawTinted(g.Sprite(kVlkCombo), values[i], o.x + kX[i] + kShift[digits], o.y - 100 + c / 2,
                       Faded(0xFF3232u, c), 2.0f);
        // The counter falls once per draw, so drawing this static twice in a frame would double
        // the speed of the fade.
        --p.nGainTimer;
    }
    if (p.nFirstValueTimer > 0) {
        const int d = p.nFirstValueTimer;
        // Only the last two digits of the score are used, and a tens digit of zero is left out:
        // 105 reads 5.
        const int v = p.anScore[0] < 0 ? 0 : p.anScore[0] % 100;
        const uint32_t colour = Faded(0xFFFFFFu, d);
        const bool tens = v / 10 > 0;
        jSprite* small = g.Sprite(kVlkSmallDigits);
        if (tens) DrawTinted(small, v / 10, o.x - 18, o.y - 48 + d / 2, colour);
        DrawTinted(small, v % 10, o.x - 10 + (tens ? 10 : 0), o.y - 48 + d / 2, colour);
        DrawTinted(small, 10, o.x - 28, o.y - 22 + d / 2, colour);
        --p.nFirstValueTimer;
    }
}

void OwnPortrait(CVLKeeper& g, const CGUIStatic& s, const StaticOrigin& o) {
    // Without a local player the fading numbers are skipped too, so their counters stand still.
    if (!g_pMyPlayer) return;
    Name(s.m_pDialog->m_x + 582, s.m_pDialog->m_y + 178, g_pMyPlayer->m_szName.c_str());
    g_pFontManager->Flush();
    if (g_pPreviewPlayer) DrawPortrait(*g_pPreviewPlayer, o.x, o.y + 6);
    // Drawn last so that the numbers lie over the figure. They always come from side A.
    FadingNumbers(g, g.m_SideA, o);
}

}  // namespace board_statics

void DrawVLKeeperStatic(CGUIStatic& s) {
    using namespace board_statics;
    StaticOrigin o;
    CVLKeeper* g = g_pVLKeeper;
    // The game object is checked first, as every helper takes it by reference.
    if (!g || !StaticTextReady(s, o)) return;
    const int id = s.m_nID;
    if (id == 29251) SkillRow(*g, o);
    else if (id == 29264 || id == 29265) SkillGrid(*g, id, o);
    else if (id == 29252) OwnPortrait(*g, s, o);
    else if (id == 29253 || id == 29268 || id == 29269) Gauge(*g, id, o);
    else if (id == 29254 || id == 29270 || id == 29271) BoardCells(*g, id, o);
    else if ((id >= 29255 && id <= 29257) || (id >= 29272 && id <= 29277)) Score(*g, id, o);
    else if (id == 29266 || id == 29267) Portrait(*g, s, o);
    else if (id == 29295) ScoreLine(*g, o);
}
