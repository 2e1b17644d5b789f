/*
 * Turns the text of the last-tab file into a category and a sub-tab, reading both lines before
 * using either, so a broken second line also discards a good first one.
 */
#include "features/CashShopLastTab.h"

#include <cstdint>

#include "core/CLog.h"
#include "features/CashShopRecords.h"

namespace {

// One decimal line: optional blanks and sign, digits, then the line's end. False when it is
// not one or it does not fit an int.
bool ReadLastTabNumber(const char*& p, const char* end, int* out) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    int64_t v = 0;
    const char* digits = p;
    while (p < end && *p >= '0' && *p <= '9') {
        v = v * 10 + (*p++ - '0');
        // Tested after each digit, so v stays far below the 64-bit limit however long the line is;
        // -2147483648 is refused too.
        if (v > INT32_MAX) return false;
    }
    if (p == digits) return false;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
    if (p < end && *p != '\n') return false;
    if (p < end) ++p;
    *out = static_cast<int>(negative ? -v : v);
    return true;
}

bool IsRememberedSubTab(int subTab) { return subTab != 1118 && CashShopSubTabIndex(subTab) >= 0; }

}  // namespace

CashShopLastTab ParseCashShopLastTab(const char* text, size_t size) {
    CashShopLastTab out;
    if (!text) return out;
    const char* p = text;
    const char* end = text + size;
    int category = 0, subTab = 0;
    if (!ReadLastTabNumber(p, end, &category) || !ReadLastTabNumber(p, end, &subTab)) {
        g_Log.Write("cl.dat refused: not two decimal lines");
        return out;
    }
    out.nCategory = category >= 1101 && category <= 1108 ? category : 1108;
    // Checked against the category after its correction: with a first line of 1200, only a sub-tab
    // of 1108 can be kept.
    if (IsRememberedSubTab(subTab) && CashShopCategoryOf(subTab) == out.nCategory) out.nSubTab = subTab;
    return out;
}
