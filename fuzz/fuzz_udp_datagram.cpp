// Any datagram from any source into the UDP client's dispatcher: the first bytes choose the
// source (a known peer, a stranger, the server, the own broadcast) and the own index; the
// rest is the datagram. Whatever reaches an applier must be a listed message of a player
// in range, and of its record size; it then goes on to the game's own appliers, on a map where
// both peers and the local player stand among full pools of other players and shadows, so that
// every applier (moves, jumps, attacks, skills, spells, hits and their follow-ups, conditions,
// pets, sync, death, kite, chat and emoticons) acts on them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "protocol/ProtocolNetHooks.h"
#include "protocol/PartyTable.h"
#include "protocol/UdpAppliers.h"
#include "support/PeerDatagrams.h"
#include "support/PeersOnMap.h"
#include "support/UdpPeers.h"
#include "world/jProject.h"

namespace {

// The appliers the game installs, run on every record that passes the check.
void (*g_gameApply)(const UdpMessageRow& row, const uint8_t* record) = nullptr;

void Check(const UdpMessageRow& row, const uint8_t* record) {
    const UdpMessageRow* listed = FindUdpMessage(row.wId);
    int32_t sender;
    std::memcpy(&sender, record + 12, sizeof sender);
    if (listed != &row || sender < 0 || sender >= kUserDataCount) std::abort();
    g_gameApply(row, record);
}

// Peers 3 and 1999 with their pets on the local player's map, 1999 flying a kite; index 3 is
// the local player's when the input makes it so.
fixture::PeersOnMap& World() {
    static fixture::PeersOnMap world(3, {3, 1999}, 0, 2);
    return world;
}

bool MyPlayer(int* state) {
    if (state) *state = 0;
    return true;
}

void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    SetPeer(3, "127.0.0.2", "10.0.0.3", u"a", u"", 0x2823, 1, 1);
    SetPeer(1999, "127.0.0.3", "127.0.0.3", u"b", u"", 0x2923, 1, 1);
    std::strcpy(g_UdpClient.m_szServerAddr, "127.0.0.40");
    InstallUdpGame();
    g_gameApply = g_UdpGame.apply;
    g_UdpGame.apply = Check;
    g_UdpGame.myPlayer = MyPlayer;
    RegisterProtocolNetHooks();  // the party the field connection keeps
}

