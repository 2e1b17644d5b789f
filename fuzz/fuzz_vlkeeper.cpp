// The board game's messages on arbitrary bytes: the field messages 547-565 through the field
// dispatcher and the duel's datagrams 559-563 through the UDP dispatcher (as the server's and
// as the client's own), over random boards, masks, phases and cells of both sides, each input
// followed by a few frames of the game; the soul suctions fly their souls in a map of their own.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "FuzzBytes.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"
#include "objects/jObject_Item.h"
#include "protocol/UdpAppliers.h"
#include "stage/EffectPacks.h"
#include "support/GameFraming.h"
#include "support/SolidSprite.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kVlkFuzzMe = 7, kVlkFuzzOpponent = 21;
constexpr uint16_t kVlkFieldIds[] = {547, 552, 553, 555, 556, 558, 564, 565};
constexpr uint16_t kVlkUdpIds[] = {559, 560, 561, 562, 563};

// Random boards, layers, falls, phases and cells on both sides.
void VlkScramble(CVLKeeper& g, vdfuzz::Bytes& in) {
    const uint8_t mode = in.Byte();
    g.m_bSinglePlay = mode & 1;
    g.m_bSideA = (mode >> 1) & 1;
    static constexpr int kStates[] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    g.m_nState = kStates[in.Byte() % 15];
    g.m_nStateTimer = in.U16() % 420 - 10;
    g.m_nOpponentId = (mode & 4) ? -1 : kVlkFuzzOpponent;
    for (VLKeeperBoard* b : {&g.m_BoardA, &g.m_BoardB}) {
        for (uint8_t& c : b->abCells) c = in.Byte();
        for (uint8_t& c : b->abEntry) c = (mode & 8) ? in.Byte() : 255;
        for (int i = 0; i < 16 && in.n; ++i) {
            VLKeeperBoard::Fall& f = b->aFall[in.Byte() % VLKeeperBoard::kSpace];
            f.nDistance = f.nLeft = static_cast<int8_t>(in.Byte()) * 4;
        }
    }
    for (VLKeeperSide* s : {&g.m_SideA, &g.m_SideB}) {
        s->nPhase = static_cast<int>(in.Byte() % 13) - 1;
        int32_t* cells[] = {&s->x1, &s->y1, &s->x2, &s->y2, &s->k1, &s->k2};
        for (int32_t* c : cells) *c = static_cast<int8_t>(in.Byte()) % 10;
        s->dx = static_cast<int8_t>(in.Byte());
        s->dy = static_cast<int8_t>(in.Byte());
        s->nDeleteCounter = in.Byte() % 24;
        s->bAfterDeletion = in.Byte() & 1;
        s->bBoardReceived = in.Byte() & 1;
        s->_bWait = in.Byte() & 1;
        s->nSuctionTimer = in.Byte() % 82;
        s->nSuctionKind = 199 + in.Byte() % 6;
    }
    // The soul worn: a charge item, another item or nothing, at any gauge.
    _ITEM_INFO& soul = g_MyInfoState.m_aEquip[5];
    const uint8_t worn = in.Byte();
    soul.nItemID = worn % 3 == 0 ? 0 : worn % 3 == 1 ? 8510005 : 9210001;
    soul.sPercent = static_cast<int16_t>(in.U16());
}

