// The mini-game object: its records, the game's start and end, the match reset and the rules
// of a move on the own board.
#include "features/vlkeeper/CVLKeeper.h"

#include <cstring>

#include "features/vlkeeper/VLKeeperKit.h"
#include "gui/CGUIManager.h"
#include "media/CParticleManager.h"

// Owns the single game object, resets its state at several depths and turns clicks on the own
// board into moves. Start runs Clear and then sets up a new game, while ResetMatch renews the
// scores and timers and leaves the boards alone. In solo play a click changes the side's record
// directly; in a duel selections and swaps go out as relay messages. A side's nPhase of -1 means
// it is idle, and input is taken only then.
CVLKeeper* g_pVLKeeper = nullptr;

// The global is set before CreateWindows runs, so code called from there can already reach the
// object through it.
void CreateVLKeeper() {
    DeleteVLKeeper();
    g_pVLKeeper = new CVLKeeper();
    g_pVLKeeper->CreateWindows();
}

// The global is emptied before the delete, so nothing called during destruction finds the dying
// object through it. Calling this without a game does nothing.
void DeleteVLKeeper() {
    CVLKeeper* game = g_pVLKeeper;
    g_pVLKeeper = nullptr;
    delete game;
}

// Filling by bytes works because each cell is one byte and 255 marks an empty one. The falls go
// back to zero distance.
void VLKeeperBoard::Reset() {
    std::memset(abEntry, kEmpty, sizeof abEntry);
    std::memset(abCells, kEmpty, sizeof abCells);
    std::memset(abDying, kEmpty, sizeof abDying);
    for (Fall& f : aFall) f = Fall{};
}

// Back to an idle side: phase -1 lets ClickBoard accept input again, and -1 in the cell fields
// means nothing is selected.
void VLKeeperSide::Reset() {
    anScore[0] = anScore[1] = anScore[2] = 0;
    nGain = 0;
    awFlash[0] = awFlash[1] = awFlash[2] = 255;
    nTime = 0;
    bBoardReceived = 0;
    nPhase = -1;
    nGainTimer = nFirstValueTimer = 0;
    nSuctionTimer = 0, nSuctionKind = 0;
    bRemoveArmed = bFreeSwapArmed = 0;
    bGuardHit = 0;
    sGuardTimer = -1;
    cGuardHitAnim = -1;
    sWallTimer = -1;
    nDeleteCounter = 0;
    dx = dy = 0;
    ClearCells();
    _bDownOK = _bChangeOK = _bChangeCancelOK = _bDieOK = _bWait = 0;
    byTrickImage = 255;
    sTrickImageTimer = -1;
    bAfterDeletion = 0;
}

void VLKeeperRanking::Clear() {
    std::memset(aszName, 0, sizeof aszName);
    std::memset(anValue, 0, sizeof anValue);
}

// The caller must supply kBytes bytes: 200 of names followed by 120 of values, 320 in all.
void VLKeeperRanking::Read(const uint8_t* bytes) {
    std::memcpy(aszName, bytes, sizeof aszName);
    // Every name ends inside its 20 bytes, whatever the server wrote.
    for (auto& name : aszName) name[kNameBytes - 1] = 0;
    std::memcpy(anValue, bytes + sizeof aszName, sizeof anValue);
}

// The sprite slots and m_pFireworks must start as null, because the first Clear already releases
// them.
CVLKeeper::CVLKeeper() {
    m_TotalRanking.Clear();
    m_TodayRanking.Clear();
    std::memset(m_aTricks, 0, sizeof m_aTricks);
    m_nOpponentId = -1;
    m_nRankingDelay = 0;
    m_nStartSignal = -1;
    m_bOpponentPresent = m_bOpponentReady = 0;
    m_bSinglePlay = 0;
    m_bSideA = 1;
    m_nState = -1;
    m_nStateTimer = 0;
    m_nDigit = m_nDigitX = m_nDigitY = 0;
    m_nBrightness = 50;
    m_fZoom = 1.0f;
    m_pFireworks = nullptr;
    std::memset(m_abSavedA, VLKeeperBoard::kEmpty, sizeof m_abSavedA);
    std::memset(m_abSavedB, VLKeeperBoard::kEmpty, sizeof m_abSavedB);
    for (jSprite*& s : m_apSprites) s = nullptr;
    m_bRemovedUnit = 0;
    m_nRemovedUnits = 0;
    for (int32_t& v : m_anLastSelection) v = -1;
}

