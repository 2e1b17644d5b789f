/*
 * Runs the yut game as a state machine in m_nBoardState, where 0 means no game. OnThrowAnswer
 * starts a run at 3; Update slides the sticks in through 3-7 and rests at 8. State 9 throws them
 * up and calls SendThrow, and 10 waits for the answer, which sets 11. States 11-13 drop the sticks
 * and fade the result in and out, then 14 rests. Server positions are stored on arrival but copied
 * to the shown fields only in state 3 and at the end of 13, so the pieces move after the
 * animation.
 */
#include "features/yut/CYutNori.h"

#include <cstdio>
#include <cstring>

#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "core/CLog.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/events/minigames/YutBoard.h"

CYutNori g_YutNori;

namespace {

constexpr int kYutStart = 71643, kYutClose = 71644, kYutThrow = 71645, kYutCounter = 71646, kYutTokens = 71647,
              kYutPrizeCount = 71648, kYutPrizeName = 71649, kYutPrizeOk = 71650, kYutBack = 71651;
constexpr const char16_t* kYutSpriteFiles[CYutNori::kSprites] = {
    u"img_Yut.spr",          u"img_YutNoriHorse.spr", u"img_YutNoriItem.spr", u"yut_image.spr",
    u"img_YutPinpoint.spr",  u"img_YutGauge.spr",     u"Back800_600.spr",     u"Back1024_768.spr"};
// Left edges of the target window, in the same coordinates as kYutGaugeX plus the gauge width.
constexpr int kYutTargets[] = {750, 600, 630, 650};
constexpr int kYutStickEnd[CYutNori::kSticks] = {20, 80, 140, 200};  // left of the centre
// The swing turns once it reaches this value. Steps of 2 from 0 stay even, so the peak is 174.
constexpr int kYutGaugeTop = 173;
constexpr int kYutGaugeX = 576;
constexpr int kYutLastPosition = 19;

// Offsets from the window's top-left corner, indexed by position. Entry 0 is a filler for off the
// board, which CellPosition reports as 0.
constexpr struct {
    int x, y;
} kYutBoard[CYutNori::kPositions] = {
    {-1, -1},  {482, 416}, {482, 343}, {482, 271}, {482, 198}, {482, 113}, {396, 113},
    {324, 113}, {252, 113}, {180, 113}, {94, 113},  {94, 198},  {94, 271},  {94, 343},
    {94, 416},  {94, 501},  {180, 501}, {252, 501}, {324, 501}, {396, 501}, {482, 501}};

// The faces shown for each result (sticks 1..4, '0' flat side up).
const char* const kYutFaces1[] = {"1011", "1101", "1110"};
const char* const kYutFaces2[] = {"0011", "0101", "0110", "1001", "1010", "1100"};
const char* const kYutFaces3[] = {"0001", "0010", "0100", "1000"};
const char* const kYutFaces4[] = {"0000"};
const char* const kYutFaces5[] = {"1111"};
const char* const kYutFaces6[] = {"0111"};
struct YutFaceSet {
    const char* const* faces;
    int count;
};
// Indexed by result minus 1. Results 1-4 have that many flat sticks and 5 has none. Result 6 is
// the case where only the first stick is flat, which is why 0111 is not in the list for result 1.
constexpr YutFaceSet kYutFaceSets[] = {{kYutFaces1, 3}, {kYutFaces2, 6}, {kYutFaces3, 4},
                                       {kYutFaces4, 1}, {kYutFaces5, 1}, {kYutFaces6, 1}};

// These results allow another throw without a ticket; SendThrow and the throw button in state 13
// both test this.
bool YutBonusResult(int result) { return result == 4 || result == 5; }

// Copies the bytes, so the offset need not be aligned. A record too short for the field yields 0.
int32_t YutInt(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

void YutNotice(int text) {
    const char16_t* t = GetStringText(text);
    ShowMessageBox(t ? t : u"", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

void SendYutThrowRequest(int action) {
    PKT_698 r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(action));
    r.Set<uint8_t>(13, 0), r.Set<uint8_t>(14, 0), r.Set<uint8_t>(15, 0);
    g_FieldServer.Send(r.Data(), PKT_698::kSize);
}

void SendYutFinish() {
    uint8_t r[12];
    if (InitRecord(952, r, sizeof r)) g_FieldServer.Send(r, sizeof r);
}

}  // namespace

CYutNori::~CYutNori() {
    for (jSprite*& s : m_apSprites) {
        delete s;
        s = nullptr;
    }
}

void CYutNori::ShowButton(int id, bool shown) {
    if (CGUIControl* c = g_Dialog71642.FindControl(id)) c->SetVisible(shown);
}

void CYutNori::SetNumber(int id, int value) {
    CGUIStatic* s = g_Dialog71642.GetStatic(id);
    if (!s) return;
    // An int takes at most 11 characters plus the end mark, so 16 are enough.
    char16_t text[16];
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", value);
    int i = 0;
    for (; narrow[i]; ++i) text[i] = static_cast<char16_t>(narrow[i]);
    text[i] = 0;
    s->SetText(text);
}

// Release comes first so that the old sprites are freed before their pointers are refilled, and so
// that the state is 0, without which a following Start returns at once.
void CYutNori::Open() {
    Release();
    for (int i = 0; i < kSprites; ++i) LoadSpriteByName(m_apSprites[i], kYutSpriteFiles[i]);
    for (int p = 0; p < kPositions; ++p) m_aPositions[p] = {kYutBoard[p].x, kYutBoard[p].y};
}

// Mode 0 shows the throwing view and mode 1 the entry view with the start button. Both leave the
// state at 0; for a new run OnThrowAnswer sets 3 afterwards.
void CYutNori::Start(int mode) {
    if (m_nBoardState != 0) return;
    m_nAnimCountdown = 80;
    ResetSticks();
    m_nGaugeTarget = kYutTargets[plat::Rand() % 4];
    const int tokens = CountYutTickets();
    SetNumber(kYutCounter, m_nServerCounter);
    SetNumber(kYutTokens, tokens);
    g_Dialog71642.CenterOnScreen(0, 0);
    g_Dialog71642.SetVisible(true);
    if (mode == 0) {
        g_Dialog71642.SetBackgroundFrame(1);
        ShowButton(kYutStart, false);
        ShowButton(kYutClose, true);
        ShowButton(kYutCounter, true);
        ShowButton(kYutTokens, true);
        ShowButton(kYutPrizeCount, false);
        ShowButton(kYutPrizeName, false);
        ShowButton(kYutThrow, tokens > 0);
    } else if (mode == 1) {
        g_Dialog71642.SetBackgroundFrame(0);
        ShowButton(kYutStart, true);
        ShowButton(kYutClose, true);
        for (int id : {kYutThrow, kYutCounter, kYutTokens, kYutPrizeCount, kYutPrizeName, kYutBack})
            ShowButton(id, false);
    }
    g_Dialog71642.UpdateRects();
}

// Keeps m_nServerCounter, the sprites and m_bBoardActive. The sticks end at (0, 0), so callers
// follow with ResetSticks, which queues them beyond the left edge at -90, -180, -270 and -360.
void CYutNori::Reset() {
    m_nBoardState = 0;
    m_nAnimCountdown = -1;
    for (CYutStick& s : m_aSticks) s = CYutStick{};
    m_nThrowResult = -1;
    m_nPieceCell = m_nPieceShownCell = 0;
    for (int i = 0; i < kCells; ++i) m_anItemCell[i] = m_anItemShownCell[i] = 0;
    m_nGaugeTarget = 0;
    m_nGauge = 0;
    m_bGaugeRising = m_bGaugeRunning = m_bButtonReleased = 0;
    m_bHit = 0;
}

void CYutNori::ResetSticks() {
    m_nResultAlpha = 0;
    m_fResultScale = 0.0f;
    const int h = GetScreenHeight() / 2;
    for (int i = 0; i < kSticks; ++i) m_aSticks[i] = {1, -90 * (i + 1), h};
}

void CYutNori::Release() {
    for (jSprite*& s : m_apSprites) {
        delete s;
        s = nullptr;
    }
    Reset();
    ResetSticks();
    m_bBoardActive = 0;
}

void CYutNori::SetStickFaces(int result) {
    // A result outside 1-6, such as the -1 set by Reset, keeps the current faces.
    if (result < 1 || result > 6) return;
    const YutFaceSet& set = kYutFaceSets[result - 1];
    const char* faces = set.faces[set.count > 1 ? plat::Rand() % set.count : 0];
    for (int i = 0; i < kSticks; ++i) m_aSticks[i].byFace = static_cast<uint8_t>(faces[i] - '0');
}

// Moves one stick 50 pixels per call and switches to the next state only on arrival. On a screen
// 1024 wide, stick 0 goes from -90 to 510 in 12 calls and is set back to its end at 492.
void CYutNori::SlideIn(int stick, int endX, int next, bool sound) {
    CYutStick& s = m_aSticks[stick];
    s.nX += 50;
    if (s.nX < endX) return;
    s.nX = endX;
    m_nBoardState = next;
    if (sound) PlayEffectSound(484, u"sound/ETC/divination2.wav");
}

void CYutNori::Update() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const bool tokens = CountYutTickets() > 0;
    switch (m_nBoardState) {
        case 3:
            ShowButton(kYutThrow, false);
            m_nPieceShownCell = m_nPieceCell;
            std::memcpy(m_anItemShownCell, m_anItemCell, sizeof m_anItemCell);
            SlideIn(0, W / 2 - kYutStickEnd[0], 4, true);
            break;
        case 4: SlideIn(1, W / 2 - kYutStickEnd[1], 5, true); break;
        case 5: SlideIn(2, W / 2 - kYutStickEnd[2], 6, true); break;
        case 6:
            SlideIn(3, W / 2 - kYutStickEnd[3], 7, false);
            // SlideIn changes the state only on arrival, so the pause before state 8 is set once.
            if (m_nBoardState == 7) m_nAnimCountdown = 40;
            break;
        case 7:
            if (--m_nAnimCountdown < 1) {
                ShowButton(kYutThrow, tokens);
                m_nBoardState = 8;
                m_nAnimCountdown = 40;
            }
            break;
        case 9: {
            ShowButton(kYutThrow, false);
            ShowButton(kYutClose, false);
            // The sound needs a countdown of exactly 40 on entry, which is why states 7 and 14
            // leave it at that value.
            if (m_nAnimCountdown == 40) PlayEffectSound(491, u"sound/ETC/getting1.wav");
            if (m_nAnimCountdown > 0) m_nAnimCountdown -= 2;
            // The countdown staggers the sticks. It is 38 after the first step, so sticks 3 and 2
            // rise at once, stick 1 follows at 34 and stick 0 at 30.
            const bool rises[kSticks] = {m_nAnimCountdown < 31, m_nAnimCountdown < 36, m_nAnimCountdown < 41, true};
            for (int i = 0; i < kSticks; ++i)
                if (rises[i]) m_aSticks[i].nY = m_aSticks[i].nY - 50 < -200 ? -200 : m_aSticks[i].nY - 50;
            // When SendThrow fails it has already reset the game to state 0, so 10 may be set only
            // on success.
            if (m_nAnimCountdown < 1 && SendThrow()) m_nBoardState = 10;
            break;
        }
        case 11: {
            --m_nAnimCountdown;
            // Stick 3 falls from the first step, at 39; sticks 2, 1 and 0 join at 35, 30 and 25,
            // each with its own sound.
            constexpr int kFrom[kSticks] = {25, 30, 35, 39};
            for (int i = 0; i < kSticks; ++i) {
                if (i < 3 && m_nAnimCountdown > kFrom[i]) continue;
                if (m_nAnimCountdown == kFrom[i]) PlayEffectSound(403, u"sound/Ui_Effect/UI_itemselect.wav");
                CYutStick& s = m_aSticks[i];
                s.nY = s.nY + 50 > H / 2 ? H / 2 : s.nY + 50;
            }
            if (m_nAnimCountdown < 1) {
                m_nAnimCountdown = 160;
                m_nBoardState = 12;
                ShowButton(kYutThrow, false);
            }
            break;
        }
        case 12:
            if (m_nAnimCountdown == 160) PlayEffectSound(526, u"sound/VLKeeper/B_Win.wav");
            // From 160 in steps of 3 this state lasts 54 updates, enough for the alpha to reach
            // 255 in 29 and the scale to reach 1 in about 40.
            m_nAnimCountdown -= 3;
            if (m_nAnimCountdown < 1) m_nAnimCountdown = 40, m_nBoardState = 13;
            m_nResultAlpha = static_cast<int16_t>(m_nResultAlpha + 9 > 255 ? 255 : m_nResultAlpha + 9);
            m_fResultScale = m_fResultScale + 0.025f > 1.0f ? 1.0f : m_fResultScale + 0.025f;
            break;
        case 13:
            if (--m_nAnimCountdown < 1) {
                m_nBoardState = 14;
                ShowButton(kYutThrow, tokens || YutBonusResult(m_nThrowResult));
                ShowButton(kYutClose, true);
                constexpr int kNext[] = {0, 600, 630, 700};
                // Pick 0 keeps the previous target, so the marker does not move after every throw.
                if (const int pick = plat::Rand() % 4; pick > 0) m_nGaugeTarget = kNext[pick];
                m_nPieceShownCell = m_nPieceCell;
                m_nGauge = 0;
                std::memcpy(m_anItemShownCell, m_anItemCell, sizeof m_anItemCell);
                // Position 20 lies past the last place on the board. The state has already left
                // 13, so the finish is sent once per throw.
                if (m_nPieceShownCell > kYutLastPosition) SendYutFinish();
            }
            m_nResultAlpha = static_cast<int16_t>(m_nResultAlpha - 7 < 0 ? 0 : m_nResultAlpha - 7);
            m_fResultScale = m_fResultScale - 0.025f < 0.0f ? 0.0f : m_fResultScale - 0.025f;
            break;
        case 14: m_nAnimCountdown = 40; break;
        default: break;
    }
}

bool CYutNori::SendThrow() {
    // m_nThrowResult still holds the previous throw's result here, so a 4 or 5 pays for this one.
    if (CountYutTickets() == 0 && !YutBonusResult(m_nThrowResult)) {
        YutNotice(1140095);
        Reset();
        ResetSticks();
        return false;
    }
    SendYutThrowRequest(m_bHit);
    return true;
}

void CYutNori::OnThrowAnswer(const uint8_t* record, int size) {
    const int32_t kind = YutInt(record, size, 12);
    m_nThrowResult = YutInt(record, size, 16);
    m_nServerCounter = YutInt(record, size, 20);
    switch (kind) {
        case 1:
            if (m_nThrowResult < 1) {
                // A new run: the sticks slide in again.
                Open();
                // Open has set m_nThrowResult to -1 but spared m_nServerCounter, which Start now
                // displays.
                Start(0);
                m_nBoardState = 3;
            } else {
                SetNumber(kYutCounter, m_nServerCounter);
                const int tokens = CountYutTickets();
                SetNumber(kYutTokens, tokens);
                if (tokens == 0) ShowButton(kYutThrow, false);
                m_nBoardState = 11;
            }
            m_nAnimCountdown = 40;
            break;
        case 2:
            Open();
            Start(1);
            break;
        case -2:
        case -1:
            YutNotice(kind == -2 ? 110021 : 1140095);
            Reset();
            ResetSticks();
            return;
        default: break;
    }
    // Stored after the switch because Open clears these cells. The refusals -1 and -2 have
    // returned by now and leave the board reset.
    m_nPieceCell = YutInt(record, size, 24);
    for (int i = 0; i < kCells; ++i) m_anItemCell[i] = YutInt(record, size, 28 + 4 * i);
    SetStickFaces(m_nThrowResult);
}

void CYutNori::OnPrizeMsg(const uint8_t* record, int size) {
    g_Dialog71642.SetBackgroundFrame(2);
    const int count = size > 12 ? static_cast<int8_t>(record[12]) : 0;
    SetNumber(kYutPrizeCount, count);
    if (const char16_t* name = g_ItemManager.GetName(YutInt(record, size, 16)); name && name[0])
        if (CGUIStatic* s = g_Dialog71642.GetStatic(kYutPrizeName)) s->SetText(name);
    for (int id : {kYutThrow, kYutCounter, kYutTokens}) ShowButton(id, false);
    for (int id : {kYutPrizeCount, kYutPrizeName, kYutPrizeOk}) ShowButton(id, true);
    ShowButton(kYutBack, false);
    // Back in state 0, Draw leaves out the board, gauge and sticks, so the prize view stands
    // alone.
    Reset();
    ResetSticks();
    m_nBoardState = 0;
}

void CYutNori::StartGauge() { m_bGaugeRunning = 1; }

// The gauge keeps its width after the stop, so m_bHit holds until SendThrow sends it at the end of
// state 9.
void CYutNori::StopGauge() {
    m_bGaugeRunning = 0;
    m_bButtonReleased = 1;
    UpdateHitFlag();
}

// Called from Draw, so the swing advances per drawn frame and not per Update.
void CYutNori::StepGauge() {
    if (m_bGaugeRunning) {
        m_nGauge += m_bGaugeRising ? 2 : -2;
        if (m_nGauge >= kYutGaugeTop) m_bGaugeRising = 0;
        if (m_nGauge <= 0) m_bGaugeRising = 1;
    }
    UpdateHitFlag();
}

void CYutNori::UpdateHitFlag() {
    const int end = kYutGaugeX + m_nGauge;
    // For target 600 the gauge must be 24 to 29 wide, which its even steps meet at 24, 26 and 28.
    // Target 750 is met only at the peak of 174.
    m_bHit = end >= m_nGaugeTarget && end <= m_nGaugeTarget + 5;
}

// Values above 100 select frame 1 and carry the position plus 100: 107 is place 7 with frame 1,
// and 7 is place 7 with frame 0. 0, 21 and 121 show nothing.
int CYutNori::CellPosition(int32_t value, int* frame) {
    *frame = value > 100 ? 1 : 0;
    const int64_t p = value > 100 ? int64_t{value} - 100 : value;
    return p >= 1 && p <= kPositions - 1 ? static_cast<int>(p) : 0;
}
