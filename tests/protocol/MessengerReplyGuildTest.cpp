// Guild replies: the directory and its lookups, member and alliance lists, the guild status
// broadcast, mark names, guild wars and the castle war.
#include "MessengerReplyFixture.h"

#include <cstring>

#include "media/misc/CSystemMsg.h"
#include "core/TrafficRecord.h"
#include "features/CGuildWarBoard.h"
#include "ui/CGUIListControl.h"
#include "protocol/MessengerGuild.h"
#include "objects/jObject_MyPlayer.h"
#include "support/PeersOnMap.h"
#include "media/device/jDib16.h"
#include "platform/GfxSurface.h"
#include "stage/MyStage.h"
#include "support/TestDisplay.h"
#include "game/MyInfoState.h"

namespace {

// Feeds hand-built guild reply records to the reply handling and checks what each one leaves
// behind. Small helpers lay directory entries and member rows into a record at fixed byte offsets;
// Reply hands over the bytes, and the tests then read the program-wide guild values, the community
// data, the dialog lists, the notice box and the recording sink. Replies that carry only a guild's
// id or name are resolved through the directory, so those tests send a directory reply first.
// Tests that look at the player or at the broadcast call SetUpCharacter before their first reply.
struct DirRow {
    int id;
    std::string name, master;
    int faction, mark;
};

// The count is passed apart from the rows, so that a test can claim more or fewer entries than it
// lays down. The record has room for (104008 - 8) / 52 = 2000 entries; entry 1, for example,
// starts at 60 with its name at 64 and its master at 84.
fixture::RecordImage Directory(const std::vector<DirRow>& rows, int count) {
    auto r = MessengerReplyTest::Record(3107, 104008);
    r.U32(4, static_cast<uint32_t>(count));
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t at = 8 + 52 * i;
        r.U32(at, static_cast<uint32_t>(rows[i].id)).Text(at + 4, rows[i].name).Text(at + 24, rows[i].master);
        r.U32(at + 44, static_cast<uint32_t>(rows[i].faction)).U8(at + 48, static_cast<uint8_t>(rows[i].mark));
    }
    return r;
}

// The third entry is a hole with id -1 and faction 0: it has to keep its place in the id array,
// yet must not show up in a list of faction 0 or match an unused id of -1.
const std::vector<DirRow> kGuilds = {
    {7, "Lions", "Ada", 0, 5}, {9, "Owls", "Bo", 1, 12}, {-1, "", "", 0, 0}, {11, "Foxes", "Cy", 2, 3}};

class MessengerReplyGuild : public MessengerReplyTest {
protected:
    // The local player on a map, so that the status reply can broadcast its state.
    std::unique_ptr<fixture::PeersOnMap> m_world;
    // Points into m_world, which owns the player; null until SetUpCharacter has run.
    jObject_MyPlayer* m_me = nullptr;
    void SetUpCharacter() {
        m_world = std::make_unique<fixture::PeersOnMap>(4321, std::vector<int32_t>{});
        m_world->Enter(4321);
        m_me = &m_world->me;
        // Both coordinates have a second decimal on purpose: the broadcast test expects them
        // rounded to one, 10.26 as 10.3 and 3.04 as 3.0.
        m_me->SetPos(10.26, 3.04);
        m_me->m_fSpeed = 2.5f;
        m_me->SetDirection(1);
    }
};

