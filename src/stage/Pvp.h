#pragma once
// The duel display: a worker builds its particle manager and number pictures, the main thread
// takes them over and counts the duel in, shows the fight clock, then the result banner.
#include <atomic>
#include <cstdint>

#include "net/Monitor.h"

class CParticleManager;
class jSprite;
class MyStage;

class PVP : public Thread {
public:
    // The stage whose duel clock and flags the display ends and whose local player may win.
    explicit PVP(MyStage* owner) : m_pOwner(owner) {}
    ~PVP() override;

    // The worker's body: builds a fresh manager and the four pictures and hands them over;
    // it never touches what the main thread draws with.
    int Run() override;
    // Releases what the duel holds, waits for an earlier body to end and starts a new one.
    void Restart();
    // Frees the manager and the four pictures (main thread); loaded flag 0, state -2.
    void Release();
    // Main thread: swaps in what the last body built, if it is waiting. True when it did.
    bool TakeLoaded();
    // Waits until the body of the last restart has ended (the owner's join).
    void Join();

    // Per update step and per drawn frame, with the frames left and the duel's length.
    void Update(int left, int total);
    void Render(int left, int total);
    // Up to three digits of value centred on x: kind 0 the big digits 40 apart (alpha and
    // scale), kind 1 the clock digits 30 apart; other kinds draw nothing.
    void DrawNumber(int kind, int x, int y, int value, uint8_t alpha, float scale);

    uint8_t m_bLoaded = 0;
    // -2 through the count-in and the fight, -1 a draw, else the winner's id.
    int m_nState = -2;
    CParticleManager* m_pParticleManager = nullptr;
    jSprite* m_pSprNumber1 = nullptr;  // f_number1.spr
    jSprite* m_pSprNumber2 = nullptr;  // f_number2.spr
    jSprite* m_pSprState = nullptr;    // f_state.spr
    jSprite* m_pSprStart = nullptr;    // f_start.spr

private:
    struct Built {
        unsigned generation = 0;
        CParticleManager* pParticles = nullptr;
        jSprite* apSprites[4] = {};
    };
    static void Free(Built* built);
    void DrawResult(int left);
    void DrawCountIn(int left, int total);
    void AddWinnerParticle();

    int MyId() const;
    bool IsArenaMap() const;

    MyStage* m_pOwner;
    std::atomic<Built*> m_pBuilt{nullptr};
    std::atomic<unsigned> m_nGeneration{0};
};

// The other duellist's id (-1 none); the world drawing filters the effects it shows by it.
extern int g_nDuelOpponentId;
