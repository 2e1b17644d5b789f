// The event's per-step update and per-frame drawing: the start and end directions, the lobby,
// intro and battle timers, the score board and winner banner, the bonus and own-score
// numbers, the punishment marker and the two event skills with their cooldowns.
#include "features/CWhisperOfMonster.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "core/TextUtil.h"
#include <cstring>
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr uint32_t kWhisperOfMonsterHudGrey = 0xFF7F7F7F, kCoolColour = 0xC8323232;
constexpr uint32_t kOutline = 0xFF000000;
// The HUD's top offset and the height of the icon row the skill icons stand under.
constexpr int kHudTop = 0, kIconRow = 0;

// Falls back to the whole screen so that callers have a rectangle even before a map exists.
RECT View() {
    if (g_pProject && g_pProject->GetMap()) return g_pProject->GetMap()->GetViewRect();
    return RECT{0, 0, GetScreenWidth(), GetScreenHeight()};
}

// The digits and the minus sign are plain ASCII, so widening each character by itself gives valid
// UTF-16.
std::u16string NumberText(int value) {
    const std::string n = std::to_string(value);
    return std::u16string(n.begin(), n.end());
}

bool OnFieldMap() { return IsWhisperOfMonsterField(g_nTheme, g_nStage); }
bool OnLobbyMap() { return IsWhisperOfMonsterLobby(g_nTheme, g_nStage); }
// True on one frame count in 40 (39, 79, 119 and so on). The timers in seconds follow this count
// and not the clock, so they slow down if the steps do.
bool OncePerSecond() { return g_nFrameCount % 40 == 39; }

// Plays a direction object; once it shows its last frame the alpha fades by 6 a step. True
// when the fade ended this step (object hidden and rewound, alpha back to 255).
bool StepDirection(jObject* o, int& alpha) {
    o->SetPos(GetScreenWidth() / 2, 120);
    o->Process(View());
    if (!o->IsLastFrame()) return false;
    // From 255 the alpha is 3 after 42 steps and falls below zero on the 43rd, which ends the
    // fade. The rewind and the reset to 255 below prepare the object and the shared alpha for the
    // next direction.
    alpha -= 6;
    if (alpha > 0) return false;
    o->m_bShow = false;
    o->SetFrame(0);
    o->SetFrameDelay(0);
    alpha = 255;
    return true;
}

// The clamp matters because a negative value would wrap: -3 shifted into the top byte would give
// 0xFD, almost opaque. An alpha of 128 gives 0x80FFFFFF.
uint32_t AlphaColour(int alpha) { return (static_cast<uint32_t>(alpha < 0 ? 0 : alpha) << 24) | 0xFFFFFF; }

// The text styles: drawn (style 0 would only measure), and drawn with the outline.
constexpr uint32_t kPlainText = 0x1, kOutlinedText = 0x10001;

void DrawNumber(int x, int y, int value, uint32_t colour, uint32_t style) {
    if (!g_pFontManager) return;
    const std::u16string t = NumberText(value);
    g_pFontManager->DrawText(x, y, t.c_str(), style, 1.0f, colour, 255, kOutline);
}

}  // namespace

// For example, 45 seconds gives red, 150 (minute 2) yellow and 400 (minute 6) white.
uint32_t CWhisperOfMonster::TimerColour(int seconds) {
    const int m = (seconds / 60) % 10;
    if (m == 0) return seconds % 1000 < 500 ? 0xFFFF0000 : 0xFFFFFF00;
    if (m <= 4) return 0xFFFFFF00;
    return 0xFFFFFFFF;
}