// The stage decides only about the visible rows. The ids, names and lookups must be filled on a
// stage that lists no guilds too; an unknown id gives an empty name and an unknown name gives -1.
TEST_F(MessengerReplyGuild, ADirectoryOnAnOrdinaryStageFillsIdsAndNamesButNoRows) {
    g_nTheme = 1;
    g_nStage = 1;
    Reply(Directory(kGuilds, 4));
    EXPECT_TRUE(Rows(14461, 14463).empty());
    EXPECT_EQ(g_GuildValues.anDirId[0], 7);
    EXPECT_EQ(g_GuildValues.anDirId[1], 9);
    EXPECT_EQ(g_GuildValues.anDirId[2], -1);
    EXPECT_EQ(g_GuildValues.anDirId[3], 11);
    EXPECT_STREQ(g_GuildValues.aszDirName[3], "Foxes");
    EXPECT_TRUE(g_GuildValues.bDirectoryReceived);
    EXPECT_TRUE(g_GuildValues.bNameRefresh);
    EXPECT_EQ(m_data->FindGuildName(9), u"Owls");
    EXPECT_EQ(m_data->FindGuildMaster(11), u"Cy");
    EXPECT_EQ(m_data->FindGuildName(8), u"");
    EXPECT_EQ(m_data->FindGuildIdByName(u"Foxes"), 11);
    EXPECT_EQ(m_data->FindGuildIdByName(u"Nobody"), -1);
}

TEST_F(MessengerReplyGuild, FactionStagesListTheirGuilds) {
    struct Case {
        int theme, stage;
        std::vector<std::u16string> names;
    };
    // One directory is sent for every case, so only theme and stage choose the faction: Lions has
    // 0, Owls 1 and Foxes 2. Stage 3 of theme 12 lists nothing.
    const Case cases[] = {
        {1, 42, {u"Lions"}},           // neither faction 1 nor 2
        {1, 43, {u"Owls"}},            // neither 0 nor 2
        {12, 2, {u"Foxes"}},           // 2 or more
        {12, 3, {}},
    };
    // The same dialog serves all the cases, so a reply must replace the rows of the one before;
    // rows that were only added would give Lions and Owls in the second case.
    for (const Case& c : cases) {
        g_nTheme = c.theme;
        g_nStage = c.stage;
        Reply(Directory(kGuilds, 4));
        std::vector<std::u16string> names;
        for (const auto& row : Rows(14461, 14463)) names.push_back(row[0]);
        EXPECT_EQ(names, c.names) << c.theme << "/" << c.stage;
    }
    g_nTheme = 12;
    g_nStage = 2;
    Reply(Directory(kGuilds, 4));
    ASSERT_EQ(Rows(14461, 14463).size(), 1u);
    EXPECT_EQ(Rows(14461, 14463)[0][1], u"Cy");
}

TEST_F(MessengerReplyGuild, DirectoryCountsOutsideTheRecordAreCut) {
    // A count of 1073741824 is cut to the capacity of the directory, and a negative one to 0. With
    // 0 even Lions can't be found, although its entry lies in the record and was known from the
    // reply before.
    Reply(Directory(kGuilds, 1 << 30));
    EXPECT_EQ(m_data->m_nGuildDirectoryCount, kGuildDirEntries);
    EXPECT_EQ(m_data->FindGuildName(7), u"Lions");
    Reply(Directory(kGuilds, -5));
    EXPECT_EQ(m_data->m_nGuildDirectoryCount, 0);
    EXPECT_EQ(m_data->FindGuildName(7), u"");
    // A message far shorter than its count: only the entries that arrived are taken, the
    // others stay empty (not guilds of id 0).
    auto shortDir = Directory({{5, "Bees", "Di", 0, 1}, {6, "Ants", "Ed", 0, 1}}, 2000);
    // Leaves 111 bytes: the 8 of the head, the whole first entry, and the second without its last
    // byte. The id and name of Ants did arrive, but an entry counts only when all its 52 bytes are
    // there, so the count of 2000 becomes 1.
    shortDir.bytes.resize(8 + 52 + 51);
    Reply(shortDir);
    EXPECT_EQ(m_data->m_nGuildDirectoryCount, 1);
    EXPECT_EQ(m_data->FindGuildName(5), u"Bees");
    EXPECT_EQ(m_data->FindGuildName(6), u"");
    const int32_t second = m_data->m_GuildDirectory[1].nId;
    EXPECT_EQ(second, -1);
}

