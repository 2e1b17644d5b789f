#pragma once
// The Duder Avoruv Eva, the war of its own map set: lobbies (themes 301-310, stage 0) and war
// fields (the same themes, stages 1-3). The twin of the Vaded Ezo with its own messages, texts,
// channel and maps. Nothing loads its pictures or draws it: its values are kept, its map tests
// and join rules answer, and its hover and click stay inactive without the icon.
#include <cstdint>

class jObject;
class jSprite;

class CChaosServerWar {
public:
    static constexpr int kBrackets = 10, kPunishSlots = 100, kTopRanks = 5, kNameChars = 20;
    static constexpr int kStateSize = 16, kBoardSize = 160, kResultSize = 116, kCountsSize = 56, kGainSize = 16;
    static constexpr int kResultStatics = 70947;

    CChaosServerWar();
    ~CChaosServerWar();
    CChaosServerWar(const CChaosServerWar&) = delete;
    CChaosServerWar& operator=(const CChaosServerWar&) = delete;

    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    static bool IsWarLobby(int theme, int stage);
    static bool IsWarMap(int theme, int stage);

    void OnCounts(const uint8_t* record, int size);
    void OnBoard(const uint8_t* record, int size);
    void OnResult(const uint8_t* record, int size);
    void OnGainPoint(const uint8_t* record, int size);
    void SetPunished(int mode, int32_t playerId);
    void ClearPunished();

    void Update();
    void OnMouseMove(int x, int y);
    void OnClick();
    // The join request (786), after the question's OK; nothing on the cash-shop map.
    static void SendJoinRequest();
    void Release();

    int m_nState = 0;
    int32_t m_anBracketCount[kBrackets] = {};
    jSprite* m_pIconSprite = nullptr;
    uint8_t m_abFull[2] = {};
    uint8_t m_bHover = 0;
    uint8_t m_bCanJoin = 1;
    int32_t m_anPunished[kPunishSlots];
    jObject* m_pPunishObj = nullptr;
    int32_t m_nRemainSec = 0;
    char16_t m_aszTopName[kTopRanks][kNameChars] = {};
    int32_t m_anTopPoint[kTopRanks] = {};
    int32_t m_anTeamScore[2] = {};
    int32_t m_anBoardValue[2] = {};
    int32_t m_nBoardRank = 0;
    int32_t m_nResultRank = 0;
    int32_t m_nGainValue = 0;
    int32_t m_nBoardValue36 = 0;
    int32_t m_nGainTicks = 0;
    int32_t m_anResultValue[3] = {};
    jSprite* m_pWinSprite = nullptr;
    uint8_t m_bWin = 0;
    int32_t m_nBannerTicks = 0;
    int32_t m_nBannerFrame = -1;
    int32_t m_nBannerAlpha = 255;
    jSprite* m_pLoseSprite = nullptr;
    uint8_t m_bLose = 0;
    // The value kept on static 70947 by the last result (-1 before one): the winning side.
    int32_t m_nResultMark = -1;

private:
    void ResetValues();
};

extern CChaosServerWar g_ChaosServerWar;

// Either war running on one of its own fields.
bool ChaosWarRunningOnMap();
// The current map is one of the server war's lobbies or fields.
bool OnServerWarLobbyOrField();
