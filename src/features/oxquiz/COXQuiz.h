#pragma once
// The OX quiz of the quiz hall (theme 100, stage 40): a game master sets a true-or-false
// question, the players run to the O or the X side before the countdown ends, the server
// judges and at the end lists the winners. The object keeps the event state, answers the
// field server's four quiz messages, sends the question and join requests, runs the
// per-step timing and draws the board figures, banners, balloon and confetti.
#include <cstdint>
#include <string>

#include "core/jValue.h"
#include "gui/CGUIDialog.h"

class jSprite;
class jMotion;
class jObject;
class CParticleManager;
struct ObjectDefinitionRecord;

class COXQuiz {
public:
    static constexpr int kCountdownSteps = 1240;
    static constexpr int kBannerSteps = 240;
    static constexpr int kResultSteps = 240;
    static constexpr int kTextBytes = 400;
    static constexpr int kHostRecord = 1005002;
    static constexpr int kFigureRecord = 1090001;

    COXQuiz();
    ~COXQuiz();
    COXQuiz(const COXQuiz&) = delete;
    COXQuiz& operator=(const COXQuiz&) = delete;

    static bool IsQuizMap();
    int GetState() const { return m_nState; }
    int GetAnswer() const { return m_nAnswer; }
    bool IsQuestionBoardVisible() const { return m_Board.IsVisible(); }
    bool IsGMPanelVisible() const { return m_GMPanel.IsVisible(); }
    bool IsWinnerListVisible() const { return m_WinnerList.IsVisible(); }
    CGUIDialog& GetGMPanel() { return m_GMPanel; }
    void SetBannerKind(int kind) { m_nBannerKind = kind; }
    int GetBannerKind() const { return m_nBannerKind; }
    void SetWinnerCount(int count) { m_nCountB = count; }

    void Init();
    void Release();
    void LoadSprites();
    void BuildDialogs();
    // Takes the three dialogs out of the GUI manager's list.
    void DetachDialogs();
    // Centres the three dialogs again (a resolution change).
    void Relayout();

    void OnStateMsg(const uint8_t* record, int size);
    void OnQuestionMsg(const uint8_t* record, int size);
    void OnResultMsg(const uint8_t* record, int size);
    void OnWinnerList(const uint8_t* record, int size);
    void SendQuestionO() { SendQuestion(1); }
    void SendQuestionX() { SendQuestion(0); }
    // The NPC's join button and the OK of the leave confirmation.
    void Join();
    void Leave();

    void Update();
    void CheckWinnerListTimeout();
    void Render();

    void OpenGMPanel();
    void ShowQuestionBoard();
    void AddConfetti();
    void DrawBanner();
    void DrawBalloon();
    // A figure from a map-object record at (x, y), hidden; null when it cannot be made.
    jObject* CreateFigure(const ObjectDefinitionRecord* record, double x, double y, int slot);

    int m_nState = 0;
    int m_nAnswer = -1;
    int m_nBannerKind = -1;
    int m_nBannerAlpha = 0;
    int m_nBannerFrames = 0;
    int m_nBannerColour = -1;
    uint32_t m_dwBannerColour = 0;
    jValue<int32_t> m_Lock;
    int m_bJoined = 0;
    int m_nSpeaker = -1;
    int m_nSpeechLine = -1;
    int m_nResultFrames = 0;
    int m_nCountdown = kCountdownSteps;
    int m_nQuestionNo = 0;
    int m_nCountA = 0;
    int m_nCountB = 0;
    jSprite* m_pGMPanelSprite = nullptr;
    jSprite* m_pButtonOSprite = nullptr;
    jSprite* m_pButtonXSprite = nullptr;
    jSprite* m_pBoardSprite = nullptr;
    jSprite* m_pNumberSprite = nullptr;
    jSprite* m_pResultSprite = nullptr;
    jSprite* m_pWinnerSprite = nullptr;
    CParticleManager* m_pConfetti = nullptr;
    jObject* m_pHost = nullptr;
    jObject* m_apFigure[3] = {};
    CGUIDialog m_GMPanel{70451};
    CGUIDialog m_Board{70455};
    CGUIDialog m_WinnerList{70459};
    uint32_t m_dwWinnerListTime = 0;

private:
    void SendQuestion(uint8_t answer);
    void SendJoin(uint8_t join);
    void UpdateHost();
    void UpdateAnswerTime();
    void StepFigures();
    void SendPosition();
    void PickSpeech();
    void ShowWinners(const uint8_t* record, int size, int count);
    void FocusFromTop(CGUIDialog& d);
    // The pictures each figure was made from: its own, freed with it (0 host, 1-3 figures).
    jSprite* m_apFigureSprite[4] = {};
    jMotion* m_apFigureMotion[4] = {};
};
extern COXQuiz* g_pOXQuiz;

// The resource loader's recreation and the shutdown's deletion.
void RecreateOXQuiz();
void DeleteOXQuiz();
// The field server's quiz messages (493, 495, 496, 497).
void OnOXQuizState(const uint8_t* record, int size);
void OnOXQuizQuestion(const uint8_t* record, int size);
void OnOXQuizResult(const uint8_t* record, int size);
void OnOXQuizWinners(const uint8_t* record, int size);
