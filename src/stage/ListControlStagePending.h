#pragma once
// TODO(stage): the stage's fields that the list control, the Escape rule and the dialogs'
// checks read and write: the rows whose menus were opened, the friend menu's timer, the byte
// flags and counters of the busy tests and the item-registration layout.
#include <cstdint>

struct ListControlStagePending {
    int16_t m_sPopupRow = 0;         // row of 28014/28016/28018 whose member menu opened
    int16_t m_sMarkedRow = 0;        // the one marked row of 71312 when menu 71322 opened
    int8_t m_cFriendMenuRow = 0;     // row of 71503 whose menu 71519 opened
    int16_t m_sFriendMenuTimer = 0;  // the stage hides 71519 when it runs out
    int32_t m_nRow24342 = 0;         // row of 24342 the question 24343 was asked for
    // The busy and shop tests' stage values.
    int8_t byFlagS1 = 0, byFlagS2 = 0;
    int32_t nCounterT = 0;
    int32_t nShopNpcSkip = 0;
    int32_t nFlagE = 0;
    int32_t nStateM = 0;
    bool bEventObjectBusy = false;
    // The item-registration mode, its running flag and the layout calls.
    bool bRegistrationMode = false, bRegistrationRunning = false;
    int nRegistrationLayouts = 0;

    void Reset() { *this = ListControlStagePending(); }
};
extern ListControlStagePending g_ListControlStage;