// The world the souls fly in: a map, the souls' icons and their motion pack.
struct VlkFuzzWorld {
    jMap map;
    jProject project;
    packfix::ScopedPacks packs;
    std::unique_ptr<jSprite> icon = fixture::MakeSolidSprite({{8, 8, 0xFFFFFF}});
    VlkFuzzWorld() {
        map.SetBounds(RECT{0, 0, 3000, 2000});
        project.m_pMap = &map;
        g_pProject = &project;
        packs.AddRange(23, 9900001, 9909998);
        for (int32_t id : {9900004, 9900007}) g_mapItemIcon[id].pSprite = icon.get();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CVLKeeper* game = [] {
        RegisterFieldServerHooks();
        InstallUdpGame();
        g_nMyPlayerIndex = kVlkFuzzMe;
        g_nTheme = 2, g_nStage = 3;
        std::strcpy(g_UdpClient.m_szServerAddr, "127.0.0.1");
        g_UdpClient.m_ServerAddr.address = 0x0100007F;  // 127.0.0.1, network order
        static VlkFuzzWorld* world = new VlkFuzzWorld();
        (void)world;
        auto* g = new CVLKeeper();
        g->CreateWindows();
        g_pVLKeeper = g;
        return g;
    }();
    if (size < 2) return 0;
    vdfuzz::Bytes in{data, size};
    const uint8_t pick = in.Byte();
    g_nAccountGrade = pick & 3;
    g_MyInfoState.m_i64Money = (pick & 4) ? 100000 : 0;
    game->Clear();
    for (jObject_Item& o : g_pProject->m_Items) o.m_bActive = false;
    VlkScramble(*game, in);
    const bool udp = (pick >> 3) & 1;
    const uint16_t id = udp ? kVlkUdpIds[(pick >> 4) % 5] : kVlkFieldIds[(pick >> 4) % 8];
    std::vector<uint8_t> packet(in.p, in.p + in.n);
    if (packet.size() > 4096) packet.resize(4096);
    if (packet.size() >= 12) WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    if (udp) {
        // From the server's address, or the client's own echo.
        const bool server = (pick & 0x80) != 0;
        g_UdpClient.Dispatch(packet.data(), static_cast<int>(packet.size()), g_UdpClient.m_ServerAddr,
                             server ? g_UdpClient.m_szServerAddr : nullptr);
    } else {
        HandleFieldPacket(id, packet.empty() ? nullptr : packet.data(), static_cast<int>(packet.size()));
    }
    if (g_pVLKeeper)
        for (int frame = 0; frame < 3; ++frame) {
            g_pVLKeeper->Update();
            g_pVLKeeper->TickRankingDelay();
        }
    // A room status may have ended the game object's run; the next input starts from it again.
    g_pVLKeeper = game;
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A duel at play (state 12, side A), both boards empty but for a few falls, then a message.
    auto seed = [&](uint8_t pick, uint8_t mode, uint8_t state, const std::vector<uint8_t>& body, uint16_t id) {
        std::vector<uint8_t> s = {pick, mode, state, 0, 0};
        s.resize(5 + 2 * (64 + 32), 1);
        for (int side = 0; side < 2; ++side) {
            s.push_back(0);  // phase -1
            for (int k = 0; k < 6; ++k) s.push_back(static_cast<uint8_t>(k % 4));
            for (int k = 0; k < 6; ++k) s.push_back(0);
            s.push_back(side == 0 ? 41 : 0);  // side A's suction a tick before its soul flies
            s.push_back(3);                   // kind 202
        }
        s.insert(s.end(), {1, 60, 0});        // a charge item worn at 60
        const std::vector<uint8_t> p = fixture::GamePacket(id, body);
        s.insert(s.end(), p.begin(), p.end());
        out->push_back(s);
    };
    std::vector<uint8_t> board(148, 1);
    board[16] = 1, board[17] = 1;
    for (int i = 82; i < 146; ++i) board[i] = (i % 9) == 0;
    seed(0x10, 2, 12, board, 552);         // a deletion on side A
    seed(0x11, 3, 5, board, 552);          // single-player
    std::vector<uint8_t> side(4, 3);
    seed(0x70, 2, 12, side, 565);          // side A's deletion acknowledgment
    std::vector<uint8_t> ranking(640, 'a');
    seed(0x50, 2, 9, ranking, 558);
    std::vector<uint8_t> change = {7, 0, 0, 0, 1, 1, 2, 2, 2, 3, 4, 0};
    seed(0xB8, 2, 12, change, 562);        // 562 code 1 from the server
    std::vector<uint8_t> relay = {21, 0, 0, 0, 4, 0, 0, 0, 2, 3, 0, 0, 1, 0, 0, 0};
    seed(0x88, 0, 12, relay, 559);         // relay code 4 from the server, local side B
    std::vector<uint8_t> state(8, 0);
    state[0] = 7, state[4] = 9;
    seed(0x98, 2, 12, state, 560);
    std::vector<uint8_t> suction(8, 0);
    suction[0] = 7, suction[4] = 10;
    seed(0x98, 2, 12, suction, 560);       // the local side A's soul suction
}