TEST_F(MessengerReplyGuild, TheGuildStatusReachesTheCharacterAndThePlayersOfTheMap) {
    SetUpCharacter();
    g_MyInfoState.m_aInven[3][0].nItemID = 8990081;  // costume kind 3
    Reply(Record(3322, 24).U32(4, 7).U32(8, 10).U32(12, 55).U32(16, 21).U32(20, 1));
    EXPECT_EQ(g_GuildValues.nGuildId, 7);
    EXPECT_EQ(g_GuildValues.nGrade, 10);
    EXPECT_EQ(g_GuildValues.nValue, 55);
    EXPECT_EQ(g_GuildValues.nAllianceId, 21);
    EXPECT_EQ(g_GuildValues.nRole, 1);
    const int32_t alliance = m_data->m_GuildStatus.nAllianceId;
    EXPECT_EQ(alliance, 21);
    EXPECT_EQ(m_me->m_nGuildId, 7);
    // The player's m_nGuildState takes the alliance id of the reply, 21, and not its grade or
    // role.
    EXPECT_EQ(m_me->m_nGuildState, 21);
    EXPECT_TRUE(m_data->m_bGuildStatus);
    ASSERT_EQ(m_sink.syncs.size(), 1u);
    const std::vector<uint8_t>& s = m_sink.syncs[0];
    // The size is asserted first because the reads below use fixed offsets up to 118 + 2 = 120.
    // They copy the bytes out with memcpy, which needs no alignment of the buffer.
    ASSERT_EQ(s.size(), 124u);
    int32_t number, guild;
    float x, y;
    uint16_t id, costume;
    std::memcpy(&id, s.data() + 2, 2);  // after the magic word of the game header
    std::memcpy(&number, s.data() + 12, 4);
    std::memcpy(&x, s.data() + 16, 4);
    std::memcpy(&y, s.data() + 20, 4);
    std::memcpy(&guild, s.data() + 32, 4);
    std::memcpy(&costume, s.data() + 118, 2);
    EXPECT_EQ(id, 38);
    EXPECT_EQ(number, 4321);
    EXPECT_FLOAT_EQ(x, 10.3f);
    EXPECT_FLOAT_EQ(y, 3.0f);
    float speed;
    std::memcpy(&speed, s.data() + 24, 4);
    EXPECT_FLOAT_EQ(speed, 2.5f);
    EXPECT_EQ(s[28], 1);
    // The guild goes out as its id plus one: 7 is sent as 8.
    EXPECT_EQ(guild, 8);
    // The expected 3022 is written in parts: 3000 for the costume of kind 3 put in the inventory
    // above, then the alliance id 21 plus one.
    EXPECT_EQ(costume, 3000 + 21 + 1);
    // Besides the broadcast, the status is answered with exactly one request, 3630 with the value
    // 0.
    ASSERT_EQ(m_sink.sent.size(), 1u);
    EXPECT_EQ(m_sink.sent[0].opcode, 3630);
    EXPECT_EQ(m_sink.sent[0].value, 0);
}

TEST_F(MessengerReplyGuild, ADisbandedGuildLeavesTheCharacterWithoutGuildNameOrMark) {
    SetUpCharacter();
    m_me->m_nGuildId = 7;
    m_me->m_nGuildState = 21;
    m_me->m_nGuildRecord = 66;
    std::u16string(u"Lions").copy(m_me->m_szGuildName, 19);
    // The player holds the only pointer to this mark; the test keeps none and expects the reply to
    // leave null there.
    m_me->m_pGuildMark = new jDib16();
    Reply(Record(3143, 8).U32(4, 0));
    EXPECT_EQ(TakeNotice(), T(1051122));
    EXPECT_EQ(m_me->m_nGuildId, -1);
    EXPECT_EQ(m_me->m_nGuildState, -1);
    EXPECT_EQ(m_me->m_nGuildRecord, -1);
    EXPECT_EQ(m_me->m_szGuildName[0], u'\0');
    EXPECT_EQ(m_me->m_pGuildMark, nullptr);
    // Another result leaves the character's guild as it was.
    m_me->m_nGuildId = 7;
    // Only result 0 clears the guild. Result 2 shows another notice, and the id set again just
    // above must survive it.
    Reply(Record(3143, 8).U32(4, 2));
    EXPECT_EQ(TakeNotice(), T(1051110));
    EXPECT_EQ(m_me->m_nGuildId, 7);
}

