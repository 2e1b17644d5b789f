/*
 * Runs the client's side of a live quiz: it shows the question, answer and ranking windows, sends
 * typed text to the field server and draws the countdown. Server records enter through the free
 * OnKBQuiz functions, which pass them to the object at g_pKBQuiz. The handlers there set m_nState,
 * the value that links the parts: Update counts timers down by it and Render picks what to draw by
 * it. Init must run after construction, since it loads the sprites and builds the windows the
 * handlers fill. The object owns its sprites and particles, while the dialogs only borrow the
 * sprites.
 */
#include "features/CKBQuiz.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "features/HallConfetti.h"
#include "features/OverlayDialogs.h"
#include "features/RecordFieldText.h"
#include "features/QuestTrackerVisibility.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/ByteReader.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"

CKBQuiz* g_pKBQuiz = nullptr;

namespace {

constexpr int kQuestionEdit = 71117, kQuestionSend = 71116;
constexpr int kAnswerEdit = 71120, kAnswerSend = 71121;
constexpr int kQuestionText = 71124, kQuestionNumber = 71123, kAnswerSeconds = 71122;
constexpr int kRoundClose = 71131, kFinalClose = 71143;
constexpr int kTextBytesKBQuiz = 256, kNameBytesKBQuiz = 20;

// The order must match the Sprite enum, because LoadSprites uses the same index for the name and
// the slot. The two close buttons name one file but load into separate slots, so Release can
// delete each slot on its own. The null entry leaves its slot empty.
const char16_t* const kSpriteFiles[CKBQuiz::kSprites] = {
    u"Dialog_KB_Quest.spr",      u"Btn_KB_Quest_OK.spr", u"Dialog_KB_Answer.spr", u"Btn_KB_Answer_OK.spr",
    u"Dialog_Round_Ranking.spr", u"Btn_Close5616.spr",   u"Dialog_Final_Ranking.spr", u"Btn_Close5616.spr",
    u"OX_NUMBER.spr",            u"fatewar_timeAndScoreUI.spr", u"fatewar_timenumber.spr", nullptr};

// Both ends count, so GradeIn(1, 2) accepts grades 1 and 2 and refuses 0 and 3.
bool GradeIn(int low, int high) { return g_nAccountGrade >= low && g_nAccountGrade <= high; }
void QuizMessage(int text) { g_SystemMsg.AddMsg(GetStringText(text), 0, 200, 0, 1600); }

// A dialog without a static of this id is left as it is, so callers need not check that the
// control was created.
void SetLine(CGUIDialog& d, int id, const std::u16string& text, int width) {
    if (CGUIStatic* s = d.GetStatic(id)) {
        s->SetText(text.c_str());
        s->m_width = width;
        s->SetVisible(true);
    }
}

void AddMultiLineEdit(CGUIDialog& d, int id, int x, int y) {
    CGUIIMEEditBox* e = nullptr;
    if (!d.AddIMEEditBox(id, u"", 200, 1800, x, y, 350, 110, false, &e) || !e) return;
    e->m_bMultiLine = true;
    e->m_cLineStep = 15;
}

}  // namespace

// Update and Render do nothing on other maps, but the record handlers do not ask this, so state
// can change before the map matches.
bool IsKBQuizMap() { return g_nTheme == 100 && g_nStage == 43; }

CKBQuiz::CKBQuiz() = default;

CKBQuiz::~CKBQuiz() {
    Release();
    for (CGUIDialog* d : {&m_QuestionWindow, &m_AnswerWindow, &m_RoundWindow, &m_FinalWindow}) d->RemoveAllControls();
}

void CKBQuiz::DetachWindows() {
    for (CGUIDialog* d : {&m_QuestionWindow, &m_AnswerWindow, &m_RoundWindow, &m_FinalWindow}) RemoveOverlayDialog(*d);
}

void CKBQuiz::Init() {
    m_nState = 0;
    m_nAnswerTimer = kAnswerSteps;
    m_nQuestionNumber = 0;
    m_nRankingShown = 0;
    m_nFireworkTimer = 0;
    Release();
    m_pParticles = new CParticleManager;
    m_pParticles->Start();
    m_dwRankingTime = 0;
    m_bQuestionSent = 0;
    BuildWindows();
}