// Advances whatever the current phase and sub-state call for, but does not change the phase
// itself. Phases 2 to 4 do nothing away from the battle maps, so their timers stand still there.
// Apart from the two skill cooldowns, which read the clock, the timing is counted in steps.
void CWhisperOfMonster::Update() {
    const int W = GetScreenWidth();
    const uint32_t now = plat::clock::TickMs();
    switch (m_nPhase) {
    case 1:
        if (m_nSubState == 0 && !IsWhisperIconHiddenMap() && m_pStartObj && m_pStartObj->m_bShow)
            StepDirection(m_pStartObj, m_nDirectionAlpha);
        if (m_nSubState == 1 && OnLobbyMap()) UpdateGuide();
        if (OnLobbyMap() && OncePerSecond() && m_nLobbySeconds > 0) --m_nLobbySeconds;
        if (!OnLobbyMap() && !OnFieldMap() && !IsWhisperIconHiddenMap() && m_pIconObj && m_pIconSprite) {
            const int f = m_nIconFrame;
            m_pIconObj->SetPos(W - SpriteFrameW(m_pIconSprite, f), kHudTop + SpriteFrameH(m_pIconSprite, f));
            m_pIconObj->Process(View());
        }
        break;
    case 2:
        if (!OnFieldMap()) break;
        if (m_nSubState == 1 && m_pStartObj && m_pStartObj->m_bShow) {
            // The guide and the stage music wait for the fade to end. The direction is hidden by
            // then, and Draw takes that as the sign to show the guide instead.
            if (StepDirection(m_pStartObj, m_nDirectionAlpha)) {
                StartGuide(0, 0);
                g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
            }
        } else if ((m_nSubState == 2 || m_nSubState == 3) && m_bCountdownRunning) {
            // Gives control back to the players who are not on side 1, since IsInputLocked tests
            // this flag for them.
            if (m_nCountdown < 281) m_bCameraFollow = 0;
            // Sub-state 3 cuts the countdown to its last shown number, once. Without the flag the
            // count would be put back to 40 on each step and could not run out. A count of 300
            // becomes 40 and leaves this step as 39.
            if (m_nSubState == 3 && !m_bCountdownShortened && m_nCountdown != 40) {
                m_nCountdown = 40;
                m_bCountdownShortened = 1;
            }
            // Both flags are cleared at the end so that a later countdown can be shortened again.
            if (--m_nCountdown <= 0) m_nCountdown = 0, m_bCountdownRunning = m_bCountdownShortened = 0;
        }
        break;
    case 3:
        if (!OnFieldMap()) break;
        // The decrement stands last in the condition, so the count moves only in sub-state 2 with
        // the countdown running.
        if (m_nSubState == 2 && m_bCountdownRunning && --m_nCountdown < 1) m_nCountdown = 0, m_bCountdownRunning = 0;
        // Returns to sub-state 0 by itself when the timer runs out; a timer that is already 0 ends
        // on the first step.
        if (m_nSubState == 3 && --m_nSubState3Timer < 1) m_nSubState = 0;
        UpdateGuide();
        if (OncePerSecond() && m_nBattleSeconds > 0) --m_nBattleSeconds;
        // Guardian timing runs for players outside the monster team and the monster skill for side
        // 1. Side 2 has neither.
        if (!IsMonsterTeam()) {
            if (m_pGuardianObj && m_pGuardianObj->m_bShow) m_pGuardianObj->Process(View());
            if (m_dwGuardianStart != 0) {
                // Unsigned: a timer that wrapped still gives the time since the start.
                const uint32_t e = now - m_dwGuardianStart;
                // Spreads 60 steps over 30 seconds, 500 ms each: step 20 is left once 10000 ms
                // have passed. The step rises by one per update at most, so after a long stall it
                // catches up gradually.
                if (static_cast<uint32_t>(m_nGuardianStep) * 30000u / 60u <= e) ++m_nGuardianStep;
                // Elapsed times from 15500 to 16499 ms round to 16, so the effect ends at the
                // first update within that second. Clearing the flag also lifts the input lock of
                // phase 3, while the cooldown runs on to 30 seconds.
                if (m_bGuardianActive && std::lround(e / 1000.0) == 16) {
                    m_bGuardianActive = 0;
                    if (g_pMyPlayer)
                        for (jObject_Effect* fx : g_pMyPlayer->m_AttachedEffects)
                            if (fx && fx->m_nKind == kGuardianEffect) {
                                // Only the first attached effect of this kind is switched to
                                // action 2; the list may hold null entries.
                                fx->SetAction(2);
                                break;
                            }
                }
                // Step 60 is still shown; passing it ends the cooldown. Zeroing the start tick
                // stops this block from running and removes the cooldown overlay.
                if (m_nGuardianStep > 60) {
                    m_nGuardianStep = 0;
                    m_dwGuardianStart = 0;
                    if (m_pGuardianObj) m_pGuardianObj->SetLoop(true);
                }
            }
        } else if (IsMonsterPlayer() && m_dwMonsterSkillStart != 0) {
            const uint32_t e = now - m_dwMonsterSkillStart;
            // The same scheme over 15 seconds, 250 ms per step: at 5000 ms step 20 has just been
            // passed and 21 is shown.
            if (static_cast<uint32_t>(m_nMonsterSkillStep) * 1000u * 15u / 60u <= e) ++m_nMonsterSkillStep;
            if (m_nMonsterSkillStep > 60) {
                m_nMonsterSkillStep = 0;
                // The tick and the cooling flag have to be cleared together, because
                // UseMonsterSkill refuses while either is set.
                m_dwMonsterSkillStart = 0;
                m_bMonsterSkillCooling = 0;
            }
        }
        if (m_nBonusSteps > 0) --m_nBonusSteps;
        if (m_pPunishObj && m_pPunishObj->m_bShow) m_pPunishObj->Process(View());
        break;
    case 4:
        if (!OnFieldMap()) break;
        if (m_nSubState == 0 || m_nSubState == 1) UpdateGuide();
        if (m_nSubState == 2 && m_pEndObj && m_pEndObj->m_bShow) {
            m_pEndObj->SetPos(W / 2, 120);
            m_pEndObj->Process(View());
            // Unlike the start direction, the fade also waits until the frame delay is 40 or less,
            // so the last picture is held before it fades.
            if (m_pEndObj->IsLastFrame() && m_pEndObj->GetFrameDelay() <= 40)
                m_nDirectionAlpha = m_nDirectionAlpha > 6 ? m_nDirectionAlpha - 6 : 0;
            // The subtraction above stops at exactly 0, which this test depends on. The alpha goes
            // back to 255 because the start direction uses the same field.
            if (m_nDirectionAlpha == 0) {
                m_pEndObj->m_bShow = false;
                m_pEndObj->SetFrame(0);
                m_nDirectionAlpha = 255;
            }
        }
        break;
    default: break;
    }
}

