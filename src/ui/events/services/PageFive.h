#pragma once
// The two answers that start the service panel's page-five process on the items of its slots
// 800001 and 800002 (both of inventory page 5): the merge (61008) tests the fee and the value
// limit of the second item's level table, the combine (61024) the halved first value against it.
#include <cstdint>

class CGUIControl;
struct PetItemRec;

// Set while the panel's timer code carries out the page-five process, with its counter.
extern uint8_t g_bPageFiveProcess;
extern int32_t g_nPageFiveProcessCounter;

// The sum of the record's per-level values 1 to k - 1 for k from 2 to 10; 0 for any other k
// or no record.
int64_t GetLevelValueSum(const PetItemRec* record, int k);

// Both flags set and the counter back to 0.
void StartPageFiveProcess();
void CheckPageFiveMerge(CGUIControl*& control);
void CheckPageFiveCombine(CGUIControl*& control);