TEST_F(MessengerReplyGuild, WithoutACharacterTheStatusIsKeptAndNothingIsBroadcast) {
    // SetUpCharacter isn't called, so there is no player to describe: no sync may go out, but the
    // values are stored and the 3630 request is still sent.
    Reply(Record(3322, 24).U32(4, 7).U32(8, 0).U32(12, 1).U32(16, 2).U32(20, 0));
    EXPECT_EQ(g_GuildValues.nGuildId, 7);
    EXPECT_TRUE(m_sink.syncs.empty());
    ASSERT_EQ(m_sink.sent.size(), 1u);
}

TEST_F(MessengerReplyGuild, LeavingTheGuildOrTheAllianceAppliesTheirStatus) {
    g_GuildValues.nGuildId = 7;
    g_GuildValues.nGrade = 9;
    g_GuildValues.nAllianceId = 3;
    // Result 0 of 3317 drops the alliance and the value but keeps guild 7 and grade 9. Result 0 of
    // 3139 further down clears the guild as well, while its result 1 only shows a notice. The
    // order matters, since each step starts from the values the last one left.
    Reply(Record(3317, 8).U32(4, 0));
    EXPECT_EQ(TakeNotice(), T(1051018));
    EXPECT_EQ(g_GuildValues.nGuildId, 7);
    EXPECT_EQ(g_GuildValues.nGrade, 9);
    EXPECT_EQ(g_GuildValues.nValue, -1);
    EXPECT_EQ(g_GuildValues.nAllianceId, -1);
    Reply(Record(3139, 8).U32(4, 1));
    EXPECT_EQ(TakeNotice(), T(1051103));
    EXPECT_EQ(g_GuildValues.nGuildId, 7);
    Reply(Record(3139, 8).U32(4, 0));
    EXPECT_EQ(TakeNotice(), T(1051101));
    EXPECT_EQ(g_GuildValues.nGuildId, -1);
    EXPECT_EQ(g_GuildValues.nGrade, -1);
    EXPECT_EQ(g_GuildValues.nRole, 0);
}

// Writes one 32-byte member row; row 1, for example, starts at 8 + 32 = 40, with its name at 48
// and its channel at 69. It returns the record it was given, so calls can be chained.
fixture::RecordImage& Member(fixture::RecordImage& r, size_t index, int grade, int level, const std::string& name,
                             int online, int channel) {
    const size_t at = 8 + 32 * index;
    r.U32(at, static_cast<uint32_t>(grade)).U32(at + 4, static_cast<uint32_t>(level)).Text(at + 8, name);
    return r.U8(at + 28, static_cast<uint8_t>(online)).U8(at + 29, static_cast<uint8_t>(channel));
}

TEST_F(MessengerReplyGuild, MemberListsShowGradeChannelAndPlace) {
    auto r = Record(3103, 1928).U32(4, 4);
    Member(r, 0, 10, 80, "Ada", 1, 2);
    Member(r, 1, 7, 40, "Bo", 1, 0x80);
    Member(r, 2, 0, 12, "Cy", 0, 0xFF);
    // A member without a name gets no row, so four entries give three rows, but the entry is still
    // stored: its level 33 is read back from index 3 below.
    Member(r, 3, 8, 33, "", 1, 1);
    Reply(r);
    const auto rows = Rows(14714, 14099);
    ASSERT_EQ(rows.size(), 3u);
    // The channel is sent from 0 and shown from 1, so 2 reads as 3. With 0x80, Bo's channel column
    // stays empty.
    EXPECT_EQ(rows[0], (std::vector<std::u16string>{T(1051032), u"80", u"Ada", u"3"}));
    EXPECT_EQ(rows[1], (std::vector<std::u16string>{u"", u"40", u"Bo", u""}));
    EXPECT_EQ(rows[2], (std::vector<std::u16string>{T(1051104), u"12", u"Cy", T(1150097)}));
    EXPECT_EQ(ListOf(14714, 14099)->m_Items[2]->dwColor, 0xFF969696u);
    const auto place = Rows(28015, 28016);
    ASSERT_EQ(place.size(), 3u);
    EXPECT_EQ(place[0][1], T(1150096));
    EXPECT_EQ(place[1][1], T(1150031));
    EXPECT_EQ(ListOf(28015, 28016)->m_Items[1]->dwColor, 0xFF969696u);
    const int32_t level = m_data->m_GuildMembers[3].nLevel;
    // Index 4 lies past the count of four, and such an unused entry has to carry channel -1, since
    // 0 would read as a real channel.
    const int channel = m_data->m_GuildMembers[4].chChannel;
    EXPECT_EQ(level, 33);
    EXPECT_EQ(channel, -1);
}

