// The war's object: its start and release, the sprites it loads once, the field messages it
// keeps (counts, board, result, points gained, punishment marks) and the helpers the two wars
// share.
#include "features/CChaosWar.h"
#include "features/PunishedList.h"

#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/SafeFormat.h"
#include "media/jMotion.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "tables/StringTbl.h"
#include "features/QuestTrackerVisibility.h"
#include "world/jMap.h"
#include "world/jProject.h"

// Copies what the field server reports into the war's members, which the drawing and mouse code
// then read. The record handlers test the pointer and size first, so a short record leaves the old
// values in place; they then read integers at fixed byte offsets through WarIntAt. A board record
// also stores the rank that a later result record shows, so the board has to arrive first.
// LoadSprites fills the pointers that Release deletes, and the free functions serve both wars.
CChaosWar g_ChaosWar;

namespace chaoswarmsg {

// Takes the pointer by reference so that the member itself becomes null. A Release followed by the
// destructor's Release then deletes null, which does nothing.
template <typename T>
void FreeOwned(T*& p) {
    delete p;
    p = nullptr;
}

// A screen-space animation object of a sprite and motion (none when either is missing).
jObject* MakeHudObject(jSprite* sprite, jMotion* motion, bool show, bool loop, bool changeAction) {
    // The sprite and motion stay the caller's property: Release deletes them separately from the
    // object.
    if (!sprite || !motion) return nullptr;
    auto* o = new jObject();
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    if (changeAction) o->ChangeAction(0);
    o->SetFrame(0);
    o->SetAction(0);
    // Without ChangeAction the frame is set once more, after SetAction; only the punishment mark
    // takes this path.
    if (!changeAction) o->SetFrame(0);
    o->m_bActive = true;
    o->m_bShow = show;
    o->SetLoop(loop);
    o->m_nCoordMode = 2;
    return o;
}

// With show false the control's visibility is left as it was; it is not hidden.
void SetStaticText(CGUIDialog* d, int id, const std::u16string& text, bool show) {
    if (!d) return;
    auto* s = static_cast<CGUIStatic*>(d->GetControl(id, GUI_CONTROL_STATIC));
    if (!s) return;  // a control the window lacks is skipped
    s->SetText(text.c_str());
    if (show) s->SetVisible(true);
}

}  // namespace chaoswarmsg

