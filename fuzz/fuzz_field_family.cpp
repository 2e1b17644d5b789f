// One message family at a time into its handlers: the first input byte picks the family (and
// the account grade and the loaded and single-play switches), the second the id within it, so
// that every id of every family can be picked; the rest is the packet as received (its header rewritten to that id and
// the input's length, so that every input reaches the decoder and, when it passes, the
// handler).
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/AccountGrade.h"
#include "core/AccountId.h"
#include "core/PlayerIndex.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CTraGrEvent.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/CADRaidRanking.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/ServerTexts.h"
#include "stage/MyStage.h"
#include "support/FieldMessages.h"
#include "support/GameFraming.h"
#include "support/PlayerStateMessages.h"
#include "ui/DialogBuild.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {
// The handled ids of each family, one family a message group: the connection start first,
// then the small messages of the local player state, the player values, the timed items, and
// the equipment, map spots and level-up event.
struct Family {
    const uint16_t* ids;
    size_t count;
};
constexpr uint16_t kConnection[] = {20};
constexpr uint16_t kLocalState[] = {107, 110, 641, 685, 730, 741, 814, 968, 971, 979, 982};
constexpr uint16_t kPlayerValues[] = {80, 81, 90, 91, 94, 96, 136, 611, 723, 904};
constexpr uint16_t kTimedItems[] = {82,  83,  84,  85,  86,  87,  88,  89,  113,  114,  507,  508,  619,  620,
                                    645, 647, 665, 711, 712, 713, 750, 777, 843, 920, 975, 1007, 1828, 1829,
                                    1841, 1842};
constexpr uint16_t kEquipmentAndSpots[] = {101, 794, 636, 976};
constexpr uint16_t kWorldEntry[] = {28, 30, 68, 19, 31, 32, 37, 72};
constexpr uint16_t kItemPages[] = {100, 102, 103, 104, 105, 106};
constexpr uint16_t kGroundItemsAndMonsters[] = {79, 74, 78, 75, 77, 66, 63, 67, 56};
constexpr uint16_t kLearnedSkills[] = {115, 117, 578, 610, 695, 696, 728, 910};
// The server texts, the error box and the short notices.
constexpr uint16_t kServerTexts[] = {2000, 2100, 966, 758, 745, 764, 939, 984, 1837, 2010, 2020, 2040, 2060};
// The answers to requests, and the list windows' messages.
constexpr uint16_t kRequestResults[] = {632, 638, 643, 668, 671, 678, 681, 709, 735, 739, 747,
                                        761, 763, 768, 770, 775, 781, 787, 808, 810, 816, 841,
                                        906, 918, 922, 923, 926, 927, 1009, 1013, 1827};
constexpr uint16_t kListWindows[] = {720, 743, 749, 756, 801, 803, 805, 806, 838, 840, 900, 903, 924, 955, 974, 980, 1043};
// The player state's notices, the shout, the character view and the return to character select.
constexpr uint16_t kStateNotices[] = {119, 120, 132, 201, 251, 256, 283, 303, 316, 358};
// The short results, values and dialogs.
constexpr uint16_t kNoticeResults[] = {362, 364, 377, 393, 408, 413, 414, 416, 418, 448, 451,
                                       462, 472, 500, 518, 567, 586, 590, 602, 604};
// The warp reply, trade and duel, the personal shop, the cash shop, stalls and consignment shops.
constexpr uint16_t kWarpReply[] = {134};
constexpr uint16_t kTradeAndDuel[] = {146, 147, 148, 149, 150, 151, 152, 154, 164, 165, 166, 167};
constexpr uint16_t kPersonalShop[] = {206, 208, 209, 210, 212, 214};
constexpr uint16_t kCashShop[] = {230, 232, 234, 240, 242, 243, 245, 253, 255, 284, 285, 286,
                                  287, 288, 289, 291, 292, 293, 294, 295, 296, 297, 298, 299};
