#pragma once
// Least forms of what the player value messages read of subsystems not built yet; each is
// marked with the folder that builds it, under the name it will have there.
#include <cstdint>
#include <string>
#include <vector>

#include "features/FeatureCallsPending.h"

class jObject_Player;
class CGUIListBox;

// TODO(stage): the stage's announced bonus theme, the current event kind and the last
// experience gain the stage keeps.
extern int g_nStageAnnouncedThemePending;
extern int g_nEventKindPending;
extern int64_t g_i64LastExpGainPending;
// TODO(core): the premium switch.
extern uint8_t g_bPremiumPending;
// TODO(game): the player state's quest marks refresh, its item wear check and the last
// collected item; each call counted.
void RefreshQuestMarksPending();
void CheckItemWearPending();
extern int g_nQuestMarkRefreshesPending, g_nItemWearChecksPending;
extern int32_t g_nLastCollectedItemPending;
// TODO(objects): a remote player's firework timer.
void SetFireworkTimerPending(jObject_Player* player, int value);
int GetFireworkTimerPending(const jObject_Player* player);

// TODO(features): the VLKeeper mini-game object (null while no game is open): its window
// flags, its own line list and what it was asked to mark or send.
class CVLKeeper {
public:
    struct Line {
        std::u16string text;
        uint32_t colour;
    };
    void AddLine(const char16_t* text, uint32_t colour) { m_Lines.push_back({text ? text : u"", colour}); }
    void MarkControl(int code) { m_nMarkedCode = code; }
    void SendStateDatagram(uint8_t value) { m_nSentState = value; }

    uint8_t m_bGameWindow = 0, m_bSecondFlag = 0, m_bThirdFlag = 0;
    // The other player of the game (-1 none); the mount switch is refused while there is one.
    int m_nPartnerId = -1;
    std::vector<Line> m_Lines;
    // The game window's chat list box (29283); null without a window.
    CGUIListBox* m_pChatList = nullptr;
    int m_nMarkedCode = -1;
    int m_nSentState = -1;

    // The block boards: 8 x 8 cells, cell (x, y) at x + 8 y, 0xFF empty.
    static constexpr int kSide = 8, kCells = 64;
    static constexpr uint8_t kEmpty = 0xFF;
    // One player's panel (the first serves single play as well).
    struct Panel {
        int32_t nA = 0, nB = 0, nC = 0;
        int32_t nGain = 0, nGainTimer = 0, nATimer = 0;
        int16_t anAnim[3] = {};  // the animation counters of A, B and C
        int32_t nStartState = 0;
        uint8_t bStarted = 0;
        int32_t nState = -1;
        // The selected cell pair (x1, y1, x2, y2) and two further selection values.
        int32_t anSelection[6] = {-1, -1, -1, -1, -1, -1};
        uint8_t abBoard[kCells];
        uint8_t abShown[kCells];
        // The blocks a removal took, kept for its animation (kEmpty where none was taken).
        uint8_t abRemoved[kCells];
        uint8_t abMarks[5] = {};
        Panel() {
            for (int i = 0; i < kCells; ++i) abBoard[i] = abShown[i] = abRemoved[i] = kEmpty;
        }
    };
    uint8_t m_bSinglePlay = 0;
    Panel m_aPanels[2];
    int32_t m_nGameNumber = 0;
    // The selection the player has made and not yet sent (x1, y1, x2, y2).
    int32_t m_anPendingSelection[4] = {-1, -1, -1, -1};
    // Set by a removal until the next board of the same panel: single play, first, second.
    uint8_t m_abRemovalApplied[3] = {};
    // The game's board steps: the removal keeps each masked cell's block for its animation and
    // empties the cell; a column falls into the received board's column (animated or not,
    // counted); the log step writes only while the debug setting is on (counted then).
    void ApplyRemoval(int panel, const uint8_t* mask) {
        Panel& p = m_aPanels[panel];
        for (int i = 0; i < kCells; ++i) {
            p.abRemoved[i] = mask[i] == 1 ? p.abBoard[i] : kEmpty;
            if (mask[i] == 1) p.abBoard[i] = kEmpty;
        }
    }
    void DropColumn(int panel, int column, const uint8_t* board, bool animated) {
        Panel& p = m_aPanels[panel];
        for (int y = 0; y < kSide; ++y) p.abBoard[column + kSide * y] = board[column + kSide * y];
        ++(animated ? m_nAnimatedFalls : m_nFalls);
    }
    void LogBoards(const uint8_t*, const uint8_t*, int) {
        if (m_bDebugLog) ++m_nLogWrites;
    }
    int m_nFalls = 0, m_nAnimatedFalls = 0;
    bool m_bDebugLog = false;
    int m_nLogWrites = 0;
    // The panel messages (recorded).
    VD_FEATURE_CALL(CVLKeeper, ApplyPanelState)
    VD_FEATURE_CALL(CVLKeeper, SetPanels)
    VD_FEATURE_CALL(CVLKeeper, ApplyReady)
    VD_FEATURE_CALL(CVLKeeper, ApplyGuard)
};
extern CVLKeeper* g_pVLKeeper;
