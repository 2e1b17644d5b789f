// What the HUD upkeep and the window keys send, as the loopback peers receive it through the
// real framing, cipher and compression: the forced return's warp 133, the shop closed by walking
// away or by Escape (209), the mini-game pet catch 321, the group item 163, the WhisperOfMonster
// position 1024 and the emoticon datagram 204 to the map's peers; the messenger keys show its
// window in their modes.
#include <memory>
#include <vector>

#include "EffectStageFixture.h"
#include "core/PlayerIndex.h"
#include "features/CWhisperOfMonster.h"
#include "features/GroupItems.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "ui/events/ReturnWarp.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "game/EmoticonKeyTable.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/SlotMouse.h"
#include "support/BodyBoxPiece.h"
#include "support/NpcTalkStage.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/UdpPeers.h"

// Drives one HUD step or one key press at a time through the stage and compares what a loopback
// peer received, byte for byte, with a packet built by hand. The fixture puts one local player on
// a loaded stage, Step feeds keys to the stage, Requests collects what the field server got, and
// Record builds the expected bytes. Most tests copy g_PacketSeq just before the action, since the
// expected header must carry the number in force at the send. The game state is global, so
// whatever a test changes has to be put back by TearDown or by the test itself.
extern int g_nForcedReturnMode;
extern uint8_t g_bHudHidden;
extern float g_fShopX, g_fShopY;

namespace {

using efffix::Le;
using Bytes = std::vector<uint8_t>;
// Serves as player index, server id and UDP session id at once, so a packet that carries the local
// id can be checked against one value.
constexpr int kMe = 1234;

// The header takes 12 bytes: magic, id, size and check word at 2 each, then the sequence at 4. The
// size counts header and body together and is not computed here, so the caller must pass it: a
// 4-byte body needs 16, a 16-byte body 28.
Bytes Record(uint16_t id, uint16_t size, uint32_t seq, const Bytes& body) {
    Bytes r = Le({{kGameMagic, 2}, {id, 2}, {size, 2}, {GameCheckWord(kGameMagic, id, size), 2}, {seq, 4}});
    r.insert(r.end(), body.begin(), body.end());
    return r;
}

class HudWire : public fixture::NpcTalkStage {
protected:
    void SetUp() override {
        NpcTalkStage::SetUp();
        Start();
        g_nMyPlayerIndex = kMe;
        // Theme and stage are kept both in a global and in the project; both are set so that they
        // agree whichever one is read.
        g_nTheme = project->m_nTheme = 2;
        g_nStage = project->m_nStage = 3;
        stage->m_bLoaded = true;
        me.m_bActive = true;
        me.m_nServerId = kMe;
        stage->m_pMyPlayer = &me;
        g_MyInfoState.m_nHP = 100;
        g_FieldServer.SetConnectionLost(false);
    }
    // These globals outlive the fixture object, so a value left here would reach the next test in
    // the same process.
    void TearDown() override {
        g_nForcedReturnMode = 0;
        g_bHudHidden = 0;
        g_fShopX = g_fShopY = 0.0f;
        g_MiniGame.Reset();
        g_WhisperOfMonster.m_nPhase = 0;
        for (GroupItemEntry& e : g_aGroupItem) e.Clear();
        g_MyInfoState.m_nGroupValue = 0;
        g_SlotMouse.Reset();
        g_nMyPlayerIndex = -1;
        NpcTalkStage::TearDown();
    }
    // The requests of that id the field server has received, once at least `atLeast` came in all.
    std::vector<Bytes> Requests(uint16_t id, size_t atLeast) {
        // The wait counts packets of every id, while the result holds only the wanted ones, so a
        // test still has to check the size of what it gets.
        EXPECT_TRUE(peer.WaitRequests(atLeast, 3000));
        std::vector<Bytes> out;
        // The id sits little-endian in bytes 2 and 3, behind the magic: 321 arrives as 65 and 1,
        // and 65 | (1 << 8) is 321. The size check keeps a shorter packet from being read past its
        // end.
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | (r.packet[3] << 8)) == id) out.push_back(r.packet);
        return out;
    }
    fixture::ScopedTextTables texts{{{1074286, "No group item."}}, {}};
    void Step(const std::vector<int>& keys) {
        Press(keys);
        stage->ProcessKeyInput(&me);
    }
};

