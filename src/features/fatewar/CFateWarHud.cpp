// What the war draws over the game view: the board, side totals and area digits, the time
// panel with the top five, the own gain, the punishment markers, the join icon and its
// tooltip, the start/end banner, the announcement band, and the kill plates of the world draw.
#include <string>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/NumberText.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "features/QuestTrackerVisibility.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/fatewar/CFateWar.h"
#include "features/fatewar/FateWarPlayer.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/FlatLayers.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "features/ScreenObject.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "stage/StageKeyLocks.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "world/jProject.h"

namespace {

constexpr uint32_t kFateWarWhite = 0xFFFFFFFF, kFateWarBlack = 0xFF000000;
constexpr uint32_t kFateWarTextStyle = 4097;

// A dialog that cannot be found counts as not shown.
bool FateWarDialogShown(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

// Dialogs of other events that cover the banner and the band.
bool FateWarCovered() { return (FateWarDialogShown(70692) && FateWarDialogShown(70712)) || FateWarDialogShown(70773); }

// The decimal text holds only digits and perhaps a minus sign, so widening it byte by byte is
// enough.
std::u16string FateWarNumber(int value) {
    const std::string n = std::to_string(value);
    return std::u16string(n.begin(), n.end());
}

// Digits a value shows: 1 below 10 ... 6 below 1000000; 0 for more or for negatives.
int FateWarDigitCount(int v) {
    if (v < 0) return 0;
    // For 123, the limits 10 and 100 fail and 1000 passes with n at 3. The loop ends after six
    // digits, before limit can overflow.
    int n = 1;
    for (int limit = 10; n <= 6; limit *= 10, ++n)
        if (v < limit) return n;
    return 0;
}

// Draw indexes three-entry frame tables with the faction, so this test has to come before them.
bool FateWarPlaysPart(int faction) { return faction >= 0 && faction <= 2; }

}  // namespace

// Factions 0 and 1 are their own side; faction 2 counts for the side of its team. A level outside
// the bands, or a faction 2 player whose team is neither 0 nor 1, gives -1.
int CFateWar::BandCount(int faction, int team) const {
    const int band = LevelBand(fatewar::MyLevel());
    if (band < 0) return -1;
    int side = -1;
    if (faction == 0) side = 0;
    else if (faction == 1) side = 1;
    else if (faction == 2 && (team == 0 || team == 1)) side = team;
    if (side < 0) return -1;
    // Entries 0-7 of m_Score are area scores, four for each side; the band counts follow from 8.
    // Side 1 in band 2 reads entry 14.
    return m_Score[8 + 4 * side + band];
}

// On a war map this shows the board, the gain, the time panel and the punishment markers;
// elsewhere the join icon and its tooltip. It also sets m_nZone, which DrawScoreDigits reads, so
// it has to run before that method.
void CFateWar::Draw() {
    if (!fatewar::Me() || (g_nTheme == 100 && g_nStage == 41) || IsExcludedMap(g_nTheme, g_nStage)) return;
    if (m_nState == 0 || m_nState == 2 || m_nState == 9 || g_bOnTheme77) return;
    m_nZone = -1;
    m_nIconFrame = -1;
    m_bBandFull = 0;
    const int faction = fatewar::MyFaction();
    if (!FateWarPlaysPart(faction)) return;
    // Theme 15 adds 2 and stages from 25 up add 1: theme 15, stage 23 is zone 2. The result, 0 to
    // 3, selects board frame 3 to 6 as well as the score entries.
    if (IsFateWarMap(g_nTheme, g_nStage)) m_nZone = static_cast<int8_t>((g_nTheme == 15 ? 2 : 0) + (g_nStage >= 25 ? 1 : 0));
    const int count = BandCount(faction, fatewar::MyTeam());
    if (count >= 0) {
        static constexpr int8_t kOpen[3] = {0, 1, 4}, kFull[3] = {2, 3, 5};
        // Full begins at 25 itself: 24 participants still give the open icon. A count of -1 skips
        // this block and leaves the icon out.
        m_bBandFull = count >= kFullBand ? 1 : 0;
        m_nIconFrame = m_bBandFull ? kFull[faction] : kOpen[faction];
    }
    const int W = GetScreenWidth();
    if (m_nZone >= 0) {
        if (jSprite* b = m_pBoardSprite) {
            b->DrawCenterEx(0, W / 2, 70, 1, 1.0f, 0.0f, 0x96FFFFFF, 0.0f, 0.0f);
            b->DrawCenter(1, W / 2 - 170, 100);
            b->DrawCenter(2, W / 2 + 170, 100);
            b->DrawCenter(9, W / 2 + 8, 78);
            b->DrawCenter(3 + m_nZone, W / 2 + 8, 78);
            b->DrawCenter(7, W / 2 + 8, 100);
            b->DrawCenter(8, W / 2 + 8, 50);
        }
        DrawGainPopup();
        DrawTimePanel();
        DrawPunishMarkers();
        return;
    }
    // OnMouseMove tests the same rectangle, sized by frame 0 at the right edge and y = 256; the
    // two must be changed together.
    if (m_nIconFrame >= 0 && !g_bGmHideInterface && m_pIconSprite)
        m_pIconSprite->Draw(m_nIconFrame, W - SpriteFrameW(m_pIconSprite, 0), 256);
    if (m_bIconHover && g_pFontManager) {
        const char16_t* text = nullptr;
        // On channel index 5 the text follows the war state, and states not listed show no
        // tooltip. On other channels one fixed text is used whatever the state.
        if (g_MyCharSelect.GetChannelIndex() == 5) {
            if (m_nState == 1) text = m_szTooltip[1];
            else if (m_nState == 3 || (m_nState >= 11 && m_nState <= 15)) text = m_szTooltip[0];
        } else {
            text = m_szTooltip[2];
        }
        if (text) {
            g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
            g_pFontManager->AddBoxText(text, 0, 1.0f, kFateWarWhite, false);
            g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 30, false, true, false);
            SelectFontSlot(0);
        }
    }
}

