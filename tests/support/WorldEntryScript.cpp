/*
 * Composes server messages field by field and plays them to a loopback client in the order of a
 * world entry. WorldEntryMessages puts the warp answer first, and StageEntryHold depends on that:
 * it sends element 0 at once and keeps the rest until request 29 arrives. WorldEntryOnLogin sits
 * above it and starts the sequence on request 24. Neither Serve method loops until a request
 * comes; each looks at the requests received so far and has to be called again.
 */
#include "support/WorldEntryScript.h"

#include <cstring>

#include "net/GameHeader.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/GroundMessages.h"
#include "support/ItemPageMessages.h"
#include "support/PlayerStateMessages.h"

namespace fixture {

namespace {
// Sizes and offsets are those of the whole record with its 12-byte header, which the body leaves
// out: a 20-byte record has 8 body bytes, all zero until written.
RecordBody Body(size_t recordSize) { return RecordBody(recordSize - 12, 0); }
// The type of v decides how many bytes are written, so callers pass exact-width values. Offset 16
// lands at body byte 4; the offset must be at least 12 and the value must fit in the body, as
// memcpy checks neither.
template <typename T>
void AtWorldEntryScript(RecordBody& b, size_t offset, T v) {
    std::memcpy(b.data() + offset - 12, &v, sizeof v);
}
// Fills ten bytes: public address, local address at +4, port at +8. The port is copied as stored,
// so it must already be in network order.
void PutAddress(RecordBody& b, size_t at, const PeerAddress& a) {
    std::memcpy(b.data() + at - 12, a.publicIp, 4);
    std::memcpy(b.data() + at - 12 + 4, a.localIp, 4);
    std::memcpy(b.data() + at - 12 + 8, &a.portNet, 2);
}
}  // namespace

// Swaps the two bytes: 0x1234 becomes 0x3412. The cast drops what the left shift pushes above 16
// bits.
uint16_t NetPort(uint16_t hostPort) { return static_cast<uint16_t>((hostPort >> 8) | (hostPort << 8)); }

Packet WarpAnswerPacket(int16_t theme, int16_t stage, int16_t x, int16_t y) {
    RecordBody b = Body(20);
    AtWorldEntryScript(b, 12, theme), AtWorldEntryScript(b, 14, stage), AtWorldEntryScript(b, 16, x), AtWorldEntryScript(b, 18, y);
    return GamePacket(28, b);
}

Packet WarpReplyPacket(int32_t result, int16_t theme, int16_t stage, int16_t x, int16_t y) {
    RecordBody b = Body(24);
    AtWorldEntryScript(b, 12, result), AtWorldEntryScript(b, 16, theme), AtWorldEntryScript(b, 18, stage);
    AtWorldEntryScript(b, 20, x), AtWorldEntryScript(b, 22, y);
    return GamePacket(134, b);
}

Packet MoneyPacket(int64_t money, int64_t bonus) {
    RecordBody b = Body(28);
    AtWorldEntryScript(b, 12, money), AtWorldEntryScript(b, 20, bonus);
    return GamePacket(107, b);
}

Packet PlayerEntryPacket(PlayerInfoWriter record, const PeerAddress& address) {
    RecordBody b = record.Bytes();
    PutAddress(b, 230, address);
    return GamePacket(30, b);
}

Packet PlayersOnMapPacket(const std::vector<MapPlayer>& players, int32_t count) {
    std::vector<PlayerSightWriter> entries;
    for (const MapPlayer& p : players) entries.push_back(p.entry);
    // The addresses are written over the finished list: the second player's starts at 16 + 268 +
    // 168 = 452. That loop follows players, not count, so a count that differs from the list does
    // not move them.
    RecordBody b = PlayerListBody(entries, count);
    // The body starts at 12: the count, then the entries from 16.
    for (size_t i = 0; i < players.size(); ++i) PutAddress(b, 16 + i * 268 + 168, players[i].address);
    return GamePacket(68, b);
}

Packet PeerIndexPacket(uint16_t id, int32_t index) {
    RecordBody b = Body(id == 19 ? 36 : 16);
    AtWorldEntryScript(b, 12, index);
    return GamePacket(id, b);
}

Packet PeerPortPacket(int32_t index, uint16_t portNet) {
    RecordBody b = Body(20);
    AtWorldEntryScript(b, 12, index), AtWorldEntryScript(b, 16, portNet);
    return GamePacket(37, b);
}

Packet PlayerDeathPacket(int32_t index, int16_t theme, int16_t stage, int16_t x, int16_t y) {
    RecordBody b = Body(24);
    AtWorldEntryScript(b, 12, index), AtWorldEntryScript(b, 16, theme), AtWorldEntryScript(b, 18, stage), AtWorldEntryScript(b, 20, x), AtWorldEntryScript(b, 22, y);
    return GamePacket(72, b);
}

std::vector<Packet> WorldEntryMessages(const WorldEntryPlan& plan) {
    std::vector<Packet> road;
    road.push_back(WarpAnswerPacket(plan.theme, plan.stage, plan.x, plan.y));
    PlayerInfoWriter me;
    me.Id(plan.myIndex).Name(plan.myName).Map(plan.theme, plan.stage).Pos(static_cast<int16_t>(plan.x),
                                                                          static_cast<int16_t>(plan.y));
    me.Gender(1).Level(12).Body(plan.myBody).Worn(plan.myWorn);
    if (plan.myVlm) me.Vlm(plan.myVlm, plan.myVlmLevel, 0);
    road.push_back(PlayerEntryPacket(me, plan.myAddress));
    CharacterValues c = SampleCharacter();
    c.moveLevel = plan.myMoveLevel;
    road.push_back(GamePacket(80, CharacterInfoBody(c)));
    road.push_back(GamePacket(81, HpMpBody(c.hp, c.mp, static_cast<uint16_t>(c.gauge), static_cast<uint16_t>(c.gaugeMax))));
    road.push_back(GamePacket(100, SampleItemPagesBody(plan.myMoney)));
    road.push_back(GamePacket(101, EquipmentListBody(SampleEquipment())));
    for (uint16_t id = 102; id <= 106; ++id) road.push_back(GamePacket(id, ItemPageMessage(id).Bytes()));
    // The purse as the item pages gave it: a server's money message on entry changes nothing, so
    // the chat shows no gain or loss.
    road.push_back(MoneyPacket(plan.myMoney));
    road.push_back(GamePacket(66, MonsterAllCreateBody({SampleMonster()})));
    road.push_back(GamePacket(79, GroundItemListBody({SampleGroundItem()})));
    road.push_back(PlayersOnMapPacket(plan.others));
    road.insert(road.end(), plan.othersStates.begin(), plan.othersStates.end());
    return road;
}

namespace {
// Only requests from position `from` on count, and a packet shorter than a header is passed over
// before its id is read.
bool HasRequestWorldEntryScript(const std::vector<ClientRequest>& all, size_t from, uint16_t id) {
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].packet.size() >= kGameHeaderSize && ReadGameHeader(all[i].packet.data()).wId == id) return true;
    return false;
}
}  // namespace