CVLKeeper::~CVLKeeper() {
    if (g_pVLKeeper == this) g_pVLKeeper = nullptr;
    Clear();
    // The dialogs leave the manager's list with the object.
    for (CGUIDialog* d : {&m_DuelDialog, &m_SoloDialog, &m_RankingDialog}) {
        // Skipped when the manager has already been destroyed. The walk goes backwards so that
        // removing entry i does not shift entries still to be visited.
        if (!CGUIManager::s_bGone)
            for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
                if (g_GUIManager.m_Dialogs[i] == d) g_GUIManager.m_Dialogs.Remove(i);
        if (g_pDialogActive == d) g_pDialogActive = nullptr;
    }
}

void CVLKeeper::ResetSides() {
    m_SideA.Reset();
    m_SideB.Reset();
}

// Clear has to come first: it resets the mode, the state, the opponent id and the fireworks, all
// of which are set below. Solo play begins in state 1, a duel in state 8.
void CVLKeeper::Start(uint8_t singlePlayer, uint8_t sideA, int opponentId) {
    Clear();
    m_bSinglePlay = singlePlayer;
    m_pFireworks = new CParticleManager();
    m_pFireworks->Start();
    m_fZoom = 1.0f;
    m_nState = singlePlayer ? 1 : 8;
    m_nBrightness = 50;
    m_nDigitX = m_nDigitY = m_nDigit = 0;
    LoadSprites();
    m_bSideA = sideA;
    m_nOpponentId = opponentId;
    DeleteTraceFiles();
}

// May run repeatedly, as before each Start and again in the destructor. The rankings, their
// request delay and the side flag survive it.
void CVLKeeper::Clear() {
    m_bRemovedUnit = 0;
    m_nRemovedUnits = 0;
    m_bSinglePlay = 0;
    m_nState = -1;
    m_nStateTimer = 0;
    ReleaseSprites();
    delete m_pFireworks;
    // Nulled so that the next Clear does not delete the same object twice.
    m_pFireworks = nullptr;
    for (CGUIDialog* d : {&m_SoloDialog, &m_DuelDialog, &m_RankingDialog}) {
        d->SetVisible(false);
        d->OnFocusOut();
    }
    m_nOpponentId = -1;
    m_nStartSignal = -1;
    ResetSides();
    m_bOpponentPresent = 0;
    m_fZoom = 1.0f;
    // Just the running cooldown ends; name, price and cooldown length stay in the trick.
    for (VLKeeperTrick& t : m_aTricks) t.nLeft = 0;
    m_BoardA.Reset();
    m_BoardB.Reset();
    std::memset(m_abSavedA, VLKeeperBoard::kEmpty, sizeof m_abSavedA);
    std::memset(m_abSavedB, VLKeeperBoard::kEmpty, sizeof m_abSavedB);
    for (int32_t& v : m_anLastSelection) v = -1;
    m_nSoloPhase1Ticks = m_nSoloPhase2Ticks = 0;
    for (int32_t& n : m_anDuelWaitTicks) n = 0;
}

// Unlike Clear, this keeps the state, the boards, the sprites and the opponent id, so
// StartDuelCountdown can set state 10 before calling it.
void CVLKeeper::ResetMatch() {
    ResetSides();
    m_fZoom = 1.0f;
    m_nStateTimer = 400;
    m_nBrightness = m_nDigitX = m_nDigitY = m_nDigit = 0;
    for (VLKeeperTrick& t : m_aTricks) t.nLeft = 0;
    m_bOpponentPresent = m_bOpponentReady = 0;
}

void CVLKeeper::StartDuelCountdown() {
    m_nState = 10;
    ResetMatch();
}

// Converts seconds to ticks at 40 per second: a cooldown of 15 sets 600. An index outside the six
// tricks is ignored.
void CVLKeeper::StartTrickCooldown(int trick) {
    if (trick < 0 || trick > 5) return;
    m_aTricks[trick].nLeft = m_aTricks[trick].nCooldown * 40;
}

// Stops at zero, the value CanRequestRanking waits for.
void CVLKeeper::TickRankingDelay() {
    if (m_nRankingDelay > 0) --m_nRankingDelay;
}

bool CVLKeeper::CanRequestRanking() const {
    return m_nRankingDelay == 0 && (m_nState == 2 || m_nState == 6 || m_nState == 9);
}

