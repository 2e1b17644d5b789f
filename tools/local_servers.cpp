// The servers the client talks to, on this machine: a channel server that logs any account in
// with any password, lists one world server with five channels (all on the field server) and
// names the character-select server, a character-select server with sample characters, and a
// field server that accepts the connection (message 20, for the client version given) and
// takes the login, logs every request it receives by number and answers a portal's warp request
// with the warp to the portal's target, and answers hits on the sample monster with its damage
// numbers and its death (counted toward the sample kill quest), plays five-in-a-row moves
// back, and seats the player at the board game's practice table (the mini-game list's "room
// here"), judging its swaps and keeping its score. All listen on 127.0.0.1. It
// prints "channel <port>" (and writes the port to --port-file) once listening, then runs until
// SIGINT or SIGTERM. --whisper-loop-steps shortens the WhisperOfMonster event's loop (steps of
// the field server's loop, 2,560 by default), for a run that waits for the event to start again;
// --yangyak-story-steps brings the YangYak story sooner after the first arrival on the second
// field (1,200 steps by default), for a run that waits for it.
// --gt-open-steps opens the gt event's sign-ups sooner after the first arrival on the second
// field (600 steps by default, at most that), the rest of its round as far apart as ever.
//   local_servers [--channel-port N] [--port-file PATH] [--client-version N] [--whisper-loop-steps N]
//                 [--yangyak-story-steps N]
//                 [--gt-open-steps N]
// --entry-money N gives the first character that money on entry (the sample's 12,500 by
// default), for a run that pays what the sample's purse cannot, such as a divorce's fee.
//                 [--entry-money N]
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "net/CPacketCipher.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/DailyMissionTable.h"
#include "support/CashShopWriter.h"
#include "support/SaleGroupWriter.h"
#include "support/SampleMallServer.h"
#include "support/SampleGiftServer.h"
#include "support/FieldPeer.h"
#include "support/HoldSequence.h"
#include "support/SampleWarDay.h"
#include "support/WhisperCycle.h"
#include "support/SampleYangYak.h"
#include "support/SampleFateWar.h"
#include "support/GtCycle.h"
#include "support/TraGrTimer.h"
#include "support/GameFraming.h"
#include "support/ItemPageMessages.h"
#include "support/PlayerRecordWriter.h"
#include "support/PlayerStateMessages.h"
#include "support/ProtocolPeers.h"
#include "support/QuickSlotLayoutWriter.h"
#include "support/SampleQuickSlotServer.h"
#include "support/SampleAuctionServer.h"
#include "support/SampleTitles.h"
#include "support/SampleBoardOpponent.h"
#include "support/SampleBoardRelay.h"
#include "support/SampleDungeonFloor.h"
#include "support/SampleElderTrades.h"
#include "support/SampleEventNpcServer.h"
#include "support/SampleFieldRoad.h"
#include "support/SampleGrowth.h"
#include "support/SampleOxQuiz.h"
#include "support/ServerTextMessages.h"
#include "support/SampleInventory.h"
#include "support/SampleEquipMoves.h"
#include "support/SampleItemUse.h"
#include "support/SampleMessenger.h"
#include "support/SampleMessengerActions.h"
#include "support/SampleBlockList.h"
#include "support/SampleMemberSearch.h"
#include "support/SampleFriendProfile.h"
#include "support/SampleGuild.h"
#include "support/SampleGuildDirectory.h"
#include "support/SampleMonsterFight.h"
#include "support/SampleMonsterDictionary.h"
#include "support/SampleSeanceAlbum.h"
#include "support/SampleWorld.h"
#include "support/SampleSecondPlayer.h"
#include "support/FieldMessages.h"
#include "support/WorldEntryScript.h"
#include "support/SampleParcelServer.h"
#include "support/SampleStoreNpc.h"
#include "support/SampleVLKeeperTable.h"
#include "support/SampleCoupleServer.h"
#include "support/SampleFieldPushes.h"
#include "support/SampleParty.h"
#include "support/SampleTrade.h"
#include "support/SampleDuel.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// The dead player's way back: once it has died, its warp to the point the death message named
// and the stage entry there (request 29) bring its life back, full, with message 81.
class LocalRevival {
public:
    void Died(int16_t theme, int16_t stage, int16_t x, int16_t y) {
        m_dead = true, m_warped = false;
        m_theme = theme, m_stage = stage, m_x = x, m_y = y;
    }
    std::vector<std::string> Serve(fixture::LoopbackFieldPeer& field) {
        std::vector<std::string> log;
        const std::vector<fixture::ClientRequest> requests = field.Requests();
        for (; m_seen < requests.size(); ++m_seen) {
            const std::vector<uint8_t>& p = requests[m_seen].packet;
            if (!m_dead || p.size() < 12) continue;
            const int id = p[2] | p[3] << 8;
            if (id == 133 && p.size() == 28)
                m_warped = Short(p, 12) == m_theme && Short(p, 14) == m_stage && Short(p, 16) == m_x && Short(p, 18) == m_y;
            if (id != 29 || !m_warped) continue;
            const fixture::CharacterValues c = fixture::SampleCharacter();
            field.SendMessage(fixture::GamePacket(81, fixture::HpMpBody(c.maxHP, c.mp, static_cast<uint16_t>(c.gauge),
                                                                        static_cast<uint16_t>(c.gaugeMax))),
                              true);
            m_dead = m_warped = false;
            log.push_back("the player revives at " + std::to_string(m_theme) + "/" + std::to_string(m_stage) +
                          " with its full life (" + std::to_string(c.maxHP) + ")");
        }
        return log;
    }

private:
    static int16_t Short(const std::vector<uint8_t>& p, size_t at) {
        int16_t v;
        std::memcpy(&v, p.data() + at, sizeof v);
        return v;
    }
    bool m_dead = false, m_warped = false;
    int16_t m_theme = 0, m_stage = 0, m_x = 0, m_y = 0;
    size_t m_seen = 0;
};