constexpr uint16_t kConsignmentShops[] = {394, 395, 421, 426, 428, 429, 430, 432, 434};
// The pets' messages and the character-line switch.
constexpr uint16_t kPets[] = {258, 259, 261, 262, 263, 264, 315};
constexpr uint16_t kLineSwitch[] = {609};
// The chat lines and notices, the party, and the stage's notices.
constexpr uint16_t kChatAndNotices[] = {17, 18, 23};
constexpr uint16_t kParty[] = {155, 156, 157, 158, 160, 161, 162};
constexpr uint16_t kStageNotices[] = {481, 541};
// A player's look, level-up, stance and transformation, and its lasting skill states.
constexpr uint16_t kLookLevelForm[] = {92, 93, 97, 99};
constexpr uint16_t kSkillStates[] = {367, 380, 381, 383, 391, 399, 400, 401, 402, 403, 404, 478};
// The item results with the quick-slot layout, fishing and collecting; the player-state values
// the dispatcher applies or completes; the item-processing answers.
constexpr uint16_t kItemResults[] = {135, 169, 170, 171, 217, 225, 306, 308, 310, 313, 318, 330, 355};
constexpr uint16_t kStateValues[] = {639, 624, 645, 647, 694, 731, 738, 782, 814, 909};
constexpr uint16_t kItemProcess[] = {410, 466, 492, 569, 571, 733};
// The VLKeeper board; the carried object's game and its neighbours; five-in-a-row; the raid
// clock and the map event; the feature panels; the event and war windows; the seasonal events.
constexpr uint16_t kVLKeeperBoard[] = {552};
constexpr uint16_t kCarryGame[] = {320, 321, 322, 323, 324, 326, 328, 333, 351, 352, 360};
constexpr uint16_t kOmokRelay[] = {396, 397};
constexpr uint16_t kRaidAndMapEvent[] = {372, 374, 375, 453, 455, 456, 505};
// The feature panels: every message the dispatcher hands to one panel's operation, those the
// stage, the player state, the gamble wheel and the item properties take included.
constexpr uint16_t kFeaturePanels[] = {365, 366, 411, 419, 450, 460, 468, 481, 482, 483, 485, 487, 489, 493,
                                       495, 496, 497, 501, 502, 507, 508, 510, 512, 523, 525, 527, 529, 531,
                                       532, 534, 535, 536, 537, 539, 540, 541, 548, 550, 552, 553, 555, 556,
                                       558, 564, 565, 577, 578, 579, 580, 582, 583, 588, 595, 597, 598, 606};
constexpr uint16_t kEventWar[] = {771, 772, 773, 776, 778, 783, 784, 785, 788, 789, 818, 819,
                                  821, 822, 845, 826, 828, 830, 831, 857, 859, 861, 913, 916,
                                  931, 933, 934, 935, 937, 938, 940, 1817, 1818, 1819, 1820, 1821,
                                  1831, 1833, 1835, 1836, 1838, 1839, 1840, 1844, 1845, 1849, 304};
constexpr uint16_t kSeasonalEvents[] = {1005, 1006, 1007, 1026, 649, 651, 653, 657, 659, 663, 666, 667, 669, 673,
                                        674, 676, 699, 953, 710, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1023, 1025};
// The stage's appliers: the hold, the appearance result, the wedding preview, the VLKeeper state,
// the announcements, the appearance list and the player marks; the event window's pages, the
// learnable skills, the item groups, the title list and the quests' kill progress.
constexpr uint16_t kStageAppliers[] = {691, 595, 650, 547, 736, 951, 930, 941, 957, 852, 358, 604, 588, 928, 704};
// A player's visible states, the stage's timed state and match answer, and the other messages
// the stage's routines take.
constexpr uint16_t kVisibleStates[] = {701, 702, 779, 842, 959, 958, 835, 1044, 911, 1851, 717, 718, 726,
                                       725, 715, 961, 964, 650, 687, 688, 691, 704, 736, 765, 790, 792,
                                       793, 796, 797, 852, 862, 867, 928, 930, 941, 948, 951, 957, 1011};