void CFateWar::OnMouseMove(int x, int y) {
    if (m_nState == 0 || m_nState == 2 || m_nState == 9 || g_bOnTheme77) return;
    if (!fatewar::Me() || !FateWarPlaysPart(fatewar::MyFaction())) return;
    if (IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage)) return;
    const int w = SpriteFrameW(m_pIconSprite, 0), h = SpriteFrameH(m_pIconSprite, 0);
    const int left = GetScreenWidth() - w;
    // The right and bottom edges are excluded: a 60-pixel icon on a 1024-wide screen reacts from x
    // = 964 to 1023.
    m_bIconHover = x >= left && x < left + w && y >= 256 && y < 256 + h ? 1 : 0;
}

// Writes each side's total over the four areas as text, then the scores of the current area in
// sprite digits. The totals need no zone; the digits do.
void CFateWar::DrawScoreDigits() {
    const int W = GetScreenWidth();
    int a = 0, b = 0;
    // Entries 0-3 belong to the left side and 4-7 to the right one.
    for (int i = 0; i < 4; ++i) a += m_Score[i], b += m_Score[4 + i];
    if (g_pFontManager) {
        char16_t text[32];
        // A total of zero is left blank.
        if (a > 0) {
            FormatThousands(a, text);
            g_pFontManager->DrawText(W / 2 - 85, 95, text, kFateWarTextStyle, 1.0f, kFateWarWhite, 255, kFateWarBlack);
        }
        if (b > 0) {
            FormatThousands(b, text);
            g_pFontManager->DrawText(W / 2 + 95, 95, text, kFateWarTextStyle, 1.0f, kFateWarWhite, 255, kFateWarBlack);
        }
        g_pFontManager->Flush();
    }
    jSprite* s = m_pNumberSprite;
    if (!s || m_nZone < 0 || m_nZone > 3) return;
    const int va = m_Score[m_nZone], vb = m_Score[4 + m_nZone];
    const int na = FateWarDigitCount(va), nb = FateWarDigitCount(vb);
    // Shifts the right-hand number so that its first digit falls at W / 2 + 66 whatever its
    // length. For three digits v is 90, and the hundreds, with p = 2, land at 66 - 90 + 90. The
    // left-hand number instead keeps its last digit at W / 2 - 50.
    static constexpr int kOffsetB[7] = {30, 150, 120, 90, 60, 30, 0};
    const int v = kOffsetB[nb];
    int place = 100000;
    for (int p = 5; p >= 0; --p, place /= 10) {
        const int da = va / place % 10, db = vb / place % 10;
        // Leading zeros are skipped while inner ones stay: in 105 the tens digit is 0, but three
        // digits are more than p = 1. A score of 0 still shows one digit. The right side's digits
        // start at frame 10.
        if (da > 0 || na > p) s->DrawCenter(da, W / 2 - 50 - 30 * p, 60);
        if (db > 0 || nb > p) s->DrawCenter(db + 10, W / 2 + 66 - v + 30 * (5 - p), 60);
    }
}

