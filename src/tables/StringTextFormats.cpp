/*
 * Formats dates and amounts with the patterns and unit characters of the string table.
 */
#include "tables/StringTextFormats.h"

#include "core/TextUtil.h"
#include "platform/Clock.h"
#include "tables/StringTbl.h"

void FormatDateHour(int32_t timeValue, char16_t* out, size_t cap) {
    plat::clock::LocalTime t = plat::clock::ToLocal(static_cast<int64_t>(timeValue));
    // Hours 0 to 23 are passed as 1 to 24, so 13:20 gives hour 14.
    const int args[4] = {t.year, t.month, t.day, t.hour + 1};
    FormatWithInts(out, cap, GetStringText(1074013), args, 4);
}

void FormatAmountUnits(double amount, char16_t* out, size_t cap) {
    FormatAmountWithUnits(amount, GetStringText(1040051)[0], GetStringText(1040052)[0], out, cap);
}
