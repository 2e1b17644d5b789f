#pragma once
// The 16-byte field request a question prepares before it asks; its OK only sends it.
#include <cstdint>

struct PreparedRequest {
    uint8_t abRecord[16] = {};
    // Whether the record holds a header of its own kind (magic, a 16-byte request of the table,
    // the right check word): a record never prepared, or a stale one, is not sent.
    bool IsValid() const;
    // Sends it through the field connection when valid; false (with a log line) otherwise.
    bool Send() const;
    // The page and slot bytes of an item request.
    uint8_t Page() const { return abRecord[12]; }
    uint8_t Slot() const { return abRecord[13]; }
};
extern PreparedRequest g_PreparedRequest;
// The same for any 16-byte record a question kept: sent when its header is whole and of its
// kind, refused with a log line otherwise.
bool SendKeptRequest(const uint8_t (&record)[16]);
// A reward choice's kept record: a box of reward items (9010000-9209999) needs room on page 7
// for what it holds; any other reward (0 with no reward list open) sends at once.
bool SendRewardRequest(int rewardItem, const uint8_t (&record)[16]);