TEST_F(MessengerReplyGuild, AllianceMembersShowGradeSevenAsAMember) {
    auto r = Record(3319, 5768);
    // This record carries no count: it has room for (5768 - 8) / 32 = 180 rows, and only the four
    // with a name are listed.
    Member(r, 0, 10, 80, "Ada", 1, 2);
    Member(r, 1, 10, 70, "Eve", 0, 0);
    Member(r, 2, 7, 40, "Bo", 1, 0x80);
    Member(r, 3, 11, 1, "Fay", 1, 0);
    Reply(r);
    const auto rows = Rows(14714, 14951);
    ASSERT_EQ(rows.size(), 4u);
    // Ada and Eve both have grade 10 but show different texts, so the text doesn't depend on the
    // grade alone. Grade 7 reads like grade 0 of the guild list, and the unknown grade 11 stays
    // empty.
    EXPECT_EQ(rows[0][0], T(1044054));
    EXPECT_EQ(rows[1][0], T(1051032));
    EXPECT_EQ(rows[2][0], T(1051104));
    EXPECT_EQ(rows[2][3], u"");
    EXPECT_EQ(rows[3][0], u"");
    EXPECT_EQ(ListOf(14714, 14951)->m_Items[0]->dwColor, 0xFF96FF64u);
    EXPECT_EQ(ListOf(14714, 14951)->m_Items[1]->dwColor, 0xFF969696u);
}

TEST_F(MessengerReplyGuild, MemberCountsAboveSixtyAreCut) {
    // The 1928 bytes hold (1928 - 8) / 32 = 60 rows, so a count of 100000 must not lead past them.
    auto r = Record(3103, 1928).U32(4, 100000);
    for (size_t i = 0; i < 60; ++i) Member(r, i, 0, static_cast<int>(i + 1), "M" + std::to_string(i), 1, 0);
    Reply(r);
    EXPECT_EQ(Rows(14714, 14099).size(), 60u);
}

// The first texel of the stage's mark texture, or 0xFFFFFFFF when it has none.
uint32_t FirstMarkTexel() {
    if (!g_MyStage.m_pGuildMark || !g_MyStage.m_pGuildMark->m_pTexture) return 0xFFFFFFFFu;
    plat::gfx::Texture& tex = *g_MyStage.m_pGuildMark->m_pTexture;
    // The texel is copied out before Unlock, as the pointer counts only while the lock is held.
    // Unlock runs even when the lock gave no bits, so that the pair stays matched.
    const plat::gfx::Locked lock = tex.Lock();
    uint32_t texel = 0xFFFFFFFFu;
    if (lock.bits) std::memcpy(&texel, lock.bits, sizeof texel);
    tex.Unlock();
    return texel;
}

