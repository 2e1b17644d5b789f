#pragma once
// The unit-swapping board mini-game at a mini-game table: one object carries the game, alone
// (single-player practice) or against one other player (a duel). The field server judges every
// move; the client shows the slides, the deaths and the falls, keeps the two boards of a duel in
// step through peer messages and acknowledgments, sells the tricks and shows the rankings.
#include <cstdint>

#include "gui/CGUIDialog.h"

class CParticleManager;
class jSprite;

// One side's 8 x 8 board with the eight entry rows above it (one 16-row column space, board
// row y at r16 = y + 8), the fall of every cell of that space and the units being removed.
struct VLKeeperBoard {
    static constexpr int kSide = 8, kCells = 64, kRows16 = 16, kSpace = 128;
    static constexpr uint8_t kEmpty = 255;
    struct Fall {
        int32_t nDistance = 0, nLeft = 0;  // pixels
    };
    uint8_t abEntry[kCells];
    uint8_t abCells[kCells];
    Fall aFall[kSpace];
    uint8_t abDying[kCells];

    VLKeeperBoard() { Reset(); }
    void Reset();
    // The cell of the 16-row space (entry rows 0-7, board rows 8-15).
    uint8_t& At16(int x, int r16) { return r16 < kSide ? abEntry[x + kSide * r16] : abCells[x + kSide * (r16 - kSide)]; }
    uint8_t At16(int x, int r16) const {
        return r16 < kSide ? abEntry[x + kSide * r16] : abCells[x + kSide * (r16 - kSide)];
    }
};

// One player's record: scores, clocks of the effects, the move in progress and the
// acknowledgments the other client sent for this side's steps.
struct VLKeeperSide {
    VLKeeperSide() { Reset(); }
    void Reset();
    // A cell counts only on the board: "none" is -1, and a half-set pair from a refused
    // message must never index the board.
    static bool OnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }
    bool HasFirstCell() const { return OnBoard(x1, y1); }
    bool HasSecondCell() const { return OnBoard(x2, y2); }
    void ClearCells() { x1 = y1 = x2 = y2 = k1 = k2 = -1; }
    // The suction of a soul into the side's icon (kind 200 or 201 single-player, 202 side A,
    // 203 side B): the souls fly in the world of the current map.
    void StartSuction(int kind);

    int32_t anScore[3];
    int32_t nGain;
    uint16_t awFlash[3];  // of the second, the third and the first score value
    int32_t nTime;
    uint8_t bBoardReceived;
    int32_t nPhase;
    int32_t nGainTimer, nFirstValueTimer;
    int32_t nSuctionTimer, nSuctionKind;
    uint8_t bRemoveArmed, bFreeSwapArmed;
    uint8_t bGuardHit;
    int16_t sGuardTimer;
    int8_t cGuardHitAnim;
    int16_t sWallTimer;
    int32_t nDeleteCounter;
    int32_t dx, dy;
    int32_t k1, k2;
    int32_t x1, y1, x2, y2;
    uint8_t _bDownOK, _bChangeOK, _bChangeCancelOK, _bDieOK, _bWait;
    uint8_t byTrickImage;
    int16_t sTrickImageTimer;
    // Set by a board with deletions until the next board without them.
    uint8_t bAfterDeletion;
};

struct VLKeeperTrick {
    char16_t szName[32];
    int32_t nCooldown;  // seconds
    int32_t nLeft;      // ticks
    int32_t nPrice;
    char16_t szDescription[64];
    uint8_t bSpare;
};

struct VLKeeperRanking {
    static constexpr int kRows = 10, kNameBytes = 20, kBytes = kRows * kNameBytes + 3 * kRows * 4;
    char aszName[kRows][kNameBytes];
    int32_t anValue[3][kRows];
    void Clear();
    // Ten 20-byte names, then three arrays of ten ints, as message 558 carries a table.
    void Read(const uint8_t* bytes);
};

class CVLKeeper {
public:
    static constexpr int kSoloCell = 41, kDuelCell = 31;
    static constexpr int kSpriteFirst = 32, kSprites = 28;
    static constexpr int kSoloDialog = 29249, kDuelDialog = 29262, kRankingDialog = 29287;
    static constexpr int kSoloList = 29260, kDuelList = 29283;

    CVLKeeper();
    ~CVLKeeper();
    CVLKeeper(const CVLKeeper&) = delete;
    CVLKeeper& operator=(const CVLKeeper&) = delete;

