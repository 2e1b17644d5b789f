#pragma once
// Number and date texts in the formats the string table gives.
#include <cstddef>
#include <cstdint>

// The date and hour of a 32-bit time value in the display format of text 1074013.
void FormatDateHour(int32_t timeValue, char16_t* out, size_t cap);
template <size_t N>
void FormatDateHour(int32_t timeValue, char16_t (&out)[N]) {
    FormatDateHour(timeValue, out, N);
}
// An amount with the two myriad unit characters of texts 1040051 and 1040052: a unit after
// the lowest four digits and one after the next four.
void FormatAmountUnits(double amount, char16_t* out, size_t cap);
template <size_t N>
void FormatAmountUnits(double amount, char16_t (&out)[N]) {
    FormatAmountUnits(amount, out, N);
}
