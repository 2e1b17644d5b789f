#pragma once
// Both hall quizzes without their windows' sprites, lent one digit sprite and made current;
// the sprite stays the caller's, and the quizzes current before come back when the pair goes.
#include "features/CKBQuiz.h"
#include "features/oxquiz/COXQuiz.h"

class jSprite;

namespace fixture {

struct QuizPair {
    explicit QuizPair(jSprite* digits) {
        ox.m_pNumberSprite = digits;
        kb.m_apSprite[CKBQuiz::Digits] = digits;
        m_pOldOX = g_pOXQuiz, m_pOldKB = g_pKBQuiz;
        g_pOXQuiz = &ox;
        g_pKBQuiz = &kb;
    }
    ~QuizPair() {
        ox.m_pNumberSprite = nullptr;
        kb.m_apSprite[CKBQuiz::Digits] = nullptr;
        g_pOXQuiz = m_pOldOX;
        g_pKBQuiz = m_pOldKB;
    }
    QuizPair(const QuizPair&) = delete;
    QuizPair& operator=(const QuizPair&) = delete;
    // The question number and the time left, in both.
    void Set(int number, int ticks) {
        ox.m_nQuestionNo = number, ox.m_nCountdown = ticks;
        kb.m_nQuestionNumber = number, kb.m_nAnswerTimer = ticks;
    }
    // Whether a round runs: the board's and the answer window's visibility.
    void Show(bool shown) {
        ox.m_Board.SetVisible(shown);
        kb.m_AnswerWindow.SetVisible(shown);
    }
    COXQuiz ox;
    CKBQuiz kb;

private:
    COXQuiz* m_pOldOX = nullptr;
    CKBQuiz* m_pOldKB = nullptr;
};

}  // namespace fixture