void CFateWar::DrawBanner() {
    if (IsExcludedMap(g_nTheme, g_nStage) || FateWarCovered()) return;
    jSprite* s = m_pBannerSprite;
    if (!s) return;
    const int W = GetScreenWidth();
    if (m_nBanner >= 0) {
        // The middle piece is 400 wide around W / 2 and 126 high around y = 200, so its top is at
        // 137, where both end pieces start. The right one begins at the middle's right edge, W / 2
        // + 200.
        s->DrawStretchCenter(7, W / 2, 200, 400, 126, 1, 0xC8FFFFFF);
        s->DrawEx(6, W / 2 - 228, 137, 1, 1.0f, 0.0f, 0xC8FFFFFF, 0.0f, 0.0f);
        s->DrawEx(8, W / 2 + 200, 137, 1, 1.0f, 0.0f, 0xC8FFFFFF, 0.0f, 0.0f);
    }
    constexpr uint32_t kText = 0xAAFFFFFF;
    // Banner 0 has two lines of text and 1 to 3 have one. UpdateBanner sets the number back to -1
    // when the time is up.
    switch (m_nBanner) {
    case 0:
        s->DrawCenterEx(0, W / 2, 176, 1, 1.0f, 0.0f, kText, 0.0f, 0.0f);
        s->DrawCenterEx(1, W / 2, 228, 1, 1.0f, 0.0f, kText, 0.0f, 0.0f);
        break;
    case 1: s->DrawCenterEx(2, W / 2, 200, 1, 1.0f, 0.0f, kText, 0.0f, 0.0f); break;
    case 2: s->DrawCenterEx(3, W / 2, 200, 1, 1.0f, 0.0f, kText, 0.0f, 0.0f); break;
    case 3: s->DrawCenterEx(4, W / 2, 200, 1, 1.0f, 0.0f, kText, 0.0f, 0.0f); break;
    default: break;
    }
}

// Hangs the clock below the minimap dialog and the ranking below the clock, both against the right
// edge. It needs both sprites, and it hides the quest tracker if that is shown.
void CFateWar::DrawTimePanel() {
    jSprite* panel = m_pPanelSprite;
    jSprite* digits = m_pTimeSprite;
    if (!panel || !digits) return;
    if (IsQuestTrackerShown()) SetQuestTrackerHidden(true);
    const int W = GetScreenWidth();
    const CGUIDialog* minimap = FindGameDialog(28000);
    // Without a minimap dialog the panel moves up to the top of the screen.
    const int Y0 = minimap ? minimap->m_height : 0;
    const int X0 = W - SpriteFrameW(panel, 0);
    panel->Draw(0, X0, Y0);
    // 754 seconds become 12 minutes and 34 seconds, drawn as four single digits.
    const int minutes = m_nRemainSec / 60, seconds = m_nRemainSec % 60;
    digits->Draw(minutes / 10, X0 + 85, Y0 + 8);
    digits->Draw(minutes % 10, X0 + 97, Y0 + 8);
    digits->Draw(seconds / 10, X0 + 152, Y0 + 8);
    digits->Draw(seconds % 10, X0 + 164, Y0 + 8);
    // The ranking part is aligned by its own width, so it may start at another x than the clock.
    // The text below is placed from X1 and Y1.
    const int X1 = W - SpriteFrameW(panel, 1), Y1 = Y0 + SpriteFrameH(panel, 0);
    panel->DrawEx(1, X1, Y1, 1, 1.0f, 0.0f, 0xC0FFFFFF, 0.0f, 0.0f);
    jFontManager* f = g_pFontManager;
    if (!f) return;
    constexpr uint32_t kOwn = 0xC058F0D9;
    if (jObject_MyPlayer* me = fatewar::Me()) {
        f->DrawText(X1 + 96, Y1 + 6, me->m_szName.c_str(), kFateWarTextStyle, 1.0f, kOwn, 255, kFateWarBlack);
        f->DrawText(X1 + 180, Y1 + 6, FateWarNumber(m_nMyTotal).c_str(), kFateWarTextStyle, 1.0f, kOwn, 255,
                    kFateWarBlack);
    }
    static constexpr uint32_t kRows[kRanks] = {0xC0FFC600, 0xC0FF8400, 0xC0FF5A00, 0xC0D9D9D9, 0xC0D9D9D9};
    for (int i = 0; i < kRanks; ++i) {
        const int y = Y1 + 30 + 18 * i;
        const char16_t* label = GetStringText(1063046 + i);
        // A label without text becomes an empty string, so no null pointer reaches DrawText.
        f->DrawText(X1 + 21, y, label ? label : u"", kFateWarTextStyle, 1.0f, kRows[i], 255, kFateWarBlack);
        f->DrawText(X1 + 96, y, m_RankName[i], kFateWarTextStyle, 1.0f, kRows[i], 255, kFateWarBlack);
        f->DrawText(X1 + 180, y, FateWarNumber(m_RankScore[i]).c_str(), kFateWarTextStyle, 1.0f, kRows[i], 255,
                    kFateWarBlack);
    }
    f->Flush();
}