TEST_F(HudWire, TheForcedReturnWarpsToTheThirdThemeAfter200Steps) {
    fixture::ScopedGameDialog bar(29000, 0, 0);
    bar->SetVisible(true);
    g_nForcedReturnMode = 2;
    const uint32_t seq = g_PacketSeq;
    // One step short of the limit the mode must still be 2; only the 200th step sends the warp and
    // sets the mode back to 0.
    for (int i = 0; i < 199; ++i) stage->UpdateForcedReturn();
    EXPECT_EQ(g_nForcedReturnMode, 2);
    stage->UpdateForcedReturn();
    const auto warp = Requests(133, 1);
    ASSERT_EQ(warp.size(), 1u);
    EXPECT_EQ(warp[0], Record(133, 28, seq, Le({{3, 2}, {1, 2}, {450, 2}, {800, 2}, {0, 4}, {1, 4}})));
    EXPECT_EQ(g_nForcedReturnMode, 0);
    EXPECT_FALSE(peer.StreamBroken());
}

TEST_F(HudWire, TheShopStaysAtTenPixelsAndClosesPastThem) {
    fixture::ScopedGameDialog shop(15000, 0, 0);
    shop->SetVisible(true);
    stage->m_KeyGame.nShopState = 2;
    stage->m_KeyGame.nShopValue = 0;
    g_fShopX = 500.0f, g_fShopY = 300.0f;
    // Off by 10 on both axes, the straight distance is about 14.1, yet the shop stays open: the
    // limit holds for each axis by itself.
    me.SetPos(510.0, 290.0);
    stage->UpdateShopWalkClose();
    EXPECT_TRUE(shop->IsVisible()) << "exactly 10 pixels on both axes";
    const uint32_t seq = g_PacketSeq;
    // Now y matches the shop exactly and x alone is 10.1 away, which is enough to close it.
    me.SetPos(510.1, 300.0);
    stage->UpdateShopWalkClose();
    EXPECT_FALSE(shop->IsVisible());
    const auto closed = Requests(209, 1);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], Record(209, 16, seq, Le({{-1, 4}})));
}

TEST_F(HudWire, EscapeOnTheOwnShopClosesItWith209) {
    fixture::ScopedGameDialog shop(15000, 0, 0);
    shop->SetVisible(true);
    stage->m_KeyGame.nShopState = 2;
    const uint32_t seq = g_PacketSeq;
    Step({0x01});
    EXPECT_FALSE(shop->IsVisible());
    const auto closed = Requests(209, 1);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], Record(209, 16, seq, Le({{-1, 4}})));
}