// Splits the time into two minute and two second digits at fixed places on the panel: 754 seconds
// gives 1, 2, 3, 4. Negative times show as zero, and the minutes start again from 00 at 100.
void CWhisperOfMonster::DrawDigits(jSprite* sprite, int seconds, int x, int y, uint32_t colour) {
    if (!sprite) return;
    const int s = seconds < 0 ? 0 : seconds;
    const int mm = (s / 60) % 100, ss = s % 60;
    sprite->DrawEx(mm / 10, x + 85, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    sprite->DrawEx(mm % 10, x + 97, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    sprite->DrawEx(ss / 10, x + 152, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    sprite->DrawEx(ss % 10, x + 164, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void CWhisperOfMonster::DrawLobbyTimer() {
    if (!m_pPanelSprite) return;
    // Frame 2 is drawn, but the place comes from the width of frame 0, which lines it up with the
    // clock of the score board.
    const int x = GetScreenWidth() - SpriteFrameW(m_pPanelSprite, 0);
    m_pPanelSprite->Draw(2, x, kHudTop);
    DrawDigits(m_pTimeSprite2, m_nLobbySeconds, x, kHudTop + 8,
               m_nLobbySeconds == 0 ? kWhisperOfMonsterHudGrey : TimerColour(m_nLobbySeconds));
}

void CWhisperOfMonster::DrawCountdown() {
    if (!m_pNumberSprite) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // Each number lasts 40 counts while r falls from 39 to 0. A count of 85 shows 3 with r = 5,
    // and counts 39 to 1 show 1.
    const int n = m_nCountdown / 40 + 1, r = m_nCountdown % 40;
    // Opaque for the first half of a number, then fading out: r = 5 gives 63.
    const int alpha = r >= 20 ? 255 : r * 255 / 20;
    // During the first ten counts the number rises from below. At a height of 768 it starts at
    // 810, under the screen edge, reaches 638 at r = 30 and then snaps to its resting place at
    // 254.
    const int y = r < 30 ? H / 2 - 130 : H / 2 - 130 + H * (r - 10) / 40;
    const int x = W / 2;
    const uint32_t colour = AlphaColour(alpha);
    auto Digit = [&](int d, int at) { m_pNumberSprite->DrawCenterEx(d, at, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f); };
    if (n >= 100) Digit(n / 100 % 10, x - 40), Digit(n / 10 % 10, x), Digit(n % 10, x + 40);
    else if (n >= 10) Digit(n / 10, x - 20), Digit(n % 10, x + 20);
    else Digit(n, x);
}

void CWhisperOfMonster::DrawScoreBoard() {
    if (!m_pPanelSprite || !m_pTimeSprite || !g_pFontManager) return;
    const int W = GetScreenWidth();
    const int tx = W - SpriteFrameW(m_pPanelSprite, 0);
    m_pPanelSprite->Draw(0, tx, kHudTop);
    const bool stopped = m_nPhase == 4 || m_nBattleSeconds == 0;
    DrawDigits(m_pTimeSprite, m_nBattleSeconds, tx, kHudTop + 8, stopped ? kWhisperOfMonsterHudGrey : TimerColour(m_nBattleSeconds));
    const int X1 = W - SpriteFrameW(m_pPanelSprite, 1), Y1 = kHudTop + SpriteFrameH(m_pPanelSprite, 0);
    m_pPanelSprite->DrawEx(1, X1, Y1, 1, 1.0f, 0.0f, 0xC0FFFFFF, 0.0f, 0.0f);
    constexpr uint32_t kOwnRow = 0xC054F9E6;
    if (g_pMyPlayer) {
        // Side 1 gets a dash in place of a rank. For the others the rank comes from record 1019,
        // while the score drawn further down comes from 1018.
        const std::u16string rank = IsMonsterPlayer() ? std::u16string(u"-")
                                                      : NumberText(OwnRank()) + GetStringText(1065135);
        g_pFontManager->DrawText(X1 + 21, Y1 + 6, rank.c_str(), kOutlinedText, 1.0f, kOwnRow, 255, kOutline);
        g_pFontManager->DrawText(X1 + 96, Y1 + 6, g_pMyPlayer->m_szName.c_str(), kOutlinedText, 1.0f, kOwnRow, 255,
                                 kOutline);
        DrawNumber(X1 + 180, Y1 + 6, OwnScore(), kOwnRow, kOutlinedText);
    }
    static constexpr uint32_t kRows[kRankEntries] = {0xC0FFC600, 0xC0FF8400, 0xC0FF5A00, 0xC0D9D9D9, 0xC0D9D9D9};
    for (int i = 0; i < kRankEntries; ++i) {
        const int y = Y1 + 30 + 18 * i;
        // A name may fill all 20 bytes without a terminator. The extra zeroed byte ends the string
        // before it is converted.
        char narrow[kNameBytes + 1] = {};
        std::memcpy(narrow, m_abRanking + 12 + kEntryBytes * i, kNameBytes);
        char16_t name[kNameBytes + 1] = {};
        AnsiToWide(name, narrow, g_nCodePage, kNameBytes + 1);
        // The rank labels are five consecutive string ids, so the row index selects the label as
        // well as the colour.
        g_pFontManager->DrawText(X1 + 21, y, GetStringText(1063046 + i), kPlainText, 1.0f, kRows[i], 255, 0);
        g_pFontManager->DrawText(X1 + 96, y, name, kPlainText, 1.0f, kRows[i], 255, 0);
        DrawNumber(X1 + 180, y, RankScore(i), kRows[i], kPlainText);
    }
    g_pFontManager->Flush();
}

void CWhisperOfMonster::DrawBonusScore() {
    jSprite* s = m_pBonusSprite;
    const int n = BonusPoints();
    // Update counts the steps down, so the number disappears by itself when they reach 0.
    if (!g_pMyPlayer || !s || m_nBonusSteps <= 0 || n <= 0) return;
    int sx = 0, sy = 0;
    if (!g_pMyPlayer->GetScreenPos(View(), &sx, &sy)) return;
    const int dir = g_pMyPlayer->m_nDirection >= 0 ? 1 : -1;
    // The number stands 50 pixels to one side, chosen by the sign of the direction, and climbs a
    // pixel every two steps: at 80 steps left it is at its base, at 20 it is 30 pixels higher.
    const int x = sx - dir * 50, y = sy - 50 - (80 - m_nBonusSteps) / 2;
    // Only the last four digits are taken, so the points have to stay below 10000 to read
    // correctly. The branches drop leading zeros: 305 is drawn as a plus sign, 3, 0 and 5.
    const int t = n / 1000 % 10, h = n / 100 % 10, u = n / 10 % 10, v = n % 10;
    constexpr int kPlus = 10;
    if (t > 0) {
        s->Draw(kPlus, x - 45, y), s->Draw(t, x - 30, y), s->Draw(h, x - 15, y), s->Draw(u, x, y), s->Draw(v, x + 15, y);
    } else if (h > 0) {
        s->Draw(kPlus, x - 30, y), s->Draw(h, x - 15, y), s->Draw(u, x, y), s->Draw(v, x + 15, y);
    } else if (u > 0) {
        s->Draw(kPlus, x - 20, y), s->Draw(u, x - 5, y), s->Draw(v, x + 10, y);
    } else {
        s->Draw(kPlus, x - 15, y), s->Draw(v, x, y);
    }
}

// Draws the marker as well as placing it, and is therefore called from Draw. The local player is
// matched by g_nMyPlayerIndex, the others by their server id.
void CWhisperOfMonster::UpdatePunishMarker() {
    jObject* m = m_pPunishObj;
    if (!m || !m->m_bShow || !m_pPunishSprite || !m_pPunishMotion || !g_pMyPlayer) return;
    const RECT view = View();
    auto Mark = [&](jObject& who) {
        int sx = 0, sy = 0;
        // Leaves the marker undrawn when no screen position is available for the player.
        if (!who.GetScreenPos(view, &sx, &sy)) return;
        m->SetPos(sx - 20, sy - 65);
        m->Draw(view, 0xFFFFFFFF);
    };
    if (m_nPunishedId == g_nMyPlayerIndex && g_pMyPlayer->m_bActive) {
        Mark(*g_pMyPlayer);
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < kRemoteSlots && i < jProject::kPlayers; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive && p->m_nServerId == m_nPunishedId) Mark(*p);
}

// Leaves the timers and steps to Update. Within a phase the order of the calls is the layering,
// with later ones drawn on top.
void CWhisperOfMonster::Draw() {
    if (m_nPhase == 0 || g_MyStage.m_chScreenMode >= 0) return;
    const int W = GetScreenWidth();
    switch (m_nPhase) {
    case 1:
        if (m_nSubState == 0 && !IsWhisperIconHiddenMap() && m_pStartObj && m_pStartObj->m_bShow)
            m_pStartObj->Draw(View(), AlphaColour(m_nDirectionAlpha));
        if (m_nSubState == 1 && OnLobbyMap()) DrawGuide();
        if (OnLobbyMap()) DrawLobbyTimer();
        if (!OnLobbyMap() && !OnFieldMap() && !IsWhisperIconHiddenMap() && m_pIconObj) {
            m_pIconObj->Draw(View(), 0xFFFFFFFF);
            if (m_bIconHover && g_pFontManager) {
                const int text = g_MyCharSelect.GetChannelIndex() == 5 ? 1064050 : 1064051;
                g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
                g_pFontManager->AddBoxText(GetStringText(text), 0, 1.0f, 0xFFFFFFFF, false);
                g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 30 - 4, false, true, false);
                SelectFontSlot(0);
            }
        }
        break;
    case 2:
        if (!OnFieldMap()) break;
        if (m_nSubState == 1) {
            if (m_pStartObj && m_pStartObj->m_bShow) m_pStartObj->Draw(View(), AlphaColour(m_nDirectionAlpha));
            else DrawGuide();
        } else if ((m_nSubState == 2 || m_nSubState == 3) && m_bCountdownRunning) {
            DrawCountdown();
        }
        break;
    case 3: {
        if (!OnFieldMap()) break;
        // Without the score sprite the banner is skipped, and so is the countdown of this phase.
        if (jSprite* score = m_pScoreSprite) {
            if (m_nSubState == 2 && m_bCountdownRunning) DrawCountdown();
            score->DrawCenterEx(0, W / 2, 70, 1, 1.0f, 0.0f, 0x96FFFFFF, 0.0f, 0.0f);
            static constexpr int kBanner[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            const int t = g_nFrameCount % 48;
            // Frame 1 lasts 3 counts, and frames 2 to 10 last 5 each, 48 in all. The highest index
            // is (47 - 3) / 5 + 1 = 9, the end of the table, so the cycle length and the table
            // must change together.
            const int f = t < 3 ? kBanner[0] : kBanner[(t - 3) / 5 + 1];
            // Lifts the middle piece by two pixels on the odd frames.
            const int d = (f % 2 == 1 && f < 10) ? -2 : 0;
            // A tie goes to the Taehwa side. The leader's banner is animated, while the other one
            // stays on frame 0.
            const bool taehwa = FinalScoreA() >= FinalScoreB();
            if (m_pTaehwaWinSprite) m_pTaehwaWinSprite->DrawCenter(taehwa ? f : 0, W / 2 - 53, 70);
            if (m_pSkeletonWinSprite) m_pSkeletonWinSprite->DrawCenter(taehwa ? 0 : f, W / 2 + 53, 70);
            score->DrawCenter(1, W / 2, 70 + d);
        }
        UpdatePunishMarker();
        DrawScoreBoard();
        DrawGuide();
        DrawBonusScore();
        const int R = kIconRow;
        if (IsMonsterPlayer()) {
            if (jSprite* icon = m_pMonsterSkillSprite) {
                // A ready skill blinks, five frames each way; a cooling one stays on frame 0.
                const int frame = !m_bMonsterSkillCooling && g_nFrameCount % 10 > 4 ? 1 : 0;
                icon->DrawCenter(frame, SpriteFrameW(icon, 0) / 2, R + 30);
            }
            if (m_bMonsterSkillCooling && m_pCoolSprite)
                m_pCoolSprite->DrawEx(m_nMonsterSkillStep, 4, R + 18, 1, 1.0f, 0.0f, kCoolColour, 0.0f, 0.0f);
        } else if (!IsMonsterTeam()) {
            if (m_pGuardianObj && m_pGuardianObj->m_bShow) {
                const RECT view = View();
                m_pGuardianObj->SetPos(SpriteFrameW(m_pGuardianSprite, 0) / 2, R + 30);
                m_pGuardianObj->Draw(view, 0xFFFFFFFF);
            }
            // Tests the start tick and not the active flag, so the overlay stays for the full
            // cooldown, after the effect itself has ended.
            if (m_dwGuardianStart != 0 && m_pCoolSprite)
                m_pCoolSprite->DrawEx(m_nGuardianStep, 4, R + 18, 1, 1.0f, 0.0f, kCoolColour, 0.0f, 0.0f);
        }
        break;
    }
    case 4:
        if (!OnFieldMap()) break;
        if (m_nSubState == 0 || m_nSubState == 1) DrawGuide();
        else if (m_nSubState == 2 && m_pEndObj && m_pEndObj->m_bShow)
            m_pEndObj->Draw(View(), AlphaColour(m_nDirectionAlpha));
        break;
    default: break;
    }
}

// Draws under the local player the same 1018 score that the board shows, in red for the monster
// team. Draw does not call it, so the caller decides when it appears.
void CWhisperOfMonster::DrawMyScore() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me || !me->m_bActive || !m_pScoreSprite) return;
    int sx = 0, sy = 0;
    if (!me->GetScreenPos(View(), &sx, &sy)) return;
    m_pScoreSprite->Draw(2, sx - 45, sy + 35);
    DrawNumber(sx + 10, sy + 40, OwnScore(), IsMonsterTeam() ? 0xFFFF0000 : 0xFFFFFFFF, kOutlinedText);
}

// Ignored for players other than side 1, during a cooldown and while the player is being knocked
// back.
void CWhisperOfMonster::UseMonsterSkill() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me || !IsMonsterPlayer() || m_bMonsterSkillCooling || m_dwMonsterSkillStart > 0) return;
    if (me->GetKnockBack() != 0) return;
    // The player object names no pending-skill fields that the monster side's skill (2602)
    // could be started through, so the use runs the cooldown alone.
    m_bMonsterSkillCooling = 1;
    // Tick and step are set together. Update measures from this tick and raises the step from 0,
    // which the overlay uses as its frame.
    m_dwMonsterSkillStart = plat::clock::TickMs();
    m_nMonsterSkillStep = 0;
}
