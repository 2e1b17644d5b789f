#pragma once
// TODO(features): the quiz event object of dialog 71102, only what its window's statics read;
// the event's own rules and messages come with its window.
#include <cstdint>

class jSprite;

struct QuizEvent {
    bool IsRunning() const { return m_bRunning; }
    bool m_bRunning = false;
    int32_t m_nCount = 0;   // two decimal digits
    int32_t m_nTicks = 0;   // 40 a second
    jSprite* m_pDigits = nullptr;  // OX_NUMBER.spr: frames 0-9 the count, 10-19 the time
};
extern QuizEvent* g_pQuizEvent;