TEST_F(HudWire, TheMiniGamePetThatTouchesThePlayerIsCaughtWith321) {
    jObject_Player* keeper = project->GetPlayer(4);
    ASSERT_NE(keeper, nullptr);
    keeper->m_bActive = true;
    keeper->m_bShow = true;
    // An id other than kMe, so the keeper counts as another player and the change of owner can be
    // seen.
    keeper->m_nServerId = 99999999;
    jObject_PET* pet = project->GetPet(2);
    ASSERT_NE(pet, nullptr);
    pet->m_bActive = true;
    pet->m_pOwner = keeper;
    // A match in its countdown: each step also counts the countdown down.
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 1;
    g_MiniGame.m_nCountdown = 100;
    // Both show a picture with a body box; apart nothing is caught, on the player the pet is.
    fixture::BodyBoxPiece picture;
    ASSERT_TRUE(picture.ok);
    for (jObject* o : {static_cast<jObject*>(pet), static_cast<jObject*>(&me)}) {
        o->SetSprite(&picture.sprite);
        o->m_pMotion = &picture.motion;
        o->SetAction(0);
        o->m_bShow = true;
    }
    const double mx = me.GetX(), my = me.GetY();
    // The first step runs with the pet 300 pixels off and must leave the owner alone; it still
    // takes the countdown from 100 to 99.
    pet->SetPos(mx + 300.0, my);
    stage->UpdateMiniGame();
    EXPECT_EQ(pet->m_pOwner, keeper);
    pet->SetPos(mx, my);
    const uint32_t seq = g_PacketSeq;
    stage->UpdateMiniGame();
    EXPECT_EQ(pet->m_pOwner, &me);
    const auto caught = Requests(321, 1);
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0], Record(321, 16, seq, Le({{kMe, 4}})));
    EXPECT_EQ(g_MiniGame.m_nCountdown, 98);
    // The pet and the keeper come from the project, and the pet's owner is by now the fixture's
    // own player, so the link is cut before that player goes away.
    pet->m_bActive = false, pet->m_pOwner = nullptr;
    keeper->m_bActive = false;
    // The sprite and motion belong to the local picture, so both objects must let go of them
    // before it is destroyed.
    for (jObject* o : {static_cast<jObject*>(pet), static_cast<jObject*>(&me)}) o->SetSprite(nullptr), o->m_pMotion = nullptr;
}

TEST_F(HudWire, AGroupItemKeyUsesTheEntryOfAnotherMember) {
    g_bGroupItemMode = 1;
    g_MyInfoState.m_nGroupValue = 1;
    g_aGroupItem[0] = GroupItemEntry{kMe, 1, 2, 1};  // the local character's own: skipped
    // Keypad numbers count only the entries of other members: with index 0 skipped, keypad 1 means
    // index 1 and keypad 2 means index 2.
    g_aGroupItem[1] = GroupItemEntry{777, 3, 9, 2};
    g_aGroupItem[2] = GroupItemEntry{888, 4, 5, 0};
    const uint32_t seq = g_PacketSeq;
    Step({0x4F});  // keypad 1: the first entry of another member
    Step({0x50});  // keypad 2: its count is 0, a white line instead
    const auto used = Requests(163, 1);
    ASSERT_EQ(used.size(), 1u);
    // The body carries the member's id and the entry's next two values; the count, 2 here, is not
    // sent.
    EXPECT_EQ(used[0], Record(163, 24, seq, Le({{777, 4}, {3, 4}, {9, 4}})));
    EXPECT_EQ(Line(0), u"No group item.");
}

TEST_F(HudWire, TheWhisperOfMonsterKeySendsThePlayersPosition) {
    g_nTheme = project->m_nTheme = 103;
    g_nStage = project->m_nStage = 11;
    ASSERT_TRUE(IsWhisperOfMonsterField(g_nTheme, g_nStage));
    g_WhisperOfMonster.m_nPhase = 3;
    me.SetPos(321.5, 654.2);
    // Read back from the player rather than written as literals, so the comparison uses the exact
    // doubles it holds.
    const double xy[2] = {me.GetX(), me.GetY()};
    Step({0x38});
    const auto sent = Requests(1024, 1);
    ASSERT_EQ(sent.size(), 1u);
    // This packet is expected with sequence 0, not with g_PacketSeq. Its size of 28 is the 12-byte
    // header plus two raw 8-byte doubles.
    Bytes want = Record(1024, 28, 0, {});
    const auto* raw = reinterpret_cast<const uint8_t*>(xy);
    want.insert(want.end(), raw, raw + sizeof xy);
    EXPECT_EQ(sent[0], want);
}