// Other objects of the map: monster values, the pets' and Seances' states, the announcement with
// its effect, the big hit, the players' details and states and the class change; then the
// datagram messages the server relays over the field connection (added at the end, so that the
// earlier picks stay the same).
constexpr uint16_t kMapObjects[] = {405, 436, 445, 446, 457, 542, 544, 545, 547, 607, 39,  41,  42,  43,  44,
                                    45,  46,  47,  49,  221, 266, 267, 268, 269, 270, 271, 272, 273, 274, 275,
                                    276, 277, 278, 279, 280, 384, 385, 386, 387, 388, 389, 390, 437, 438, 439,
                                    440, 441, 442, 443, 444, 559, 560, 561, 562, 563, 703, 727, 744, 811};
#define VD_FAMILY(ids) {ids, sizeof ids / sizeof ids[0]}
constexpr Family kFamilies[] = {{kConnection, 1},          VD_FAMILY(kLocalState),       VD_FAMILY(kPlayerValues),
                                VD_FAMILY(kTimedItems),    VD_FAMILY(kEquipmentAndSpots), VD_FAMILY(kWorldEntry),
                                VD_FAMILY(kItemPages),     VD_FAMILY(kGroundItemsAndMonsters),
                                VD_FAMILY(kLearnedSkills), VD_FAMILY(kServerTexts), VD_FAMILY(kRequestResults),
                                VD_FAMILY(kListWindows), VD_FAMILY(kStateNotices), VD_FAMILY(kNoticeResults),
                                VD_FAMILY(kWarpReply), VD_FAMILY(kTradeAndDuel), VD_FAMILY(kPersonalShop),
                                VD_FAMILY(kCashShop), VD_FAMILY(kConsignmentShops),
                                VD_FAMILY(kPets), VD_FAMILY(kLineSwitch),
                                VD_FAMILY(kChatAndNotices), VD_FAMILY(kParty), VD_FAMILY(kStageNotices),
                                VD_FAMILY(kVLKeeperBoard), VD_FAMILY(kCarryGame), VD_FAMILY(kOmokRelay),
                                VD_FAMILY(kRaidAndMapEvent), VD_FAMILY(kFeaturePanels), VD_FAMILY(kEventWar),
                                VD_FAMILY(kSeasonalEvents),
                                VD_FAMILY(kLookLevelForm), VD_FAMILY(kSkillStates),
                                VD_FAMILY(kItemResults), VD_FAMILY(kStateValues), VD_FAMILY(kItemProcess),
                                VD_FAMILY(kStageAppliers), VD_FAMILY(kVisibleStates), VD_FAMILY(kMapObjects)};
#undef VD_FAMILY

// The sample character's values and equipment, as the local servers send them on entry.
void LoadSampleState() {
    g_MyInfoState.m_bLoaded = true;
    const fixture::CharacterValues c = fixture::SampleCharacter();
    const std::vector<std::vector<uint8_t>> entry = {
        fixture::GamePacket(80, fixture::CharacterInfoBody(c)),
        fixture::GamePacket(81, fixture::HpMpBody(c.hp, c.mp, 0, 0)),
        fixture::GamePacket(96, fixture::StatisticsBody(c)),
        fixture::GamePacket(101, fixture::EquipmentListBody(fixture::SampleEquipment()))};
    for (const auto& p : entry) HandleFieldPacket(ReadGameHeader(p.data()).wId, p.data(), static_cast<int>(p.size()));
}

