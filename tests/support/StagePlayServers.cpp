/*
 * Scripts three loopback servers so that a client can go from channel list to character select to
 * the field, then plays the field server's side from a worker thread. The constructor links the
 * servers by handing each one's port to the one that refers to it, and fixes the look of the first
 * character for both the list and the world entry. The worker polls the field requests, first for
 * the login, then for the entry, and after that for warps, mall and practice table. Only the table
 * is guarded by a mutex, because callers read it while the worker plays.
 */
#include "support/StagePlayServers.h"

#include <chrono>
#include <cstring>

#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/ItemPageMessages.h"
#include "support/PlayerStateMessages.h"
#include "support/SampleWorld.h"

namespace fixture {

StagePlayServers::StagePlayServers(int16_t x, int16_t y, int32_t clientVersion) {
    LoopbackCharSelPeer::Script cs;
    // The first character in its job's dress and weapon, a hair and eyes of the sample packs.
    cs.characters = {{"Alder", 1, 12}, {"Brisk", 2, 7}};
    // Dress and weapon come from the job row whose code matches; body 2 takes the second dress,
    // any other body the first. Without a matching row both keep their earlier values.
    for (size_t i = 0; i < cs.characters.size(); ++i) {
        PeerCharacter& c = cs.characters[i];
        for (int job = 0; job < kJobCount; ++job) {
            const JobRow& row = GetJobRow(job);
            if (row.code != c.job) continue;
            c.items[0] = row.dress[c.body == 2 ? 1 : 0];
            c.weapon = row.weapon[0];
            break;
        }
        c.items[1] = HairItem(c.body, static_cast<int>(i));
        c.items[2] = EyeItem(c.body, static_cast<int>(i));
    }
    // Counted before the four blank entries are added, so the script holds six characters but
    // reports two.
    cs.listCount = static_cast<int32_t>(cs.characters.size());
    for (int i = 0; i < 4; ++i) cs.characters.push_back({"", 0, 0, 0});
    m_charSel.SetScript(cs);

    g_FieldCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    FieldWelcome welcome;
    welcome.version = clientVersion;
    welcome.playerIndex = 1;
    welcome.address[0] = 127, welcome.address[1] = 0, welcome.address[2] = 0, welcome.address[3] = 1;
    // The server's UDP side beside the field server: the client registers there.
    welcome.udpPort = m_field.Udp().Port();
    m_field.SetWelcome(welcome);

    LoopbackChannelPeer::Script ch;
    PeerWorld world;
    world.code = 0;
    // Both channels lead to the same field server and differ in code and user count: 40 and 80.
    for (uint16_t c = 1; c <= 2; ++c) {
        PeerChannel entry;
        entry.code = c;
        entry.users = 40u * c;
        entry.port = m_field.Port();
        world.channels.push_back(entry);
    }
    ch.worlds = {world};
    ch.charSelIp = LoopbackProtocolPeer::Ip();
    ch.charSelPort = m_charSel.PortText();
    ch.gamePort = m_field.Port();
    m_channel.SetScript(ch);

    m_road.x = x, m_road.y = y;
    m_road.myIndex = welcome.playerIndex;
    // The world entry reuses the listed character's items, so the player looks the same in the
    // world as on the select screen.
    const PeerCharacter& first = cs.characters[0];
    m_road.myWorn.weapon = first.weapon;
    m_road.myWorn.dress = first.items[0];
    m_road.myWorn.hair = first.items[1];
    m_road.myWorn.eye = first.items[2];
    // Started last, since Run reads m_road and the peers set up above.
    m_worker = std::thread([this] { Run(); });
}

StagePlayServers::~StagePlayServers() {
    m_bStop = true;
    // The worker uses the peers and the table, so it must end before they are destroyed. The wait
    // includes the rest of its current pass and sleep.
    if (m_worker.joinable()) m_worker.join();
}

void StagePlayServers::Run() {
    WorldEntryOnLogin entry(m_road);
    for (bool entered = false; !m_bStop; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        if (!m_bAnswered && entry.Serve(m_field)) m_bAnswered = true;
        // The entry is tried again on each pass until it succeeds; the item pages then go out
        // once, because entered stays true.
        if (!entered && m_bAnswered && (entered = SendSampleEntry(m_field))) SendSampleItemPages(m_field);
        if (entered) ServeWarps();
        if (entered) m_mall.Serve(m_field);
        if (entered) {
            const std::lock_guard<std::mutex> hold(m_tableLock);
            m_table.Serve(m_field);
        }
    }
}

SampleVLKeeperTable::Board StagePlayServers::VLKeeperBoard() {
    // The result is built before the lock is released, so the caller never gets a board from the
    // middle of a move.
    const std::lock_guard<std::mutex> hold(m_tableLock);
    return m_table.Current();
}

std::array<int32_t, 3> StagePlayServers::VLKeeperScores() {
    const std::lock_guard<std::mutex> hold(m_tableLock);
    return m_table.Scores();
}

void StagePlayServers::ServeWarps() {
    m_warpHold.Serve(m_field);
    const std::vector<ClientRequest> all = m_field.Requests();
    // m_nSeen advances past skipped requests too, so each one is looked at once and a warp is not
    // answered twice.
    for (; m_nSeen < all.size(); ++m_nSeen) {
        const std::vector<uint8_t>& p = all[m_nSeen].packet;
        if (p.size() < kGameHeaderSize || ReadGameHeader(p.data()).wId != 133) continue;
        // Starts from the original plan to keep the player's index and look; just the map and the
        // point are replaced.
        WorldEntryPlan there = m_road;
        // Checked before the copies below, which read up to offset 20.
        if (p.size() != 28) continue;
        std::memcpy(&there.theme, p.data() + 12, 2);
        std::memcpy(&there.stage, p.data() + 14, 2);
        std::memcpy(&there.x, p.data() + 16, 2);
        std::memcpy(&there.y, p.data() + 18, 2);
        // Only the sample world's maps are answered; a request to any other is left unanswered.
        if (!IsSampleRunMap(there.theme, there.stage)) continue;
        // The warp reply accepts the request, the warp answer loads the map; the player's entry
        // there and the map's players follow the client's stage-entry request.
        const std::vector<Packet> road = WorldEntryMessages(there);
        // The rest of the entry is queued only if the reply went out. Of the road's messages the
        // first two are used, followed by an empty player list.
        if (m_field.SendMessage(WarpReplyPacket(1, there.theme, there.stage, there.x, there.y), true))
            m_warpHold.Answer(m_field, {road[0], road[1], PlayersOnMapPacket({})});
    }
}

}  // namespace fixture