namespace {
constexpr const char16_t* kVlkChoiceSound = u"sound/VLKeeper/B_Choice.wav";
// True for exactly one step along a row or a column. Diagonal neighbours fail, and so does the
// same cell twice.
bool VlkAdjacent(int x1, int y1, int x2, int y2) {
    return (y1 == y2 && (x2 - x1 == 1 || x1 - x2 == 1)) || (x1 == x2 && (y2 - y1 == 1 || y1 - y2 == 1));
}
}  // namespace

// The first click selects a cell and the second on a neighbour swaps the two; a second click
// farther away selects anew. Ignored unless the side is idle and the game is in its playing state,
// 5 alone or 12 in a duel.
void CVLKeeper::ClickBoard(int x, int y, bool inside) {
    VLKeeperSide& s = LocalSide();
    if (s.nPhase != -1 || m_nState != (m_bSinglePlay ? 5 : 12)) return;
    const bool solo = m_bSinglePlay != 0;
    const int code = m_bSideA ? 0 : 1;
    // A click on the board's rim that falls just past a cell counts for the nearest one: -1
    // becomes 0 and 8 becomes 7.
    if (inside && !vlk::Coord(x)) x = x < 0 ? 0 : 7;
    if (inside && !vlk::Coord(y)) y = y < 0 ? 0 : 7;
    // A click outside drops the selection, in a duel by a relay message and only if there is one.
    if (!inside) {
        if (solo) {
            vlk::Sound(514, kVlkChoiceSound);
            s.ClearCells();
        } else if (s.HasFirstCell()) {
            SendRelayState(m_bSideA ? 0 : 12);
        }
        return;
    }
    VLKeeperBoard& b = BoardOf(s);
    // The cell becomes the first one: at once alone, through the peers in a duel.
    auto choose = [&] {
        if (!solo) return SendRelayChoice(code, x, y);
        s.x1 = x, s.y1 = y;
        vlk::Sound(514, kVlkChoiceSound);
    };
    if (!s.HasFirstCell()) {
        // An armed removal uses up this click and selects nothing. It is disarmed at once, so it
        // works for one unit.
        if (s.bRemoveArmed) {
            s.bRemoveArmed = 0;
            // The arguments run x1, x2, y1, y2, so the cell goes in the first and third place.
            SendTrickUse(3, x, 0, y, 0);
            StartTrickCooldown(2);
            vlk::Sound(518, u"sound/VLKeeper/B_Remove.wav");
            if (solo) {
                m_bRemovedUnit = 1;
                ++m_nRemovedUnits;
            }
            return;
        }
        return choose();
    }
    const bool free = s.bFreeSwapArmed != 0;
    // A free swap skips the neighbour test, so any second cell will do.
    if (!free && !VlkAdjacent(s.x1, s.y1, x, y)) return choose();
    if (free) s.bFreeSwapArmed = 0;
    // Cells are stored row by row: x 3, y 2 is index 19. The kinds must be read before the cells
    // are emptied below.
    const int k1 = b.abCells[s.x1 + 8 * s.y1], k2 = b.abCells[x + 8 * y];
    if (!solo) {
        // The code tells the kind of swap and the side: 1 or 2 from side A, 5 or 6 from side B,
        // the higher of each pair for a free swap.
        SendRelayChange(free ? (m_bSideA ? 2 : 6) : (m_bSideA ? 1 : 5), s.x1, s.y1, x, y, k1, k2);
        return;
    }
    s.x2 = x, s.y2 = y;
    s.k1 = k1, s.k2 = k2;
    // Both cells stay empty while the units are on the move; k1 and k2 hold what was in them.
    b.abCells[s.x1 + 8 * s.y1] = VLKeeperBoard::kEmpty;
    b.abCells[x + 8 * y] = VLKeeperBoard::kEmpty;
    // Leaving -1 also blocks further clicks until the swap's phases are over.
    s.nPhase = free ? 4 : 0;
}

// Drops the selection under the same conditions as ClickBoard. In a duel the message goes out even
// when no cell is selected.
void CVLKeeper::RightClickBoard() {
    VLKeeperSide& s = LocalSide();
    if (s.nPhase != -1 || m_nState != (m_bSinglePlay ? 5 : 12)) return;
    if (m_bSinglePlay)
        s.ClearCells();
    else
        SendRelayState(m_bSideA ? 0 : 12);
}
