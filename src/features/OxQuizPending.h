#pragma once
// TODO(features): the OX quiz event object; until it is built, only what the quiz window's
// timer statics read: whether a round runs, the count shown (two decimal digits), the time left
// in update steps (40 a second) and its digit sprite (OX_NUMBER.spr). Null while no quiz is on.
#include <cstdint>

class jSprite;

class COxQuiz {
public:
    bool IsRunning() const { return m_bRunning; }
    bool m_bRunning = false;
    int32_t m_nCount = 0;
    int32_t m_nTime = 0;
    jSprite* m_pNumberSprite = nullptr;
};
extern COxQuiz* g_pOxQuiz;