TEST_F(HudWire, EnterOnTheTheme77QuestionWarpsThereAndRemembersTheWayBack) {
    ShowMessageBox(u"Go?", 37523, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    me.SetPos(222.0, 333.0);
    const uint32_t seq = g_PacketSeq;
    Step({0x1C});
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    const auto warp = Requests(133, 1);
    ASSERT_EQ(warp.size(), 1u);
    EXPECT_EQ(warp[0], Record(133, 28, seq, Le({{77, 2}, {2, 2}, {780, 2}, {370, 2}, {0, 4}, {1, 4}})));
    EXPECT_TRUE(g_bWarpPending);
    // The way back is the place the player stood on when Enter was pressed: theme 2 and stage 3
    // from SetUp, not the 77 and 2 of the warp.
    EXPECT_EQ(g_ReturnPoint.nTheme, 2);
    EXPECT_EQ(g_ReturnPoint.nStage, 3);
    EXPECT_EQ(g_ReturnPoint.x, me.GetX());
    // TearDown does not touch the return point, so the test clears it itself.
    g_ReturnPoint = ReturnPoint();
}

TEST_F(HudWire, F3SendsOneEmoticonAndNoneAgainWithin120Steps) {
    fixture::UdpPeerMap peers{1, 20, 2, 3};
    // The hooks are global; they are copied here and put back once the session is closed.
    const UdpGameHooks saved = g_UdpGame;
    g_UdpGame.myPlayer = [](int* state) {
        if (state) *state = 0;
        return true;
    };
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 2, 3, peers));
    g_FieldServer.SetConnectionLost(false);
    // Emoticon 9 held on the mouse is dropped on the second quick-emoticon cell (F3's).
    CGUIDialog shelf(14100);
    CGUISlot* cell = nullptr;
    ASSERT_TRUE(shelf.AddSlot(14102, 45, 94, 0, 34, 34, false, &cell));
    g_nEmoticonOnCursor = 9;
    SlotMouse(*cell, 513, 50, 100, 1, 0);
    ASSERT_EQ(g_EmoticonKeyTable.m_anQuickKey[1], 9) << "the cell is F3's quick emoticon key";
    Step({0x3D});
    for (int i = 0; i < 5; ++i) {
        Hold({0x3D});  // held: no new press
        stage->ProcessKeyInput(&me);
    }
    // Only 100 of the 120 steps pass, so the next press is a real new press that the cooldown
    // still has to refuse.
    for (int i = 0; i < 100; ++i) stage->UpdateEmoticonCooldown();
    Step({0x3D});  // within 120 steps of the first
    const auto got = peers.Peer(0).All(300);
    // Everything global is undone before the assertions below, because a failed ASSERT leaves the
    // test at once.
    fixture::CloseUdpSession();
    g_UdpGame = saved;
    g_EmoticonKeyTable.m_anQuickKey[1] = 0;
    ASSERT_EQ(got.size(), 1u);
    // The datagram has the same 12-byte header with sequence 0, then the sender's id and the
    // emoticon, 20 bytes in all.
    EXPECT_EQ(got[0], Record(204, 20, 0, Le({{kMe, 4}, {9, 4}})));
}

TEST_F(HudWire, TheMessengerKeysShowItsWindowInTheirModes) {
    fixture::ScopedGameDialog messenger(71300, 0, 0);
    messenger->SetVisible(false);
    // Binds the two keys to the actions under test; the last line of the test sets both back to
    // -1.
    layer->m_anActionMap[0x22] = 48, layer->m_anActionMap[0x23] = 47;
    Step({0x22});
    EXPECT_TRUE(messenger->IsVisible());
    EXPECT_EQ(messenger->m_nUserValue, 1);
    EXPECT_EQ(stage->m_nDialog71300Flag, 1);
    // Shown already, the other key switches it to its second mode.
    Step({0x23});
    EXPECT_TRUE(messenger->IsVisible());
    EXPECT_EQ(messenger->m_nUserValue, 2);
    // The window never closed in between, so the flag from the first key stays and only the mode
    // changes.
    EXPECT_EQ(stage->m_nDialog71300Flag, 1);
    // Hidden, it comes up in the second mode after the menu bar's button, flagged so.
    messenger->SetVisible(false);
    Step({0x23});
    EXPECT_TRUE(messenger->IsVisible());
    EXPECT_EQ(messenger->m_nUserValue, 2);
    EXPECT_EQ(stage->m_nDialog71300Flag, 0);
    layer->m_anActionMap[0x22] = layer->m_anActionMap[0x23] = -1;
}

}  // namespace
