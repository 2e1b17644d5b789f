#pragma once
// TODO(features): the feature windows, panels and mini-games replace this.
#include <cstdint>
#include <string>
#include <vector>

#include "features/FeatureCallsPending.h"

class CMiniGame {
public:
    void Reset() { m_nKind = m_nPhase = -1; }
    // The timed mini-game (kind 1) is running in any phase but none.
    bool IsPlaying() const { return m_nKind == 1 && m_nPhase != -1; }
    // Any mini-game is running (monsters' touches then hand the pet over).
    bool IsRunning() const { return m_bRunning; }
    bool m_bRunning = false;
    int m_nKind = -1, m_nPhase = -1;
    // The field messages' calls until the panel is built: a start takes its mode, round and
    // time (a negative time the default 7200 steps); the countdown value, the map the game was
    // started for, the state value of a refresh and the result records are kept.
    static constexpr int kDefaultTime = 7200;
    void Start(int mode, int round, int time) {
        m_nKind = mode, m_nPhase = round, m_nTime = time < 0 ? kDefaultTime : time;
        ++m_nStarts;
    }
    void SetStateFromValue(int value) {
        m_nStateValue = value;
        ++m_nRefreshes;
    }
    void ShowResult(const uint8_t* record, int size, int kind) {
        m_LastResult.assign(record, record + size);
        m_nResultKind = kind;
    }
    int m_nTime = 0, m_nCountdown = 0, m_nStarts = 0, m_nStateValue = 0, m_nRefreshes = 0, m_nResultKind = 0;
    int m_nTheme = 0, m_nStage = 0;
    std::vector<uint8_t> m_LastResult;
};
extern CMiniGame g_MiniGame;

// The yut-nori board window: the fields its reset writes, in the class's order.
class CYutNori {
public:
    struct Stick {
        uint8_t byFace = 1;  // the side shown
        int32_t nX = 0, nY = 0;
    };
    // Ready for a new throw; frees nothing, keeps the sprites and the cell-position table.
    void ResetBoard();
    int32_t m_nBoardState = 0;  // a throw starts only in state 0
    int32_t m_nGauge = 0;       // 0-172
    uint8_t m_bGaugeRising = 0, m_bGaugeRunning = 0;
    int32_t m_nGaugeTarget = 0;
    int32_t m_nAnimCountdown = -1;
    Stick m_aSticks[4];
    int32_t m_nThrowResult = -1;
    int32_t m_nPieceCell = 0;
    int32_t m_nPieceShownCell = 0;  // nothing is drawn for 0 and 20
    int32_t m_anItemCell[5] = {};
    int32_t m_anItemShownCell[5] = {};
    // The board's active byte: set while the board game is on the stage (the state above is not
    // 0 while a game runs); monsters then touch nobody.
    uint8_t m_bBoardActive = 0;
    // Modes 4 and 5 let a throw go without a ticket; set by the board game's messages.
    int32_t m_nFreeThrowMode = 0;
    // TODO(features): the board game started again after a result (recorded with its argument).
    void Start(int argument) {
        const uint8_t arg = static_cast<uint8_t>(argument);
        RecordFeatureCall("CYutNori::Start", &arg, 1);
    }
    // The board game's field messages (recorded).
    VD_FEATURE_CALL(CYutNori, ApplyState)
    VD_FEATURE_CALL(CYutNori, ShowReward)
    // TODO(features): the board window released when it closes (recorded).
    void Release() { RecordFeatureCall("CYutNori::Release", nullptr, 0); }
};
extern CYutNori g_YutNori;

void LoadDuelSprites();
// Panels, dialogs and collections the game created (shutdown).
void DeleteFeaturePanels();
void ReleaseCollections();
void ReleaseGlobalDialogs();
void ReleaseYutBoard();

