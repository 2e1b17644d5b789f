#pragma once
// The key battle quiz of the quiz hall (theme 100, stage 43): a question master types a
// question, the players type their answers within a minute, the server ranks each round and
// the whole quiz; fireworks play when the answer time is over.
#include <cstdint>

#include "gui/CGUIDialog.h"

class jSprite;
class CParticleManager;

class CKBQuiz {
public:
    static constexpr int kAnswerSteps = 2400;
    static constexpr int kFireworkSteps = 240;
    static constexpr int kSprites = 12;
    enum Sprite { QuestBack, QuestOk, AnswerBack, AnswerOk, RoundBack, RoundClose, FinalBack, FinalClose, Digits,
                  TimeBox, TimeDigits };

    CKBQuiz();
    ~CKBQuiz();
    CKBQuiz(const CKBQuiz&) = delete;
    CKBQuiz& operator=(const CKBQuiz&) = delete;

    void Init();
    void Release();
    void LoadSprites();
    void BuildWindows();
    // Takes the four windows out of the GUI manager's list.
    void DetachWindows();
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    void SetRankingShown(int shown) { m_nRankingShown = shown; }
    int GetRankingShown() const { return m_nRankingShown; }
    bool IsQuestionWindowShown() const { return m_QuestionWindow.IsVisible(); }
    bool IsAnswerWindowShown() const { return m_AnswerWindow.IsVisible(); }
    bool IsRankingShown() const { return m_RoundWindow.IsVisible() || m_FinalWindow.IsVisible(); }

    void OpenQuestionWindow();
    void SendQuestion();
    void SendAnswer();
    void OnPhase(const uint8_t* record, int size);
    void OnQuestion(const uint8_t* record, int size);
    void OnRoundRanking(const uint8_t* record, int size);
    void OnFinalRanking(const uint8_t* record, int size);
    void Update();
    void UpdateRankingTimeout();
    void Render();
    void SpawnFireworks();

    int m_nState = 0;
    int m_nRankingShown = 0;
    int m_nAnswerTimer = kAnswerSteps;
    int m_nQuestionNumber = 0;
    int m_nFireworkTimer = 0;
    jSprite* m_apSprite[kSprites] = {};
    CParticleManager* m_pParticles = nullptr;
    CGUIDialog m_QuestionWindow{71115};
    CGUIDialog m_AnswerWindow{71118};
    CGUIDialog m_RoundWindow{71125};
    CGUIDialog m_FinalWindow{71132};
    uint8_t m_bQuestionSent = 0;
    uint32_t m_dwRankingTime = 0;

private:
    // Sends the text of an edit box as 827 or 829; the grades that may not send a filtered word.
    bool SendText(CGUIDialog& window, int editId, uint16_t packet, int filterTopGrade);
    void ShowRanking(CGUIDialog& window, int closeId, int closeY, int closeSprite);
    void FocusWindow(CGUIDialog& window);
};
extern CKBQuiz* g_pKBQuiz;

// The quiz hall.
bool IsKBQuizMap();
// The loading scene's preload and destruction.
void RecreateKBQuiz();
void DeleteKBQuiz();
// The field server's quiz messages (826, 828, 830, 831).
void OnKBQuizPhase(const uint8_t* record, int size);
void OnKBQuizQuestion(const uint8_t* record, int size);
void OnKBQuizRoundRanking(const uint8_t* record, int size);
void OnKBQuizFinalRanking(const uint8_t* record, int size);
