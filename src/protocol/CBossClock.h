#pragma once
// The raid maps' countdown clock: minutes, seconds and tenths from "BossTime.spr" (digits 0-9,
// the same highlighted at 10-19, the separator at 20), counting down from its start.
#include <cstdint>

class jSprite;

class CBossClock {
public:
    static constexpr int kDefaultDuration = 1290000;

    CBossClock();
    ~CBossClock();
    CBossClock(const CBossClock&) = delete;
    CBossClock& operator=(const CBossClock&) = delete;

    void Start();
    // Milliseconds left (negative once run out); the time asked at is kept as the last time.
    int GetRemaining();
    bool Load();
    void Free();
    void Render(int x, int y);
    // A duration from a server's count, kept within the int range.
    static int Duration(int64_t ms);

    uint8_t m_bActive = 0;
    uint32_t m_dwStart = 0;
    int m_nDuration = kDefaultDuration;
    uint32_t m_dwLast = 0;
    jSprite* m_pSprite = nullptr;
};

extern CBossClock g_BossClock;