// Every other slot of the player and shadow pools in use (indexes 100 on), and a shadow of each
// peer and of the local player: the lookups walk full pools.
void FillPools() {
    fixture::PeersOnMap& w = World();
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = w.project.GetPlayer(i);
        if (p->m_bActive) continue;
        p->m_bActive = p->m_bShow = true;
        p->m_nServerId = 100 + i;
        p->SetPos(200 + i, 300);
    }
    for (int i = 0; i < jProject::kShadows; ++i) {
        jObject_PlayerShadow* s = w.project.m_Shadows.Get(i);
        s->m_bActive = s->m_bShow = true;
        s->m_nServerId = i == 0 ? 3 : i == 1 ? 1999 : 100 + i;
        s->SetPos(200 + i, 300);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    if (size < 2) return 0;
    const char* sources[] = {"127.0.0.2", "10.0.0.3", "127.0.0.3", "127.0.0.9", "127.0.0.40", nullptr};
    const char* text = sources[data[0] % 6];
    g_nMyPlayerIndex = (data[0] >> 3) % 2 ? 3 : -1;
    const int32_t me = g_nMyPlayerIndex;
    World().Enter(me);
    World().project.GetPlayer(1)->m_Kite.m_bActive = true;
    FillPools();
    g_PartyTable.m_aEntries[0].nIndex = 3;
    PartyTable::SetInParty((data[1] & 1) != 0);
    plat::net::SockAddr4 from;
    from.address = text ? plat::net::InetAddr(text) : 0;
    from.port = static_cast<uint16_t>(data[1] << 8 | data[0]);
    const uint8_t* d = data + 2;
    const int n = static_cast<int>(size - 2);
    if (data[1] & 2) {
        g_UdpClient.Broadcast(d, n);  // no socket is open: the local dispatch alone
    } else {
        // A copy of exactly the datagram's size, so a read past it is caught.
        std::vector<uint8_t> copy(d, d + n);
        g_UdpClient.Dispatch(copy.data(), n, from, text);
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto seed = [&](uint8_t source, uint8_t flags, const std::vector<uint8_t>& d) {
        std::vector<uint8_t> b{source, flags};
        b.insert(b.end(), d.begin(), d.end());
        out->push_back(b);
    };
    const uint16_t ids[][2] = {{37, 20}, {38, 124}, {39, 48}, {40, 36}, {45, 76}, {161, 32}, {204, 20},
                               {270, 56}, {280, 28}, {563, 24}, {744, 36}, {752, 16}, {811, 84}, {1830, 20}};
    for (const auto& id : ids) {
        seed(0, 0, fixture::UdpMessage(id[0], id[1], 3));
        seed(4, 1, fixture::UdpMessage(id[0], id[1], 1999));
        seed(5 | 8, 2, fixture::UdpMessage(id[0], id[1], 3));
    }
    // The shadow's messages, from a peer and from the server.
    for (uint16_t id = 384; id <= 390; ++id) {
        if (const UdpMessageRow* row = FindUdpMessage(id)) {
            seed(0, 0, fixture::UdpMessage(id, row->wSize, 1999));
            seed(4, 1, fixture::UdpMessage(id, row->wSize, 3));
        }
    }
    // Deaths, a kite move and a chat line: of the flying peer from its own address, of the local
    // player from the server and from a peer.
    for (const auto& [id, size] : {std::pair<uint16_t, uint16_t>{47, 20}, {39, 48}, {23, 240}}) {
        std::vector<uint8_t> d = fixture::UdpMessage(id, size, 1999);
        if (id == 47) d[16] = 1;
        if (id == 39) d[29] = 255;
        seed(2, 0, d);
        std::vector<uint8_t> mine = fixture::UdpMessage(id, size, 3);
        if (id == 47) mine[16] = 1;
        if (id == 39) mine[29] = 255;
        seed(10, 0, mine);  // from the server, the local player 3
        seed(12, 0, mine);  // from peer 3's address: dropped
    }
    // Every message of the players, shadows and pets, byte for byte, from a peer and the server.
    for (const fixture::PeerLayout& l : fixture::kPeerLayouts) {
        seed(2, 0, fixture::PeerDatagram(l.id, 1999));
        seed(4, 1, fixture::PeerDatagram(l.id, 3));
        // With the local player on the map (bit 3; 8 is peer 1999's address, 28 the server's):
        // a peer's message beside it, and its own message relayed back by the server, which
        // the appliers' local branches take.
        seed(8, 0, fixture::PeerDatagram(l.id, 1999));
        seed(28, 1, fixture::PeerDatagram(l.id, 3));
    }
    // Hits: a defence of peer 1999 struck by the local player (3), with damage, a condition and
    // an element; and hit results of each knock-back class, with selectors, amounts and bursts,
    // on a peer and (own broadcast) on the local player.
    fixture::PeerBytes defence = fixture::PeerDatagram(44, 1999);
    defence[16] = 2;
    fixture::Put(defence, 20, int32_t{400});
    defence[24] = 16;
    fixture::Put(defence, 28, int32_t{3});
    fixture::Put(defence, 38, int16_t{0x104});
    seed(2 | 8, 0, defence);
    for (int32_t k : {30, 95, 0, -1, -2}) {
        fixture::PeerBytes hit = fixture::PeerDatagram(45, 1999);
        fixture::Put(hit, 16, k);
        hit[22] = 6;
        fixture::Put(hit, 36, int32_t{3});
        hit[32] = 3;
        hit[65] = 1;
        seed(2 | 8, 0, hit);
        fixture::Put(hit, 12, int32_t{3});
        fixture::Put(hit, 28, k);
        seed(8, 2, hit);
    }
    seed(3, 0, fixture::UdpMessage(38, 124, 2000));
    seed(0, 0, fixture::UdpMessage(222, 16, 3));
}
