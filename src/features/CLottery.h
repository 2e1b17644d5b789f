#pragma once
// The lottery: tickets of five numbers out of 1..30 for a numbered draw, graded against the
// server's five winning numbers and bonus number, with the main window (new ticket, the
// player's ten tickets, the prize) and the results window of earlier draws.
#include <cstdint>

#include "gui/CGUIDialog.h"

class jSprite;
class CGUIControl;

class CLottery {
public:
    static constexpr int kNumbers = 30, kPicks = 5, kTickets = 10, kRanks = 4, kSprites = 11;
    static constexpr int64_t kRank3Prize = 5000000, kRank4Prize = 500000, kTicketPrice = 100000;
    static constexpr int kTextUnits = 64;

    CLottery();
    ~CLottery();
    CLottery(const CLottery&) = delete;
    CLottery& operator=(const CLottery&) = delete;

    void Open();
    void Close();
    void ClearSelection();
    void PickRandom();
    void Purchase();
    void RequestResult();
    void SendClaim(int kind);
    bool HasDraw() const;
    int GetMark(int number) const;
    // Rank 1..4 of a ticket, 0 for none; numbers outside 1..30 match nothing.
    int GradeTicket(const uint8_t (&numbers)[kPicks]) const;
    // The player's winnings of the current draw (winnings mode) or the results texts of the
    // viewed draw (results mode).
    void ComputePrizes(bool resultsMode);
    void FillDrawSelector();
    void OnDrawSelected();
    void SetViewedPot(int64_t pot);
    static bool IsEventMap() { return false; }
    void OnDrawInfo(const uint8_t* record, int size);
    void OnDrawResult(const uint8_t* record, int size);
    static void OnGUIEvent(int event, int controlId, CGUIControl* control);
    bool HandleGridClick(uint32_t msg, uintptr_t wp, intptr_t lp);
    void Render();
    // Selects or frees number n (1..30) as a click on its grid cell does.
    void ToggleNumber(int n);

    uint8_t m_bOpen = 0;
    uint8_t m_abyNewTicket[kPicks] = {};
    uint8_t m_abyTickets[kTickets][kPicks] = {};
    uint8_t m_abyMarks[kNumbers] = {};
    uint8_t m_abyViewedNumbers[kPicks + 1] = {};
    int m_nViewedDraw = 0;
    int m_nCurrentDraw = 0;
    uint8_t m_abyCurrentWinners[kRanks] = {};
    uint8_t m_abyViewedWinners[kRanks] = {};
    uint8_t m_abyOwnRanks[kRanks] = {};
    char16_t m_aszPerWinner[kRanks][kTextUnits] = {};
    int32_t m_nViewedDrawTime = 0;
    int m_anGridColumns[6] = {};
    int m_anGridRows[5] = {};
    uint8_t m_abyTicketRanks[kTickets] = {};
    uint8_t m_abySelection[kNumbers] = {};
    int64_t m_nWinnings = 0;
    int64_t m_nPot = 0;
    int64_t m_nViewedPot = 0;
    int m_nSelectedCount = 0;
    char16_t m_aszTotals[kRanks][kTextUnits] = {};
    jSprite* m_apSprite[kSprites] = {};
    uint8_t m_bWindowsBuilt = 0;
    CGUIDialog m_MainWindow{70852};
    CGUIDialog m_ResultsWindow{70836};

private:
    void ClearDraw();
    void SetGridTables();
    void BuildMainWindow();
    void BuildResultsWindow();
    void ShowWindow(CGUIDialog& d);
};
extern CLottery g_Lottery;

// The field server's lottery messages (913, 916).
void OnLotteryDrawInfo(const uint8_t* record, int size);
void OnLotteryDrawResult(const uint8_t* record, int size);
