// The messenger window's friend, party and block-list controls clicked: the sort key and its
// reversal with the server's list drawn in that order, the two layouts with their map names and
// grey offline rows in the back buffer, leaving the party on the maps that refuse it, and the
// block list's name check.
#include <algorithm>

#include "CommunitySession.h"
#include "features/CWorldMap.h"
#include "net/PacketSeq.h"

namespace {

using fixture::Bytes;

// Drives the messenger window's friend, party and block-list controls and checks three results:
// the requests sent, the rows in the list control and the pixels drawn. Friend rows come either
// from a scripted answer to request 3600 or from the global friend and place arrays, which a test
// fills itself. Those arrays, the sort key, the layout and the party table are global state that
// the base session resets around each test, so a first click starts from the first sort key and
// layout 1. The world map records are not part of that reset and are cleared here.
class FriendListButtons : public fixture::CommunitySession {
protected:
    void SetUp() override {
        CommunitySession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        window = Window(71300, 0, 0, 500, 400);
        friends = ListOf(window, 71312, 4, true, 10, 100, 400, 110);
        CGUIDialog* places = Window(28013, 0, 420, 200, 100);
        ListOf(places, 28014, 2, true, 0, 0, 200, 80);
        g_WorldMap.m_vRecords.clear();
    }
    void TearDown() override {
        g_WorldMap.m_vRecords.clear();
        CommunitySession::TearDown();
    }
    // The friend list record: count at 4, then 36-byte entries (name, level, guild, channel).
    static Bytes FriendList(const std::vector<std::pair<std::string, int>>& rows) {
        // With three rows the record is 8 + 36 * 3 = 116 bytes, and the second row starts at 44
        // with its level at 64. The name has 20 bytes before the level, which is written after it
        // and would overwrite a longer name. The four bytes at 24 of an entry are set to -1
        // together.
        Bytes b = Record(3601, 8 + 36 * rows.size());
        Put32(b, 4, static_cast<int32_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            PutText(b, 8 + 36 * i, rows[i].first);
            Put32(b, 8 + 36 * i + 20, rows[i].second);
            Put32(b, 8 + 36 * i + 24, -1);
        }
        return b;
    }
    std::vector<std::u16string> Names() const {
        std::vector<std::u16string> out;
        for (int i = 0; i < friends->GetSize(); ++i) out.push_back(friends->GetItem(i)->vecText.at(1));
        return out;
    }
    // Pixels of a text colour in the band of a row of the friend list.
    int RowInk(int row, uint32_t rgb) const {
        // The back buffer holds 16-bit pixels with 5 bits of red, 6 of green and 5 of blue, so the
        // colour is cut down the same way before comparing. Grey 0x969696 becomes 18, 37, 18, that
        // is 0x94B2. The match is exact, so blended edge pixels are not counted.
        const uint16_t want = static_cast<uint16_t>((((rgb >> 19) & 0x1F) << 11) | (((rgb >> 10) & 0x3F) << 5) |
                                                    ((rgb >> 3) & 0x1F));
        const int top = friends->m_rcText.top + row * friends->m_nItemHeight;
        int n = 0;
        for (int y = top; y < top + friends->m_nItemHeight; ++y)
            for (int x = friends->m_rcText.left; x < friends->m_rcText.right; ++x) n += Px(x, y) == want;
        return n;
    }
    CGUIDialog* window = nullptr;
    CGUIListControl* friends = nullptr;
    fixture::ScopedTextTables m_texts{
        fixture::NumberedTexts({1050042, 1150097, 1021101, 1021102, 1021103, 10178, 160201}), {}};
};

TEST_F(FriendListButtons, TheSameKeyTwiceReversesTheOrderAndAThirdTimeRestoresIt) {
    // The program starts on the first key, so the first click on the name key sorts by name.
    const CommunityValues start{};
    EXPECT_EQ(start.nSortColumn, 0);
    EXPECT_FALSE(start.bSortDescending);
    // The server's order, Cara, Abel, Bram, is neither ascending nor descending, so a list left
    // unsorted fails on each click.
    messenger.SetReplies(3600, {FriendList({{"Cara", 30}, {"Abel", 10}, {"Bram", 20}})});
    CGUIButton* byName = ButtonOf(window, 71317, 110, 63);
    const std::vector<std::u16string> ascending = {u"Abel", u"Bram", u"Cara"};
    std::vector<std::u16string> descending = ascending;
    std::reverse(descending.begin(), descending.end());
    const std::vector<std::u16string>* expected[] = {&ascending, &descending, &ascending};
    for (size_t click = 0; click < 3; ++click) {
        SCOPED_TRACE(click);
        // Emptied first, so that the wait for three rows below ends on this click's answer and not
        // on rows left from the previous one.
        friends->RemoveAllItems();
        ClickOn(byName);
        ASSERT_EQ(Records(3600, click + 1).size(), click + 1);
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return friends->GetSize() == 3; }, 3000));
        EXPECT_EQ(Names(), *expected[click]);
        EXPECT_EQ(g_CommunityValues.nSortColumn, 1);
        EXPECT_EQ(g_nFriendSortRadioId, 71317);
    }
    EXPECT_EQ(Records(3600, 3)[0], Record(3600, 2));
    // Another key starts in the normal order again.
    SortFriendList(0);
    EXPECT_EQ(g_CommunityValues.nSortColumn, 0);
    EXPECT_FALSE(g_CommunityValues.bSortDescending);
    EXPECT_EQ(g_nFriendSortRadioId, 71316);
}

