#pragma once
// The fees of the item services by kind: the kind is the last digit of the item's id minus 1.
// A kind the service does not know leaves no fee of its own.
#include <cstdint>

// 2 x level x level x 50, 100, 150, 250 or 500 for kinds 0-4; 0 for any other kind.
void GetLevelSquareFee(int kind, int level, int64_t& out);
// 50,000, 100,000, 200,000, 500,000, 1,000,000 or 2,000,000 for kinds 0-5; out unchanged else.
void GetStepFeeA(int kind, int64_t& out);
// 5,000, 20,000, 40,000, 70,000, 150,000 or 300,000 for kinds 0-5; out unchanged else.
void GetStepFeeB(int kind, int64_t& out);