    // --- object and states ---
    void Start(uint8_t singlePlayer, uint8_t sideA, int opponentId);
    void Clear();
    void ResetMatch();
    void StartDuelCountdown();
    void StartTrickCooldown(int trick);
    void TickRankingDelay();
    bool CanRequestRanking() const;
    // The records of the local player and the opponent.
    VLKeeperSide& LocalSide() { return m_bSideA ? m_SideA : m_SideB; }
    VLKeeperSide& OtherSide() { return m_bSideA ? m_SideB : m_SideA; }
    VLKeeperBoard& BoardOf(VLKeeperSide& s) { return &s == &m_SideA ? m_BoardA : m_BoardB; }
    bool IsLocal(const VLKeeperSide& s) const { return (&s == &m_SideA) == (m_bSideA != 0); }
    int CellSize() const { return m_bSinglePlay ? kSoloCell : kDuelCell; }
    // A left click released on the own board at cell (x, y), or outside it (inside false); a
    // right press on the own board.
    void ClickBoard(int x, int y, bool inside);
    void RightClickBoard();

    // --- board phases ---
    void StepSwap(VLKeeperSide& side, VLKeeperSide& other, VLKeeperBoard& board, bool own);
    void RequestSwap(VLKeeperSide& side, VLKeeperSide& other, bool own);
    void StepSwapBack(VLKeeperSide& side, VLKeeperSide& other, VLKeeperBoard& board, bool own);
    void FinishSwapBack(VLKeeperSide& side, VLKeeperSide& other, bool own);
    void StepFreeSwap(VLKeeperSide& side, VLKeeperSide& other, VLKeeperBoard& board, bool own);
    void RequestFreeSwap(VLKeeperSide& side, VLKeeperSide& other, bool own);
    void StepDelete(VLKeeperSide& side, VLKeeperSide& other, bool own);
    void FinishDelete(VLKeeperSide& side, VLKeeperSide& other, bool own);
    void StepFall(VLKeeperSide& side, VLKeeperSide& other, VLKeeperBoard& board, VLKeeperBoard::Fall* falls, bool own);
    void FinishFall(VLKeeperSide& side, VLKeeperSide& other, bool own);
    // One side's phase step of a frame.
    void StepPhase(VLKeeperSide& side, VLKeeperSide& other, bool own);
    void ApplyDeletionA(const uint8_t* mask);
    void ApplyDeletionB(const uint8_t* mask);
    void PrepareSoloFall(int column, const uint8_t* board);
    void PrepareFallA(int column, const uint8_t* board);
    void PrepareFallB(int column, const uint8_t* board);

    // --- field requests and messages ---
    void SendCommand(int command);                        // 548
    void SendMove(int x1, int x2, int y1, int y2);        // 551
    void SendTrickUse(int kind, int x1, int x2, int y1, int y2);  // 554
    void SendRankingRequest(uint8_t which);               // 557
    void SendRoomSignal(uint8_t code);                    // 564
    void SendSideSignal(uint8_t code);                    // 565
    void OnRoomSignal(const uint8_t* record);             // 564
    void OnSideSignal(const uint8_t* record);             // 565
    void OnRanking(const uint8_t* record);                // 558
    // The board after a move (552): the stage's handler hands the checked body here.
    void ApplyBoard(const uint8_t* record);
    void ApplyTime(int32_t time, int32_t playerId);       // 553

    // --- peer relay messages ---
    void SendRelayState(int code);
    void SendRelayChoice(int side, int x, int y);
    void SendRelayChange(int code, int x1, int y1, int x2, int y2, int kind1, int kind2);
    void SendRelay(int code, int x1, int y1, int x2, int y2, int kind1, int kind2);
    void Recv_2State(const uint8_t* record);
    void Recv_2Choice(const uint8_t* record);
    void Recv_2Change(const uint8_t* record);
    void Recv_2CCancel(const uint8_t* record);
    void RecvRelay(const uint8_t* record);

    // --- per-frame update ---
    void Update();

    // --- tricks ---
    void FillTricks();
    void UseTrick(VLKeeperSide& side, int trick, uint8_t duel);
    void OnTrickEffect(const uint8_t* record);  // 555
    void ShowTrickImage(uint8_t image, uint8_t sideA);
    void UpdateTrickTooltip();
    void ShowTrickTooltip(int trick);

    // --- windows and lists ---
    void CreateWindows();
    void AddSoloMessage(const char16_t* text, uint32_t colour);
    void AddDuelMessage(const char16_t* text, uint32_t colour);
    void ShowRanking(uint8_t today);
    // The duel message list (29283); null before the windows are built.
    class CGUIListBox* DuelList();
    void LoadSprites();
    void ReleaseSprites();

