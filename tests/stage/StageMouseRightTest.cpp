// The right release: the map panels' switch, the player inspection's requests and refusals,
// the GM's chat command, a player gone from its slot, and the GM's NPC-kind copy.
#include <cstring>
#include <initializer_list>
#include <utility>

#include "MouseStageFixture.h"
#include "gui/CGUIStatic.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/FieldDelivery.h"
#include "support/ShoutWriter.h"
#include "protocol/ShoutBanner.h"
#include "ui/ChatLine.h"
#include "ui/KeyBindingSlots.h"
#include "ui/StaticRenderStatus.h"
#include "support/MotionWriter.h"
#include "support/ScopedWorldMap.h"
#include "support/SpriteWriter.h"
#include "media/input/cInputLayer.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Player.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "ui/StaticRenderFigure.h"
#include "world/NpcRegistry.h"
#include "world/jProject.h"

namespace {

using fixture::MouseStage;
using Bytes = std::vector<uint8_t>;

// Drives right-button releases through the MouseStage fixture and checks what changes on the
// stage, in the globals and in the packets that reach the peer. Tests that look at packets call
// Start() first. Objects a test lends to the stage or to a global by pointer live on its stack, so
// the test clears those pointers before it returns.
class StageMouseRight : public MouseStage {
protected:
    void SetUp() override {
        MouseStage::SetUp();
        // The current map is theme 10, stage 1, written to both the globals and the project so
        // that the two agree. The world-map test depends on these numbers when it matches records.
        g_nTheme = project->m_nTheme = 10;
        g_nStage = project->m_nStage = 1;
    }
    // Returns whole packets in arrival order, filtered by the 16-bit id stored low byte first at
    // offset 2. For 533 the bytes are 0x15 and 0x02, and 0x15 | (0x02 << 8) = 533. The size check
    // keeps packets under four bytes from being read past their end.
    std::vector<Bytes> Requests(uint16_t id) {
        std::vector<Bytes> out;
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | (r.packet[3] << 8)) == id) out.push_back(r.packet);
        return out;
    }
    // Fills a project slot directly, with no server message involved. The server id is what
    // m_nHoverPlayerId is matched against, so slot 3 with id 4321 is found by hovering 4321, not
    // 3.
    jObject_Player& AddPlayer(int slot, int id, const char16_t* name) {
        jObject_Player* p = project->GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = id;
        p->m_szName = name;
        return *p;
    }
    // Builds the expected 16 bytes: a 12-byte header, then the player's server id as four bytes at
    // offset 12. The header's last argument is 0 here, whereas the chat command's expected header
    // takes g_PacketSeq in that place.
    static Bytes PlayerRequest(uint16_t id, int32_t player) {
        Bytes b(16, 0);
        WriteGameHeader(b.data(), kGameMagic, id, 16, 0);
        std::memcpy(b.data() + 12, &player, 4);
        return b;
    }
};