// Copies with memcpy because an offset need not be aligned for an int32_t. A read that would pass
// the end gives 0: with size 28, offset 24 is the last one read and offset 25 returns 0.
int32_t WarIntAt(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (record && offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

// Without a minimap window the height is 0, so whatever hangs below it starts at the top of the
// screen.
int WarMinimapHeight() {
    const CGUIDialog* minimap = FindGameDialog(28000);
    return minimap ? minimap->m_height : 0;
}

// DrawWarHud calls this every frame. Once the full window is hidden it returns early, so the
// folded window is placed only when the swap happens.
void FoldQuestTrackerForWar() {
    CGUIDialog* full = FindGameDialog(16053);
    if (!full || !full->IsVisible()) return;
    full->SetVisible(false);
    CGUIDialog* folded = FindGameDialog(16060);
    if (!folded) return;
    folded->SetVisible(true);
    folded->SetLocation(GetScreenWidth() - folded->m_width, WarMinimapHeight());
}

void WarNotice(int textId) { WarQuestion(textId, 31102); }

void WarQuestion(int textId, int kind) {
    // The null test matters because building a u16string from a null pointer is undefined.
    const char16_t* text = GetStringText(textId);
    ShowMessageBox(std::u16string(text ? text : u""), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void WarQuestionWithNumber(int textId, int number, int kind) {
    const char16_t* text = GetStringText(textId);
    const std::u16string shown = FormatFilled(text ? text : u"", {FormatArg(static_cast<int64_t>(number))});
    ShowMessageBox(shown, kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void SendWarHeader(uint16_t id) {
    uint8_t header[12] = {};
    // The last word is the sum of the three before it, cut to 16 bits: for id 774 it is 261 + 774
    // + 12 = 1047. The third word equals the header's size, and the remaining four bytes stay
    // zero.
    const uint16_t words[4] = {0x0105, id, 12, static_cast<uint16_t>(0x0105 + id + 12)};
    std::memcpy(header, words, sizeof words);
    g_FieldServer.Send(header, sizeof header);
}

void WarNameFromField(char16_t (&out)[CChaosWar::kNameChars], const uint8_t* field, const char16_t* fallback) {
    // The field need not end within its 20 bytes: 19 of them at most are converted.
    char narrow[CChaosWar::kNameChars] = {};
    std::memcpy(narrow, field, CChaosWar::kNameChars - 1);
    std::memset(out, 0, sizeof out);
    if (narrow[0] == '\0') {
        const std::u16string f = fallback ? fallback : u"";
        // copy writes no terminator; the memset above supplies it, and a long fallback is cut to
        // leave room for it.
        f.copy(out, CChaosWar::kNameChars - 1);
        return;
    }
    AnsiToWide(out, narrow, g_nCodePage, CChaosWar::kNameChars);
    out[CChaosWar::kNameChars - 1] = 0;
}

CChaosWar::CChaosWar() { ResetValues(); }

CChaosWar::~CChaosWar() { Release(); }

bool CChaosWar::IsWarMap(int theme, int stage) { return (theme == 10 || theme == 15) && stage >= 41 && stage <= 46; }

// Numbers the war fields 0 to 3, with -1 elsewhere: theme 10 stage 43 gives 0, theme 10 stage 44
// gives 1, theme 15 stage 41 gives 2 and theme 15 stage 46 gives 3.
int CChaosWar::FieldPair(int theme, int stage) {
    if (!IsWarMap(theme, stage)) return -1;
    return (theme == 15 ? 2 : 0) + (stage >= 44 ? 1 : 0);
}

// The result indexes m_anBracketCount, so callers must test for -1, which levels below 40 or above
// 194 give. Both ends are inclusive: 70 is in bracket 0, 71 in bracket 1.
int CChaosWar::LevelBracket(int level) {
    if (level >= 40 && level <= 70) return 0;
    if (level >= 71 && level <= 100) return 1;
    if (level >= 101 && level <= 130) return 2;
    if (level >= 131 && level <= 194) return 3;
    return -1;
}

void CChaosWar::ResetValues() {
    m_nState = 0;
    std::memset(m_anBracketCount, 0, sizeof m_anBracketCount);
    m_nLogoHold = 255;
    m_bFull = m_bHover = 0;
    // Joining starts out allowed, so OnClick does not refuse it before the first counts record has
    // arrived.
    m_bCanJoin = 1;
    // -1 marks an empty place; DrawPunishments skips ids of 0 or less.
    for (int32_t& p : m_anPunished) p = -1;
    m_nRemainSec = 0;
    m_nSide = 0;
    std::memset(m_aszTopName, 0, sizeof m_aszTopName);
    std::memset(m_anTopPoint, 0, sizeof m_anTopPoint);
    m_anTeamScore[0] = m_anTeamScore[1] = 0;
    m_nBoardRank = m_nResultRank = m_nGainValue = m_nMyPoint = m_nGainTicks = 0;
    m_bWin = m_bLose = 0;
    // Ticks, frame and alpha go back together with the two flags, so the next banner starts from
    // its first frame at full opacity.
    m_nBannerTicks = 0;
    m_nBannerFrame = -1;
    m_nBannerAlpha = 255;
}

void CChaosWar::Release() {
    ResetValues();
    using chaoswarmsg::FreeOwned;
    // The objects go before the sprites and motions they were built on, so none is left pointing
    // at deleted ones.
    FreeOwned(m_pLogoObj), FreeOwned(m_pJoinObj), FreeOwned(m_pFullObj), FreeOwned(m_pPunishObj);
    for (jSprite** s : {&m_pLogoSprite, &m_pJoinSprite, &m_pFullSprite, &m_pScoreDigitSprite, &m_pScoreBoardSprite,
                        &m_pTimeBoardSprite, &m_pTimeDigitSprite, &m_pGainDigitSprite, &m_pPunishSprite, &m_pWinSprite,
                        &m_pLoseSprite})
        FreeOwned(*s);
    for (jMotion** m : {&m_pLogoMotion, &m_pJoinMotion, &m_pFullMotion, &m_pPunishMotion}) FreeOwned(*m);
    m_nResultRank = 0;
    m_bCanJoin = 1;
}

void CChaosWar::LoadSprites() {
    using chaoswarmsg::MakeHudObject;
    if (LoadUIAnimation(m_pJoinSprite, u"ChaosWar_Icon_Join.spr", m_pJoinMotion, u"ChaosWar_Icon.mot"))
        m_pJoinObj = MakeHudObject(m_pJoinSprite, m_pJoinMotion, false, true, true);
    // Uses the same motion file as the join icon but keeps its own pointer, because Release
    // deletes each motion separately.
    if (LoadUIAnimation(m_pFullSprite, u"ChaosWar_Icon_Full.spr", m_pFullMotion, u"ChaosWar_Icon.mot"))
        m_pFullObj = MakeHudObject(m_pFullSprite, m_pFullMotion, false, false, true);
    if (LoadUIAnimation(m_pLogoSprite, u"ChaosWar_Logo.spr", m_pLogoMotion, u"ChaosWar_Logo.mot"))
        m_pLogoObj = MakeHudObject(m_pLogoSprite, m_pLogoMotion, true, false, true);
    LoadSpriteByName(m_pScoreBoardSprite, u"ChaosWar_Score_Board.spr");
    LoadSpriteByName(m_pWinSprite, u"pvpleague_win.spr");
    LoadSpriteByName(m_pLoseSprite, u"pvpleague_lose.spr");
    LoadSpriteByName(m_pScoreDigitSprite, u"ChaosWar_Score_Number.spr");
    LoadSpriteByName(m_pTimeBoardSprite, u"fatewar_timeAndScoreUI.spr");
    LoadSpriteByName(m_pTimeDigitSprite, u"fatewar_timenumber.spr");
    LoadSpriteByName(m_pGainDigitSprite, u"fatewar_mygetscore.spr");
    if (LoadUIAnimation(m_pPunishSprite, u"Whisper_Punish.spr", m_pPunishMotion, u"Whisper_Punish.mot"))
        m_pPunishObj = MakeHudObject(m_pPunishSprite, m_pPunishMotion, true, true, false);
}

void CChaosWar::OnBracketCounts(const uint8_t* record, int size) {
    if (!record || size < kCountsSize) return;
    for (int i = 0; i < kBrackets; ++i) {
        // The counts follow each other from byte 12, so bracket 3 is read at 12 + 4 * 3 = 24, just
        // before the join flag at byte 28.
        const int32_t n = WarIntAt(record, size, 12 + 4 * i);
        m_anBracketCount[i] = n > kBracketCap ? kBracketCap : n;
    }
    m_bCanJoin = record[28];
}

void CChaosWar::OnBoard(const uint8_t* record, int size) {
    if (!record || size < kBoardSize) return;
        m_nRemainSec = WarIntAt(record, size, 12);
    m_anTeamScore[0] = WarIntAt(record, size, 16);
    m_anTeamScore[1] = WarIntAt(record, size, 20);
    // Kept twice: DrawTimeAndRanking shows the board rank, while OnResult, which reads no rank
    // from its own record, shows the other.
    m_nBoardRank = m_nResultRank = WarIntAt(record, size, 24);
    m_nMyPoint = WarIntAt(record, size, 28);
    for (int i = 0; i < kTopRanks; ++i) {
        // Each name takes 20 bytes from byte 32, so the five names end at 132, where their points
        // begin.
        WarNameFromField(m_aszTopName[i], record + 32 + 20 * i, GetStringText(1015249));
        m_anTopPoint[i] = WarIntAt(record, size, 132 + 4 * i);
    }
}

void CChaosWar::OnResult(const uint8_t* record, int size) {
    if (!record || size < kResultSize) return;
        using chaoswarmsg::SetStaticText;
    CGUIDialog* window = FindGameDialog(kResultDialog);
    const int32_t winner = WarIntAt(record, size, 12);
    // Without a player, or with a side other than 0 or 1, neither banner flag is set and the
    // window's mark keeps its value.
    const int team = g_pMyPlayer ? g_pMyPlayer->m_chWarSide : -1;
    int value = -1;
    if (team == 0 || team == 1) {
        const bool won = winner == team;
        (won ? m_bWin : m_bLose) = 1;
        // With winner 1 and the player on side 0, m_bLose is set and the mark gets 1; a win gives
        // it 0.
        value = won ? 0 : 1;
    }
    if (value >= 0 && window)
        if (auto* mark = static_cast<CGUIStatic*>(window->GetControl(70910, GUI_CONTROL_STATIC))) mark->m_nValue = value;
    // Brings back the quest tracker that DrawTimeAndRanking hid during the war.
    if (!IsQuestTrackerShown()) SetQuestTrackerHidden(false);
    m_nMyPoint = WarIntAt(record, size, 36);
    auto Number = [](int32_t v) {
        const std::string n = std::to_string(v);
        return std::u16string(n.begin(), n.end());
    };
    // Five numbers from bytes 16 to 32 go to controls 70911 to 70915. Only the last gets a percent
    // sign, and the first two keep their present visibility.
    for (int i = 0; i < 5; ++i) {
        std::u16string text = Number(WarIntAt(record, size, 16 + 4 * i));
        if (i == 4) text += u"%";
        SetStaticText(window, 70911 + i, text, i >= 2);
    }
    const char16_t* suffix = GetStringText(1015569);
    SetStaticText(window, 70918, Number(m_nResultRank) + (suffix ? suffix : u""), true);
    if (window) {
        window->CenterOnScreen(0, 0);
        window->SetVisible(true);
        CGUIDialog::ClearFocus();
        // The window on top loses its focus before the result window takes it.
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
        window->OnFocusIn();
        window->UpdateRects();
    }
    ClearPunished();
}

// A new record replaces the value and restarts the popup; gains are not added up.
void CChaosWar::OnGainPoint(const uint8_t* record, int size) {
    if (!record || size < kGainSize) return;
    m_nGainValue = WarIntAt(record, size, 12);
    m_nGainTicks = kGainTicks;
}

// Ignored while there is no map or no mark object to draw with.
void CChaosWar::SetPunished(int mode, int32_t playerId) {
    if (!g_pProject || !g_pProject->GetMap() || !m_pPunishObj) return;
    ChangePunishedList(m_anPunished, mode, playerId);
}

void CChaosWar::ClearPunished() {
    if (m_pPunishObj) m_pPunishObj->m_bShow = false;
    for (int32_t& slot : m_anPunished) slot = -1;
}