    // --- drawing ---
    void Render();
    // The board statics' screen origins (left, top); false while the window or static is missing.
    bool BoardOrigin(const VLKeeperSide& side, int& left, int& top);
    void DrawSwap(VLKeeperSide& side, VLKeeperBoard& board, bool left);
    void DrawSwapBack(VLKeeperSide& side, VLKeeperBoard& board, bool left);
    void DrawFreeSwap(VLKeeperSide& side, VLKeeperBoard& board, bool left);
    void DrawDeleting(VLKeeperSide& side, VLKeeperBoard& board, bool left);
    void DrawFalling(VLKeeperSide& side, VLKeeperBoard& board, bool left);
    void DrawMoving(VLKeeperSide& side, bool left);
    void DrawWall(bool left);
    void DrawTrickImages();
    void DrawCooldownClock(int x, int y, float max, float left);
    jSprite* Sprite(int slot) const { return slot >= kSpriteFirst && slot < kSpriteFirst + kSprites ? m_apSprites[slot - kSpriteFirst] : nullptr; }

    // --- traces ---
    void WriteBoardLog(const uint8_t* board, const uint8_t* mask, const VLKeeperBoard& b);
    void TraceRelay(const char* file, int code);
    static void DeleteTraceFiles();

    // Members in the order the game keeps them.
    int32_t m_anLastSelection[4];  // x1, y1, x2, y2
    VLKeeperRanking m_TotalRanking, m_TodayRanking;
    VLKeeperTrick m_aTricks[6];
    VLKeeperSide m_SideA, m_SideB;
    int32_t m_nOpponentId;
    int32_t m_nRankingDelay;
    int32_t m_nStartSignal;
    uint8_t m_bOpponentPresent, m_bOpponentReady;
    uint8_t m_bSinglePlay;
    uint8_t m_bSideA;
    int32_t m_nState;
    int32_t m_nStateTimer;
    int32_t m_nDigit, m_nDigitX, m_nDigitY, m_nBrightness;
    float m_fZoom;
    CParticleManager* m_pFireworks;
    VLKeeperBoard m_BoardA, m_BoardB;
    uint8_t m_abSavedA[64], m_abSavedB[64];
    jSprite* m_apSprites[kSprites];
    uint8_t m_bRemovedUnit;
    int32_t m_nRemovedUnits;
    CGUIDialog m_RankingDialog{kRankingDialog}, m_SoloDialog{kSoloDialog}, m_DuelDialog{kDuelDialog};

    // The update's watchdog counters: single-player phases 2 and 1, duel phases 1, 3, 5, 8, 10.
    int32_t m_nSoloPhase2Ticks = 0, m_nSoloPhase1Ticks = 0;
    int32_t m_anDuelWaitTicks[5] = {};
    // The seat code of the last table joined (200-203), the shown ranking tab (0 today, 1 total).
    int32_t m_nSeat = 0;
    int32_t m_nRankingTab = 0;
    // The soul item each side's icon shows for a player other than the local one (the local
    // player's own is read from the equipment). Nothing the server or the opponent sends
    // names the opponent's soul, so these stay empty.
    struct Soul {
        int32_t nItemId = 0;
        uint16_t wValue = 0;
    };
    Soul m_aSouls[2];

private:
    void ResetSides();
    void PrepareFall(VLKeeperSide& side, VLKeeperBoard& board, int column, const uint8_t* next, bool solo);
    void ApplyDeletion(VLKeeperBoard& board, const uint8_t* mask);
    void Acknowledge(int n, uint8_t ownFlag);
    void Countdown(bool duel);
    void UpdateSolo();
    void UpdateDuel();
    void UpdateResult();
    void UpdateSuction(VLKeeperSide& side);
    bool MusicUpkeep();
    bool SenderKnown(int32_t sender) const;
    void ChangeSlide(VLKeeperSide& side, int x1, int y1, int x2, int y2, int k1, int k2, int phase);
    void ChangeDone(VLKeeperSide& side, int x1, int y1, int x2, int y2, int k1, int k2);
    void ChangeLand(VLKeeperSide& side, int x1, int y1, int x2, int y2, int k1, int k2, bool fromRelay);
    void ListLine(const char16_t* text, uint32_t colour);
    void DuelTrace(const char16_t* name);
};

extern CVLKeeper* g_pVLKeeper;

// The loading scene's creation (any previous object destroyed first, the windows built at once)
// and the end of the run.
void CreateVLKeeper();
void DeleteVLKeeper();
