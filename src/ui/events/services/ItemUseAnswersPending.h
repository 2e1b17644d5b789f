#pragma once
// TODO(features): what the item-use answers read of the cash shop and the event map's object
// before those keep it: the cash shop's third balance, and whether the event object exists with
// the number of times it was told to end its state.
#include <cstdint>

struct ItemUseAnswersPending {
    int32_t nCashThirdBalance = 0;
    bool bEventObject = false;
    int nEventStatesEnded = 0;
};
extern ItemUseAnswersPending g_ItemUseAnswersPending;
