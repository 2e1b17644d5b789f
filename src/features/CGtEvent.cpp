// The gt event's object: its start, sprites and release, the two requests, and the field
// messages it keeps (state, join result, match-up, result, ranking, scores, remaining time).
#include "features/CGtEvent.h"

#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/jMotion.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "features/ScreenObject.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "scenes/MyCharSelect.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"

CGtEvent g_GtEvent;

namespace gtevent {

// Reads a 32-bit value in the machine's byte order; memcpy is used because fields may sit at
// unaligned offsets. A null record or an offset that would run past the size gives 0, which the
// ranking code treats as an empty entry.
int32_t IntAt(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (record && offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

// Clearing the pointer makes a second call harmless, so Release can run from Reset and again from
// the destructor. The reference parameter is what lets it null the caller's own member.
template <typename T>
void FreeOwned(T*& p) {
    delete p;
    p = nullptr;
}

void Notice(int textId) {
    const char16_t* text = GetStringText(textId);
    ShowMessageBox(std::u16string(text ? text : u""), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

// A text field of a record as wide text: at most `bytes` bytes are read, whether or not the
// field ends within them.
std::u16string FieldText(const uint8_t* field, int bytes, int maxChars) {
    // The copy takes the whole field, zeros included, and c_str() adds a terminator behind it. The
    // strlen below therefore stops at the first zero, or at the end of the copy when the field is
    // completely filled.
    std::string narrow(reinterpret_cast<const char*>(field), static_cast<size_t>(bytes));
    narrow.resize(std::strlen(narrow.c_str()));
    // One place more than maxChars leaves room for the terminator; the last resize then drops the
    // unused zeros, so the length of the result is that of the text.
    std::u16string wide(static_cast<size_t>(maxChars) + 1, u'\0');
    AnsiToWide(wide.data(), narrow.c_str(), g_nCodePage, maxChars + 1);
    wide.resize(std::char_traits<char16_t>::length(wide.c_str()));
    return wide;
}

// Digits and the minus sign are plain ASCII, so widening them one char at a time is enough.
std::u16string Number(int32_t v) {
    const std::string n = std::to_string(v);
    return std::u16string(n.begin(), n.end());
}

}  // namespace gtevent

jObject* MakeEventScreenObject(jSprite* sprite, jMotion* motion, double x, double y) {
    jObject* o = MakeScreenObject(sprite, motion, true, true, true);
    if (o) o->SetPos(x, y);
    return o;
}

namespace gtevent {

// Builds the packet as four 16-bit words (0x0105, id, length, and their sum cut to 16 bits), four
// bytes left at zero, then the body from byte 12. For the join request the sum is 261 + 932 + 16 =
// 1209. The buffer holds 16 bytes, so length must not exceed 16 and a body must not exceed 4.
void SendRequest(uint16_t id, uint16_t length, const uint8_t* body, int bodyBytes) {
    uint8_t packet[16] = {};
    const uint16_t words[4] = {0x0105, id, length, static_cast<uint16_t>(0x0105 + id + length)};
    std::memcpy(packet, words, sizeof words);
    if (body && bodyBytes > 0) std::memcpy(packet + 12, body, static_cast<size_t>(bodyBytes));
    g_FieldServer.Send(packet, length);
}

}  // namespace gtevent

int MinimapBackgroundWidth() {
    const CGUIDialog* minimap = FindGameDialog(28000);
    return minimap ? SpriteFrameW(minimap->m_pBackgroundSprite, 0) : 0;
}

bool IsLeagueArenaMap2(int theme, int stage) { return theme > 0 && stage > 0 && theme == 105 && stage >= 11 && stage <= 20; }
bool IsLeagueArenaMap2() { return IsLeagueArenaMap2(g_nTheme, g_nStage); }

CGtEvent::~CGtEvent() { Release(); }

// Pointers are overwritten here, so anything loaded must go through Release first or it leaks. The
// clock set by SetClock and the names are left as they are. State -1 makes IsUnavailable true
// until a state message arrives.
void CGtEvent::Init() {
    m_nAnnounceKind = m_nMatchResult = m_nState = m_nRemainingTime = -1;
    m_nJoinResult = 0;
    m_dwTimerStart = m_dwElapsed = 0;
    m_bIconHovered = 0;
    m_nScoreA = m_nScoreB = m_nShownScoreA = m_nShownScoreB = m_nTeamA = m_nTeamB = 0;
    m_nMatchValue = -1;
    m_pIcon = m_pLogo = nullptr;
    for (jSprite** s : {&m_pIconFull, &m_pIconJoin, &m_pIconProgress, &m_pNumber, &m_pLogoSprite, &m_pScore, &m_pStart,
                        &m_pWin, &m_pLose, &m_pBack, &m_pTitle, &m_pMarker})
        *s = nullptr;
    m_pIconMotion = m_pLogoMotion = nullptr;
    m_fPulseA = m_fPulseB = kPulseRest;
    m_bStartBannerDone = 0;
    m_bEnabled = 1;
    m_bLoaded = 0;
}

void CGtEvent::LoadSprites() {
    using gtevent::FreeOwned;
    LoadSpriteByName(m_pIconFull, u"gt_icon_full.spr");
    LoadSpriteByName(m_pIconJoin, u"gt_icon_join.spr");
    LoadUIAnimation(m_pIconProgress, u"gt_icon_progress.spr", m_pIconMotion, u"gt_icon.mot");
    LoadSpriteByName(m_pNumber, u"img_gt_number.spr");
    LoadUIAnimation(m_pLogoSprite, u"gt_logo.spr", m_pLogoMotion, u"gt_logo.mot");
    LoadSpriteByName(m_pScore, u"pvpleague_score.spr");
    LoadSpriteByName(m_pStart, u"pvpleague_start.spr");
    LoadSpriteByName(m_pWin, u"pvpleague_win.spr");
    LoadSpriteByName(m_pLose, u"pvpleague_lose.spr");
    LoadSpriteByName(m_pBack, u"img_gt_back.spr");
    LoadSpriteByName(m_pTitle, u"img_gt_title.spr");
    LoadSpriteByName(m_pMarker, u"ChaosWar_Score_Board.spr");
    const int W = GetScreenWidth();
    // The icon object needs all three icon sprites, not just the one it starts with, because
    // DrawIcon swaps between them as the state changes.
    if (m_pIconFull && m_pIconJoin && m_pIconProgress && m_pIconMotion) {
        FreeOwned(m_pIcon);
        m_pIcon = MakeEventScreenObject(m_pIconProgress, m_pIconMotion, W - MinimapBackgroundWidth() - 150, 130);
    }
    if (m_pLogoSprite && m_pLogoMotion) {
        FreeOwned(m_pLogo);
        m_pLogo = MakeEventScreenObject(m_pLogoSprite, m_pLogoMotion, W / 2, 50);
    }
}

void CGtEvent::Release() {
    using gtevent::FreeOwned;
    std::memset(m_aszNames, 0, sizeof m_aszNames);
    // The two objects go before the sprites and motions they were built from. Since m_bLoaded
    // stays set, a caller must follow up with Init, or load again, before the event is updated or
    // drawn.
    FreeOwned(m_pIcon);
    FreeOwned(m_pLogo);
    for (jSprite** s : {&m_pIconFull, &m_pIconJoin, &m_pIconProgress, &m_pNumber, &m_pLogoSprite, &m_pScore, &m_pStart,
                        &m_pWin, &m_pLose, &m_pBack, &m_pTitle, &m_pMarker})
        FreeOwned(*s);
    FreeOwned(m_pIconMotion);
    FreeOwned(m_pLogoMotion);
}

void CGtEvent::Reset() {
    if (!m_bLoaded) return;
    Release();
    Init();
}

// On the event channel every state from 0 up counts as available once the sprites are loaded. On
// other channels only state 1 does, so that players there still see the icon and can be asked to
// change channel: with channel index 0, state 1 is available and state 3 is not.
bool CGtEvent::IsUnavailable() const {
    return !m_bLoaded || m_nState < 0 || (g_MyCharSelect.GetChannelIndex() != kEventChannelIndex && m_nState != 1);
}

uint32_t CGtEvent::Now() const { return m_pClock ? m_pClock() : plat::clock::Ms(); }

// One timer serves the countdown, the banners and the icon delay, so each restart moves all of
// them. The elapsed time is zeroed here too, so that code running before the next Update does not
// see the old span.
void CGtEvent::StartTimer() {
    m_dwTimerStart = Now();
    m_dwElapsed = 0;
}

// Place 0 takes the score itself and any other place divides by ten times its value. For 4725,
// place 0 gives 5, place 1 gives 472 and so 2, place 10 gives 47 and so 7, and place 100 gives 4.
// Any side other than 0 reads the second score.
int CGtEvent::GetScoreDigit(int place, int side) const {
    const int score = side == 0 ? m_nScoreA : m_nScoreB;
    const int v = place > 0 ? score / (place * 10) : score;
    const int d = v % 10;
    return d < 0 ? -d : d;  // a negative score shows its digits
}

void CGtEvent::RequestJoin(uint8_t answer) {
    if (m_nJoinResult == 1) gtevent::Notice(1010146);
    // The answer takes the first of four body bytes; with the 12 bytes in front of it that makes
    // the length of 16.
    const uint8_t body[4] = {answer, 0, 0, 0};
    gtevent::SendRequest(932, 16, body, sizeof body);
}

void CGtEvent::RequestRanking() { gtevent::SendRequest(936, 12, nullptr, 0); }

void CGtEvent::OnStateChange(const uint8_t* record, int size) {
    if (!record || size < kStateSize) return;
    const int state = gtevent::IntAt(record, size, 12);
    // A player may arrive while the event is already running, so whichever nonzero state comes
    // first loads the sprites. State 0 loads nothing.
    if (state != 0 && !m_bLoaded) {
        Init();
        LoadSprites();
        m_bLoaded = 1;
        StartTimer();
    }
    switch (state) {
    case 1:
        // Release has to come before Init, which would otherwise null the pointers to sprites
        // still held.
        if (m_bLoaded) Release();
        Init();
        LoadSprites();
        m_bLoaded = 1;
        // After the reset, so that the first second counts from this message.
        StartTimer();
        m_nJoinResult = 0;
        if (m_pLogo) {
            // The logo is rewound and shown once for each opening; Update steps it and hides it
            // after the last frame.
            m_pLogo->SetFrame(0);
            m_pLogo->m_bShow = true;
        }
        break;
    case 2:
        if (m_pLogo) m_pLogo->m_bShow = false;
        StartTimer();
        // Drops a pending announcement and the last result, which would otherwise keep Render from
        // showing the next countdown.
        m_nAnnounceKind = m_nMatchResult = -1;
        break;
    case 3:
        StartTimer();
        m_bStartBannerDone = 0;
        m_nScoreA = m_nScoreB = m_nShownScoreA = m_nShownScoreB = m_nTeamA = m_nTeamB = 0;
        // The board shows 300 until the match clock in Update starts to run, 15 seconds into state
        // 4, unless a remaining-time message changes it.
        m_nRemainingTime = 300;
        break;
    // This restart is the zero point for the countdown, the start banner and the match clock.
    case 4: StartTimer(); break;
    case 5:
        m_nScoreA = m_nScoreB = m_nShownScoreA = m_nShownScoreB = m_nTeamA = m_nTeamB = 0;
        m_nJoinResult = 0;
        break;
    case 6: m_nJoinResult = 0; break;
    case 7:
        m_nJoinResult = 0;
        gtevent::Notice(1065222);
        break;
    default: break;
    }
    // Stored after the switch because Init, called for state 1, sets the state back to -1.
    m_nState = state;
}

void CGtEvent::OnJoinResult(const uint8_t* record, int size) {
    if (!record || size < kJoinResultSize) return;
    // The byte is read as signed, so 0xFE becomes -2. A value without a case below is kept but
    // shows no message.
    m_nJoinResult = static_cast<int8_t>(record[12]);
    int text = 0;
    switch (m_nJoinResult) {
    case 1: text = 1065234; break;
    case -1: text = 1050033; break;
    case -2: text = 1050031; break;
    case -3: text = 1065221; break;
    case -4: text = 1010146; break;
    case -5: text = 1065222; break;
    default: break;
    }
    if (text) gtevent::Notice(text);
}

void CGtEvent::OnMatchUp(const uint8_t* record, int size) {
    if (!record || size < kMatchUpSize) return;
    const char16_t* text = GetStringText(1065228);
    g_SystemMsg2.AddMsg(text ? text : u"", 0, 200, 0, 5000);
    StartTimer();
    // The kind comes from an unsigned byte, so it lies in 0 to 255 and cannot collide with -1,
    // which means no announcement. Render shows the banner from 10 to 20 seconds after the timer
    // restart above.
    m_nAnnounceKind = record[12];
    std::memset(m_aszNames, 0, sizeof m_aszNames);
    if (m_nAnnounceKind != 0) return;
    for (int i = 0; i < 4; ++i) {
        const std::u16string name = gtevent::FieldText(record + 13 + 20 * i, 20, kNameChars);
        // copy() writes no terminator; the memset above supplies it, as each name has one place
        // more than kNameChars.
        name.copy(m_aszNames[i], kNameChars);
    }
}

void CGtEvent::OnMatchResult(const uint8_t* record, int size) {
    if (!record || size < kResultSize) return;
    // The result banner picks its frame from the elapsed time, so it has to start from zero. An
    // outcome outside 1 to 4 leaves the earlier result in place.
    StartTimer();
    const uint8_t outcome = record[12];
    if (outcome == 1 || outcome == 3) m_nMatchResult = 1;
    else if (outcome == 2 || outcome == 4) m_nMatchResult = 0;
}

void CGtEvent::OnRanking(const uint8_t* record, int size) {
    if (!record || size < kRankingSize) return;
    CGUIDialog* window = FindGameDialog(kRankingDialog);
    auto* list = window ? static_cast<CGUIListControl*>(window->GetControl(kRankingList, GUI_CONTROL_LISTCONTROL)) : nullptr;
    if (list) list->RemoveAllItems();
    constexpr int kFirst = 12, kText140 = 9, kText23 = 149, kValue = 172;
    // A row is two halves of 176 bytes, each with a 140-byte text at 9, a 23-byte text at 149 and
    // a value at 172. Row 1, half 1 starts at 12 + 352 + 176 = 540. Thirty rows end at 12 + 30 *
    // 352 = 10572, the size checked above, so no field read passes the record.
    auto Half = [&](int row, int half) { return kFirst + kRankingRecordBytes * row + kRankingHalfBytes * half; };
    // Zero values in both halves of the first row mean an empty ranking. The list has already been
    // cleared, so old rows do not remain.
    if (gtevent::IntAt(record, size, Half(0, 0) + kValue) == 0 && gtevent::IntAt(record, size, Half(0, 1) + kValue) == 0)
        return gtevent::Notice(1065225);
    if (!list) {
        g_Log.Write("gt ranking without its list: the rows are left out");
        return gtevent::Notice(1065225);
    }
    for (int row = 0; row < kRankingRows; ++row) {
        std::u16string columns[6];
        for (int half = 0; half < 2; ++half) {
            const int at = Half(row, half);
            const int32_t value = gtevent::IntAt(record, size, at + kValue);
            // The first half fills columns 0 to 2 and the second half columns 3 to 5. A zero value
            // is shown as a blank instead of 0.
            columns[3 * half] = value == 0 ? u" " : gtevent::Number(value);
            columns[3 * half + 1] = gtevent::FieldText(record + at + kText23, 23, 256);
            columns[3 * half + 2] = gtevent::FieldText(record + at + kText140, 140, 256);
        }
        // A negative result ends the filling; the rows added so far stay and are shown.
        if (list->AddItem(columns[0].c_str(), 0xFFFFFFFFu, 0, 0) < 0) break;
        const int r = list->GetSize() - 1;
        for (int c = 1; c < 6; ++c) list->SetItemText(r, c, columns[c].c_str());
    }
    list->SetVisible(true);
    list->UpdateRects();
    if (list->GetSize() > 0) {
        window->SetVisible(true);
        list->SetVisible(true);
    } else {
        gtevent::Notice(1065225);
    }
}

// Only the true scores change here. The shown scores keep their old values, and that difference is
// what makes DrawScoreBoard pulse the digits.
void CGtEvent::OnScore(const uint8_t* record, int size) {
    if (!record || size < kScoreSize) return;
    m_nTeamA = gtevent::IntAt(record, size, 12);
    m_nTeamB = gtevent::IntAt(record, size, 16);
    m_nScoreA = gtevent::IntAt(record, size, 20);
    m_nScoreB = gtevent::IntAt(record, size, 24);
    m_nMatchValue = gtevent::IntAt(record, size, 28);
}

void CGtEvent::OnRemainingTime(const uint8_t* record, int size) {
    if (!record || size < kRemainingSize) return;
    // In state 4 this value lasts only until 15 seconds have passed on the timer, after which
    // Update writes its own count.
    m_nRemainingTime = gtevent::IntAt(record, size, 12);
}
