/*
 * Plays moves on whichever board is active and logs the accepted ones, so that the log alone can
 * rebuild a position. Place, TakeBack and Pass change the board first and record only on success.
 * ReplayTo switches the active board and sends the log back through the same three methods, and
 * that switch is what keeps them from logging again. Start wipes the rule flags, so the rule
 * setters have to be called after it.
 */
#include "protocol/COmokMatch.h"

void COmokMatch::Reset() {
    for (uint8_t& r : m_abRules) r = 0;
    m_History.clear();
    m_ReplayBoard.Clear();
    m_MainBoard.Clear();
    m_pActive = &m_MainBoard;
}

void COmokMatch::Start() {
    Reset();
    m_pActive->Start();
}

void COmokMatch::SetWhiteRules(bool doubleThreeAllowed, bool overlineWins) {
    m_abRules[0] = doubleThreeAllowed ? 1 : 0;
    m_abRules[1] = overlineWins ? 1 : 0;
}

void COmokMatch::SetBlackRules(bool doubleThreeAllowed, bool overlineWins) {
    m_abRules[2] = doubleThreeAllowed ? 1 : 0;
    m_abRules[3] = overlineWins ? 1 : 0;
}

void COmokMatch::Record(int x, int y, int kind) {
    // What is played on the replay board is the history itself: it is not written again.
    if (IsReplaying()) return;
    m_History.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), kind});
}

int COmokMatch::Place(int x, int y) {
    const int colour = m_pActive->m_nPlayerToMove;
    if (colour != 1 && colour != 2) return COmokBoard::kInvalid;
    // White's pair sits first: colour 2 reads entries 0 and 1, colour 1 reads entries 2 and 3.
    const uint8_t* rules = colour == 2 ? m_abRules : m_abRules + 2;
    const int result = m_pActive->PlaceStone(x, y, rules[0] != 0, rules[1] != 0);
    if (result == COmokBoard::kPlaced) Record(x, y, kStone);
    return result;
}

bool COmokMatch::TakeBack(int colour) {
    if (!m_pActive->TakeBack(colour)) return false;
    // A take-back names no cell, so both coordinates carry the same 255 filler that HistoryEntry
    // defaults to.
    Record(255, 255, colour == 1 ? kTakeBackBlack : kTakeBackWhite);
    return true;
}

bool COmokMatch::Pass() {
    if (!m_pActive->Pass()) return false;
    Record(255, 255, kPass);
    return true;
}

bool COmokMatch::ReplayTo(int n) {
    if (n < 0 || static_cast<size_t>(n) >= m_History.size()) return false;
    // The replay board is started like the live one, so that its stones can be placed again.
    m_ReplayBoard.Start();
    m_pActive = &m_ReplayBoard;
    for (int i = 0; i < n; ++i) {
        const HistoryEntry& h = m_History[static_cast<size_t>(i)];
        switch (h.kind) {
            // Replayed stones are judged by the flags now in m_abRules, so rules changed after a
            // stone was played can alter the replay.
            case kStone: Place(h.x, h.y); break;
            case kTakeBackBlack: TakeBack(1); break;
            case kTakeBackWhite: TakeBack(2); break;
            case kPass: Pass(); break;
            default: break;
        }
    }
    return true;
}
