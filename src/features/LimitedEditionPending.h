#pragma once
// TODO(features): the cash shop's limited sale, as far as the sale announcement's answer asks
// it: the ten sale entries, the sale's end time and the three questions asked of them, each
// question counted. The cash shop fills the entries and the end time from the server.
#include <cstdint>

class CLimitedEdition {
public:
    static constexpr int kEntries = 10;
    static constexpr int kEndTimeChars = 32;
    // Only entries of these item ids are items of the sale.
    static constexpr int32_t kFirstSaleItem = 9650071, kLastSaleItem = 9650161;
    struct Entry {
        int32_t nStock = 0;
        int32_t nItemId = 0;
    };

    // The entries whose item id is a sale item.
    int CountSaleItems();
    // The end time "month-day hour:minute" (no year, seconds 0) against the local time: over
    // once that day has gone or, on that day, once the time has passed. A text that does not
    // read as a time counts as over, so that no sale of unknown end is offered.
    bool IsSaleOver(const char16_t* endTime);
    // No sale item has stock left.
    bool IsSoldOut();

    Entry m_aEntries[kEntries];
    char16_t m_szEndTime[kEndTimeChars] = {};
    int m_nCountAsks = 0, m_nOverAsks = 0, m_nSoldOutAsks = 0;
};
extern CLimitedEdition g_LimitedEdition;
