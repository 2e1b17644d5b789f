/*
 * Answers, by packet id, how large a peer message is and what it does to the sender's address,
 * from one constant table. The table is in id order so that FindUdpMessage can use a binary
 * search, and two compile-time checks stop the build when a row breaks the order or the size
 * range. The rows are static constants, so a returned pointer stays valid for the whole run and is
 * not released.
 */
#include "net/UdpPeerMessages.h"

#include <algorithm>
#include <iterator>

namespace {

using R = UdpAddressRule;
// One-letter names keep a row on one line; mind that Rs is the reset rule and S the sync rule.
constexpr UdpAddressRule A = R::Store, Rs = R::Reset, S = R::Sync, N = R::None;

// Sorted by id.
constexpr UdpMessageRow kRowsUdpPeerMessages[] = {
    {23, 240, A, true, "PKT_CS_23"},
    {37, 20, N, true, "PKT_UDP_PEER_PORT"},
    {38, 124, S, true, "PKT_UDP_PLAYER_SYNC"},
    {39, 48, A, true, "PKT_UDP_PLAYER_MOVE"},
    {40, 36, Rs, true, "PKT_UDP_PLAYER_MOVE_TO"},
    {41, 44, A, true, "PKT_UDP_PLAYER_SPEED"},
    {42, 40, A, true, "PKT_UDP_PLAYER_JUMP"},
    {43, 60, A, true, "PKT_UDP_PLAYER_ATTACK"},
    {44, 60, A, true, "PKT_UDP_PLAYER_DEFENCE"},
    {45, 76, A, true, "PKT_UDP_PLAYER_DAMAGE"},
    {46, 72, A, true, "PKT_UDP_PLAYER_SPELL"},
    {47, 20, A, true, "PKT_UDP_PLAYER_DEAD"},
    {48, 16, A, true, "PKT_UDP_PEER_PING"},
    {49, 92, A, true, "PKT_UDP_PLAYER_SKILL"},
    {161, 32, N, false, "PKT_UDP_PARTY_HP_SP"},
    {204, 20, N, false, "PKT_UDP_EMOTICON_CHAT"},
    {267, 36, A, true, "PKT_UDP_PET_MOVE"},
    {268, 36, Rs, true, "PKT_UDP_PET_MOVETO"},
    {269, 52, A, true, "PKT_UDP_PET_MOVE_BIRD"},
    {270, 56, Rs, true, "PKT_UDP_PET_MOVE_BIRD_TO"},
    {271, 32, A, true, "PKT_UDP_PET_SPEED"},
    {272, 44, A, true, "PKT_UDP_PET_JUMP"},
    {273, 44, A, true, "PKT_UDP_PET_ATTACK"},
    {274, 28, A, true, "PKT_UDP_PET_DEFENCE"},
    {275, 24, A, true, "PKT_UDP_PET_DAMAGE"},
    {276, 36, A, true, "PKT_UDP_PET_SPELL"},
    {277, 20, A, true, "PKT_UDP_PET_DEAD"},
    {278, 48, A, true, "PKT_UDP_PET_SKILL"},
    {279, 28, A, true, "PKT_UDP_PET_WARP"},
    {280, 24, A, true, "PKT_UDP_PET_SAY"},
    {384, 44, A, true, "PKT_UDP_SHADOW_SPEED"},
    {385, 48, A, true, "PKT_UDP_SHADOW_MOVE"},
    {386, 40, A, true, "PKT_UDP_SHADOW_JUMP"},
    {387, 60, A, true, "PKT_UDP_SHADOW_ATTACK"},
    {388, 92, A, true, "PKT_UDP_SHADOW_SKILL"},
    {389, 72, A, true, "PKT_UDP_SHADOW_SPELL"},
    {390, 28, A, true, "PKT_UDP_SPLAYER_WARP"},
    {559, 28, A, true, "PKT_UDP_SSW_RELAY"},
    {560, 20, A, true, "PKT_UDP_SSW_STATE"},
    {561, 20, A, true, "PKT_UDP_SSW_CHOICE"},
    {562, 24, A, true, "PKT_UDP_SSW_CHANGE"},
    {563, 24, A, true, "PKT_UDP_SSW_CANCEL"},
    {703, 20, A, true, "PKT_UDP_TARGET_EFFECT"},
    {727, 36, A, true, "PKT_UDP_PLAYER_CONDITION"},
    {744, 36, N, true, "PKT_UDP_744"},
    {752, 16, N, false, "PKT_UDP_752"},
    {811, 84, N, true, "PKT_UDP_811"},
    {1830, 20, N, true, "PKT_UDP_1830"},
};

// Strictly ascending: equal neighbours fail too, so a duplicate id stops the build just like a
// misplaced row.
constexpr bool Sorted() {
    for (size_t i = 1; i < std::size(kRowsUdpPeerMessages); ++i)
        if (kRowsUdpPeerMessages[i - 1].wId >= kRowsUdpPeerMessages[i].wId) return false;
    return true;
}
static_assert(Sorted());

// The sender's index fills bytes 12 to 15, so a record shorter than 16 bytes could not hold it.
constexpr bool Fits() {
    for (const UdpMessageRow& r : kRowsUdpPeerMessages)
        if (r.wSize < 16 || r.wSize > kUdpLargestRecord) return false;
    return true;
}
static_assert(Fits());

}  // namespace

// lower_bound gives the first row whose id is not below the wanted one, so the id is compared
// again: 50 lands on the row of 161 and gives null. 2000 lands on end, which is tested before the
// row is read.
const UdpMessageRow* FindUdpMessage(uint16_t id) {
    const UdpMessageRow* end = kRowsUdpPeerMessages + std::size(kRowsUdpPeerMessages);
    const UdpMessageRow* it = std::lower_bound(kRowsUdpPeerMessages, end, id, [](const UdpMessageRow& r, uint16_t v) { return r.wId < v; });
    return it != end && it->wId == id ? it : nullptr;
}

// count may be null when just the rows are wanted; they come in id order.
const UdpMessageRow* UdpMessageRows(size_t* count) {
    if (count) *count = std::size(kRowsUdpPeerMessages);
    return kRowsUdpPeerMessages;
}
