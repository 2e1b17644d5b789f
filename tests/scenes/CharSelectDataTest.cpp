// The character-select scene's data: the 12 x 18 channel table from the server list, the
// busy rule, the character list and its pages, and the worn-item ranges of the previews.
#include <gtest/gtest.h>

#include <cstdint>

#include <cstring>
#include <memory>

#include "net/CPacket.h"
#include "objects/WorldObjects.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyCharSelectShared.h"
#include "scenes/Scenes.h"
#include "core/SceneState.h"
#include "support/ProtocolPeers.h"

namespace {

// Builds one server as the list would carry it. Map keys run from 0 while channel codes run from
// 1, and users, ports and the last address octet all grow with c, so a wrong row shows up in the
// checks. Channel 17 of server 40 has code 18, 27 users, ports 9017 and 9517, and address
// 10.0.40.17.
std::unique_ptr<_GROUP_INFO> Group(uint16_t code, int channels, uint8_t state = 1) {
    auto g = std::make_unique<_GROUP_INFO>();
    g->wServerCode = code;
    for (int c = 0; c < channels; ++c) {
        auto s = std::make_unique<_SERVER_INFO>();
        s->wChannelCode = static_cast<uint16_t>(c + 1);
        s->byState = state;
        s->dwUsers = 10u + c;
        s->dwCapacity = 100;
        s->dwPort = 9000u + c;
        s->dwSecondPort = 9500u + c;
        // The casts to uint8_t keep both octets within 0-255, and the widening to unsigned matches
        // what %u reads from the argument list.
        std::snprintf(s->szAddress, sizeof s->szAddress, "10.0.%u.%u", unsigned{static_cast<uint8_t>(code)},
                      unsigned{static_cast<uint8_t>(c)});
        // The move hands the channel to the map, so s is empty afterwards and must not be used
        // again in this pass.
        g->Channels.Insert(c, std::move(s));
    }
    return g;
}

// gtest builds a new fixture object for each test, so the scene starts from its constructor's
// values every time. The current scene and phase are globals that outlive it, which is why they
// are set before each test and put back after it.
class CharSelectData : public ::testing::Test {
protected:
    void SetUp() override {
        g_nScene = kSceneServerSelect;
        g_nScenePhase = kPhaseRun;
    }
    void TearDown() override {
        g_nScene = kSceneIntro;
        g_nScenePhase = kPhaseChange;
    }
    std::unique_ptr<MyCharSelect> scene = std::make_unique<MyCharSelect>();
};

TEST_F(CharSelectData, TheServerListFillsTheTableServerMajorAndIgnoresWhatDoesNotFit) {
    CSTLMap<int, _GROUP_INFO> servers;
    // Both limits are passed by one: 13 servers for 12 rows, and 19 channels on the first server
    // for 18 columns. The other servers get two channels, so the rest of their rows has to stay
    // empty.
    for (int s = 0; s < 13; ++s) servers.Insert(s, Group(static_cast<uint16_t>(40 + s), s == 0 ? 19 : 2));
    // The index is set before the fill because the server codes come with the list: index 1 then
    // resolves to code 40 + 1 = 41, checked at the end.
    scene->SetServerIndex(1);
    scene->SetChannelIndex(1);
    scene->FillServerTable(servers);
    EXPECT_EQ(scene->m_nServerCount, 12);
    const _CHANNEL_INFO* first = scene->Channel(0, 17);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->byServerCode, 40);
    EXPECT_EQ(first->byChannelCode, 18);
    EXPECT_EQ(first->dwUsers, 27u);
    EXPECT_EQ(first->wCapacity, 100);
    EXPECT_EQ(first->wPort, 9017);
    EXPECT_EQ(first->wSecondPort, 9517);
    EXPECT_EQ(first->byState, 1);
    EXPECT_STREQ(first->szAddress, "10.0.40.17");
    // Entry = server x 18 + channel: server 11's first channel is entry 198.
    EXPECT_EQ(reinterpret_cast<const _CHANNEL_INFO*>(scene->m_aServerTable) + 198, scene->Channel(11, 0));
    EXPECT_EQ(scene->Channel(11, 0)->byServerCode, 51);
    // Server 11 was given channels 0 and 1 only, so entry 2 exists but is closed: a valid pointer
    // with state 0, unlike the null returned for an index outside the table.
    EXPECT_EQ(scene->Channel(11, 2)->byState, 0);
    EXPECT_EQ(scene->Channel(12, 0), nullptr);
    EXPECT_EQ(scene->Channel(0, 18), nullptr);
    EXPECT_EQ(g_nSelectedServerCode, 41);
}

