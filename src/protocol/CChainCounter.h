#pragma once
// The chain of hits the field server reports link by link: the count (1-10) of links that came
// each within 400 frames of the one before, the end of a chain that is not continued (a sound
// and, when the chain's skill is ready, the skill request that ends it) and the display's
// animations: the pulsing letter with its trail, the digits, the background and the number
// that pops over the local player.
#include <cstdint>

class jSprite;
class jMotion;
class jObject;

// The chain count, 0-10; kept outside the stage, so that it lasts across maps.
extern int g_nChainCount;
// The current chain skill id (0) and the list of the 10 chain skill ids (1-10), kept from the
// field server; no message says which of its fields gives them, so they keep their start values.
extern int32_t g_anChainSkills[11];

class CChainCounter {
public:
    static constexpr int kMaxCount = 10;
    static constexpr int kWindow = 400;
    static constexpr int kTrails = 5;

    CChainCounter() = default;
    ~CChainCounter();
    CChainCounter(const CChainCounter&) = delete;
    CChainCounter& operator=(const CChainCounter&) = delete;

    // Once: the sprites, motions and the four objects that play them.
    void Load();
    void Free();
    void OnChainHit();
    // A chain link of the field server: a set break flag only marks the break.
    void OnChainLink(uint8_t breakFlag);
    // Each frame: the window that ends a chain, then the animations.
    void UpdateWindow();
    void Animate();
    // The request that ends the chain of the skill at index (0-9) of the chain list; false
    // when the skill is not learned, not on or has no data record.
    static bool SendChainEnd(int index);

    struct Trail {
        uint8_t bActive = 0;
        double dX = 0.0, dY = 0.0;
        float fScale = 0.0f;
        int nAlpha = 0;
    };
    struct Art {
        jSprite* pSprite = nullptr;
        jMotion* pMotion = nullptr;
        jObject* pObject = nullptr;
    };

    uint8_t m_bLoaded = 0;
    uint8_t m_bBreak = 0;
    jSprite* m_pSprLetter = nullptr;
    // The background, the two digits and the number over the player.
    Art m_Background, m_Digit1, m_Digit0, m_Number;
    float m_fLetterScale = 0.0f, m_fLetterStep = 0.0f;
    int m_nLetterAlpha = 0, m_nLetterValue = 0;
    uint8_t m_bLetterActive = 0;
    Trail m_aTrails[kTrails];
    Trail m_aFading[4];
    int m_nTier = 0;
    int m_nWindowLength = 0, m_nWindowCounter = 0;
    uint8_t m_bPopActive = 0;
    int m_nPopPhase = 0;
    float m_fPopScale = 0.0f, m_fPopSpeed = 0.0f, m_fPopDirection = 0.0f;
    int m_nPopAlpha = 0, m_nPopHold = 0;

private:
    bool HasArt() const;
};