TEST_F(StageMouseRight, TheRightButtonSwitchesTheWorldMapToTheTotalMapAndBackWithARecord) {
    jSprite world, total;
    stage->m_pSprWorldMap = &world;
    stage->m_pSprWorldMapTotal = &total;
    // State 2 is the one the switch acts on. The map being left goes from 2 to 3 and the other one
    // is set to 5; the way back does the same with the roles exchanged.
    stage->m_nWorldMapState = 2;
    stage->m_nHoverPlayerId = -1;
    RUp(5, 5);
    EXPECT_EQ(stage->m_nWorldMapState, 3);
    EXPECT_EQ(stage->m_nTotalMapState, 5);
    EXPECT_TRUE(trace.empty()) << "nothing else happens";
    stage->m_nWorldMapState = 0;
    stage->m_nTotalMapState = 2;
    RUp(5, 5);
    EXPECT_EQ(stage->m_nTotalMapState, 2) << "no world-map record for this map: it stays";
    // The third and fourth arguments are matched against the current theme and stage. This record
    // says 10 and 2 while the fixture is on 10 and 1, so a loaded table alone is not enough to
    // allow the switch.
    fixture::ScopedWorldMap worldMap({fixture::WorldMapPlace(1, 1, 10, 2, 50, 50, u"Next door")});
    ASSERT_TRUE(worldMap.Loaded());
    RUp(5, 5);
    EXPECT_EQ(stage->m_nTotalMapState, 2) << "another map's record: it stays";
    // The second row carries 10 and 1, the current map, and is what lets the release switch back.
    // It stands after a row that does not match, so the lookup has to go beyond the first record.
    worldMap.Rows({fixture::WorldMapPlace(1, 1, 10, 2, 50, 50, u"Next door"),
                   fixture::WorldMapPlace(2, 1, 10, 1, 80, 50, u"Here")});
    RUp(5, 5);
    EXPECT_EQ(stage->m_nTotalMapState, 3);
    EXPECT_EQ(stage->m_nWorldMapState, 5);
    // Both sprites are locals of this test, so the stage must not keep their addresses after it
    // ends.
    stage->m_pSprWorldMap = stage->m_pSprWorldMapTotal = nullptr;
}

TEST_F(StageMouseRight, ASelectionTheServerOpenedHoldsTheRightReleaseUntilItCloses) {
    Start();
    g_MyInfoState.m_bLoaded = true;
    stage->m_pSprWorldMap = new jSprite();  // the stage's own picture
    stage->m_nHoverPlayerId = -1;
    // The body of packet 448 is a single 32-bit value. Packet 451 closes the selection again and
    // has an empty body.
    Bytes opened(4, 0);
    const int32_t value = 7;
    std::memcpy(opened.data(), &value, 4);
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(448, opened)}, true));
    // State 2 would turn to 3 on a release, as in the map test, so an unchanged 2 shows that the
    // release was held back. The same release after packet 451 gives 3.
    stage->m_nWorldMapState = 2;
    RUp(5, 5);
    EXPECT_EQ(stage->m_nWorldMapState, 2) << "the release waits for the selection";
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(451, {})}, true));
    RUp(5, 5);
    EXPECT_EQ(stage->m_nWorldMapState, 3);
}

TEST_F(StageMouseRight, APlayerIsAskedAboutWith533And566) {
    Start();
    AddPlayer(3, 4321, u"Rowan");
    stage->m_nHoverPlayerId = 4321;
    // Leftovers from an earlier inspection are planted in the sheet and in one equipment flag.
    // Without them the zero checks below would pass even if the release cleared nothing.
    g_OtherSheet.nLevel = 7;
    g_anOtherEquipGreyed[3] = 1;
    RUp(5, 5);
    // The requests reach the peer some time after RUp returns, so the test waits for both before
    // it counts them by id.
    ASSERT_TRUE(peer.WaitRequests(2, 3000));
    const auto a = Requests(533), b = Requests(566);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0], PlayerRequest(533, 4321));
    EXPECT_EQ(b[0], PlayerRequest(566, 4321));
    EXPECT_EQ(g_OtherSheet.nLevel, 0) << "the inspected player's record starts empty";
    EXPECT_EQ(g_anOtherEquipGreyed[3], 0);
    EXPECT_EQ(stage->m_pPickedPlayer, project->GetPlayer(3));
}