// Each pointer is cleared after its delete, so Release can run again, as it does when Init and
// later the destructor call it. The backgrounds are cleared too, because the dialogs would
// otherwise keep pointers to deleted sprites.
void CKBQuiz::Release() {
    for (jSprite*& s : m_apSprite) {
        delete s;
        s = nullptr;
    }
    for (CGUIDialog* d : {&m_QuestionWindow, &m_AnswerWindow, &m_RoundWindow, &m_FinalWindow})
        d->m_pBackgroundSprite = nullptr;
    delete m_pParticles;
    m_pParticles = nullptr;
}

void CKBQuiz::LoadSprites() {
    for (int i = 0; i < kSprites; ++i)
        if (kSpriteFiles[i]) LoadSpriteByName(m_apSprite[i], kSpriteFiles[i]);
}

// Needs the sprites first, since each window takes its size from frame 0 of its background. All
// four windows start hidden and are shown later by OpenQuestionWindow, OnQuestion or ShowRanking.
void CKBQuiz::BuildWindows() {
    LoadSprites();
    const struct {
        CGUIDialog* d;
        int back;
    } windows[] = {{&m_QuestionWindow, QuestBack}, {&m_AnswerWindow, AnswerBack}, {&m_RoundWindow, RoundBack},
                   {&m_FinalWindow, FinalBack}};
    for (const auto& w : windows) {
        w.d->RemoveAllControls();
        w.d->SetCallback(GameEvent);
        w.d->m_pBackgroundSprite = m_apSprite[w.back];
        w.d->SetSize(OverlayFrameWidth(m_apSprite[w.back], 0), OverlayFrameHeight(m_apSprite[w.back], 0));
        w.d->SetVisible(false);
    }
    m_QuestionWindow.m_nCaptionHeight = 20;
    m_QuestionWindow.AddButton(kQuestionSend, 117, 154, m_apSprite[QuestOk], 0, false);
    m_QuestionWindow.CenterOnScreen(0, 0);

    CGUIStatic* s = nullptr;
    // These statics stay hidden until OnQuestion has something to show in them.
    const struct {
        int id, x, y;
    } statics[] = {{kQuestionText, 30, 77}, {kQuestionNumber, 71, 56}, {kAnswerSeconds, 317, 169}};
    for (const auto& st : statics)
        if (m_AnswerWindow.AddStatic(st.id, st.x, st.y, nullptr, 0, false, &s) && s) s->SetVisible(false);
    AddMultiLineEdit(m_AnswerWindow, kAnswerEdit, 34, 225);
    if (CGUIIMEEditBox* e = m_AnswerWindow.GetIMEEditBox(kAnswerEdit)) e->m_bHasFocus = true;

    // The ranking lines take their width from the answer window, which the loop above has just
    // sized; read earlier, the width would not yet be that of the background.
    const int lineWidth = m_AnswerWindow.m_width - 10;
    // Five lines, 16 pixels apart, from y 50 to y 114. The ids run on from each base: 71126 to
    // 71130 in the round window, 71133 to 71137 and 71138 to 71142 in the final window. The
    // ranking handlers compute the same ids, so both places must change together.
    for (int i = 0; i < 5; ++i) {
        if (m_RoundWindow.AddStatic(71126 + i, 23, 50 + 16 * i, nullptr, 0, true, &s) && s) {
            s->m_width = lineWidth;
            s->SetVisible(false);
        }
        for (int base : {71133, 71138})
            if (m_FinalWindow.AddStatic(base + i, 23, 50 + 16 * i, nullptr, 0, true, &s) && s) {
                s->m_width = lineWidth;
                s->SetVisible(false);
            }
    }
    for (const auto& w : windows) {
        AppendOverlayDialog(*w.d);
        w.d->UpdateRects();
    }
}

// The dialog on top loses focus first, unless it is the very window that is about to receive it.
void CKBQuiz::FocusWindow(CGUIDialog& window) {
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &window) top->OnFocusOut();
    window.OnFocusIn();
}

void CKBQuiz::OpenQuestionWindow() {
    // Only the staff that may put questions opens the window; the server still decides.
    if (!GradeIn(1, 2)) return;
    CGUIDialog& d = m_QuestionWindow;
    d.OnFocusOut();
    d.SetVisible(true);
    FocusWindow(d);
    d.RemoveTempControls();
    AddMultiLineEdit(d, kQuestionEdit, 34, 55);
    // AddMultiLineEdit reports no result, so the box is looked up by id and focus is requested
    // only if it was really created.
    if (CGUIIMEEditBox* e = d.GetIMEEditBox(kQuestionEdit)) {
        e->m_bHasFocus = true;
        d.RequestFocus(e);
    }
    d.AddButton(kQuestionSend, 181, 195, m_apSprite[QuestOk], 0, false);
    d.CenterOnScreen(0, 0);
    d.UpdateRects();
}

