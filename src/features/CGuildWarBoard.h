#pragma once
// The guild war's heads-up display: the score board at the top centre with both sides' names
// and scores (changed digits pop out), and the queue of full-width war banners (start, end and
// the two result kinds) played one after the other. Every image is a frame of "GuildWarUI.spr".
#include <cstdint>
#include <vector>

#include "media/device/jSprite.h"

struct GuildWarBanner {
    static constexpr int kNameChars = 20;
    char16_t szFirst[kNameChars] = {};
    char16_t szSecond[kNameChars] = {};
    int32_t nKind = -1;  // 0 war start, 1 war end, 2 result with two names, 3 result with one
    int32_t nPhase = 0;
    int32_t nCounter = 0;
    int32_t nDuration = 0;
    int32_t nSpeed = 0;
    uint8_t bFirst = 1;
};

class CGuildWarBoard {
public:
    static constexpr int kNameChars = GuildWarBanner::kNameChars;
    static constexpr int kFadeSteps = 40, kPopSteps = 40, kOpenSteps = 160;
    static constexpr int kMaxScore = 99999;

    CGuildWarBoard();
    ~CGuildWarBoard();
    CGuildWarBoard(const CGuildWarBoard&) = delete;
    CGuildWarBoard& operator=(const CGuildWarBoard&) = delete;

    bool LoadSprite();
    void Reset();
    // Names longer than the field are cut so that the terminator fits.
    void SetNames(const char16_t* first, const char16_t* second);
    void SetScores(int first, int second);
    void Show(bool show);
    void QueueWarStart(const char16_t* first, const char16_t* second);
    void QueueWarEnd(const char16_t* first, const char16_t* second);
    void QueueResultPair(const char16_t* first, const char16_t* second);
    void QueueResultSingle(const char16_t* name);
    void Update();
    void DrawBoard(bool force);
    void DrawBanner();

    bool IsShown() const { return m_bShown != 0; }
    bool HasBanner() const { return !m_Banners.empty(); }
    const GuildWarBanner* FrontBanner() const { return m_Banners.empty() ? nullptr : m_Banners.front(); }
    size_t BannerCount() const { return m_Banners.size(); }

    std::vector<GuildWarBanner*> m_Banners;
    int32_t m_nFadeIn = 0;
    int32_t m_nFadeOut = 0;
    char16_t m_szFirst[kNameChars] = {};
    char16_t m_szSecond[kNameChars] = {};
    int32_t m_nPopFirst = 0;
    int32_t m_nPopSecond = 0;
    int32_t m_nPrevFirst = 0, m_nPrevSecond = 0;
    int32_t m_nFirst = 0, m_nSecond = 0;
    jSprite m_Sprite;
    uint8_t m_bShown = 0;

private:
    uint32_t m_nNameColour = 0xFFFFFFFFu;
    void Queue(int kind, const char16_t* first, const char16_t* second);
    void StartAction(const GuildWarBanner& b);
    void RemoveFront();
    void DrawScore(int& score, int prev, int pop, int y, int l, bool firstSide);
    void DrawTwoNames(const GuildWarBanner& b, int w, int a);
    void DrawOneName(const GuildWarBanner& b, int w, int a);
};
extern CGuildWarBoard g_GuildWarBoard;
