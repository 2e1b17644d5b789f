#pragma once
// The on-screen displays of the two raid maps: a caption band that fades in, holds and fades
// out, the raid music by phase, the world tint and, at the end, a result banner with debris
// and explosions. A serves theme 23 stages 16-17, B theme 35 stages 2-3 and owns four gauges.
#include <cstdint>

#include "protocol/CBossGauge.h"

class jSprite;
class jMotion;

// What both displays share: the caption, the result banner and the particle art.
class CRaidDisplayBase {
public:
    static constexpr int kCaptionChars = 1024;
    // The files of a display's art.
    struct Art {
        const char16_t *debris, *debrisMotion, *explosion, *explosionMotion, *bigExplosion, *bigExplosionMotion;
    };
    // Where the result's particles go on the display's raid map.
    struct Blast {
        float bigX, bigY;    // the big explosion
        int x, xSpread, y, ySpread;  // the small ones: x + rand() % xSpread, y + rand() % ySpread
        int debrisActions;   // rand() % this gives the debris action
        int debrisRise;      // debris starts this far above the camera
    };

    CRaidDisplayBase(const Art& art, const Blast& blast, bool evenStep);
    ~CRaidDisplayBase();
    CRaidDisplayBase(const CRaidDisplayBase&) = delete;
    CRaidDisplayBase& operator=(const CRaidDisplayBase&) = delete;

    // The result sprite and the three particle sprites with their motions, loaded afresh.
    void Load();
    void Free();
    // Copies at most kCaptionChars - 1 units of the text (none for null); the band fades in.
    void SetCaption(const char16_t* text, int frames);
    void SetCaptionText(int textId, int frames);
    void Render();

    char16_t m_szCaption[kCaptionChars] = {};
    int m_nCaptionTimer = 0;
    int m_nBandAlpha = 0, m_nTextAlpha = 0;
    int m_nResultMode = 0;
    int m_nResultAlpha = 0;
    int m_nResultFrame = 0;
    jSprite* m_pSprResult = nullptr;
    jSprite* m_apSprParticle[3] = {};
    jMotion* m_apMotParticle[3] = {};

protected:
    // The caption's fades and the result's alpha, particles and flash; onResultMap: the
    // display's raid map, where a victory throws its particles.
    void Step(bool onResultMap);
    void ClearCaptionAndResult();
    // The caption, the result and their alphas to nothing; the text is left.
    void ClearCaptionState();
    static void PlayMusic(const char* file);
    static void StopMusic();
    static void DimWorld();

private:
    int FadeIn(int alpha) const;
    int FadeOut(int alpha) const;
    void ThrowParticles();

    const Art m_Art;
    const Blast m_Blast;
    // B steps its alphas by 6; A by 6.375 truncated (6 in, 7 out).
    const bool m_bEvenStep;
};

class CRaidDisplayA : public CRaidDisplayBase {
public:
    CRaidDisplayA();
    void Reset();
    void SetResult(int mode);
    void SetPhase(int phase);
    void Update();

    // 1 after a reset; 4 ends the drawing of the raid gauge and the clock.
    int m_nPhase = 1;
};

class CRaidDisplayB : public CRaidDisplayBase {
public:
    static constexpr int kGauges = 4;

    CRaidDisplayB();
    // Every member to its default; the gauges and the art are freed.
    void Reset();
    void ClearCaption();
    // The art, and four gauges loaded afresh.
    void Load();
    void SetResult(int mode);
    void SetPhase(int phase);
    void SetGaugeMaxima();
    void StartGauges();
    void FreeGauges();
    void Update();
    void Render();

    uint8_t m_bActive = 0;
    // 0-4: read by the stage's tint.
    int m_nPhaseCounter = 0;
    int m_anGaugeMax[kGauges] = {};
    CBossGauge m_aGauges[kGauges];
    int m_nState = 1;
};

extern CRaidDisplayA g_RaidDisplayA;
extern CRaidDisplayB g_RaidDisplayB;

// What the stage change does for the raid maps: entering theme 35 stage 2, leaving theme 35
// stages 2-3, entering theme 23 stage 16 (its gauge takes the raid maximum, 8 bars), leaving
// theme 23 stages 16-17.
void EnterRaidMapB();
void LeaveRaidMapB();
void EnterRaidMapA(int raidMaximum);
void LeaveRaidMapA();