// Returns true only after a record was handed to the field server. On each false path the window
// stays open and the text stays in the box, so the user can correct it.
bool CKBQuiz::SendText(CGUIDialog& window, int editId, uint16_t packet, int filterTopGrade) {
    CGUIIMEEditBox* edit = window.GetIMEEditBox(editId);
    if (!edit) return false;
    char16_t buffer[801] = {};
    edit->GetText(buffer);
    if (buffer[0] == 0) {
        // An empty text is refused for everyone, but only grades 1 to 3 are told why.
        if (GradeIn(1, 3)) ShowMessageBox(GetStringText(1010057), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return false;
    }
    // A filtered word stops the text only for grades 1 to filterTopGrade; the limit is 2 for
    // questions and 3 for answers.
    if (ContainsChatFilterWordW(buffer) && GradeIn(1, filterTopGrade)) {
        g_SystemMsg.AddMsg(GetStringText(1043030), 255, 0, 0, 1600);
        return false;
    }
    // Converted into room for 400 characters, then cut to the 255 bytes the record holds.
    char narrow[1601] = {};
    WideToAnsi(narrow, buffer, g_nCodePage, sizeof narrow);
    // n counts bytes in the code page, not characters. The text is copied behind the first 12
    // bytes without a terminator, so whatever follows it in the record is what Init put there.
    const size_t n = CutOnCharBoundary(narrow, std::strlen(narrow), 255, g_nCodePage);
    if (packet == 827) {
        PKT_CS_827 r;
        r.Init();
        std::memcpy(r.Data() + 12, narrow, n);
        g_FieldServer.Send(r.Data(), PKT_CS_827::kSize);
    } else {
        PKT_CS_829 r;
        r.Init();
        std::memcpy(r.Data() + 12, narrow, n);
        g_FieldServer.SendReq829(r);
    }
    edit->Clear();
    window.SetVisible(false);
    window.OnFocusOut();
    window.UpdateRects();
    return true;
}

void CKBQuiz::SendQuestion() {
    if (!GradeIn(1, 2)) return;
    // The flag is set only when the question really went out. It makes OnQuestion skip the answer
    // window for the sender, and Init resets it.
    if (SendText(m_QuestionWindow, kQuestionEdit, 827, 2)) m_bQuestionSent = 1;
}

void CKBQuiz::SendAnswer() { SendText(m_AnswerWindow, kAnswerEdit, 829, 3); }

// The phase is the 32-bit value at byte 12. Phases 3 and 6 both give state 6, and an unknown phase
// leaves the state alone. Phases 4 and 5 change only the state; the timers are loaded by
// OnQuestion and by Update.
void CKBQuiz::OnPhase(const uint8_t* record, int size) {
    switch (vd::ValueAt<int32_t>(record, size, 12)) {
    case 0:
        if (m_QuestionWindow.IsVisible()) m_QuestionWindow.SetVisible(false);
        if (m_AnswerWindow.IsVisible()) m_AnswerWindow.SetVisible(false);
        break;
    case 1:
        m_nState = 1;
        QuizMessage(1032250);
        break;
    case 2: m_nState = 2; break;
    case 3:
    case 6: m_nState = 6; break;
    case 4: m_nState = 4; break;
    case 5: m_nState = 5; break;
    case 10:
        m_nState = 10;
        m_RoundWindow.SetVisible(false);
        m_FinalWindow.SetVisible(false);
        QuizMessage(1032251);
        break;
    default: break;
    }
}

void CKBQuiz::OnQuestion(const uint8_t* record, int size) {
    // Timer and state are set before the sender check, so the one who asked also sees the
    // countdown although no answer window opens.
    m_nAnswerTimer = kAnswerSteps;
    m_nState = 4;
    if (m_bQuestionSent) return;
    CGUIDialog& d = m_AnswerWindow;
    d.OnFocusOut();
    d.SetVisible(true);
    SetLine(d, kQuestionText, RecordFieldText(record, size, 16, kTextBytesKBQuiz, 400), d.m_width - 50);
    m_nQuestionNumber = vd::ValueAt<int32_t>(record, size, 12);
    for (int id : {kQuestionNumber, kAnswerSeconds})
        if (CGUIControl* c = d.FindControl(id)) c->SetVisible(true);
    FocusWindow(d);
    if (CGUIIMEEditBox* e = d.GetIMEEditBox(kAnswerEdit)) {
        e->m_bHasFocus = true;
        d.RequestFocus(e);
    }
    // The answer window is reused for later questions, so the button is added only if it is not
    // there yet.
    if (!d.FindControl(kAnswerSend)) d.AddButton(kAnswerSend, 181, 367, m_apSprite[AnswerOk], 0, false);
    d.CenterOnScreen(0, 0);
    d.UpdateRects();
    m_nRankingShown = 0;
}

// Shared by both rankings, whose lines must already be filled in. The time noted here is what
// UpdateRankingTimeout measures from, and the lookup of closeId keeps repeated rankings from
// stacking close buttons.
void CKBQuiz::ShowRanking(CGUIDialog& window, int closeId, int closeY, int closeSprite) {
    window.OnFocusOut();
    window.SetVisible(true);
    m_dwRankingTime = plat::clock::Ms();
    if (!window.FindControl(closeId)) window.AddButton(closeId, 105, closeY, m_apSprite[closeSprite], 0, false);
    FocusWindow(window);
    window.CenterOnScreen(0, 0);
    window.UpdateRects();
}

namespace {
// "1st", then "2st" .. "5st" as the quiz has always shown them.
std::u16string PlaceLine(int i, const std::u16string& name, int32_t points) {
    // i indexes the five formats directly, so it must stay within 0 to 4.
    static const char16_t* const kPlaces[5] = {u"1st [%s]        %d P", u"2st [%s]        %d P", u"3st [%s]        %d P",
                                               u"4st [%s]        %d P", u"5st [%s]        %d P"};
    return FormatSafe(kPlaces[i], {name, int64_t{points}});
}
}  // namespace

// The record holds five names of 20 bytes from byte 12, then five 32-bit scores from byte 112. For
// the fifth place, i = 4, the name is at 12 + 80 = 92 and the score at 112 + 16 = 128.
void CKBQuiz::OnRoundRanking(const uint8_t* record, int size) {
    if (m_AnswerWindow.IsVisible()) m_AnswerWindow.SetVisible(false);
    m_nState = 7;
    m_nRankingShown = 1;
    const int width = m_AnswerWindow.m_width - 10;
    for (int i = 0; i < 5; ++i)
        SetLine(m_RoundWindow, 71126 + i,
                PlaceLine(i, RecordFieldText(record, size, 12 + 20 * i, kNameBytesKBQuiz, 20), vd::ValueAt<int32_t>(record, size, 112 + 4 * i)),
                width);
    ShowRanking(m_RoundWindow, kRoundClose, 190, RoundClose);
}

void CKBQuiz::OnFinalRanking(const uint8_t* record, int size) {
    // Undoes the hiding that Render does in state 2, so the quest tracker is back once the quiz
    // ends.
    if (!IsQuestTrackerShown()) SetQuestTrackerHidden(false);
    m_nState = 7;
    m_nRankingShown = 1;
    const int width = m_AnswerWindow.m_width - 10;
    for (int i = 0; i < 5; ++i) {
        SetLine(m_FinalWindow, 71133 + i,
                PlaceLine(i, RecordFieldText(record, size, 12 + 20 * i, kNameBytesKBQuiz, 20), vd::ValueAt<int32_t>(record, size, 112 + 4 * i)),
                width);
        // A second list of five names follows the scores, from byte 132, and is shown without
        // points.
        SetLine(m_FinalWindow, 71138 + i,
                FormatSafe(u"[%s]", {RecordFieldText(record, size, 132 + 20 * i, kNameBytesKBQuiz, 20)}), width);
    }
    ShowRanking(m_FinalWindow, kFinalClose, 330, FinalClose);
    QuizMessage(1032251);
}

// Each call is one step, and Render counts 40 steps to a second. The 2400 answer steps thus last
// 60 seconds and the 240 firework steps 6 seconds.
void CKBQuiz::Update() {
    if (!IsKBQuizMap()) return;
    if (m_nState == 4) {
        // The switch to state 5 comes on the call after the timer has reached 0, so the value 0 is
        // still shown for one step.
        if (m_nAnswerTimer < 1) {
            m_nState = 5;
            m_AnswerWindow.SetVisible(false);
            for (int id : {kQuestionText, kQuestionNumber})
                if (CGUIControl* c = m_AnswerWindow.FindControl(id)) c->SetVisible(false);
            m_nFireworkTimer = kFireworkSteps;
        } else {
            --m_nAnswerTimer;
        }
    } else if (m_nState == 5) {
        if (m_nFireworkTimer < 1) {
            // The state stays 5 here; a server record has to move it on.
            m_nRankingShown = 1;
        } else {
            SpawnFireworks();
            --m_nFireworkTimer;
        }
    }
}

void CKBQuiz::SpawnFireworks() {
    if (m_pParticles) AddHallConfetti(*m_pParticles);
}

// Closes only the round ranking, once more than 10000 ms have gone by since ShowRanking. The final
// ranking has no timeout here, and on stage 40 of theme 100 the round window stays open as well.
void CKBQuiz::UpdateRankingTimeout() {
    if (!m_RoundWindow.IsVisible() || (g_nTheme == 100 && g_nStage == 40)) return;
    if (plat::clock::Ms() - m_dwRankingTime <= 10000u) return;
    m_nState = 10;
    m_RoundWindow.SetVisible(false);
}

void CKBQuiz::Render() {
    if (!IsKBQuizMap()) return;
    if (m_nState == 2) {
        // The check keeps the tracker from being hidden again on each frame while state 2 lasts.
        if (IsQuestTrackerShown()) SetQuestTrackerHidden(true);
    } else if (m_nState == 4) {
        jSprite* box = m_apSprite[TimeBox];
        jSprite* digits = m_apSprite[TimeDigits];
        if (!box) return;
        const int W = GetScreenWidth(), b = OverlayFrameWidth(box, 0);
        // The time box sits at the right edge of the screen, directly below dialog 28000, or at
        // the very top when that dialog does not exist.
        const CGUIDialog* minimap = FindGameDialog(28000);
        const int t = minimap ? minimap->m_height : 0;
        box->DrawEx(0, W - b, t, 1, 1.0f, 0.0f, 0xC0FFFFFFu, 0.0f, 0.0f);
        if (!digits) return;
        // Seconds, then the update step within the second.
        const int d = std::max(m_nAnswerTimer, 0);
        const int x = W - b, y = t + 8;
        // The digit is also the frame number. With 2399 steps left the four digits are 2399 / 400
        // = 5, 59 % 10 = 9, 39 / 10 = 3 and 39 % 10 = 9, read as 59 and 39. The right pair runs
        // from 39 down to 00, as it counts steps and not hundredths.
        digits->Draw(d / 400, x + 85, y);
        digits->Draw((d / 40) % 10, x + 97, y);
        digits->Draw((d % 40) / 10, x + 152, y);
        digits->Draw((d % 40) % 10, x + 164, y);
    } else if (m_nState == 5 && m_nFireworkTimer > 0 && m_pParticles) {
        m_pParticles->Render(RECT{0, 0, 0, 0}, 0, 255, 255, 255, 0, 0);
    }
}

// The windows are members of the object, so they must leave the overlay list before the delete, or
// the list would refer to destroyed dialogs. With the pointer cleared, records that arrive later
// are dropped by the handlers below.
void DeleteKBQuiz() {
    if (g_pKBQuiz) g_pKBQuiz->DetachWindows();
    delete g_pKBQuiz;
    g_pKBQuiz = nullptr;
}

// Any earlier quiz is removed first, so two sets of windows are never in the list together.
void RecreateKBQuiz() {
    DeleteKBQuiz();
    g_pKBQuiz = new CKBQuiz;
    g_pKBQuiz->Init();
}

void OnKBQuizPhase(const uint8_t* record, int size) {
    if (g_pKBQuiz) g_pKBQuiz->OnPhase(record, size);
}
void OnKBQuizQuestion(const uint8_t* record, int size) {
    if (g_pKBQuiz) g_pKBQuiz->OnQuestion(record, size);
}
void OnKBQuizRoundRanking(const uint8_t* record, int size) {
    if (g_pKBQuiz) g_pKBQuiz->OnRoundRanking(record, size);
}
void OnKBQuizFinalRanking(const uint8_t* record, int size) {
    if (g_pKBQuiz) g_pKBQuiz->OnFinalRanking(record, size);
}