bool StageEntryHold::Answer(LoopbackFieldPeer& peer, std::vector<Packet> road, bool wrapped) {
    m_held.clear();
    m_wrapped = wrapped;
    if (road.empty()) return true;
    // Counted before the answer leaves: the 29 that answers it comes after.
    m_from = peer.Requests().size();
    const bool sent = peer.SendMessage(road[0], wrapped);
    // The rest is held whatever the send returned.
    m_held.assign(road.begin() + 1, road.end());
    return sent;
}

bool StageEntryHold::Serve(LoopbackFieldPeer& peer) {
    // Nothing held counts as finished, which also covers an empty road.
    if (m_held.empty()) return true;
    if (!HasRequestWorldEntryScript(peer.Requests(), m_from, 29)) return false;
    for (const Packet& p : m_held) peer.SendMessage(p, m_wrapped);
    m_held.clear();
    return true;
}

bool WorldEntryOnLogin::Serve(LoopbackFieldPeer& peer) {
    if (m_bDone) return true;
    // Without this gate the unused hold, being empty, would report itself done before the login
    // request came.
    if (!m_bAnswered) {
        if (!HasRequestWorldEntryScript(peer.Requests(), 0, 24)) return false;
        m_bAnswered = true;
        m_hold.Answer(peer, WorldEntryMessages(m_plan), m_wrapped);
    }
    m_bDone = m_hold.Serve(peer);
    return m_bDone;
}

}  // namespace fixture
