#pragma once
// A five-in-a-row match: the live board, the rules of each colour, the history of what was
// played (stones, take-backs, passes) and a second board on which the history is replayed.
#include <cstdint>
#include <vector>

#include "protocol/COmokBoard.h"

class COmokMatch {
public:
    // History kinds.
    static constexpr int kStone = 1, kTakeBackBlack = 2, kTakeBackWhite = 3, kPass = 4;
    struct HistoryEntry {
        uint8_t x = 255, y = 255;
        int32_t kind = 0;
    };

    COmokMatch() = default;
    // The active board points into this object.
    COmokMatch(const COmokMatch&) = delete;
    COmokMatch& operator=(const COmokMatch&) = delete;

    void Reset();
    void Start();
    void SetWhiteRules(bool doubleThreeAllowed, bool overlineWins);
    void SetBlackRules(bool doubleThreeAllowed, bool overlineWins);
    int Place(int x, int y);
    bool TakeBack(int colour);
    bool Pass();
    // Replays the first n history records on the replay board, which stays active until
    // EndReplay; false when n is not a count of records there are.
    bool ReplayTo(int n);
    void EndReplay() { m_pActive = &m_MainBoard; }
    bool IsReplaying() const { return m_pActive != &m_MainBoard; }

    int GetPlayerToMove() const { return m_pActive->m_nPlayerToMove; }
    int GetWinner() const { return m_pActive->GetWinner(); }
    bool IsFull() const { return m_pActive->IsFull(); }
    int GetCell(int x, int y) const { return m_pActive->GetCell(x, y); }
    void NextTurn() { m_pActive->NextTurn(); }
    void SetPlayerToMove(int colour) { m_pActive->m_nPlayerToMove = colour; }
    void SetActive(bool on) { m_pActive->m_bActive = on ? 1 : 0; }
    void SetOver(bool on) { m_pActive->m_bOver = on ? 1 : 0; }

    const std::vector<HistoryEntry>& History() const { return m_History; }
    const COmokBoard& MainBoard() const { return m_MainBoard; }
    const COmokBoard& ActiveBoard() const { return *m_pActive; }

    // White's double-three and overline flags, then black's.
    uint8_t m_abRules[4] = {};

private:
    void Record(int x, int y, int kind);

    COmokBoard m_ReplayBoard;
    COmokBoard m_MainBoard;
    COmokBoard* m_pActive = &m_MainBoard;
    std::vector<HistoryEntry> m_History;
};