TEST_F(FriendListButtons, TheLayoutButtonShowsLayoutOneFirstThenTheMapsAndChannels) {
    g_CommunityValues.nFriendCount = 2;
    std::memcpy(g_CommunityValues.aFriends[0].szName, "Ann", 3);
    g_CommunityValues.aFriends[0].nLevel = 12;
    g_CommunityValues.aFriends[0].chChannel = 0;
    g_CommunityValues.aFriends[0].byRelation = 1;
    std::memcpy(g_CommunityValues.aFriends[1].szName, "Bob", 3);
    g_CommunityValues.aFriends[1].nLevel = 40;
    g_CommunityValues.aFriends[1].chChannel = -1;
    g_CommunityValues.aFriends[1].byRelation = 7;
    _WORLDMAP_INFO port{};
    port.m_nId = 5;
    std::memcpy(port.m_szName, u"Port", 8);
    g_WorldMap.m_vRecords.push_back(port);
    std::memcpy(g_aFriendPlaces[0].szName, "Ann", 3);
    g_aFriendPlaces[0].nLevel = 12;
    g_aFriendPlaces[0].nMapId = 5;
    g_aFriendPlaces[0].byChannel = 2;
    // Slots 1 and 2 stay empty, so layout 1 has to pass over the gap to show Bob as its second
    // row.
    std::memcpy(g_aFriendPlaces[3].szName, "Bob", 3);
    g_aFriendPlaces[3].nLevel = 0;
    g_aFriendPlaces[3].nMapId = -1;
    g_aFriendPlaces[3].byChannel = 0x80;

    CGUIButton* exchange = ButtonOf(window, 71313, 10, 330);
    ClickOn(exchange);
    EXPECT_EQ(g_nFriendListLayout, 2);
    ASSERT_NE(window->FindControl(71320), nullptr);
    ASSERT_NE(window->FindControl(71321), nullptr);
    ASSERT_EQ(friends->GetSize(), 2);
    // The third text is compared with itself, so this line checks just the level, the name and the
    // last column. That column follows byRelation: 1 gives text 1021102, and Bob's 7 gives text
    // 10178.
    EXPECT_EQ(friends->GetItem(0)->vecText, (std::vector<std::u16string>{u"12", u"Ann", friends->GetItem(0)->vecText[2],
                                                                        fixture::NumberedText(1021102)}));
    EXPECT_EQ(friends->GetItem(1)->vecText[3], fixture::NumberedText(10178));
    EXPECT_EQ(friends->GetItem(0)->dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(friends->GetItem(1)->dwColor, 0xFF969696u);

    ClickOn(exchange);
    EXPECT_EQ(g_nFriendListLayout, 1);
    EXPECT_EQ(window->FindControl(71320), nullptr);
    EXPECT_EQ(window->FindControl(71321), nullptr);
    ASSERT_EQ(friends->GetSize(), 2);
    // The channel is stored from 0 and shown from 1, so 2 reads "3". Bob's 0x80 gives the text
    // 1150097 instead, and his level 0 and map -1 are left blank.
    EXPECT_EQ(friends->GetItem(0)->vecText, (std::vector<std::u16string>{u"12", u"Ann", u"Port", u"3"}));
    EXPECT_EQ(friends->GetItem(1)->vecText,
              (std::vector<std::u16string>{u"", u"Bob", u"", fixture::NumberedText(1150097)}));
    RenderFrame();
    EXPECT_GT(RowInk(0, 0xFFFFFF), 0) << "the friend on a channel in white";
    EXPECT_GT(RowInk(1, 0x969696), 0) << "the friend away in grey";
    EXPECT_EQ(RowInk(1, 0xFFFFFF), 0) << "nothing of the grey row in white";
}

TEST_F(FriendListButtons, AMapNameIsFoundAgainAfterTheRecordsChange) {
    _WORLDMAP_INFO a{};
    a.m_nId = 5;
    std::memcpy(a.m_szName, u"Port", 8);
    g_WorldMap.m_vRecords.push_back(a);
    EXPECT_EQ(std::u16string(FriendMapName(5)), u"Port");
    EXPECT_EQ(std::u16string(FriendMapName(6)), u"");
    EXPECT_EQ(std::u16string(FriendMapName(-1)), u"");
    // Records changed in place: the same count, the same storage, another id.
    g_WorldMap.m_vRecords[0].m_nId = 6;
    // A lookup that remembered its answers by id, or noticed changes by the vector's size or
    // address, would still find "Port" under 5.
    EXPECT_EQ(std::u16string(FriendMapName(6)), u"Port");
    EXPECT_EQ(std::u16string(FriendMapName(5)), u"");
}

TEST_F(FriendListButtons, LeavingIsRefusedOnTheEventMapsAndSentWithTheSequenceElsewhere) {
    struct Row {
        int theme;
        bool refused;
    } rows[] = {{1011, true}, {1091, true}, {1911, true}, {1999, true}, {1010, false}, {1092, false}, {2000, false}};
    // The rows sit on the edges: 1011 and 1091 are refused while 1010 and 1092 pass, and 1999 is
    // refused while 2000 passes.
    CGUIButton* leave = ButtonOf(window, 71337, 305, 346);
    size_t sent = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.theme);
        g_SystemMsg = CSystemMsg{};
        g_nTheme = r.theme;
        // Filled again for each row, because an accepted leave sets it to -1 and a later refusal
        // must be seen to keep 44.
        g_PartyTable.m_aEntries[1].nIndex = 44;
        // Read before the click, since the expected header carries the sequence value from before
        // the request went out.
        const uint32_t seq = g_PacketSeq;
        ClickOn(leave);
        const std::vector<Bytes> leaves = SentIds(159);
        EXPECT_EQ(NoticeShown(1050042), r.refused);
        if (r.refused) {
            EXPECT_EQ(leaves.size(), sent);
            EXPECT_EQ(g_PartyTable.m_aEntries[1].nIndex, 44);
            continue;
        }
        ASSERT_EQ(leaves.size(), ++sent);
        EXPECT_EQ(leaves.back(), Header(159, 12, seq));
        EXPECT_EQ(g_PartyTable.m_aEntries[1].nIndex, -1) << "the members are forgotten";
    }
}

TEST_F(FriendListButtons, TheBlockListsNameIsCheckedForTheBlockList) {
    CGUIDialog* entry = Window(71418, 0, 300, 200, 60);
    Box(entry, 71420, u"Mira");
    Answer(71426, 71427);
    const std::vector<Bytes> checks = SentIds(631);
    ASSERT_EQ(checks.size(), 1u);
    // The name sits at 12, right behind the header, and the rest of the 32 bytes must be zero.
    Bytes want = Request(631, 32, 0, {});
    std::memcpy(want.data() + 12, "Mira", 4);
    EXPECT_EQ(checks[0], want);
    EXPECT_TRUE(g_bFindNameForBlock);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(FriendListButtons, ATabWithoutItsDialogDoesNothing) {
    CGUIControl* none = nullptr;
    // The handler is called directly with a null control, as the window has no tab buttons here.
    // The user value staying 0 shows that no tab was taken.
    for (int id = 71302; id <= 71307; ++id) OnFriendListEvent(257, id, none);
    EXPECT_EQ(window->m_nUserValue, 0);
}

}  // namespace