// The popup follows the player on screen and climbs one pixel for every two update steps. With all
// 80 steps left it is 80 pixels above the player's position; with one left it is 119 above.
void CFateWar::DrawGainPopup() {
    jObject_MyPlayer* me = fatewar::Me();
    jSprite* s = m_pGainSprite;
    if (!me || !s || m_nGainPopup <= 0 || m_nMyGain <= 0) return;
    int px = 0, py = 0;
    if (!me->GetScreenPos(fatewar::View(), &px, &py)) return;
    const int y = py - 80 - (kGainPopupSteps - m_nGainPopup) / 2;
    constexpr int kPlus = 10;
    // The plus sign is frame 10, after the ten digits. A gain of 57 draws the plus, 5 and 7 at px
    // - 30, px - 10 and px + 10; leading zeros are left out.
    const int g = m_nMyGain, h = g / 100 % 10, t = g / 10 % 10, u = g % 10;
    if (g >= 100) {
        s->Draw(kPlus, px - 40, y), s->Draw(h, px - 20, y), s->Draw(t, px, y), s->Draw(u, px + 20, y);
    } else if (g >= 10) {
        s->Draw(kPlus, px - 30, y), s->Draw(t, px - 10, y), s->Draw(u, px + 10, y);
    } else {
        s->Draw(kPlus, px - 20, y), s->Draw(u, px, y);
    }
}

// One marker object serves all listed players: it is moved to each of them in turn and drawn
// there, so its position afterwards is that of the last one drawn.
void CFateWar::DrawPunishMarkers() {
    jObject_MyPlayer* me = fatewar::Me();
    jObject* m = m_pPunishObj;
    if (!me || !m_pPunishSprite || !m_pPunishMotion || !m || !m->m_bShow) return;
    const RECT view = fatewar::View();
    auto Mark = [&](jObject& who) {
        int sx = 0, sy = 0;
        // A player for whom no screen position is found gets no marker.
        if (!who.GetScreenPos(view, &sx, &sy)) return;
        m->SetPos(sx - 20, sy - 65);
        m->Draw(view, kFateWarWhite);
    };
    for (const int32_t id : m_PunishTargets) {
        // Empty entries hold -1.
        if (id <= 0) continue;
        // The local player is matched by its own index and needs no search through the project's
        // player slots.
        if (id == g_nMyPlayerIndex && me->m_bActive) {
            Mark(*me);
            continue;
        }
        if (!g_pProject) continue;
        // Both limits apply, so the search stays within the project's slots even if one of the
        // constants changes.
        for (int i = 0; i < kRemoteSlots && i < jProject::kPlayers; ++i)
            if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive && p->m_nServerId == id) {
                Mark(*p);
                break;
            }
    }
}

void CFateWar::LoadPunishMarker() {
    LoadUIAnimation(m_pPunishSprite, u"Whisper_Punish.spr", m_pPunishMotion, u"Whisper_Punish.mot");
    // The object is made once and only when both its sprite and motion are present; a later call
    // keeps the one that exists.
    if (m_pPunishSprite && m_pPunishMotion && !m_pPunishObj)
        m_pPunishObj = MakeScreenObject(m_pPunishSprite, m_pPunishMotion, false, true, true);
    if (m_pPunishObj) m_pPunishObj->m_bShow = true;
}