TEST_F(MessengerReplyGuild, TheLocalGuildsMarkNamesTheCharactersMarkAndEveryMarkReachesTheStage) {
    fixture::TestDisplay display{64, 64};  // the mark texture needs a device
    ASSERT_TRUE(display.Ready());
    SetUpCharacter();
    // The directory comes first because the mark key is built from its entry: the mark number 5 in
    // two digits, an underscore, then the name as it was sent, here with a path step in it.
    Reply(Directory({{7, "../Lions", "Ada", 0, 5}}, 1));
    g_GuildValues.nGuildId = 7;
    // Pixel 0 is 0x0042 (green 2, blue 2): the texel 0x00000810.
    Reply(Record(3111, 520).U32(4, 7).U8(8, 0x42).U8(519, 0x43));
    EXPECT_EQ(std::u16string(m_me->m_szGuildMarkKey), u"05_../Lions");
    // The key names a file inside the mark folder only.
    EXPECT_EQ(GuildMarkPath(m_me->m_szGuildMarkKey).find(u".."), std::u16string::npos);
    EXPECT_EQ(FirstMarkTexel(), 0x00000810u);
    // Guild 9 isn't the player's guild 7, so the key stays while the texture changes. Byte 9 is
    // the high half of pixel 0, which makes 0xF800: red 31, widened to 0xF8 in the texel.
    Reply(Record(3111, 520).U32(4, 9).U8(9, 0xF8));
    EXPECT_EQ(std::u16string(m_me->m_szGuildMarkKey), u"05_../Lions");
    EXPECT_EQ(FirstMarkTexel(), 0x00F80000u) << "each mark replaces the texture";
    // The stage outlives the display of this test, so the mark is deleted by hand while the device
    // its texture needs still stands.
    delete g_MyStage.m_pGuildMark;
    g_MyStage.m_pGuildMark = nullptr;
}

TEST_F(MessengerReplyGuild, TheCastleExtrasAreThreeIntsFrom4AndAShortReplyEndsInZeros) {
    Reply(Record(3320, 16).U32(4, 11).U32(8, 22).U32(12, 33));
    EXPECT_EQ(m_data->m_CastleExtra[0], 11);
    EXPECT_EQ(m_data->m_CastleExtra[1], 22);
    EXPECT_EQ(m_data->m_CastleExtra[2], 33);
    // The directory before leaves a guild name where the third int would lie past a short reply.
    Reply(Directory(kGuilds, 4));
    // The record ends at byte 12, just where the third int would begin. In the directory that
    // offset is 8 + 4, the start of the name Lions, so leftover bytes would show as a value other
    // than 0.
    Reply(Record(3320, 12).U32(4, 1).U32(8, 2));
    EXPECT_EQ(m_data->m_CastleExtra[0], 1);
    EXPECT_EQ(m_data->m_CastleExtra[1], 2);
    EXPECT_EQ(m_data->m_CastleExtra[2], 0);
}

TEST_F(MessengerReplyGuild, TheGuildRecordCountsItsBenefitItems) {
    SetUpCharacter();
    auto r = Record(3113, 332).U32(4, 66).U32(12, 1234);
    // Each of the five entries takes 48 bytes from 92 on, with the item id at 20 inside it. Three
    // of these five ids count as benefits.
    const uint32_t items[5] = {8849018, 1, 8849058, 8849033, 8849019};
    for (size_t i = 0; i < 5; ++i) r.U32(92 + 48 * i + 20, items[i]);
    Reply(r);
    EXPECT_EQ(g_GuildValues.nBenefitCount, 3);
    EXPECT_EQ(LastSystemLine(), u"value 1234 benefits 3");
    EXPECT_EQ(m_me->m_nGuildRecord, 66);
    // 3414 changes only the value at offset 12 of the guild record kept from 3113, so 1234 becomes
    // 99; it relies on that record having come before.
    Reply(Record(3414, 8).U32(4, 99));
    int32_t value;
    std::memcpy(&value, m_data->m_GuildRecord + 12, 4);
    EXPECT_EQ(value, 99);
}

