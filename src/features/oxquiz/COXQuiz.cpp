/*
 * Runs the client side of the quiz as a state machine that server messages and a per-step
 * countdown both move. A question message fills the board and enters state 4, where Update counts
 * down, animates the figures, locks the player and reports the position; at zero it passes to
 * state 5 for the confetti. Result and winner messages fill the answer and the counts. Most of
 * this works on the quiz map alone, while the winner list has its own timeout for players who are
 * elsewhere. Init must run before use, and DeleteOXQuiz detaches the dialogs before the object
 * goes.
 */
#include "features/oxquiz/COXQuiz.h"

#include <cstring>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "features/RecordFieldText.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/UdpPeerMessages.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

COXQuiz* g_pOXQuiz = nullptr;

namespace {

constexpr int kOxQuestionStatic = 70456, kOxNumberStatic = 70457, kOxSecondsStatic = 70458;

void OxQuizNotice(int text, uint8_t r, uint8_t g, uint8_t b) { g_SystemMsg.AddMsg(GetStringText(text), r, g, b, 1600); }
// Grades 1 to 3 get the question panel and the empty-question warning; other grades get neither.
bool OxStaffGrade() { return g_nAccountGrade >= 1 && g_nAccountGrade <= 3; }

}  // namespace

bool COXQuiz::IsQuizMap() { return g_nTheme == 100 && g_nStage == 40; }

COXQuiz::COXQuiz() = default;

// Release comes first because it clears the dialogs' background sprite pointers; the controls are
// then removed while the dialogs still exist.
COXQuiz::~COXQuiz() {
    Release();
    for (CGUIDialog* d : {&m_GMPanel, &m_Board, &m_WinnerList}) d->RemoveAllControls();
}

void COXQuiz::Init() {
    m_nState = 0;
    m_nAnswer = -1;
    m_nBannerKind = -1;
    m_nCountdown = kCountdownSteps;
    m_nQuestionNo = 0;
    m_nCountA = m_nCountB = 0;
    m_nSpeaker = m_nSpeechLine = -1;
    m_Lock.Set(0);
    m_bJoined = 0;
    m_nBannerFrames = 0;
    m_nResultFrames = 0;
    m_nBannerAlpha = 0;
    m_nBannerColour = -1;
    m_dwBannerColour = 0;
    // Frees what an earlier Init made, so calling Init again does not leak the old confetti
    // manager or figures. It has to come before the new manager is assigned.
    Release();
    m_pConfetti = new CParticleManager;
    m_pConfetti->Start();
    m_dwWinnerListTime = 0;
    BuildDialogs();
}

// Can be called repeatedly: each pointer is set to null after its delete, and deleting null does
// nothing.
void COXQuiz::Release() {
    for (jSprite** s : {&m_pGMPanelSprite, &m_pButtonOSprite, &m_pButtonXSprite, &m_pBoardSprite, &m_pNumberSprite,
                        &m_pResultSprite, &m_pWinnerSprite}) {
        delete *s;
        *s = nullptr;
    }
    // The dialogs hold plain pointers to their backgrounds, so these are cleared once the sprites
    // are gone.
    for (CGUIDialog* d : {&m_GMPanel, &m_Board, &m_WinnerList}) d->m_pBackgroundSprite = nullptr;
    delete m_pConfetti;
    m_pConfetti = nullptr;
    // The order matches the slots passed to CreateFigure: 0 is the host, 1 to 3 the figures. Each
    // object is deleted before the sprite and motion it was made from.
    jObject** objects[4] = {&m_pHost, &m_apFigure[0], &m_apFigure[1], &m_apFigure[2]};
    for (int i = 0; i < 4; ++i) {
        delete *objects[i];
        *objects[i] = nullptr;
        delete m_apFigureSprite[i];
        m_apFigureSprite[i] = nullptr;
        delete m_apFigureMotion[i];
        m_apFigureMotion[i] = nullptr;
    }
}

