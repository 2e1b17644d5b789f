#pragma once
// The party pet game: for three minutes the server hands a pet from member to member on the
// mini-game maps, every step its master scores a tick, and the party is ranked by holding time.
// The field server drives it; the stage steps and draws it.
#include <cstdint>

class jSprite;
class CParticleManager;
class jObject;

// One participant, in party order.
struct MiniGameEntry {
    static constexpr int kNameChars = 20;
    int32_t nId = -1;  // -1 = empty
    char16_t szName[kNameChars] = {};
    uint32_t nTicks = 0;
    int32_t nRank = 1;  // 1 best; -1 after removal
    bool bHolding = false;
};

class CMiniGame {
public:
    static constexpr int kEntries = 6;
    static constexpr int kStandardTime = 7200;
    static constexpr int32_t kRefereeId = 99999999;
    static constexpr int32_t kRefereePetItem = 9210031;
    // The sprites, loaded all together or not at all.
    enum Sprite { DigitsBig, DigitsClock, StartImage, EndImage, ClockColon, ClockComma, HolderStar, kSprites };

    CMiniGame();
    ~CMiniGame();
    CMiniGame(const CMiniGame&) = delete;
    CMiniGame& operator=(const CMiniGame&) = delete;
    // Takes the other's state and sprites (the other is left reset); the tests start afresh so.
    CMiniGame(CMiniGame&& other) noexcept;
    CMiniGame& operator=(CMiniGame&& other) noexcept;

    void Reset();
    void Start(int mode, int phase, int timeLimit);
    void Update();
    void Render();
    void DrawClock(int x, int y, int value, int alpha, int scale);
    void DrawScores();

    void RemoveEntry(int index);
    void CheckLastEntry();
    // The results window for the six rewards of message 328.
    void ShowResults(const int32_t rewards[kEntries]);
    void UpdateScores();
    void ComputeRanks();
    void SendResult();
    void CheckLeave();
    void SpawnReferee(const char16_t* text, int32_t petItem);
    void LoadEntries();
    MiniGameEntry* FindOwnEntry();
    bool LoadSprites();
    void ReleaseSprites();

    bool IsPlaying() const { return m_nMode == 1 && m_nPhase != -1; }
    bool IsActive() const { return m_nMode != -1 && m_nPhase != -1; }

    MiniGameEntry m_aEntries[kEntries];
    int32_t m_nMode = -1;
    int32_t m_nPhase = -1;
    jSprite* m_apSprites[kSprites] = {};
    int32_t m_nTimeLimit = -1;
    int32_t m_nElapsed = -1;
    int32_t m_nCountdown = -1;
    int32_t m_nClockMinutes = -1, m_nClockSeconds = -1, m_nClockHundredths = -1;
    int32_t m_nRefereePetItem = -1;
    CParticleManager* m_pParticles = nullptr;
    // The game's animation object, stepped by the stage while shown (not owned). No message or
    // window names what makes it, so the client has none.
    jObject* m_pAnim = nullptr;
    // Ranks are counted once a match on each client, however often the results arrive.
    bool m_bRanksCounted = false;

private:
    void LaunchFirework();
    void CreditEntry(int32_t playerId);
    void DrawDigit(int set, int digit, int x, int y, float scale, uint32_t colour);
};
extern CMiniGame g_MiniGame;

// Both the current map and the map the server last sent the player to are mini-game maps
// (theme 100, stages 10 to 29).
bool OnMiniGameMaps();
// The local player is member 0 of the last party list record.
bool IsFirstPartyRecordMember();