TEST_F(MessengerReplyGuild, ApplicantsAreCountedForOfficersOnly) {
    auto r = Record(3105, 1128);
    r.U32(8, 30).U32(12, 2).Text(16, "Gus");
    // Applicants take 28 bytes each, so this one sits in slot 5, at 148. The empty slots between
    // must be skipped and not end the search: two rows and a count of two are expected.
    r.U32(8 + 28 * 5, 31).Text(16 + 28 * 5, "Hal");
    g_GuildValues.nGrade = 0;
    Reply(r);
    EXPECT_EQ(Rows(14714, 14101).size(), 2u);
    EXPECT_EQ(TakeNotice(), u"");
    g_GuildValues.nGrade = 8;
    Reply(r);
    EXPECT_EQ(TakeNotice(), u"2 applicants");
}

TEST_F(MessengerReplyGuild, RelationListsShowListedGuildsWithBothTexts) {
    Reply(Directory(kGuilds, 4));
    auto r = Record(3324, 164);
    for (size_t i = 0; i < 40; ++i) r.U32(4 + 4 * i, 0xFFFFFFFFu);
    // Two groups of 20 ids follow each other, the second from 4 + 4 * 20 = 84. Id 12345 isn't in
    // the directory and gives no row, and neither does the filler -1, although the directory has a
    // hole with that id.
    r.U32(4, 9).U32(8, 12345).U32(84, 11);
    Reply(r);
    EXPECT_EQ(Rows(14714, 14100), (std::vector<std::vector<std::u16string>>{{u"Owls", u"Bo"}}));
    EXPECT_EQ(Rows(14714, 14102), (std::vector<std::vector<std::u16string>>{{u"Foxes", u"Cy"}}));
}

TEST_F(MessengerReplyGuild, AGuildWarRunsFromItsStartToItsEnd) {
    Reply(Directory(kGuilds, 4));
    // The player's guild must be known before the war starts: it tells which of the two names is
    // the opponent, and the directory then turns Owls into id 9.
    g_GuildValues.nGuildId = 7;
    Reply(Record(3404, 42).Text(2, "Owls").Text(22, "Lions"));
    EXPECT_EQ(LastSystemLine(), u"Owls against Lions");
    EXPECT_EQ(g_SystemMsg.m_anBlue[g_SystemMsg.m_nCount - 1], 255);
    // The war's start (kind 2) keeps the state the player state starts with, 2.
    EXPECT_EQ(g_MyInfoState.m_nGuildWarState, 2);
    EXPECT_EQ(g_MyInfoState.m_nGuildWarTime, 36000);
    EXPECT_EQ(g_MyInfoState.m_nEnemyGuildId, 9);
    EXPECT_EQ(std::u16string(g_GuildWarValues.szOpponent), u"Owls");

    Reply(Record(3406, 46).Text(2, "Lions").Text(22, "Owls").U8(42, 1).U8(43, 1));
    EXPECT_EQ(g_MyInfoState.m_nGuildWarState, 3);
    EXPECT_EQ(g_MyInfoState.m_nGuildWarTime, 4800);
    // The result with both names is queued on the guild war board.
    ASSERT_FALSE(g_GuildWarBoard.m_Banners.empty());
    const GuildWarBanner* result = g_GuildWarBoard.m_Banners.back();
    EXPECT_EQ(result->nKind, 2);
    EXPECT_EQ(std::u16string(result->szFirst), u"Lions");
    EXPECT_EQ(std::u16string(result->szSecond), u"Owls");
    EXPECT_EQ(LastSystemLine(), u"Lions beat Owls");
    EXPECT_EQ(std::u16string(g_GuildWarValues.szOpponent), u"");
}

TEST_F(MessengerReplyGuild, WarRepliesAreIgnoredOnTheirTheme) {
    Reply(Directory(kGuilds, 4));
    g_GuildValues.nGuildId = 7;
    g_nTheme = 103;
    Reply(Record(3404, 42).Text(2, "Owls").Text(22, "Lions"));
    EXPECT_EQ(g_MyInfoState.m_nGuildWarTime, 0);
    g_GuildWarValues.bDeclarePending = 1;
    // On theme 103 an accepted declaration still clears the pending flag, but starts no war: the
    // time stays 0 and the state keeps its starting value 2.
    Reply(Record(3401, 28).U32(4, 0).Text(8, "Owls"));
    EXPECT_EQ(g_MyInfoState.m_nGuildWarTime, 0);
    EXPECT_EQ(g_MyInfoState.m_nGuildWarState, 2);
    EXPECT_FALSE(g_GuildWarValues.bDeclarePending);
}