// The world the players' messages act on: a map, the local player (index 7) and two slots of
// another player (index 21), kept for the whole run.
constexpr int32_t kFuzzMe = 7, kFuzzOther = 21;
void SetUpWorld() {
    static jProject project;
    static jObject_MyPlayer me;
    // The project owns its map.
    project.m_pMap = new jMap;
    project.m_pMap->SetBounds(RECT{0, 0, 2000, 1000});
    g_pProject = &project;
    g_nMyPlayerIndex = kFuzzMe;
    me.m_bActive = true;
    me.m_nServerId = kFuzzMe;
    me.SetPos(300.0, 400.0);
    g_pMyPlayer = &me;
    g_MyStage.m_pMyPlayer = &me;
    for (int slot : {2, 5}) {
        jObject_Player* p = project.GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = kFuzzOther;
        p->SetPos(600.0 + slot, 500.0);
    }
    // A pet of each: the local player's first of the pool, the other's the second.
    for (int i = 0; i < 2; ++i) {
        project.GetPet(i)->m_bActive = true;
        project.GetPet(i)->m_nServerId = i == 0 ? kFuzzMe : kFuzzOther;
    }
    // The feature objects some messages wait for. Their windows leave the builder's list when
    // they end, so that list must outlive them: made first, it is destroyed after them.
    (void)BuiltGameDialogs();
    static CVLKeeper keeper;
    g_pVLKeeper = &keeper;
    static CADRaidRanking ranking;
    g_pADRaidRanking = &ranking;
    static CTraGrEvent tragr;
    g_pTraGrEvent = &tragr;
    static CChaosWarAttackDialog attack;
    g_pChaosWarAttackDialog = &attack;
}

// The place of a family in the table.
constexpr size_t FamilyOf(const uint16_t* ids) {
    for (size_t f = 0; f < sizeof kFamilies / sizeof kFamilies[0]; ++f)
        if (kFamilies[f].ids == ids) return f;
    return 0;
}