TEST_F(StageMouseRight, APlayerInABoothIsNotAskedAbout) {
    Start();
    // A booth sign (activity 200), then a sign held up (activity 110).
    Seen(4321, "Rowan", 200);
    stage->m_nHoverPlayerId = 4321;
    RUp(5, 5);
    // The pick is still made for a player with a sign; what is left out is the request. This check
    // also shows that the release did find the player.
    EXPECT_EQ(stage->m_nPickedPlayerId, 4321);
    Seen(4322, "Wren", 110);
    stage->m_nHoverPlayerId = 4322;
    RUp(5, 5);
    EXPECT_EQ(stage->m_nPickedPlayerId, 4322);
    // A player at rest (activity 2) is asked about.
    Seen(4323, "Ash", 2);
    stage->m_nHoverPlayerId = 4323;
    RUp(5, 5);
    // The resting player's two requests also serve as a marker. Anything sent for the first two
    // players would have gone out earlier and would raise the count of 533 above one.
    ASSERT_TRUE(peer.WaitRequests(2, 3000));
    ASSERT_EQ(Requests(533).size(), 1u);
    EXPECT_EQ(Requests(533)[0], PlayerRequest(533, 4323)) << "only the player without a sign";
}

TEST_F(StageMouseRight, AGameMasterWithCtrlSendsTheChatCommandInstead) {
    Start();
    g_nAccountGrade = 1;
    // A name long enough that the command is cut at 59 bytes and its terminator.
    AddPlayer(3, 4321, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    stage->m_nHoverPlayerId = 4321;
    Hold({kCtrl});
    // Read before the release, because the expected header must hold the value the counter had
    // when the command was built.
    const uint32_t seq = g_PacketSeq;
    RUp(5, 5);
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    const auto cmd = Requests(16);
    ASSERT_EQ(cmd.size(), 1u);
    ASSERT_EQ(cmd[0].size(), 72u);
    // 72 bytes are the 12-byte header plus a 60-byte text field. With two bytes for each of the
    // three Korean characters the text is 2 + 6 + 1 + 52 = 61 bytes, so the last two letters of
    // the name fall off. The zero-filled buffer supplies the terminator at offset 12 + 59.
    Bytes want(72, 0);
    WriteGameHeader(want.data(), kGameMagic, 16, 72, seq);
    const std::string text = plat::text::ToMbString(
        plat::text::kCpAnsi, u"//보여줘 ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    std::memcpy(want.data() + 12, text.data(), 59);
    EXPECT_EQ(cmd[0], want);
    EXPECT_EQ(cmd[0][12 + 59], 0) << "cut to 59 bytes and a terminator";
    EXPECT_TRUE(Requests(533).empty());
    EXPECT_TRUE(Requests(566).empty());
    // Lets Ctrl go so that the held key does not outlast this test.
    Hold({});
}

TEST_F(StageMouseRight, APlayerGoneFromItsSlotResetsThePick) {
    Start();
    // No player has id 999, so the lookup fails. The old pick of 5 is there to show that a failed
    // lookup overwrites the pick instead of leaving the previous player selected.
    stage->m_nHoverPlayerId = 999;
    stage->m_nPickedPlayerId = 5;
    RUp(5, 5);
    EXPECT_EQ(stage->m_nPickedPlayerId, -1);
    EXPECT_EQ(stage->m_pPickedPlayer, nullptr);
    EXPECT_TRUE(Requests(533).empty());
}

TEST_F(StageMouseRight, AGameMastersReleaseOverAnNpcCopiesItsKind) {
    jObject_NPC npc;
    npc.m_nKind = 4300129;
    g_mapNpcByKind[4300129] = &npc;
    stage->m_nHoverNpcKind = 4300129;
    stage->m_nHoverPlayerId = -1;
    // The write counter is compared with its value at the start, so clipboard writes made before
    // this test do not matter.
    const int writes = plat::sys::ClipboardWrites();
    RUp(5, 5);
    EXPECT_EQ(plat::sys::ClipboardWrites(), writes) << "not for a player's account";
    g_nAccountGrade = 2;
    RUp(5, 5);
    EXPECT_EQ(plat::sys::ClipboardWrites(), writes + 1);
    EXPECT_EQ(plat::sys::ClipboardGetText().value_or(u""), u"4300129");
    // The map holds the address of a local NPC, so the entry has to go before that object does.
    g_mapNpcByKind.erase(4300129);
}

TEST_F(StageMouseRight, ARightReleaseConfirmsThePendingKeyEdit) {
    // The key configuration is a global. This copy gives both cases the same start and is put back
    // at the end.
    const CKeyConfig saved = g_KeyConfig;
    stage->m_bModalUi = 1;
    stage->m_nHoverPlayerId = -1;
    // Whether the free lists of the keys (or of the pad) hold the action.
    auto inFreeLists = [](bool pad, int action) {
        const int groups = pad ? CKeyConfig::kPadGroups : CKeyConfig::kGroups;
        for (int g = 0; g < groups; ++g) {
            const int size = pad ? CKeyConfig::kPadGroupSize[g] : CKeyConfig::kGroupSize[g];
            KeyBindSlot* list = pad ? g_KeyConfig.PadGroup(g) : g_KeyConfig.Group(g);
            for (int i = 0; i < size; ++i)
                if (list[i].nAction == action) return true;
        }
        return false;
    };
    // Empties the entries that hold the action by setting them to -1; the other entries and the
    // list's length stay as they are.
    auto takeOut = [](KeyBindSlot* list, int size, int action) {
        for (int i = 0; i < size; ++i)
            if (list[i].nAction == action) list[i].nAction = -1;
    };
    // One case for the keyboard and one for the pad. The control id selects the entry to edit, and
    // the pad flag says which free lists must receive the action after the release.
    const struct {
        int page, control, action;
        bool pad;
    } cases[] = {{0, 60083, 5, false}, {2, 60174, 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        g_KeyConfig = saved;
        g_KeyConfig.m_nPage = c.page;
        // The action is removed from the key lists and the pad lists alike, so its later
        // appearance in a free list can come only from the release.
        for (int g = 0; g < CKeyConfig::kGroups; ++g) takeOut(g_KeyConfig.Group(g), CKeyConfig::kGroupSize[g], c.action);
        for (int g = 0; g < CKeyConfig::kPadGroups; ++g)
            takeOut(g_KeyConfig.PadGroup(g), CKeyConfig::kPadGroupSize[g], c.action);
        // KeyBindingEntry turns the window's control id into the entry index that Entry expects.
        // The action is then bound there by hand, which gives the left click something to pick up.
        KeyBindSlot* key = g_KeyConfig.Entry(KeyBindingEntry(c.control));
        ASSERT_NE(key, nullptr);
        key->nAction = c.action;
        // The window's left click picks the bound value off its key.
        KeyBindingLeftClick(c.control);
        ASSERT_EQ(g_KeyConfig.m_Picked.nAction, c.action);
        // While the action is held it is in no free list of its kind, which makes the check after
        // the release meaningful.
        ASSERT_FALSE(inFreeLists(c.pad, c.action));
        RUp(5, 5);
        EXPECT_EQ(g_KeyConfig.m_Picked.nAction, -1) << "nothing is held afterwards";
        EXPECT_EQ(g_KeyConfig.m_Picked.nIndex, -1);
        EXPECT_TRUE(inFreeLists(c.pad, c.action)) << "the held value is free again";
    }
    // Outside the key configuration a release leaves the held value alone.
    g_KeyConfig = saved;
    g_KeyConfig.m_Picked.nAction = 5;
    stage->m_bModalUi = 0;
    RUp(5, 5);
    EXPECT_EQ(g_KeyConfig.m_Picked.nAction, 5);
    g_KeyConfig = saved;
}

// A picture of 40 x 40 pixels that is all body box, on an object the mouse can hit.
struct HitPicture {
    // Builds the sprite and a one-frame motion. The 1600 pixels are 40 * 40, matching the body
    // box. If the sprite fails to read, the motion is not tried and ok stays false, so callers
    // must check ok before using the picture.
    HitPicture() {
        fixture::FrameRecord frame;
        frame.body = {{0, 0, 40, 40}};
        frame.hasImage = true;
        frame.image = fixture::Image16(1, 40, 40, std::vector<uint16_t>(1600, 0xFC00));
        MediaFile file(fixture::WriteSprite("hit", "hit2", {frame}), u"hit.spr");
        const std::vector<uint8_t> bytes = fixture::SimpleMotion({fixture::Frame(5, 0)});
        vd::ByteReader r(bytes);
        ok = sprite.Read(file, false) && motion.Read(r);
    }
    // Lends the sprite and motion to the object by address; HitPicture keeps ownership. It must
    // outlive that use, and borrowers are detached when the test is done with them.
    void Dress(jObject& o, double x, double y) {
        o.SetSprite(&sprite);
        o.m_pMotion = &motion;
        o.SetAction(0);
        o.SetPos(x, y);
        o.m_bShow = true;
        o.m_bActive = true;
    }
    bool ok = false;
    jSprite sprite;
    jMotion motion;
};

TEST_F(StageMouseRight, TheShoutItemOpensItsWindowWithTheShoutsItemAndTheSpeakerDollStartsAWhisper) {
    Start();
    g_MyInfoState.m_bLoaded = true;  // the money that closes each delivery is taken
    HitPicture picture;
    ASSERT_TRUE(picture.ok);
    jObject icon;
    picture.Dress(icon, 300.0, 300.0);
    stage->m_nHoverPlayerId = -1;
    CGUIDialog& window = Dialog(70513, false);
    const RECT screen{0, 0, GetScreenWidth(), GetScreenHeight()};
    RECT box{};
    struct Case {
        const char* name;
        std::string speaker;
        // The window shows the alternative id when it is above 0 and the item's own id otherwise:
        // 8800123 with 0 shows 8800123, and 8800123 with 8950510 shows 8950510.
        int32_t item, alternative, shown;
    } const cases[] = {
        {"the shout's item", "Crier", 8800123, 0, 8800123},
        {"its alternative id when above 0", "Herald", 8800123, 8950510, 8950510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::ShoutWriter shout;
        shout.name = c.speaker, shout.item = c.item, shout.alternativeItem = c.alternative;
        ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(251, shout.Body())}, true));
        // The shout made the speaker's doll; the test gives it a picture to hit.
        ASSERT_NE(g_pShoutPreviewPlayer, nullptr);
        // The doll stands 300 pixels to the right of the icon and both pictures are 40 wide, so
        // one release cannot hit both.
        picture.Dress(*g_pShoutPreviewPlayer, 600.0, 300.0);
        g_pShoutItemObj = &icon;
        window.SetVisible(false);
        // A marker control that the opened window should not have. Its absence afterwards proves
        // that the old controls were thrown away.
        window.AddButton(99999, 0, 0, nullptr, 0, true);
        // Where neither is hit nothing happens.
        RUp(450, 100);
        EXPECT_FALSE(window.IsVisible());
        // The box is asked of the object and its centre is clicked, so the test does not depend on
        // where the picture lies relative to the object's position.
        ASSERT_TRUE(icon.GetScreenRect(screen, &box));
        RUp((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        EXPECT_TRUE(window.IsVisible());
        EXPECT_TRUE(window.m_bFocus);
        EXPECT_EQ(window.m_x, GetScreenWidth() / 2);
        EXPECT_EQ(window.m_y, 200);
        EXPECT_EQ(window.FindControl(99999), nullptr) << "its controls are built anew";
        auto* slot = dynamic_cast<CGUISlot*>(window.FindControl(70514));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->m_x, 53);
        EXPECT_EQ(slot->m_nShownId, c.shown);
        ASSERT_NE(window.FindControl(37036), nullptr);
        EXPECT_EQ(window.FindControl(37036)->m_y, 98);
        ASSERT_NE(window.GetStatic(70515), nullptr);
        const std::u16string speaker(c.speaker.begin(), c.speaker.end());
        EXPECT_EQ(std::u16string(window.GetStatic(70515)->GetText()), u"- " + speaker + u" -");
        ASSERT_TRUE(g_pShoutPreviewPlayer->GetScreenRect(screen, &box));
        RUp((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        EXPECT_EQ(g_szWhisperTarget, speaker) << "the chat line whispers to the speaker";
        EXPECT_EQ(g_nChatMode, 3);
        EXPECT_EQ(stage->m_bChatActive, 1);
        // Cleared so that the next pass cannot succeed on the speaker left by this one.
        g_szWhisperTarget.clear();
        g_pShoutPreviewPlayer->SetSprite(nullptr);
        g_pShoutPreviewPlayer->m_pMotion = nullptr;
    }
    // A later shout moves the banner on; the window keeps the copy it opened with.
    fixture::ShoutWriter later;
    later.name = "Latecomer";
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(251, later.Body())}, true));
    EXPECT_EQ(g_ShoutBanner.szSender, u"Latecomer");
    EXPECT_EQ(g_ShoutItem.szSender, u"Herald");
    // The kept copy holds the shout's own item id, although the window showed the alternative
    // 8950510 for the same shout.
    EXPECT_EQ(g_ShoutItem.nLook1, 8800123);
    g_pShoutItemObj = nullptr;
    // The doll is deleted here and its pointer cleared at once, so that nothing reaches it
    // afterwards. Its borrowed sprite and motion were already detached at the end of the loop.
    delete g_pShoutPreviewPlayer;
    g_pShoutPreviewPlayer = nullptr;
    g_ShoutBanner.Reset();
    g_ShoutItem = ShoutBanner();
    g_MyInfoState.m_bLoaded = false;
    icon.SetSprite(nullptr);
    icon.m_pMotion = nullptr;
}

TEST_F(StageMouseRight, TheInspectedPlayersDollIsDressedLikeThePlayer) {
    // The dolls have to exist before the release, which dresses the existing g_pPreviewOther.
    // ReleasePreviewDolls at the end frees them and clears the pointer.
    CreatePreviewDolls();
    ASSERT_NE(g_pPreviewOther, nullptr) << "made at start-up";
    fixture::WornSet worn;
    worn.hair = kSeenHair;
    jObject_Player& seen = Seen(4400, "Wren", 0, worn);
    stage->m_nHoverPlayerId = 4400;
    RUp(5, 5);
    jObject_Player& doll = *g_pPreviewOther;
    EXPECT_EQ(std::u16string(doll.m_szName.c_str()), u"Wren");
    EXPECT_NE(doll.GetSprite(), nullptr);
    EXPECT_EQ(doll.GetSprite(), seen.GetSprite()) << "the player's body";
    EXPECT_EQ(doll.m_nKind, 1001);
    EXPECT_TRUE(doll.m_bActive);
    EXPECT_TRUE(doll.m_bShow);
    EXPECT_EQ(doll.m_byGender, 1);
    EXPECT_EQ(doll.GetX(), 100.0);
    EXPECT_EQ(doll.GetY(), 100.0);
    // The window that draws the doll places it; the player's hair stands on it there, not
    // where the doll was dressed.
    ASSERT_EQ(doll.m_AvatarHair.m_nItemId, kSeenHair);
    // The doll was dressed at 100, 100. Moving it and then updating its layers must carry the hair
    // along; hair still at the old place would mean its position was fixed during dressing.
    doll.SetPos(427.0, 380.0);
    doll.UpdateAvatarLayers();
    EXPECT_DOUBLE_EQ(doll.m_AvatarHair.m_dX, 427.0);
    EXPECT_DOUBLE_EQ(doll.m_AvatarHair.m_dY, 380.0);
    ReleasePreviewDolls();
    EXPECT_EQ(g_pPreviewOther, nullptr);
}

}  // namespace
