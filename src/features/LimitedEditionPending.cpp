/*
 * Answers the sale questions from the entries and the end time text handed in, and raises a
 * counter on each question before any early return.
 */
#include "features/LimitedEditionPending.h"

#include <cstdio>

#include "platform/Clock.h"

CLimitedEdition g_LimitedEdition;

namespace {

bool IsSaleItem(int32_t id) { return id >= CLimitedEdition::kFirstSaleItem && id <= CLimitedEdition::kLastSaleItem; }

}  // namespace

int CLimitedEdition::CountSaleItems() {
    ++m_nCountAsks;
    int n = 0;
    for (const Entry& e : m_aEntries) n += IsSaleItem(e.nItemId) ? 1 : 0;
    return n;
}

bool CLimitedEdition::IsSaleOver(const char16_t* endTime) {
    ++m_nOverAsks;
    char text[kEndTimeChars] = {};
    // Stopping one short of the zeroed buffer's end keeps the terminator. A null endTime leaves
    // the text empty, which then fails to parse.
    for (int i = 0; endTime && endTime[i] && i < kEndTimeChars - 1; ++i)
        text[i] = endTime[i] < 0x80 ? static_cast<char>(endTime[i]) : '?';
    int month = 0, day = 0, hour = 0, minute = 0;
    if (std::sscanf(text, "%d-%d %d:%d", &month, &day, &hour, &minute) != 4) return true;
    const plat::clock::LocalTime now = plat::clock::NowLocal();
    if (month != now.month) return month < now.month;
    if (day != now.day) return day < now.day;
    // An end of 18:30 is second 66600: at 18:30:00 the sale still runs, at 18:30:01 it is over.
    return hour * 3600 + minute * 60 < now.hour * 3600 + now.minute * 60 + now.second;
}

bool CLimitedEdition::IsSoldOut() {
    ++m_nSoldOutAsks;
    for (const Entry& e : m_aEntries)
        if (IsSaleItem(e.nItemId) && e.nStock > 0) return false;
    // Also reached when no entry is a sale item, so an empty table counts as sold out.
    return true;
}