// The two bytes that pick the id at k of family f with the state loaded.
constexpr size_t kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];
std::vector<uint8_t> PickFor(size_t f, size_t k) {
    uint8_t first = 0x80;
    for (int v = 0x80; v < 0x100; ++v)
        if (static_cast<size_t>(v) % kFamilyCount == f) {
            first = static_cast<uint8_t>(v);
            break;
        }
    return {first, static_cast<uint8_t>(k)};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static bool once = [] {
        RegisterFieldServerHooks();
        LoadSampleState();
        SetUpWorld();
        // The daily missions are kept above level 10; the server texts index a list of two.
        g_MyInfoState.m_byLevel = 11;
        g_StageNameList.resize(2);
        return true;
    }();
    (void)once;
    const Family& family = kFamilies[data[0] % kFamilyCount];
    const uint16_t id = family.ids[data[1] % family.count];
    std::vector<uint8_t> packet(data + 2, data + size);
    if (packet.size() > 0xFFFF) packet.resize(0xFFFF);
    if (packet.size() >= 12)
        WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    g_nAccountGrade = data[0] & 3;
    // The state's handlers act only on a loaded state; half the inputs reach them.
    g_MyInfoState.m_bLoaded = (data[0] & 0x80) != 0;
    // The VLKeeper board in single play for half the inputs.
    g_pVLKeeper->m_bSinglePlay = (data[0] & 0x40) != 0;
    HandleFieldPacket(id, packet.empty() ? nullptr : packet.data(), static_cast<int>(packet.size()));
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    // The stand-ins' record of calls would only grow.
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    fixture::FieldWelcome w;
    std::vector<uint8_t> seed = {0, 0};
    const auto p = fixture::FieldWelcomePacket(w);
    seed.insert(seed.end(), p.begin(), p.end());
    out->push_back(seed);
    w.version = -1;
    std::vector<uint8_t> other = {static_cast<uint8_t>(kFamilyCount), 0};
    const auto q = fixture::FieldWelcomePacket(w);
    other.insert(other.end(), q.begin(), q.begin() + 30);
    out->push_back(other);
    // One well-formed message of each id of the local player state's families.
    for (size_t f = 1; f < kFamilyCount; ++f) {
        const Family& state = kFamilies[f];
        for (size_t k = 0; k < state.count; ++k) {
            const uint16_t id = state.ids[k];
            // A message without a table record (840) takes the size of its row.
            const FieldMessageRow* row = FindFieldRow(id);
            const size_t size = RecordSize(id) ? RecordSize(id) : (row && row->recordSize >= 12 ? row->recordSize : 12);
            std::vector<uint8_t> msg = PickFor(f, k);
            std::vector<uint8_t> body(size, 0);
            WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(size), 0);
            if (size > 13) body[13] = 5;
            msg.insert(msg.end(), body.begin(), body.end());
            out->push_back(msg);
        }
    }
    // Skill states and a form naming the players of the world: an aura of another player fading
    // in, a guard code of the local player, and a transformation of the local player to form 5.
    const size_t states = FamilyOf(kSkillStates), forms = FamilyOf(kLookLevelForm);
    const auto named = [&](size_t f, size_t k, uint16_t id, std::vector<std::pair<size_t, int32_t>> fields,
                           size_t widths) {
        const FieldMessageRow* row = FindFieldRow(id);
        const size_t size = RecordSize(id) ? RecordSize(id) : (row && row->recordSize >= 12 ? row->recordSize : 12);
        std::vector<uint8_t> body(size, 0);
        WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(size), 0);
        // A field past a short record is left out.
        for (const auto& [offset, value] : fields)
            if (offset + (widths == 2 ? 2 : 4) <= size) std::memcpy(body.data() + offset, &value, widths == 2 ? 2 : 4);
        std::vector<uint8_t> msg = PickFor(f, k);
        msg.insert(msg.end(), body.begin(), body.end());
        out->push_back(msg);
    };
    // Each line-switch mode for the local player, the other player and a player not in sight;
    // each pet message of the local player's pet and the other's.
    const size_t pets = FamilyOf(kPets), line = FamilyOf(kLineSwitch);
    for (int32_t index : {kFuzzMe, kFuzzOther, 3}) {
        for (int32_t mode : {1, 2, 3, 4, 9}) named(line, 0, 609, {{12, index}, {14, mode}}, 2);
        for (size_t k = 0; k < sizeof kPets / sizeof kPets[0]; ++k) named(pets, k, kPets[k], {{12, index}}, 4);
    }
    named(states, 0, 367, {{12, kFuzzOther}, {14, 20}}, 2);
    named(states, 6, 400, {{12, kFuzzMe}, {16, 5}}, 4);
    named(forms, 3, 99, {{12, kFuzzMe}, {14, 3}, {16, 5}}, 2);
    // Fishing through bite, miss and catch and collecting, of the local player and the other.
    const size_t items = FamilyOf(kItemResults);
    for (int32_t index : {kFuzzMe, kFuzzOther}) {
        for (const auto& [value, stage] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{8800005, 3}, std::pair{-1, 0}})
            named(items, 5, 225, {{12, index}, {16, value}, {20, stage}}, 4);
        for (int32_t value : {1, 8920100, 8980044, -1, 5, 4})
            named(items, 6, 306, {{12, index}, {16, value}}, 4);
    }
    // A quick-slot layout of each target with an item entry far past its page.
    for (int32_t target : {0, 1}) named(items, 1, 169, {{12, 8800005}, {16, 0x7FFF0002}, {204, target}}, 4);
    // The ground items and the monsters of the map as lists of three (the plain seeds' byte 13
    // makes their counts 1280, past what the lists hold).
    const size_t ground = FamilyOf(kGroundItemsAndMonsters);
    named(ground, 0, 79, {{12, 3}}, 4);
    named(ground, 5, 66, {{12, 3}}, 4);
    // The hold of the local player and its release; the states of the other player, on and off.
    const size_t appliers = FamilyOf(kStageAppliers), visible = FamilyOf(kVisibleStates);
    for (int32_t state : {1, 2}) named(appliers, 0, 691, {{12, kFuzzMe}, {24, state}}, 4);
    for (size_t k = 0; k < sizeof kVisibleStates / sizeof kVisibleStates[0]; ++k)
        for (int32_t index : {kFuzzMe, kFuzzOther}) named(visible, k, kVisibleStates[k], {{12, index}, {16, 1}}, 4);
}