// The signed byte at offset 12 selects the new state. A value with no case here leaves everything
// as it was.
void COXQuiz::OnStateMsg(const uint8_t* record, int size) {
    switch (vd::ValueAt<int8_t>(record, size, 12)) {
    case 1: {
        m_nState = 1;
        OxQuizNotice(1140003, 0, 200, 0);
        // Made once and kept; one that could not be made is tried again on the next opening.
        if (!m_pHost) m_pHost = CreateFigure(g_pProject ? g_pProject->FindObjectData(kHostRecord) : nullptr, 100, 100, 0);
        for (int i = 0; i < 3; ++i)
            if (!m_apFigure[i])
                m_apFigure[i] =
                    CreateFigure(g_pProject ? g_pProject->FindObjectData(kFigureRecord + i) : nullptr, 100, 100, i + 1);
        // Figure i uses record kFigureRecord + i and slot i + 1, so the last one takes record
        // 1090003 and slot 3.
        break;
    }
    case 2: m_nState = 2; break;
    case 3:
        m_nState = 3;
        // The state changes for everyone, but only staff go on: on the quiz map they get the
        // question panel, elsewhere a notice.
        if (!OxStaffGrade()) break;
        if (IsQuizMap()) {
            OpenGMPanel();
            m_nAnswer = -1;
        } else {
            OxQuizNotice(1140005, 255, 255, 0);
        }
        break;
    case 4: m_nState = 4; break;
    case 5: m_nState = 5; break;
    case 6:
        m_nState = 6;
        m_nBannerFrames = kBannerSteps;
        m_nBannerKind = 5;
        break;
    // Ends the event: the winner list closes and the movement lock is lifted.
    // CheckWinnerListTimeout repeats these steps, so keep the two alike.
    case 10:
        m_nState = 10;
        m_WinnerList.SetVisible(false);
        m_Lock.Set(0);
        OxQuizNotice(1140004, 0, 200, 0);
        break;
    default: break;
    }
}

void COXQuiz::OnQuestionMsg(const uint8_t* record, int size) {
    if (!IsQuizMap()) return;
    // The text field ends where the number begins: never read past byte 411.
    const std::u16string text = RecordFieldText(record, size, 12, kTextBytes, kTextBytes);
    if (CGUIStatic* s = m_Board.GetStatic(kOxQuestionStatic)) s->SetText(text.c_str());
    // Clears the previous question's speech until PickSpeech chooses a new one during the
    // countdown.
    m_nSpeaker = m_nSpeechLine = -1;
    m_nQuestionNo = vd::ValueAt<int8_t>(record, size, 412);
    ShowQuestionBoard();
}

// Byte 12 is the right answer when it is 0 or 1, while 2 sends the host across the screen instead.
// The answer is reset first, so any other value leaves it at -1.
void COXQuiz::OnResultMsg(const uint8_t* record, int size) {
    if (!IsQuizMap()) return;
    m_nAnswer = -1;
    switch (vd::ValueAt<int8_t>(record, size, 12)) {
    case 0: m_nAnswer = 0; break;
    case 1: m_nAnswer = 1; break;
    case 2: {
        const int H = GetScreenHeight();
        if (m_pHost) {
            m_pHost->m_bShow = true;
            m_pHost->SetAction(1);
            // The host starts left of the screen and heads for x = H + 640, which is 1408 at a
            // height of 768. UpdateHost moves him, and Update calls that in state 2 alone.
            m_pHost->SetPos(-100, H / 2 - 184);
            m_pHost->SetTarget(static_cast<float>(H + 640), static_cast<float>(H / 2 - 184), 0.0f);
            m_pHost->m_fSpeed = 9.0f;
        }
        m_nBannerKind = 3;
        m_nBannerColour = 1;
        m_nBannerFrames = kBannerSteps;
        break;
    }
    default: break;
    }
    m_nCountA = vd::ValueAt<int8_t>(record, size, 13);
    m_nCountB = vd::ValueAt<int8_t>(record, size, 14);
}