// The first field is the newcomer's: the sample's timed events wait until the player has gone
// on. From the first arrival on the second field the war day opens and the gt event and the
// YangYak story count their delays; the faction war waits for the war field.
struct SampleEventsOpen {
    bool onwards = false, atWar = false;
};

SampleEventsOpen SampleEventsFor(const fixture::SampleFieldRoad& road, bool entered) {
    SampleEventsOpen open;
    open.onwards = entered && road.HasReached(1, 2);
    open.atWar = entered && road.HasReached(fixture::kSampleWarTheme, fixture::kSampleWarStage);
    return open;
}
}  // namespace

int main(int argc, char** argv) {
    // Each line reaches the log file as it is written: the tests read the log while the servers run.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    unsigned channelPort = 0;
    std::string portFile;
    // The client version of the direct form scripts/run uses (its KOREA edition).
    long clientVersion = 202508137;
    int whisperLoop = fixture::WhisperCycle::kLength;
    int yangYakAt = fixture::YangYakStory::kTitleAt;
    int gtOpenAt = fixture::GtCycle::kOpenAt;
    int64_t entryMoney = fixture::kSampleEntryMoney;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--channel-port") && i + 1 < argc) {
            channelPort = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--port-file") && i + 1 < argc) {
            portFile = argv[++i];
        } else if (!std::strcmp(argv[i], "--client-version") && i + 1 < argc) {
            clientVersion = std::strtol(argv[++i], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--whisper-loop-steps") && i + 1 < argc &&
                   std::atoi(argv[i + 1]) >= fixture::WhisperCycle::kShortest) {
            whisperLoop = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--yangyak-story-steps") && i + 1 < argc && std::atoi(argv[i + 1]) >= 1) {
            yangYakAt = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--gt-open-steps") && i + 1 < argc && std::atoi(argv[i + 1]) >= 1 &&
                   std::atoi(argv[i + 1]) <= fixture::GtCycle::kOpenAt) {
            gtOpenAt = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--entry-money") && i + 1 < argc && std::atoll(argv[i + 1]) >= 0) {
            entryMoney = std::atoll(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--channel-port N] [--port-file PATH] [--client-version N] "
                         "[--whisper-loop-steps N (at least %d)] [--yangyak-story-steps N (at least 1)] "
                         "[--gt-open-steps N (1 to %d)] [--entry-money N (at least 0)]\n",
                         argv[0], fixture::WhisperCycle::kShortest, fixture::GtCycle::kOpenAt);
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    fixture::LoopbackCharSelPeer charSel;
    fixture::LoopbackCharSelPeer::Script cs;
    // Two characters in six open slots: the first page keeps an empty place, which creation
    // stands its preview figure in. Each wears its job's dress and weapon, a hair and eyes of
    // the sample avatar packs.
    cs.characters = {{"Alder", 1, 12}, {"Brisk", 2, 7}};
    for (size_t i = 0; i < cs.characters.size(); ++i) {
        fixture::PeerCharacter& c = cs.characters[i];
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
    cs.listCount = static_cast<int32_t>(cs.characters.size());
    // An empty place has no body.
    for (int i = 0; i < 4; ++i) cs.characters.push_back({"", 0, 0, 0});
    charSel.SetScript(cs);

    // The field server deciphers with the start-up key pair the client is given.
    g_FieldCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    fixture::LoopbackFieldPeer field;
    fixture::FieldWelcome welcome;
    welcome.version = static_cast<int32_t>(clientVersion);
    welcome.playerIndex = 1;
    welcome.address[0] = 127;
    welcome.address[1] = 0;
    welcome.address[2] = 0;
    welcome.address[3] = 1;
    // The server's UDP side listens beside the field server; the welcome names its port.
    welcome.udpPort = field.Udp().Port();
    field.SetWelcome(welcome);

    fixture::LoopbackChannelPeer channel;
    if (channelPort && !channel.Listen(static_cast<uint16_t>(channelPort))) {
        std::fprintf(stderr, "local_servers: port %u is taken\n", channelPort);
        return 1;
    }
    fixture::LoopbackChannelPeer::Script ch;
    ch.loginNumber = 4321;
    fixture::PeerWorld world;
    world.code = 0;
    // Five channels: the gt event runs on the fifth; a sixth (index 5) is the faction war's.
    for (uint16_t c = 1; c <= 6; ++c) {
        fixture::PeerChannel channelEntry;
        channelEntry.code = c;
        channelEntry.users = 40u * c;
        channelEntry.port = field.Port();
        world.channels.push_back(channelEntry);
    }
    ch.worlds = {world};
    ch.charSelIp = fixture::LoopbackProtocolPeer::Ip();
    ch.charSelPort = charSel.PortText();
    // The messenger server: the sample friends, a chat room to make or join, letters received.
    fixture::LoopbackMessengerPeer messengerPeer;
    fixture::SampleMessengerServer messenger(messengerPeer, cs.characters[0].name);
    // The messenger window's actions: letters to delete or answer, a master list, region rooms.
    fixture::SampleMessengerActions messengerActions(messengerPeer, cs.characters[0].name);
    // The block list: the names the player blocks, kept, listed and taken off again.
    fixture::SampleBlockListServer blockList(messengerPeer);
    // A friend's profile from the friend menu: the friend's body, worn pieces and job.
    fixture::SampleFriendProfileServer friendProfile(messengerPeer, cs.characters);
    // The member search: the sample's players in the search list, searched by area and applied to.
    fixture::SampleMemberSearchServer memberSearch(messengerPeer, cs.characters);
    // The player's guild: its status and directory at the messenger login, its members, join
    // requests and benefit purchase log when the guild window asks.
    fixture::SampleGuildServer guild(messengerPeer, cs.characters[0].name);
    // Other guilds' cards and the alliance list, as the friend menu and the pedlar ask for them.
    fixture::SampleGuildDirectoryServer guildDirectory(messengerPeer, cs.characters[0].name);
    ch.messengerPort = messengerPeer.PortText();
    // The chosen channel's game server is the local field server.
    ch.gamePort = field.Port();
    channel.SetScript(ch);

    // A second client has servers of its own beside these (each serves one client at a time):
    // a channel server naming its own character-select, messenger and field servers. Its field
    // server brings it onto the first field as the second character; the board relay shows the
    // two players to each other and passes their mini-game records on.
    fixture::LoopbackCharSelPeer charSel2;
    charSel2.SetScript(cs);
    fixture::LoopbackFieldPeer field2;
    fixture::FieldWelcome welcome2 = welcome;
    welcome2.playerIndex = 3;
    welcome2.udpPort = field2.Udp().Port();
    field2.SetWelcome(welcome2);
    fixture::LoopbackMessengerPeer messenger2;
    fixture::LoopbackChannelPeer channel2;
    fixture::LoopbackChannelPeer::Script ch2 = ch;
    for (fixture::PeerChannel& c : ch2.worlds[0].channels) c.port = field2.Port();
    ch2.charSelPort = charSel2.PortText();
    ch2.messengerPort = messenger2.PortText();
    ch2.gamePort = field2.Port();
    channel2.SetScript(ch2);

    if (!portFile.empty()) {
        if (FILE* f = std::fopen(portFile.c_str(), "w")) {
            std::fprintf(f, "%u\n%u\n", channel.Port(), channel2.Port());
            std::fclose(f);
        }
    }
    std::printf("channel %u\ncharsel %u\nfield %u\nmessenger %u\nsecond channel %u\n", channel.Port(), charSel.Port(),
                field.Port(), messengerPeer.Port(), channel2.Port());
    std::fflush(stdout);
    // Once the player is on the map the field server sends the sample character's values,
    // equipment and items once. The login is answered with the warp answer, the player's entry, the sample monster and item.
    fixture::WorldEntryPlan road;
    road.myIndex = welcome.playerIndex;
    road.myMoney = entryMoney;
    // A normal character's walking level: 4.2 pixels a step, some 170 pixels a second.
    road.myMoveLevel = 1;
    // The first character enters the world in what the list shows it wearing: without worn
    // pieces the player has no layer to draw.
    const fixture::PeerCharacter& first = cs.characters[0];
    road.myWorn.weapon = first.weapon;
    road.myWorn.dress = first.items[0];
    road.myWorn.hair = first.items[1];
    road.myWorn.eye = first.items[2];
    // A plain character, drawn from the body and the worn pieces of the sample avatar packs: a
    // VLM character's figure comes from pictures of its own, which the sample data has none of,
    // so it stood in the world all but invisible. Its soul list below is kept, unworn.
    // A second player on the map, a UDP peer that walks and speaks, dressed as the second
    // character of the list.
    fixture::SampleSecondPlayer second;
    const fixture::PeerCharacter& other = cs.characters[1];
    fixture::WornSet otherWorn;
    otherWorn.weapon = other.weapon;
    otherWorn.dress = other.items[0];
    otherWorn.hair = other.items[1];
    otherWorn.eye = other.items[2];
    road.others.push_back(second.Entry(otherWorn));
    // Its state entry, with the balloon it holds up, follows the players' list on every entry
    // of the first field: a player that comes into sight is shown bare until its state comes.
    road.othersStates.push_back(fixture::SampleSecondPlayer::BalloonMessage());
    // Item use: potions and ammunition on page 3, the storage key 8950602 on page 4 and the
    // storage contents; uses, the ammunition choice and storage transfers are answered.
    fixture::SampleItemUseServer itemUse;
    // A move is answered with the page it changed: the item-use server's page 3, so a move
    // keeps the potions and the ammunition, and its page 5, so a pet put on the pet leaves the
    // page the entry filled.
    fixture::SampleInventoryServer inventory(itemUse.Page3(), &itemUse.AmmoSlot(), &itemUse);
    fixture::SampleMonsterFight fight;         // hits on the sample monster are answered
    // A kill is followed by its experience and the monster's drop where it fell, which the
    // player may pick up into the consumables page.
    fixture::SampleKillRewards killRewards(fight, itemUse, welcome.playerIndex);
    // The worn items and the first page, with a ring in its slot 7: a move between the two
    // (the ring dropped on its place of the character window) comes back as both lists. The
    // page is the item-use server's, so a deposit keeps what moves and purchases put there.
    fixture::SampleEquipMoves& equipMoves = itemUse.FirstPage();
    // The player's money as the server keeps it: the entry's purse, less what the pedlar's
    // store and the paid trips take from it.
    int64_t purse = entryMoney;
    // Each field request is logged by its number; a portal's warp request is answered, an NPC's
    // paid trip paid from the purse.
    fixture::SampleFieldRoad fieldRoad(road, purse);
    fixture::SampleOxQuiz oxQuiz(first.name);
    // The sample dungeon: the NPC's ranking button is answered, the token window's choice warps
    // the player onto the sample floor, where the dungeon HUD runs.
    fixture::SampleDungeonFloor dungeon(road);
    bool announced = false;
    size_t skillUsesSeen = 0;
    size_t udpSeen = 0;
    // The second player asks to trade a few seconds after it is on the map; the client's yes
    // (request 147, answer 1) is answered with the trade's opening.
    int tradeAskSteps = 120;
    size_t tradeAnswersSeen = 0;
    size_t chatLinesSeen = 0;
    size_t deathWordsSeen = 0;
    LocalRevival revival;
    size_t fortuneWordsSeen = 0;
    size_t questTakesSeen = 0;
    size_t nameChecksSeen = 0;
    // The hold on the local player: three seconds after entry it is held (the hold effect
    // plays), three seconds later released.
    fixture::HoldSequence hold(welcome.playerIndex);
    // The WhisperOfMonster event: taking entries soon after entry, ending, taking them again.
    fixture::WhisperCycle whisper(whisperLoop);
    // The YangYak story: its title and timed story a minute after the first arrival on the
    // second field, its notice later.
    fixture::YangYakStory yangYak(yangYakAt);
    // The gt event: open for sign-ups half a minute after the first arrival on the second field,
    // running, a match, closed, again.
    fixture::GtCycle gt(gtOpenAt);
    // The TraGr event's timer: running, its time left each second through the damage phases,
    // the result, the end and the reset, again.
    fixture::TraGrTimer traGr;
    // A Vaded Ezo war day: the war opens on the first arrival on the second field, a join is
    // answered with the war's board.
    fixture::SampleWarDay warDay;
    // A short faction war, round and round once the player has been on the war field: announced,
    // counted down, fought, over, quiet.
    fixture::SampleFateWar fateWar;
    // The quick-slot bars: the layout sent on entry, and each change the client reports (168)
    // kept in it and logged.
    // Cash purchases made outside the shop come into the bag's consumables page.
    fixture::SampleAuctionServer auctions(inventory);
    // The sample mall (through the portal east of the entry point): each sale-list request of
    // the shop is answered with the two sale groups.
    fixture::SampleMallServer mall;
    // The mall's gifts: the receiver's name check, and a gift to a checked receiver paid from
    // the sample balance.
    fixture::SampleGiftServer gifts(auctions);
    // The five-in-a-row opponent: the second player answers each move and each result.
    fixture::SampleBoardOpponent boardOpponent;
    // The event NPC west of the guard: its event button and the attendance page are answered
    // with the attendance list, which opens the event window.
    fixture::SampleEventNpcServer eventNpc;
    // The second client's road: the second character a few steps east of the entry point.
    fixture::WorldEntryPlan road2;
    road2.myIndex = welcome2.playerIndex;
    road2.myMoveLevel = 1;
    road2.myName = cs.characters[1].name.c_str();
    road2.x = 660;
    road2.myWorn.weapon = cs.characters[1].weapon;
    road2.myWorn.dress = cs.characters[1].items[0];
    road2.myWorn.hair = cs.characters[1].items[1];
    road2.myWorn.eye = cs.characters[1].items[2];
    int64_t purse2 = fixture::kSampleEntryMoney;
    fixture::SampleFieldRoad fieldRoad2(road2, purse2);
    fixture::BoardRelaySide relayFirst, relaySecond;
    relayFirst.field = &field;
    relayFirst.index = welcome.playerIndex;
    relayFirst.shown.entry.Id(welcome.playerIndex).Name(first.name).Pos(road.x, road.y).Gender(1).Level(12).ShowAll().Body(road.myBody).Worn(road.myWorn);
    relaySecond.field = &field2;
    relaySecond.index = welcome2.playerIndex;
    relaySecond.shown.entry.Id(welcome2.playerIndex).Name(road2.myName).Pos(road2.x, road2.y).Gender(2).Level(7).ShowAll().Body(road2.myBody).Worn(road2.myWorn);
    fixture::SampleBoardRelay boardRelay(relayFirst, relaySecond);
    // The pedlar's store: each purchase and buy-back request is logged; a blade bought comes
    // into the first page, paid from the purse the entry gave.
    fixture::SampleStoreServer store(equipMoves, purse);
    // The elder's appearance window and exchange: a look change the coupons of page 4 pay for is
    // worn, a trade her tokens pay for brings its goods onto the consumables page.
    fixture::SampleElderTradesServer elderTrades(itemUse, inventory, equipMoves, welcome.playerIndex, road.myWorn,
                                                 road.myBody);
    // The elder's parcel service: its requests logged byte for byte, the received list answered.
    fixture::SampleParcelServer parcels;
    // The title window: the player's titles on entry, a title worn or taken off on request.
    fixture::SampleTitleServer titles(welcome.playerIndex);
    // The board game's practice table: the mini-game list's "room here" seats the player.
    fixture::SampleVLKeeperTable vlkTable(welcome.playerIndex, first.name);
    // The messenger's couple page: its record on the page's ask, its way to the partner logged.
    fixture::SampleCoupleServer couple(welcome.playerIndex);
    // What the player asks of the second player: a party it joins, a trade it takes and
    // completes (what the player offers leaving its bag and purse), a duel it declines; and the
    // player menu's record when the player looks at it.
    fixture::SamplePartyServer party(fixture::PartyMemberOf(welcome.playerIndex, first), second.PartyMember());
    fixture::SampleTradeServer trade(welcome.playerIndex, fixture::SampleSecondPlayer::kIndex, inventory, &purse);
    fixture::SampleDuelServer duel(fixture::SampleSecondPlayer::kIndex);
    fixture::SampleQuickSlotServer quickSlots({{0, 0, 1002, 1, 0}, {0, 1, 31312, 1, 2}, {0, 2, 8820001, 3, 0},
                                               {0, 3, 10403, 1, 3}, {0, 4, 51602, 3, 0}, {0, 5, 2011, 1, 4}});
    // The login is answered with the warp answer; the player's entry and the rest of the road
    // wait for the client's stage-entry request, as a real field server waits for it.
    fixture::WorldEntryOnLogin entry(road), entry2(road2);
    bool answered2 = false, entered2 = false;
    for (bool entered = false, answered = false; !g_stop; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        if (!answered && (answered = entry.Serve(field))) std::printf("local_servers: stage entry request answered\n");
        // The player's values, items, skills and quests follow the player's entry on the map,
        // which answers the stage-entry request: the client's periodic status report (request
        // 21) asks for nothing.
        if (!entered && answered && (entered = fixture::SendSampleEntry(field, road.myMoveLevel))) {
            fixture::SendSampleItemPages(field, entryMoney);
            itemUse.SendPages(field);
            // The sample kill quest, in progress: killing the sample monster shows its count;
            // the sample NPC's quest is not taken yet.
            field.SendMessage(fixture::SampleQuestListPacket(), true);
            // The learned skills: the base skills of list 0 (the skill window's first tab), the
            // strikes of the quick slots in lists 1 and 3.
            field.SendMessage(fixture::GamePacket(115, fixture::SampleLearnedSkillsBody()), true);
            // The quick-slot layout: the first slot of the first bar holds the basic strike, the
            // third the potions of page 3's first slot (the bar takes the id the page holds).
            field.SendMessage(quickSlots.LayoutPacket(), true);
            // The greeting: a yellow notice.
            field.SendMessage(fixture::SystemNoticePacket(100, "Welcome to the local field server."));
            // The sample divination waits for the word "fortune" (below): its table takes every
            // click while it is open, which kept the menu bar shut on entry.
            // Three new daily missions (the banner announces them) and two waiting gifts (the gift
            // doll walks in).
            field.SendMessage(fixture::SampleDailyMissionsPacket());
            field.SendMessage(fixture::SampleGiftListPacket());
            // Two souls, the ice one equipped (slot 0), with their levels and experience (worn by
            // VLM characters only); the taehwa link values of the character window; the players'
            // property flags.
            fixture::RecordBodyWriter souls(128);
            souls.Put<int8_t>(12, 0).Put<int8_t>(13, 3).Put<uint8_t>(14, 12).Put<uint8_t>(15, 4);
            souls.Put<int32_t>(28, 8843802).Put<int32_t>(32, 8843901).Put<int32_t>(76, 9000).Put<int32_t>(80, 1500);
            field.SendMessage(fixture::GamePacket(613, souls.Bytes()), true);
            // Two items of the first page that carry an element property: the weapon with
            // kind 1 at level 3, the dress with kind 4 at level 7.
            // And the ring of page 1, slot 7, that fits the ring place of the character window;
            // slots 10-17 hold one item of each worn tooltip family.
            field.SendMessage(equipMoves.Page1Packet(), true);
            fixture::RecordBodyWriter links(32);
            for (int i = 0; i < 5; ++i) links.Put<int32_t>(12 + 4 * i, 5 * (i + 1));
            field.SendMessage(fixture::GamePacket(1849, links.Bytes()), true);
            fixture::RecordBodyWriter flags(16 + 12);
            flags.Put<int32_t>(12, 1).Put<int32_t>(16, welcome.playerIndex).Put<uint8_t>(21, 1);
            field.SendMessage(fixture::GamePacket(502, flags.Bytes()), true);
            // The map event: the sample map darkens (raw value 400, darkness 102).
            field.SendMessage(fixture::MapEventPacket(0, 0, 400), true);
            // The cash shop's catalogue of our own item ids, the cash storage and the gift list.
            for (const std::vector<uint8_t>& p : fixture::SampleCashShopPackets()) field.SendMessage(p, true);
            std::printf("local_servers: cash shop catalogue, storage and gift list sent\n");
            // The limited-edition window's two sale groups (one in stock, one sold out).
            field.SendMessage(fixture::SampleSaleGroupsPacket(), true);
            // The monster dictionary's registered pieces.
            field.SendMessage(fixture::SampleMonsterStatePacket(), true);
            // The Seance album: its page count, the first page of kind 1 and the equipped card.
            for (const auto& p : fixture::SampleSeanceAlbumPackets()) field.SendMessage(p, true);
            // The titles the player holds and the counts towards the others.
            field.SendMessage(fixture::SampleTitleListPacket(), true);
        }
        inventory.AnswerMoves(field);
        if (equipMoves.AnswerMoves(field) > 0) std::printf("local_servers: worn item moved\n");
        // A pet item put on the pet, a companion food given to it: the page it left comes back.
        if (inventory.AnswerPetMoves(field) > 0) std::printf("local_servers: pet-slot item moved\n");
        // The inventory's sort button on the consumables tab: the page comes back in id order.
        if (inventory.AnswerSorts(field) > 0) std::printf("local_servers: consumables sorted\n");
        itemUse.AnswerRequests(field);
        // The second player is on the map from the road's players' list on, which follows the
        // client's stage-entry request.
        if (entered) second.Step();
        for (const auto& [index, emote] : second.TakeEmotes())
            std::printf("local_servers: the second player got the emote (204) of player %d: emote %d\n", index, emote);
        if (entered && tradeAskSteps > 0 && --tradeAskSteps == 0) {
            fixture::RecordBodyWriter ask(16);
            ask.Put<int32_t>(12, fixture::SampleSecondPlayer::kIndex);
            field.SendMessage(fixture::GamePacket(146, ask.Bytes()));
        }
        if (entered && !hold.Done()) {
            int state = 0;
            const std::vector<uint8_t> packet = hold.Step(&state);
            if (!packet.empty()) {
                field.SendMessage(packet, true);
                std::printf("local_servers: hold state %d sent for the local player\n", state);
            }
        }
        if (entered) {
            int phase = 0, sub = 0;
            const std::vector<uint8_t> packet = whisper.Step(&phase, &sub);
            if (!packet.empty()) {
                field.SendMessage(packet, true);
                std::printf("local_servers: WhisperOfMonster state %d/%d sent\n", phase, sub);
            }
        }
        const SampleEventsOpen events = SampleEventsFor(fieldRoad, entered);
        // On the way on, an announcement across the notice box says that the events run.
        if (events.onwards && !announced)
            announced = field.SendMessage(fixture::AnnouncementPacket(4, "The local servers' events are running."));
        if (events.onwards) {
            int level = 0;
            if (const std::vector<uint8_t> packet = yangYak.Step(&level); !packet.empty()) {
                field.SendMessage(packet, true);
                std::printf("local_servers: YangYak level %d sent\n", level);
            }
        }
        if (events.onwards) {
            int state = -1;
            for (const std::vector<uint8_t>& packet : gt.Step(&state)) field.SendMessage(packet, true);
            if (state >= 0) std::printf("local_servers: gt state %d sent\n", state);
            for (const std::string& line : gt.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        }
        if (entered) {
            int64_t left = -1;
            for (const std::vector<uint8_t>& packet : traGr.Step(&left)) field.SendMessage(packet, true);
            if (left == 300000 || left == 120000 || left == 60000)
                std::printf("local_servers: TraGr time %lld ms sent (a damage phase starts)\n", static_cast<long long>(left));
        }
        if (events.atWar) {
            std::string line;
            for (const std::vector<uint8_t>& packet : fateWar.Step(&line)) field.SendMessage(packet, true);
            if (!line.empty()) std::printf("local_servers: %s\n", line.c_str());
        }
        {
            // The sample quiz hall's OX question, once the player warps in.
            const std::vector<std::string> roadLog = fieldRoad.Serve(field);
            for (const std::string& line : roadLog) std::printf("local_servers: %s\n", line.c_str());
            for (const std::string& line : oxQuiz.Serve(field, roadLog)) std::printf("local_servers: %s\n", line.c_str());
        }
        for (const std::string& line : warDay.Serve(field, events.onwards)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : dungeon.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : fight.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : killRewards.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : quickSlots.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        // The sample auction's search list and the cash purchases paid from the sample balance.
        for (const std::string& line : auctions.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : mall.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : gifts.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : boardOpponent.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : eventNpc.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        // The second client: into the world, its warps, and the board relay between the two.
        if (!answered2) answered2 = entry2.Serve(field2);
        if (!entered2 && answered2 && (entered2 = fixture::SendSampleEntry(field2, road2.myMoveLevel)))
            std::printf("local_servers: the second client is in the world\n");
        for (const std::string& line : fieldRoad2.Serve(field2)) std::printf("local_servers: second client: %s\n", line.c_str());
        for (const std::string& line : boardRelay.Serve(entered, entered2)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : store.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : elderTrades.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : parcels.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : titles.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : vlkTable.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : couple.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : party.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : trade.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : duel.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        // The server's UDP side: the client's registration and its movement reports.
        const std::vector<std::vector<uint8_t>> datagrams = field.Udp().Datagrams();
        for (; udpSeen < datagrams.size(); ++udpSeen) {
            const std::vector<uint8_t>& d = datagrams[udpSeen];
            if (d.size() < 16) continue;
            const int id = d[2] | d[3] << 8;
            int32_t index = 0;
            std::memcpy(&index, d.data() + 12, 4);
            if (id == 36) std::printf("local_servers: UDP registration or arrival notice (36) of player %d\n", index);
            if (id == 39) std::printf("local_servers: UDP movement (39) of player %d\n", index);
        }
        const std::vector<fixture::ClientRequest> requests = field.Requests();
        for (; skillUsesSeen < requests.size(); ++skillUsesSeen) {
            const std::vector<uint8_t>& p = requests[skillUsesSeen].packet;
            if (p.size() == 32 && (p[2] | p[3] << 8) == 118)
                std::printf("local_servers: skill use, list %d, index %d, level %d\n", p[12], p[13], p[14]);
        }
        for (; tradeAnswersSeen < requests.size(); ++tradeAnswersSeen) {
            const std::vector<uint8_t>& p = requests[tradeAnswersSeen].packet;
            if (p.size() < 16 || (p[2] | p[3] << 8) != 147 || p[12] != 1) continue;
            fixture::RecordBodyWriter open(20);
            open.Put<int32_t>(12, 1).Put<int32_t>(16, fixture::SampleSecondPlayer::kIndex);
            field.SendMessage(fixture::GamePacket(147, open.Bytes()));
            std::printf("local_servers: trade accepted, the trade window opens\n");
        }
        // The messenger's rooms and letters; a letter's recipient is a known name (631 answered
        // with 632, result 1), so the letter goes on to the messenger.
        for (const std::string& line : messenger.Serve()) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : messengerActions.Serve()) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : blockList.Serve()) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : friendProfile.Serve()) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : memberSearch.Serve()) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : guild.Serve()) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : guildDirectory.Serve()) std::printf("local_servers: %s\n", line.c_str());
        for (const std::string& line : guild.ServeField(field)) std::printf("local_servers: %s\n", line.c_str());
        for (; nameChecksSeen < requests.size(); ++nameChecksSeen) {
            const std::vector<uint8_t>& p = requests[nameChecksSeen].packet;
            if (p.size() != 32 || (p[2] | p[3] << 8) != 631) continue;
            fixture::RecordBodyWriter known(16);
            known.Put<uint8_t>(12, 1);
            field.SendMessage(fixture::GamePacket(632, known.Bytes()));
        }
        // What the local player says comes back as the field's chat line (request 23 as message
        // 23, with the speaker's name), which puts it in the player's speech balloon.
        for (; chatLinesSeen < requests.size(); ++chatLinesSeen) {
            const std::vector<uint8_t>& p = requests[chatLinesSeen].packet;
            if (p.size() != 240 || (p[2] | p[3] << 8) != 23) continue;
            fixture::RecordBodyWriter line(240);
            std::vector<uint8_t> body(p.begin() + 12, p.end());
            line.Text(20, 20, first.name);
            std::memcpy(body.data() + 8, line.Bytes().data() + 8, 20);
            field.SendMessage(fixture::GamePacket(23, body));
            std::printf("local_servers: chat line relayed\n");
        }
        // Saying "die" kills the local player where the sample NPC stands (message 72), and the
        // revival menu shows.
        for (; deathWordsSeen < requests.size(); ++deathWordsSeen) {
            const std::vector<uint8_t>& p = requests[deathWordsSeen].packet;
            if (p.size() != 240 || (p[2] | p[3] << 8) != 23 || std::memcmp(p.data() + 40, "die", 4) != 0) continue;
            fixture::RecordBodyWriter death(24);
            // The player comes back on the first field, the sample's town.
            constexpr int16_t kTheme = 1, kStage = 1, kX = 600, kY = 640;
            death.Put<int32_t>(12, welcome.playerIndex).Put<int16_t>(16, kTheme).Put<int16_t>(18, kStage);
            death.Put<int16_t>(20, kX).Put<int16_t>(22, kY);
            field.SendMessage(fixture::GamePacket(72, death.Bytes()));
            revival.Died(kTheme, kStage, kX, kY);
            std::printf("local_servers: the local player dies, the revival menu shows\n");
        }
        for (const std::string& line : revival.Serve(field)) std::printf("local_servers: %s\n", line.c_str());
        // The elder's quest taken (request 122 for quest 1): the player's quest list comes again
        // with it in progress, as the server keeps it.
        for (; questTakesSeen < requests.size(); ++questTakesSeen) {
            const std::vector<uint8_t>& p = requests[questTakesSeen].packet;
            if (p.size() != 16 || (p[2] | p[3] << 8) != 122) continue;
            const int quest = p[12] | p[13] << 8;
            if (quest != 1) {
                std::printf("local_servers: quest %d is not offered in the sample world\n", quest);
                continue;
            }
            field.SendMessage(fixture::SampleQuestListPacket(true), true);
            std::printf("local_servers: quest 1 taken, the quest list answered with it in progress\n");
        }
        // Saying "fortune" deals the sample divination: an item reward and the slime's monster
        // card.
        for (; fortuneWordsSeen < requests.size(); ++fortuneWordsSeen) {
            const std::vector<uint8_t>& p = requests[fortuneWordsSeen].packet;
            if (p.size() != 240 || (p[2] | p[3] << 8) != 23 || std::memcmp(p.data() + 40, "fortune", 8) != 0) continue;
            fixture::RecordBodyWriter fortune(24);
            fortune.Put<int32_t>(12, 0).Put<int32_t>(16, 100).Put<int32_t>(20, 203);
            field.SendMessage(fixture::GamePacket(2060, fortune.Bytes()));
            std::printf("local_servers: a divination dealt\n");
        }
        std::fflush(stdout);
    }
    std::printf("local_servers: %zu channel requests, %zu character-select requests, %zu field requests\n",
                channel.Requests().size(), charSel.Requests().size(), field.Requests().size());
    // The stage's keep-alive on the channel server is its server-list request.
    std::printf("local_servers: %zu channel keep-alives\n", channel.RequestsOf('2').size());
    return 0;
}
