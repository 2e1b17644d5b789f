#pragma once
// The lottery's two windows, kept outside the GUI manager: while one is up a press may only
// activate the lottery's own dialogs. The lottery writes them, the GUI manager reads them.
struct LotteryWindows {
    bool m_bFirstVisible = false;
    bool m_bSecondVisible = false;
};
extern LotteryWindows g_Lottery;