// The fade advances with each draw, not with update steps. It takes 64 draws to appear, 31 to hold
// and 128 to vanish, 223 in all. Step 3 then keeps the band away until Reset puts the step back to
// 0. Nothing advances while the band is covered or not armed.
void CFateWar::DrawAnnounceBand() {
    if (IsExcludedMap(g_nTheme, g_nStage) || FateWarCovered() || !m_bArmed || g_bOnTheme77 || m_nAnnounceStep == 3)
        return;
    switch (m_nAnnounceStep) {
    case 0:
        m_nAnnounceAlpha += 4;
        // The clamp matters for the shift below: 256 moved up by 24 bits would leave an alpha of 0
        // and blank the band for one draw.
        if (m_nAnnounceAlpha > 255) m_nAnnounceAlpha = 255, m_nAnnounceStep = 1;
        break;
    case 1:
        if (++m_nAnnounceHold > 30) m_nAnnounceStep = 2;
        break;
    case 2:
        m_nAnnounceAlpha -= 2;
        if (m_nAnnounceAlpha < 0) {
            m_nAnnounceStep = 3;
            // The alpha has just gone to -1. Shifted into the colour that would read as 255, a
            // full flash at the end of the fade, so it is put back to 0 before use.
            m_nAnnounceAlpha = m_nAnnounceHold = 0;
            if (!IsFateWarMap(g_nTheme, g_nStage)) SetAnnounceFlag(1);
        }
        break;
    default: break;
    }
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const uint32_t a = static_cast<uint32_t>(m_nAnnounceAlpha) << 24;
    if (g_pWhiteSprite) g_pWhiteSprite->DrawStretch(0, 0, H / 2 - 99, W, 35, 1, a);
    jFontManager* f = g_pFontManager;
    if (!f) return;
    const int channel = g_MyCharSelect.GetChannelIndex();
    const char16_t* text = GetStringText(channel == 5 || channel == 15 ? 1063031 : 1063030);
    if (!text) return;
    // The text is centred by its measured width, so its length may differ between languages.
    const int x = (W - f->GetTextWidth(text)) / 2;
    f->DrawText(x, H / 2 - 91, text, 17, 1.0f, a | 0xFF0000, m_nAnnounceAlpha, a | 0x000000);
    f->Flush();
}

void CFateWar::DrawKillPlate(int x, int y) {
    if (m_pKillSprite) m_pKillSprite->DrawCenterEx(0, x, y, 1, 1.0f, 1.0f, kFateWarWhite, 0.0f, 0.0f);
}

// Joins plate, icons and enemy mark into one picture and draws that. If no layer could be built or
// the picture cannot be drawn, the three separate draws do the same work in the same order.
void CFateWar::DrawKillMarks(int x, int y, int count, bool enemy) {
    if (!m_pKillSprite) return;
    // Each frame as DrawCenterEx centres it at scale 1.
    FlatLayers::Layer layers[12];
    int n = 0;
    // A frame without an image is left out and n does not move, so the layers stay in one unbroken
    // run. Positions are relative to the plate's centre.
    auto Add = [&](int frame, int cx) {
        const jSpriteFrame* f = m_pKillSprite->GetFrame(frame);
        if (!f || !f->m_pImage) return;
        const jDib16& d = *f->m_pImage;
        layers[n++] = {&d, cx - (d.m_nDrawWidth >> 1), -(d.m_nDrawHeight >> 1)};
    };
    Add(0, 0);
    const int icons = KillIconCount(count);
    // Icons stand 4 pixels apart, from -18 for the first to +18 for the tenth. These offsets and
    // the enemy mark's -26 must equal those in DrawKillIcons and DrawEnemyMark, or the marks would
    // shift between the two ways of drawing.
    for (int i = 1; i <= icons; ++i) Add(i, -22 + 4 * i);
    if (enemy) Add(11, -26);
    // Made on first use, and again after Reset has dropped it.
    if (!m_pKillMarks) m_pKillMarks = std::make_unique<FlatLayers>();
    if (n > 0 && m_pKillMarks->Draw(layers, n, x, y, 1.0f, kFateWarWhite)) return;
    DrawKillPlate(x, y);
    DrawKillIcons(x, y, count);
    if (enemy) DrawEnemyMark(x, y);
}

void CFateWar::DrawEnemyMark(int x, int y) {
    if (m_pKillSprite) m_pKillSprite->DrawCenterEx(11, x - 26, y, 1, 1.0f, 1.0f, kFateWarWhite, 0.0f, 0.0f);
}

// Icon i is frame i of the kill sprite, so a higher count adds further frames to the right of the
// earlier ones. Fewer than 10 kills draw none.
void CFateWar::DrawKillIcons(int x, int y, int count) {
    if (!m_pKillSprite) return;
    const int icons = KillIconCount(count);
    for (int i = 1; i <= icons; ++i)
        m_pKillSprite->DrawCenterEx(i, x - 22 + 4 * i, y, 1, 1.0f, 1.0f, kFateWarWhite, 0.0f, 0.0f);
}