// Not tied to the quiz map, so the list can open anywhere. The time noted at the end is what
// CheckWinnerListTimeout measures from. The count goes into m_nCountB, which OnResultMsg also
// writes.
void COXQuiz::OnWinnerList(const uint8_t* record, int size) {
    const int32_t count = vd::ValueAt<int32_t>(record, size, 92);
    m_nCountB = count;
    m_nState = 7;
    m_bJoined = 1;
    ShowWinners(record, size, count);
    m_dwWinnerListTime = plat::clock::Ms();
}

void COXQuiz::Join() {
    SendJoin(1);
    m_bJoined = 1;
}

// Does nothing unless joined, so a second call sends no second request. The lock is lifted here
// without waiting for the server.
void COXQuiz::Leave() {
    if (!m_bJoined) return;
    m_nState = 0;
    m_nAnswer = -1;
    m_bJoined = 0;
    m_Lock.Set(0);
    SendJoin(0);
}

void COXQuiz::SendJoin(uint8_t join) {
    PKT_498 r;
    r.Init();
    r.Set<uint8_t>(12, join);
    g_FieldServer.Send(r.Data(), PKT_498::kSize);
}

// Sends the typed question with its answer, 1 for O and 0 for X. Empty or filtered text returns
// early and leaves the panel and the text as they are, so the question can be corrected.
void COXQuiz::SendQuestion(uint8_t answer) {
    CGUIIMEEditBox* edit = m_GMPanel.GetIMEEditBox(70452);
    if (!edit) return;
    char16_t buffer[kTextBytes + 1] = {};
    edit->GetText(buffer);
    if (buffer[0] == 0) {
        if (OxStaffGrade()) ShowMessageBox(GetStringText(1010057), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    if (ContainsChatFilterWordW(buffer)) {
        OxQuizNotice(1043030, 255, 0, 0);
        return;
    }
    // Converted with room to spare, then cut to the 400 bytes the record holds, on a whole
    // character.
    char narrow[4 * kTextBytes + 1] = {};
    WideToAnsi(narrow, buffer, g_nCodePage, sizeof narrow);
    // In a two-byte code page, 250 such characters make 500 bytes and are cut to 400, that is 200
    // whole characters.
    const size_t n = CutOnCharBoundary(narrow, std::strlen(narrow), kTextBytes, g_nCodePage);
    PKT_OX_QUESTION_REQ r;
    r.Init();
    r.Set<uint8_t>(12, answer);
    // The text follows the answer byte directly. Just n bytes are copied, without a terminator.
    std::memcpy(r.Data() + 13, narrow, n);
    g_FieldServer.SendReq494(r.Data());
    edit->Clear();
    m_GMPanel.SetVisible(!m_GMPanel.IsVisible());
    m_GMPanel.OnFocusOut();
}

// Opens the board and restarts the answer time. The state and countdown are set before the figure
// check, so the question still runs when a figure could not be made.
void COXQuiz::ShowQuestionBoard() {
    CGUIDialog& d = m_Board;
    d.OnFocusOut();
    d.SetVisible(true);
    if (CGUIStatic* s = d.GetStatic(kOxQuestionStatic)) s->m_width = d.m_width - 50;
    for (int id : {kOxQuestionStatic, kOxNumberStatic, kOxSecondsStatic})
        if (CGUIControl* c = d.FindControl(id)) c->SetVisible(true);
    FocusFromTop(d);
    d.CenterOnScreen(0, 0);
    d.UpdateRects();
    m_nState = 4;
    m_nAnswer = -1;
    m_nCountdown = kCountdownSteps;
    if (!m_apFigure[0] || !m_apFigure[1] || !m_apFigure[2]) return;
    const float targetY = static_cast<float>(GetScreenHeight() / 2 - 210);
    for (int i = 0; i < 3; ++i) {
        jObject* f = m_apFigure[i];
        f->m_bShow = true;
        f->SetAction(0);
        // The figures start above the screen at x = 487, 517 and 547 with speeds 5, 4 and 3. The
        // distance is the same for all, so they come down one after another.
        const int x = 487 + 30 * i;
        f->SetPos(x, -450);
        f->SetTarget(static_cast<float>(x), targetY, 0.0f);
        f->m_fSpeed = 5.0f - static_cast<float>(i);
    }
}

// Must be called once per step, since every duration here is counted in calls. Off the quiz map
// nothing advances, and a running countdown stands still.
void COXQuiz::Update() {
    if (!IsQuizMap()) return;
    if (m_nBannerFrames > 0) {
        // With 240 frames the alpha climbs by 6 a step, reaching 255 after 43 steps from 0. It
        // holds from 160 down to 60, then falls back to 0.
        if (m_nBannerFrames > 160) m_nBannerAlpha = m_nBannerAlpha + 6 > 255 ? 255 : m_nBannerAlpha + 6;
        if (m_nBannerFrames < 60) m_nBannerAlpha = m_nBannerAlpha - 6 < 0 ? 0 : m_nBannerAlpha - 6;
        --m_nBannerFrames;
    }
    switch (m_nState) {
    case 2: UpdateHost(); break;
    case 4: UpdateAnswerTime(); break;
    case 5:
        if (m_nResultFrames > 0) {
            m_Lock.Set(0);
            m_nBannerKind = 4;
            AddConfetti();
            --m_nResultFrames;
        } else {
            m_bJoined = 1;
        }
        break;
    default: break;
    }
}

// Walks the host in action 1, stops him once for action 4, then walks him on until he reaches the
// target and is hidden.
void COXQuiz::UpdateHost() {
    jObject* h = m_pHost;
    if (!h || !h->m_bShow) return;
    const int H = GetScreenHeight(), W = GetScreenWidth();
    if (h->GetAction() == 1) {
        if (h->StepToTargetFast()) {
            h->SetLoop(false);
            h->m_bShow = false;
        }
        const float d = h->GetDistanceToTarget();
        // The stop is a range because the distance changes in steps and could miss an exact value.
        // On a 1024 by 768 screen it is 612 to 622 from the target.
        if (d >= static_cast<float>(W / 2 + 100) && d <= static_cast<float>(W / 2 + 110)) {
            h->SetAction(4);
            h->Update();
            return;
        }
    }
    // Waits for the end of the last frame, so the action plays out fully before the walk resumes.
    if (h->GetAction() == 4 && h->IsLastFrame() && h->GetFrameDelay() <= 1) {
        h->SetAction(1);
        h->SetTarget(static_cast<float>(H + 640), static_cast<float>(H / 2 - 184), 0.0f);
    }
    h->Update();
}

// Action 0 moves a figure until it arrives, then action 3 plays to its end and gives way to 0
// again. Action 4 has no branch here, so it goes on animating until the next question resets it.
void COXQuiz::StepFigures() {
    for (jObject* f : m_apFigure) {
        if (!f || !f->m_bShow) continue;
        if (f->GetAction() == 0) {
            if (f->StepToTarget()) f->SetAction(3);
        } else if (f->GetAction() == 3 && f->IsLastFrame() && f->GetFrameDelay() <= 1) {
            f->SetAction(0);
        }
        f->Update();
    }
}

void COXQuiz::PickSpeech() {
    m_nSpeaker = plat::Rand() % 3;
    m_nSpeechLine = plat::Rand() % 4;
}

// Runs the answer time from 1240 to 0. The marks below are tested for equality and are each met
// once because the count drops by exactly one per call; a larger step would jump over the lock at
// 160.
void COXQuiz::UpdateAnswerTime() {
    if (m_nCountdown <= 0) {
        for (jObject* f : m_apFigure)
            if (f) f->m_bShow = false;
        m_nState = 5;
        m_Board.SetVisible(false);
        for (int id : {kOxQuestionStatic, kOxNumberStatic})
            if (CGUIControl* c = m_Board.FindControl(id)) c->SetVisible(false);
        // Gives state 5 its 240 confetti steps. The return skips the decrement, and the state
        // change keeps this block from running again before the next question.
        m_nResultFrames = kResultSteps;
        return;
    }
    if (m_nCountdown >= 40 && m_nCountdown <= 760) {
        StepFigures();
        switch (m_nCountdown) {
        case 440:
            m_nBannerKind = 10;
            m_nBannerColour = 1;
            PickSpeech();
            break;
        case 320: PickSpeech(); break;
        case 240:
            for (jObject* f : m_apFigure)
                if (f) f->SetAction(4);
            break;
        case 160:
            // Locks before sending, so the reported position is the one the player is held at.
            // Update lifts the lock on the first step of state 5.
            m_Lock.Set(1);
            PickSpeech();
            SendPosition();
            break;
        default: break;
        }
    } else if (m_nCountdown == 1000) {
        m_nBannerFrames = kBannerSteps;
        m_nBannerKind = plat::Rand() % 2;
        m_nBannerColour = 1;
    }
    --m_nCountdown;
}

void COXQuiz::SendPosition() {
    // Everyone must see where the player stands when the lock falls: the peers and the game
    // server get the same move datagram, the server's copy with the own index.
    if (!g_pMyPlayer) return;
    PKT_UDP_PLAYER_MOVE r = g_pMyPlayer->MakePlayerMove();
    // The peers' copy goes out before the index is written into the same record; swapping the two
    // would change what they receive.
    g_UdpClient.SendPlayerMove(&r);
    r.Set<int32_t>(8, g_nMyPlayerIndex);
    g_UdpClient.SendToServer(r.Data(), PKT_UDP_PLAYER_MOVE::kSize);
}

// Needed because Update does nothing off the quiz map. It closes the list there after more than
// ten seconds.
void COXQuiz::CheckWinnerListTimeout() {
    if (!m_WinnerList.IsVisible() || IsQuizMap()) return;
    // Unsigned subtraction stays right when the millisecond clock wraps: from 4294967290 to 4 is
    // 10 ms.
    if (plat::clock::Ms() - m_dwWinnerListTime <= 10000u) return;
    m_nState = 10;
    m_WinnerList.SetVisible(false);
    m_Lock.Set(0);
    OxQuizNotice(1140004, 0, 200, 0);
}

void DeleteOXQuiz() {
    // The dialogs are members of the quiz, so they must leave the GUI manager's list before the
    // delete, or the list would point into freed memory.
    if (g_pOXQuiz) g_pOXQuiz->DetachDialogs();
    delete g_pOXQuiz;
    g_pOXQuiz = nullptr;
}

// The old quiz goes first so that two sets of dialogs never exist together. Init is required, as
// the constructor makes neither dialogs nor confetti.
void RecreateOXQuiz() {
    DeleteOXQuiz();
    g_pOXQuiz = new COXQuiz;
    g_pOXQuiz->Init();
}

// This and the three handlers below drop their message when no quiz object exists.
void OnOXQuizState(const uint8_t* record, int size) {
    if (g_pOXQuiz) g_pOXQuiz->OnStateMsg(record, size);
}
void OnOXQuizQuestion(const uint8_t* record, int size) {
    if (g_pOXQuiz) g_pOXQuiz->OnQuestionMsg(record, size);
}
void OnOXQuizResult(const uint8_t* record, int size) {
    if (g_pOXQuiz) g_pOXQuiz->OnResultMsg(record, size);
}
void OnOXQuizWinners(const uint8_t* record, int size) {
    if (g_pOXQuiz) g_pOXQuiz->OnWinnerList(record, size);
}