TEST_F(MessengerReplyGuild, AWarDeclarationNeedsChannel5OrTheOverride) {
    // The same record is sent twice, and only the channel index differs, so the notice can come
    // from nothing else.
    Reply(Record(3400, 22).Text(2, "Owls"));
    EXPECT_EQ(TakeNotice(), u"");
    g_MyCharSelect.SetChannelIndex(5);
    Reply(Record(3400, 22).Text(2, "Owls"));
    EXPECT_EQ(TakeNotice(), u"war from Owls");
    EXPECT_EQ(NoticeKind(), 37591);
    EXPECT_EQ(std::u16string(m_data->m_szWarDeclarer), u"Owls");
}

TEST_F(MessengerReplyGuild, TheCastleWarBeginsAndEnds) {
    ResetTrafficRecord();
    Reply(Directory(kGuilds, 4));
    // The banner is the stage's first event board, activated by the war's beginning.
    CEventBoard& banner = g_MyStage.m_EventBoardA;
    banner.Release();
    // Byte 2 holds the kind of news. Bytes 8 and 9 are the minutes and seconds left, 60 and 0, and
    // the banner keeps them in milliseconds; the two guild ids are 16 bits wide.
    Reply(Record(3503, 20).U8(2, 4).U8(8, 60).U8(9, 0).U16(10, 7).U16(12, 9));
    EXPECT_TRUE(banner.m_bActive.load());
    EXPECT_EQ(banner.m_nState, 1);
    EXPECT_EQ(banner.m_nClockRemaining.load(), 60 * 60000);
    EXPECT_EQ(LastSystemLine(), T(1060049));
    EXPECT_TRUE(IsTrafficRecording());
    EXPECT_EQ(TrafficLabel(), u"CWState");
    EXPECT_EQ(std::u16string(g_CastleValues.aszWarGuild[0]), u"Lions");
    EXPECT_EQ(std::u16string(g_CastleValues.aszWarGuild[1]), u"Owls");
    // Reset between the two replies, so that the check below shows that the second one starts no
    // recording.
    ResetTrafficRecord();

    // 0xFFFF in both places means no guilds. The same kind 4 then leads to banner state 10 instead
    // of 1, with 12:30 as 750000 milliseconds.
    Reply(Record(3503, 20).U8(2, 4).U8(8, 12).U8(9, 30).U16(10, 0xFFFF).U16(12, 0xFFFF));
    EXPECT_EQ(banner.m_nState, 10);
    EXPECT_EQ(banner.m_nClockRemaining.load(), 12 * 60000 + 30 * 1000);
    EXPECT_FALSE(IsTrafficRecording());

    g_CastleValues.nOwner = 5;
    const int bgm = g_MyStage.m_nBgmCalls;
    Reply(Record(3503, 20).U8(2, 5).U32(4, 1));
    EXPECT_EQ(banner.m_nState, 11);
    EXPECT_EQ(LastSystemLine(), T(1065070));
    EXPECT_EQ(g_CastleValues.nOwner, 0);
    EXPECT_EQ(g_CastleValues.anAlliance[0], -1);
    EXPECT_EQ(g_MyStage.m_nBgmCalls, bgm + 1);

    Reply(Record(3503, 20).U8(2, 6));
    EXPECT_EQ(banner.m_nState, 13);
    // An unknown kind such as 9 must leave the banner in the state that kind 6 gave it.
    Reply(Record(3503, 20).U8(2, 9));
    EXPECT_EQ(banner.m_nState, 13);
    banner.Release();
}

}  // namespace