TEST_F(CharSelectData, AnEmptyServerListLeavesEveryChannelClosed) {
    CSTLMap<int, _GROUP_INFO> servers;
    servers.Insert(0, Group(3, 4));
    scene->FillServerTable(servers);
    // Proves that the first fill wrote something; without it the zero check below would also pass
    // on a table that was never filled.
    ASSERT_EQ(scene->Channel(0, 0)->byState, 1);
    scene->FillServerTable(CSTLMap<int, _GROUP_INFO>{});
    EXPECT_EQ(scene->m_nServerCount, 0);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(scene->m_aServerTable);
    // Goes byte by byte so that leftovers in any field count, such as an old address or port
    // behind a cleared state.
    for (size_t i = 0; i < sizeof scene->m_aServerTable; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

// The fill also drives the phase: in the server stage a list that arrives while waiting starts the
// fade in, even when it is empty. In the character stage the same call must leave the phase alone.
TEST_F(CharSelectData, TheServerListMovesTheWaitingServerStageOn) {
    g_nScenePhase = kPhaseWaitReply;
    scene->FillServerTable(CSTLMap<int, _GROUP_INFO>{});
    EXPECT_EQ(g_nScenePhase.load(), kPhaseFadeIn);
    g_nScene = kSceneCharSelect;
    g_nScenePhase = kPhaseWaitReply;
    scene->FillServerTable(CSTLMap<int, _GROUP_INFO>{});
    EXPECT_EQ(g_nScenePhase.load(), kPhaseWaitReply);
}

TEST_F(CharSelectData, ABusyChannelIsOpenAtNinetyPercentOrMore) {
    struct Case {
        uint8_t state;
        uint32_t users;
        uint16_t capacity;
        bool busy;
    };
    // The share is compared without rounding: 90% of 9 is 8.1, so 8 of 9 is not busy, though a
    // limit cut down to 8 would say it is. Zero capacity counts as busy, so the rule must not
    // divide by it. States 0 and 2 are not busy even at 99 of 100.
    const Case cases[] = {
        {1, 89, 100, false}, {1, 90, 100, true}, {1, 150, 100, true}, {1, 0, 0, true},
        {1, 8, 9, false},    {1, 9, 10, true},   {2, 99, 100, false}, {0, 99, 100, false},
    };
    for (const Case& c : cases) {
        _CHANNEL_INFO ch{};
        ch.byState = c.state;
        ch.dwUsers = c.users;
        ch.wCapacity = c.capacity;
        EXPECT_EQ(charsel::IsBusy(ch), c.busy) << int(c.state) << " " << c.users << "/" << c.capacity;
    }
}

TEST_F(CharSelectData, TheChannelAccessorsWorkOnTheSelectedEntryOnly) {
    scene->SetServerIndex(2);
    scene->SetChannelIndex(5);
    scene->SetChannelAddress("192.168.10.20");
    scene->SetChannelPort(0x12345);  // the entry keeps the low 16 bits
    scene->SetChannelPort2(77);
    EXPECT_STREQ(scene->Channel(2, 5)->szAddress, "192.168.10.20");
    EXPECT_EQ(scene->GetChannelPort(), 0x2345u);
    EXPECT_EQ(scene->GetChannelPort2(), 77u);
    // Each index has to be checked by itself. In the flat table server 2, channel -1 would be 2 x
    // 18 - 1 = 35, which is server 1's last channel. With no valid selection, writes are dropped
    // and reads give an empty string or 0.
    scene->SetChannelIndex(-1);
    scene->SetChannelAddress("1.2.3.4");
    EXPECT_STREQ(scene->GetChannelAddress(), "");
    EXPECT_EQ(scene->GetChannelPort(), 0u);
    // Server 12 is one past the last row, so its channel 0 would be entry 216, just behind the
    // table.
    scene->SetServerIndex(12);
    scene->SetChannelIndex(0);
    scene->SetChannelPort(5);
    EXPECT_EQ(scene->GetChannelPort(), 0u);
}

// The last played slot is sent counting from 1, with 0 for none, and a page shows three slots: 5
// becomes slot 4, and 4 / 3 + 1 gives page 2. The slot is not held against the character count,
// since slots 4 and 11 are accepted from a list of two.
TEST_F(CharSelectData, TheListInTheChannelScreenTakesTheLastPlayedSlotAndItsPage) {
    struct Case {
        int subScreen, lastPlayed, page, pageBefore;
        int wantSlot, wantPage;
        bool received;
    };
    const Case cases[] = {
        {1, 0, 1, 3, -1, 1, true},   // no last played: no selection, page 1
        {1, 5, 2, 1, 4, 2, true},    // slot 4 is on page 2
        {1, 12, 4, 1, 11, 4, true},
        {1, 99, 2, 1, -1, 1, true},  // a slot outside the list selects nothing
        {1, 4, 9, 1, 3, 2, true},    // a page outside 1-4 is read as 1; the slot gives page 2
        {4, 5, 2, 3, -1, 3, false},  // the list screen keeps its page and selection
        {2, 5, 2, 3, -1, 1, false},  // elsewhere the page follows the selection
    };
    for (const Case& c : cases) {
        // The cases share one scene, so everything the list may change is reset first; otherwise a
        // selection from the previous row could pass for this one's.
        scene->m_nSubScreen = c.subScreen;
        scene->m_nSelectedSlot = -1;
        scene->m_nCharPage = c.pageBefore;
        scene->m_bCharListReceived = 0;
        const fixture::PeerBytes list =
            fixture::CharacterListPacket(2, {{"Alder", 1, 12}, {"Brisk", 2, 7}}, c.lastPlayed, c.page);
        scene->ApplyCharacterList(list.data());
        EXPECT_EQ(scene->m_nSelectedSlot, c.wantSlot) << c.subScreen << "/" << c.lastPlayed;
        EXPECT_EQ(scene->m_nCharPage, c.wantPage) << c.subScreen << "/" << c.lastPlayed;
        EXPECT_EQ(scene->m_bCharListReceived != 0, c.received) << c.subScreen << "/" << c.lastPlayed;
        EXPECT_EQ(scene->CharCount(), 2);
        EXPECT_STREQ(reinterpret_cast<const char*>(scene->CharEntry(1)), "Brisk");
    }
}

TEST_F(CharSelectData, AListOfMoreThanThirteenCharactersIsRefused) {
    const fixture::PeerBytes good = fixture::CharacterListPacket(1, {{"Alder", 1, 12}});
    scene->ApplyCharacterList(good.data());
    // The count alone decides here: the packet claims 14 and names one character. A refused
    // packet, like a null one, must leave the earlier list whole, both its count and its entries.
    const fixture::PeerBytes bad = fixture::CharacterListPacket(14, {{"Zed", 1, 1}});
    scene->ApplyCharacterList(bad.data());
    scene->ApplyCharacterList(nullptr);
    EXPECT_EQ(scene->CharCount(), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(scene->CharEntry(0)), "Alder");
}

TEST_F(CharSelectData, ANegativeCountIsRefusedAndADeletionNeverCountsBelowZero) {
    const fixture::PeerBytes good = fixture::CharacterListPacket(1, {{"Alder", 1, 12}});
    scene->ApplyCharacterList(good.data());
    // The count is signed, so a check for the upper limit alone would let these values through.
    for (int count : {-1, INT32_MIN}) {
        scene->ApplyCharacterList(fixture::CharacterListPacket(count, {{"Zed", 1, 1}}).data());
        EXPECT_EQ(scene->CharCount(), 1) << count;
    }
    scene->RemoveCharacter(fixture::ByteResultPacket(15, 24, 1).data());
    EXPECT_EQ(scene->CharCount(), 0);
    // Slot 1 is already empty, so the repeated reply must not take the count to -1.
    scene->RemoveCharacter(fixture::ByteResultPacket(15, 24, 1).data());
    EXPECT_EQ(scene->CharCount(), 0);
}

TEST_F(CharSelectData, ADeletionEmptiesItsSlotAndKeepsItOpened) {
    const fixture::PeerBytes list = fixture::CharacterListPacket(3, {{"A", 1, 3}, {"B", 1, 4}, {"C", 1, 5}});
    scene->ApplyCharacterList(list.data());
    scene->m_nSelectedSlot = 1;
    // The reply's last value is the slot counting from 1, so 2 empties entry 1. C is not moved
    // down into the gap, so after a deletion the count of 2 no longer tells which slots are in
    // use. The deleted slot was the selected one, so the selection goes back to -1.
    const fixture::PeerBytes reply = fixture::ByteResultPacket(15, 24, 2);
    scene->RemoveCharacter(reply.data());
    EXPECT_EQ(scene->CharEntry(1)[charentry::kLevel], 0);
    EXPECT_EQ(scene->CharEntry(1)[charentry::kOpened], 1);
    EXPECT_EQ(scene->CharEntry(1)[charentry::kName], 0);
    EXPECT_EQ(scene->CharCount(), 2);
    EXPECT_EQ(scene->m_nSelectedSlot, -1);
    EXPECT_EQ(g_nOpenSlotCount, 3);
    // These lie outside 1-12 and must change nothing; 0 would otherwise become entry -1.
    for (uint8_t v : {uint8_t{0}, uint8_t{13}, uint8_t{255}}) {
        scene->RemoveCharacter(fixture::ByteResultPacket(15, 24, v).data());
        EXPECT_EQ(scene->CharCount(), 2) << int(v);
    }
}

TEST_F(CharSelectData, APageReplyFillsTheEntriesOfTheShownPage) {
    // The reply is placed by the page shown when it arrives: page 2 starts at entry (2 - 1) x 3 =
    // 3. Two characters fill entries 3 and 4, while entry 5 and the first page stay unopened.
    scene->m_nCharPage = 2;
    const fixture::PeerBytes page = fixture::CharacterPagePacket({{"Dove", 1, 9}, {"Eel", 2, 8}});
    scene->ApplyCharacterPage(page.data());
    EXPECT_STREQ(reinterpret_cast<const char*>(scene->CharEntry(3)), "Dove");
    EXPECT_STREQ(reinterpret_cast<const char*>(scene->CharEntry(4)), "Eel");
    EXPECT_EQ(scene->CharEntry(5)[charentry::kOpened], 0);
    EXPECT_EQ(scene->CharEntry(0)[charentry::kOpened], 0);
    scene->m_nCharPage = 7;  // outside 1-4: the first page
    scene->ApplyCharacterPage(page.data());
    EXPECT_STREQ(reinterpret_cast<const char*>(scene->CharEntry(0)), "Dove");
}

TEST_F(CharSelectData, PreviewItemsGoToTheLayerOfTheirIdRange) {
    struct Case {
        int32_t item;
        int layer;  // -1: none
    };
    // The rows sit on the edges of the ranges: 7949999 is a weapon and 7950000 is nothing, 8000001
    // is a weapon and 8000000 is nothing. Ids raised by 10000000, such as 18110000, share the
    // dress layer with 8110000.
    const Case cases[] = {
        {8110000, kAvatarDress},         {8209999, kAvatarDress},        {18110000, kAvatarDress},
        {18209999, kAvatarDress},        {9510000, kAvatarDress2},       {9609999, kAvatarDress2},
        {9110000, kAvatarEye},           {9150949, kAvatarEye},          {8710000, kAvatarFace},
        {9410000, kAvatarFace2},         {9050321, kAvatarHair},         {9109999, kAvatarHair},
        {8410000, kAvatarMantle},        {8010012, kAvatarWeapon},       {9300000, kAvatarWeapon},
        {7910012, kAvatarWeapon},        {7949999, kAvatarWeapon},       {8000001, kAvatarWeapon},
        {18010000, kAvatarWeapon},       {18089999, kAvatarWeapon},      {17930000, kAvatarWeapon},
        {17959999, kAvatarWeapon},       {8610000, kAvatarHair},         {7300001, kAvatarHairAccessory},
        {7410000, kAvatarWeaponAcc},     {7419999, kAvatarWeaponAcc},    {8000000, -1},
        {8099999 + 1, -1},               {7950000, -1},                  {7300000, -1},
        {18090000, -1},                  {1, -1},                        {-5, -1},
    };
    for (const Case& c : cases) {
        // A new player for each id, so no layer can still hold the item of an earlier row.
        jObject_Player p;
        p.SetPos(12.0, 34.0);
        p.m_bShow = true;
        // True does not mean that the item was placed: ids without a layer, even -5, also return
        // true. Only id 0 and a null player are refused, as checked after the loop.
        EXPECT_TRUE(scene->SetPreviewItem(&p, c.item)) << c.item;
        p.UpdateAvatarLayers();
        // The order must follow the kAvatar constants, because the position in this array is
        // compared with the expected layer number.
        jMotionInstance* const layers[kAvatarLayers] = {
            &p.m_AvatarDress,  &p.m_AvatarDress2, &p.m_AvatarEye,    &p.m_AvatarFace,           &p.m_AvatarFace2,
            &p.m_AvatarHair,   &p.m_AvatarMantle, &p.m_AvatarWeapon, &p.m_AvatarHairAccessory, &p.m_AvatarWeaponAcc};
        for (int l = 0; l < kAvatarLayers; ++l) {
            const bool expected = l == c.layer;
            // Checks the other layers too, so an id that falls into two ranges is caught.
            EXPECT_EQ(layers[l]->m_nItemId, expected ? c.item : 0) << c.item << " layer " << l;
            if (expected) { EXPECT_EQ(layers[l]->m_dX, 12.0) << c.item; }
        }
    }
    jObject_Player p;
    EXPECT_FALSE(scene->SetPreviewItem(&p, 0));
    EXPECT_FALSE(scene->SetPreviewItem(nullptr, 8110011));
}

TEST_F(CharSelectData, TheSceneStartsWithItsDefaults) {
    EXPECT_EQ(scene->m_nIntroCountdown, 200);
    EXPECT_EQ(scene->m_nScreenMode, 1);
    EXPECT_EQ(scene->m_nSelectedSlot, -1);
    // This is the state before Init, with no channel selected; Init moves the index to 0.
    EXPECT_EQ(scene->m_nChannelIndex, -1);
    EXPECT_EQ(scene->m_nCharPage, 1);
    EXPECT_EQ(scene->m_nNewBody, 1);
    EXPECT_EQ(scene->m_nNewEyeItem, 9150949);
    EXPECT_EQ(scene->m_nNewHairItem, 9050321);
    EXPECT_EQ(scene->m_nNewWeaponItem, 8010012);
    EXPECT_EQ(scene->m_nNewDressItem, 8110011);
    // The list is an empty reply 9: its header and no characters.
    EXPECT_EQ(scene->m_CharList[2], 9);
    // The two bytes are read low byte first: 0x30 | 0x06 << 8 is 0x0630, or 1584. The shift binds
    // tighter than the OR.
    EXPECT_EQ(scene->m_CharList[4] | scene->m_CharList[5] << 8, 1584);
    EXPECT_EQ(scene->CharCount(), 0);
}

TEST_F(CharSelectData, ThePhaseStepsHandTheSceneOn) {
    struct Case {
        int scene, alpha, resources;
        int wantScene, wantPhase, wantAlpha;
    };
    // The server stage hands on at once, whatever the alpha. The character stage waits for 255,
    // going up by 20 a step (200 to 220), and then goes to the resource scene, or straight to the
    // stage if the resources are loaded.
    const Case cases[] = {
        {kSceneServerSelect, 0, 0, kSceneCharSelect, kPhaseWaitData, 0},  // the channel was chosen
        {kSceneCharSelect, 255, 0, kSceneResource, kPhaseChange, 255},     // black already: in this step
        {kSceneCharSelect, 255, 1, kSceneStage, kPhaseChange, 255},
        {kSceneCharSelect, 200, 0, kSceneCharSelect, kPhaseFadeOut, 220},  // still fading
    };
    for (const Case& c : cases) {
        SwitchScene(c.scene, kPhaseFadeOut);
        g_nScreenAlpha = c.alpha;
        g_bResourcesLoaded = c.resources;
        g_bEnteringWorld = 0;
        scene->FadeOut();
        EXPECT_EQ(g_nScene.load(), c.wantScene) << c.scene << "/" << c.alpha;
        EXPECT_EQ(g_nScenePhase.load(), c.wantPhase) << c.scene << "/" << c.alpha;
        EXPECT_EQ(g_nScreenAlpha, c.wantAlpha) << c.scene << "/" << c.alpha;
        // The flag is raised only when the character stage really leaves, which in these rows is
        // where the wanted phase is kPhaseChange.
        EXPECT_EQ(g_bEnteringWorld, c.wantPhase == kPhaseChange ? 1 : 0) << c.scene << "/" << c.alpha;
    }
    g_bResourcesLoaded = 0;
    g_nScreenAlpha = 255;
    SwitchScene(kSceneCharSelect, kPhaseReturn);
    scene->Return();
    EXPECT_EQ(g_nScene.load(), kSceneServerSelect);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseChange);
    SwitchScene(kSceneServerSelect, kPhaseReturn);
    scene->Return();  // only the character stage goes back
    EXPECT_EQ(g_nScenePhase.load(), kPhaseReturn);
}

TEST_F(CharSelectData, InitRunsOnceUntilItsFlagIsCleared) {
    // A negative index stands for no choice and becomes 0, while the 3 set further down survives a
    // full Init.
    scene->SetServerIndex(-3);
    scene->m_nServerMirror = 4;
    scene->m_bNameChecked = 1;
    scene->Init();
    EXPECT_EQ(scene->m_bInitialised, 1);
    EXPECT_EQ(scene->GetServerIndex(), 0);
    EXPECT_EQ(scene->m_nServerMirror, 0);
    EXPECT_EQ(scene->GetChannelIndex(), 0);
    EXPECT_EQ(scene->m_bNameChecked, 0);
    scene->SetChannelIndex(5);
    scene->m_nScreenMode = 2;
    scene->Init();  // again: nothing
    EXPECT_EQ(scene->GetChannelIndex(), 5);
    EXPECT_EQ(scene->m_nScreenMode, 2);
    // Clearing the flag is what lets Init do its work again: the channel goes from 5 back to 0 and
    // the screen mode from 2 to 1.
    scene->m_bInitialised = 0;
    scene->SetServerIndex(3);
    scene->Init();
    EXPECT_EQ(scene->GetChannelIndex(), 0);
    EXPECT_EQ(scene->m_nScreenMode, 1);
    EXPECT_EQ(scene->GetServerIndex(), 3);  // a chosen server is kept
    EXPECT_NE(scene->m_NameDialog.GetIMEEditBox(30011), nullptr);
    EXPECT_NE(scene->m_NoticeDialog.GetIMEEditBox(18602), nullptr);
}

}  // namespace
