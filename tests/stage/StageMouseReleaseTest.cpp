// The left release: the quick slot without a key, the key configuration's tab layout, and the
// clicks on the world whose requests the loopback field server receives byte for byte.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "MouseStageFixture.h"
#include "core/MousePosition.h"
#include "features/CWorldMap.h"
#include "game/QUESTDATA.h"
#include "game/QuestRewards.h"
#include "game/ScriptFiles.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIStatic.h"
#include "media/input/CKeyConfig.h"
#include "media/misc/CSystemMsg.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "support/FieldDelivery.h"
#include "support/GameFraming.h"
#include "platform/ByteReader.h"
#include "media/jMotion.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "support/MotionWriter.h"
#include "support/NpcTalkScripts.h"
#include "support/SolidSprite.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/NpcDialog.h"
#include "stage/StageKeyLocks.h"
#include "support/ScopedTextTables.h"
#include "support/ScopedWorldMap.h"
#include "ui/QuestList.h"
#include "world/NpcRegistry.h"
#include "world/jProject.h"

namespace {

using fixture::MouseStage;
using Bytes = std::vector<uint8_t>;

// Little-endian fields of the given widths, the body of an expected request.
Bytes ReleaseLe(std::initializer_list<std::pair<int64_t, int>> fields) {
    // Each pair is a value and its width in bytes, written low byte first: {748, 2} becomes EC 02
    // (hex). A negative value keeps its sign while shifted, so {-1, 4} becomes four FF bytes.
    // Widths must not exceed 8, the size of the shifted type.
    Bytes out;
    for (auto [v, n] : fields)
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}

// Prepares a loaded character on theme 10, stage 1, and offers helpers that fill an inventory tab
// and pick the received requests by id.
class StageMouseRelease : public MouseStage {
protected:
    void SetUp() override {
        MouseStage::SetUp();
        g_MyInfoState.m_bLoaded = true;
        // The globals and the project hold separate copies of theme and stage, so both are set to
        // the same values.
        g_nTheme = project->m_nTheme = 10;
        g_nStage = project->m_nStage = 1;
    }
    // The requests of that id the field server has received once `atLeast` came in all.
    std::vector<Bytes> Requests(uint16_t id, size_t atLeast) {
        // The wait counts requests of every id, so a test that sends two different requests passes
        // 2 even when it wants one of them. A timeout is recorded as a failure, but the filtering
        // still runs.
        EXPECT_TRUE(peer.WaitRequests(atLeast, 3000));
        std::vector<Bytes> out;
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | (r.packet[3] << 8)) == id) out.push_back(r.packet);
        return out;
    }
    // Inventory tab 3 full of other items, with one stack of that item and count.
    static void FillTab3(int item, int count) {
        // Tab 3 is index 2. Every slot first gets a non-zero id of its own, then slot 5 is
        // overwritten, so the tab has no room except what slot 5 leaves. Passing item 0 makes that
        // slot the single empty one.
        for (int s = 0; s < MyInfoState::kInvenSlots; ++s) g_MyInfoState.m_aInven[2][s].nItemID = 8000000 + s;
        g_MyInfoState.m_aInven[2][5].nItemID = item;
        g_MyInfoState.m_aInven[2][5].sCount = static_cast<int16_t>(count);
    }
    jObject_Player& AddPlayer(int slot, int id) {
        jObject_Player* p = project->GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = id;
        p->m_szName = u"Rowan";
        return *p;
    }
    // Each id has its own wording, so a check on the shown text also tells which id was looked up.
    fixture::ScopedTextTables texts{{{110021, "Tab full"}, {1016087, "No room"}, {1040018, "Your own stall"},
                                     {1041004, "Locked"}, {1032012, "Not yet"}, {1040044, "Closed"},
                                     {1061059, "Not on this map"}, {1090016, "Welcome to the event room"}},
                                    {}};
};

TEST_F(StageMouseRelease, AQuickSlotWithoutAKeyOpensTheKeyConfigurationOnly) {
    CGUIDialog& bar = Dialog(19000);
    CGUIButton* slot = nullptr;
    bar.AddButton(19003, 0, 0, nullptr, 0, true, &slot);
    ASSERT_NE(slot, nullptr);
    // The hovered control is set by hand and cleared at the end, because the button belongs to
    // this test's dialog and the pointer is global.
    g_pControlMouseOver = slot;
    Dialog(33000);
    g_KeyConfig.m_abSlotKeyFlag[2] = 0;
    LUp(5, 5);
    EXPECT_EQ(g_MyStage.m_bModalUi, 1) << "the key window opens";
    EXPECT_TRUE(trace.empty()) << "no dialog gets the release";
    // Put back to 0 so that the next check sees what the second release does, not what the first
    // one left.
    g_MyStage.m_bModalUi = 0;
    g_KeyConfig.m_abSlotKeyFlag[2] = true;
    LUp(5, 5);
    EXPECT_EQ(g_MyStage.m_bModalUi, 0) << "a slot with a key goes on to the windows";
    EXPECT_EQ(trace, std::vector<int>{33000});
    // With the flag cleared again, this release would open the key window as the first one did.
    // The interface lock is the one difference.
    g_KeyConfig.m_abSlotKeyFlag[2] = false;
    g_nUiLockMode = 1;
    LUp(5, 5);
    EXPECT_EQ(g_MyStage.m_bModalUi, 0) << "under the interface lock only the red line";
    g_nUiLockMode = 0;
    g_pControlMouseOver = nullptr;
    g_KeyConfig.m_abSlotKeyFlag[2] = 1;
}

TEST_F(StageMouseRelease, TheKeyConfigurationLaysItsTabOutOnEveryRelease) {
    CGUIDialog& keys = Dialog(60000);
    // The buttons start at y 0, which is neither of the expected heights, so a match proves that
    // the release moved them.
    for (int id = 60001; id <= 60004; ++id) keys.AddButton(id, 10, 0, nullptr, 0, true);
    keys.AddStatic(60075, 0, 0, nullptr, 0, true);
    keys.AddStatic(60006, 0, 0, nullptr, 0, true);
    stage->m_bModalUi = 1;
    // Page 2 alone uses height 136 and shows 60075 in place of 60006. It comes first, so page 0
    // has to undo its layout, and page 1 must then keep the same one as page 0.
    for (auto [tab, y, groupsShown] : {std::tuple{2, 136, true}, std::tuple{0, 260, false}, std::tuple{1, 260, false}}) {
        g_KeyConfig.m_nPage = tab;
        LUp(700, 700);
        for (int id = 60001; id <= 60004; ++id) EXPECT_EQ(keys.FindControl(id)->m_y, y) << "tab " << tab;
        EXPECT_EQ(keys.FindControl(60075)->GetVisible(), groupsShown) << "tab " << tab;
        EXPECT_EQ(keys.FindControl(60006)->GetVisible(), !groupsShown) << "tab " << tab;
    }
}

TEST_F(StageMouseRelease, Npc4314037SendsRequest359WhileAStackHasRoom) {
    Start();
    stage->m_nHoverNpcKind = 4314037;
    // All other slots are taken, so the stack of 8890092 decides: at 98 it still takes one more
    // and the request goes out, at 99 it is full and the box appears.
    FillTab3(8890092, 98);
    LUp(5, 5);
    const auto sent = Requests(359, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], fixture::GamePacket(359, {}));
    FillTab3(8890092, 99);
    LUp(5, 5);
    EXPECT_EQ(fixture::MessageBoxText(), u"Tab full");
    EXPECT_EQ(Requests(359, 1).size(), 1u);
    EXPECT_FALSE(peer.StreamBroken());
}

// Two releases over different NPC kinds send two different requests. Both lookups therefore wait
// for two in all and expect one of their own id.
TEST_F(StageMouseRelease, TheQuestNpcsAndNpc4300129SendTheirRequests) {
    Start();
    stage->m_nHoverNpcKind = 4300012;
    stage->m_nQuestNpcStep = 2;
    FillTab3(0, 0);  // slot 5 empty
    LUp(5, 5);
    stage->m_nHoverNpcKind = 4300129;
    LUp(5, 5);
    const auto step = Requests(1012, 2);
    ASSERT_EQ(step.size(), 1u);
    // The body is the current quest step, 2, as four bytes.
    EXPECT_EQ(step[0], fixture::GamePacket(1012, ReleaseLe({{2, 4}})));
    const auto q908 = Requests(908, 2);
    ASSERT_EQ(q908.size(), 1u);
    EXPECT_EQ(q908[0], fixture::GamePacket(908, ReleaseLe({{-1, 4}, {0, 4}})));
    // A full tab refuses the step with its box.
    FillTab3(8000001, 1);
    // Slot 5 now holds 8000001, the same id as slot 1, so no slot is empty. The hovered kind must
    // be set back because the previous release was over 4300129.
    stage->m_nHoverNpcKind = 4300012;
    LUp(5, 5);
    EXPECT_EQ(fixture::MessageBoxText(), u"No room");
}

TEST_F(StageMouseRelease, TheQuestTrackerAsksTheScriptForTheKillCount) {
    Start();
    // The script gives quest 748 a goal of three kills of monster 1000101. The release compares
    // the stored count with it: 2 is refused with the box, 3 sends the request.
    cwd.Dir().Write("Script/quest748.luc", fixture::ScriptChunk(fixture::NpcTalkKillGoalFunctions({{748, 1000101, 3}})));
    ASSERT_EQ(RunScriptFile(L, "./Script/quest748.luc"), 0);
    QUESTDATA& quest = GetQuestEntry(748);
    quest.state = 1;
    quest.killMonster[1000101] = 2;
    stage->m_nHoverPlayerId = 9898;
    // Taken before both releases. The refused one sends nothing, so the accepted request must
    // still carry this number.
    const uint32_t seq = g_PacketSeq;
    LUp(5, 5);
    EXPECT_EQ(fixture::MessageBoxText(), u"Not yet");
    g_MessageBoxDialog.SetVisible(false);
    quest.killMonster[1000101] = 3;
    LUp(5, 5);
    const auto sent = Requests(124, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], fixture::GamePacket(124, ReleaseLe({{748, 2}, {0, 2}, {-1, 4}, {0, 2}, {0, 2}}), seq));
    // The entry lives in the global character record, so it is removed for later tests. The
    // reference above must not be used after this.
    g_MyInfoState.m_QuestData.erase(748);
}

// The field server's placing of a consignment shop (428) on a market stage: owner, model kind,
// shop kind 3, placement 1, at (400, 300).
std::vector<uint8_t> ShopPlacedStageMouseRelease(int32_t owner) {
    // Offsets are written as positions in the whole packet less the 12 header bytes, so the
    // 92-byte packet has a body of 80. The zero fill also ends the two strings, which are copied
    // without a terminator.
    std::vector<uint8_t> body(92 - 12, 0);
    const int32_t values[] = {owner, 77, 3, 1};
    // Four 32-bit values fill packet offsets 12 to 27, which is why the position follows at 28.
    std::memcpy(body.data(), values, sizeof values);
    const int16_t at[] = {400, 300};
    std::memcpy(body.data() + 28 - 12, at, sizeof at);
    std::memcpy(body.data() + 32 - 12, "Fine wares", 10);
    std::memcpy(body.data() + 72 - 12, "Owner", 5);
    return body;
}

TEST_F(StageMouseRelease, APlayerWithoutAShopIsNotAskedForOne) {
    Start();
    // Activity 0 leaves the shop-title kind at 0 less 2 as a byte: no shop.
    Seen(322, "Walker", 0);
    stage->m_nHoverPlayerId = stage->m_nHoverPlayerId2 = 322;
    LUp(5, 5);
    EXPECT_EQ(g_nPShopAskedOwner, -1);
    // Picking the player and asking for a shop are separate results of the release: the first
    // happens even when the second does not.
    EXPECT_EQ(stage->m_nPickedPlayerId, 322) << "the player is still the picked one";
    Seen(323, "Trader", 4);  // activity 4: a shop of title kind 2
    stage->m_nHoverPlayerId = stage->m_nHoverPlayerId2 = 323;
    LUp(5, 5);
    EXPECT_EQ(g_nPShopAskedOwner, 323);
}

// Covers both kinds of shop in one session: the player's own shop is asked for with request 211
// and the placed stall with 431, each carrying the owner's id as four bytes.
TEST_F(StageMouseRelease, APersonalShopAndAStallAreAskedFor) {
    Start();
    Seen(321, "Trader", 1);  // activity 1: a personal shop with its title
    stage->m_nHoverPlayerId = stage->m_nHoverPlayerId2 = 321;
    const uint32_t seq = g_PacketSeq;
    LUp(5, 5);
    EXPECT_EQ(g_nPShopAskedOwner, 321) << "the shop contents of 321 will be shown";
    // Without clearing these, the next release would still be over player 321 as well as over the
    // stall.
    stage->m_nHoverPlayerId = stage->m_nHoverPlayerId2 = -1;
    const int savedStage = g_nStage;
    // The placing is delivered while the stage is the market one. The saved stage returns before
    // the release, so asking for the stall does not depend on standing there.
    g_nStage = 55;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(428, ShopPlacedStageMouseRelease(555))}, true));
    g_nStage = savedStage;
    stage->m_nHoverShopOwnerId = 555;
    LUp(5, 5);
    const auto shop = Requests(211, 2);
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0], fixture::GamePacket(211, ReleaseLe({{321, 4}}), seq));
    const auto stall = Requests(431, 2);
    ASSERT_EQ(stall.size(), 1u);
    EXPECT_EQ(stall[0], fixture::GamePacket(431, ReleaseLe({{555, 4}})));
    EXPECT_EQ(g_nPShopViewedOwner, 555) << "the stall's contents of 555 will be shown";
}

TEST_F(StageMouseRelease, TheOwnStallShowsItsLineAndSendsNothing) {
    Start();
    // The same id as the stall's owner, which is what makes the stall the player's own.
    g_nMyPlayerIndex = 77;
    const int savedStage = g_nStage;
    g_nStage = 55;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(428, ShopPlacedStageMouseRelease(77))}, true));
    stage->m_nHoverShopOwnerId = 77;
    LUp(5, 5);
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(CSystemMsg::kLines - 1)), u"Your own stall");
    for (const fixture::ClientRequest& r : peer.Requests())
        EXPECT_NE(r.packet.size() >= 4 ? (r.packet[2] | (r.packet[3] << 8)) : 0, 431);
    // Seen by another player, the stall reopened (426, state 3) is not selling yet.
    g_nMyPlayerIndex = 78;
    g_nOwnShopState = 0;
    // An 8-byte body: the 16-bit state at packet offset 12 and the owner at 16. The two bytes
    // between them stay zero.
    std::vector<uint8_t> reopened(20 - 12, 0);
    const int16_t state = 3;
    const int32_t owner = 77;
    std::memcpy(reopened.data(), &state, 2);
    std::memcpy(reopened.data() + 16 - 12, &owner, 4);
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(426, reopened)}, true));
    g_nStage = savedStage;
    LUp(5, 5);
    EXPECT_EQ(fixture::MessageBoxText(), u"Closed") << "a stall not open";
}

TEST_F(StageMouseRelease, TheWorldMapsCloseButtonWaitsForItsHoverState) {
    jSprite sprite;
    stage->m_pSprWorldMap = &sprite;  // no frames: the panel's origin is the screen's centre
    stage->m_nWorldMapState = 2;
    const int cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
    // Both releases hit the same point on the button, so the hover state alone decides between
    // them.
    stage->m_nMapButtonA = 1;
    LUp(cx + 530, cy + 10);
    EXPECT_EQ(stage->m_nWorldMapState, 2) << "hover state 1: nothing";
    stage->m_nMapButtonA = 2;
    LUp(cx + 530, cy + 10);
    EXPECT_EQ(stage->m_nWorldMapState, 3);
    EXPECT_EQ(stage->m_anWorldMapPick[0], -1);
    // The stage must not keep a pointer to the local sprite.
    stage->m_pSprWorldMap = nullptr;
}

// A release over an NPC of the pool that the mouse hits opens its dialogue through the script.
TEST_F(StageMouseRelease, AReleaseOverAnNpcOpensItsDialogue) {
    constexpr int kMarta = 4210031;
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Hello."));
    // The release counts only if the mouse hits the NPC's picture, so the pooled object gets a
    // solid 40 by 60 sprite and a motion with one action of one frame.
    std::unique_ptr<jSprite> sprite = fixture::MakeSolidSprite({{40, 60, 0x00FF00}});
    ASSERT_NE(sprite, nullptr);
    fixture::MotionRecord rec;
    rec.name = "npc";
    rec.actions.push_back({0, "stand", {fixture::Frame(1, 0)}, -1});
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader reader(bytes);
    jMotion motion;
    motion.Read(reader);
    // With the view starting at (0, 0), map and screen coordinates coincide: the NPC at (300, 300)
    // can be hit at (300, 290).
    map.SetViewRect(RECT{0, 0, GetScreenWidth(), GetScreenHeight()});
    jObject_NPC* pooled = project->m_NPCs.Get(0);
    pooled->m_bActive = true;
    pooled->m_nKind = kMarta;
    pooled->SetSprite(sprite.get());
    // The motion is attached before action 0 is chosen, since that action is defined by the
    // motion.
    pooled->m_pMotion = &motion;
    pooled->SetAction(0);
    pooled->SetPos(300.0, 300.0);
    stage->m_nHoverNpcKind = kMarta;
    // Over another dialogue window nothing opens.
    CGUIDialog& other = Dialog(37780, true);
    // The mouse globals are set to the same point that is passed to LUp, so both sources of the
    // position agree.
    g_nMouseX = 300, g_nMouseY = 290;
    LUp(300, 290);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    other.SetVisible(false);
    LUp(300, 290);
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"Hello.");
    // The pool's object outlives the local sprite and motion, so both are detached and the slot is
    // made inactive again.
    pooled->m_pMotion = nullptr;
    pooled->SetSprite(nullptr);
    pooled->m_bActive = false;
    g_nMouseX = g_nMouseY = 0;
}

TEST_F(StageMouseRelease, ASeanceTalksThroughItsScriptOrRefuses) {
    constexpr int kSeance = 6800005;
    jObject_Seance* seance = project->m_Seances.Get(0);
    seance->m_bActive = true;
    seance->m_nKind = kSeance;
    stage->m_nHoverSeanceId = kSeance;
    cwd.Dir().Write("Script/seance_silent.luc", fixture::ScriptChunk(fixture::NpcTalkSilentFunctions()));
    seance->m_strScript = "./Script/seance_silent.luc";
    // While the NPC dialog the player sees is shown, the release starts no talk (the dialog is
    // moved away from the click, which would otherwise land on it).
    g_NpcDialog.SetLocation(500, 400);
    g_NpcDialog.SetSpeechText(u"Earlier.");
    g_NpcDialog.SetVisible(true);
    LUp(5, 5);
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"Earlier.");
    // A script that says nothing and adds no answer leaves the dialog hidden.
    g_NpcDialog.SetVisible(false);
    LUp(5, 5);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    // The earlier speech is gone, which shows that the talk did start and emptied the text
    // although the dialog stayed hidden.
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"");
    cwd.Dir().Write("Script/seance.luc", fixture::ScriptChunk(fixture::NpcTalkSpeakingFunctions("Ready.")));
    seance->m_strScript = "./Script/seance.luc";
    // The script would speak by now, so the refusal comes from the special mode. It is reported as
    // a system line and the dialog stays hidden.
    g_nSpecialMode = 2;
    LUp(5, 5);
    EXPECT_EQ(Line(0), u"Not on this map");
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    g_nSpecialMode = 0;
    // An earlier quest talk's rewards and its chosen one are not the Seance's: its talk starts
    // with the dialog's reward record empty.
    const QuestRewardEntry savedEntries[4] = {g_QuestReward[0], g_QuestReward[1], g_QuestReward[2], g_QuestReward[3]};
    const int32_t savedQuest = g_nRewardQuestId, savedPick[2] = {g_anRewardSelection[0], g_anRewardSelection[1]};
    // Seeded with values other than -1, so the checks below pass only if the start of the talk
    // really clears the record.
    g_QuestReward[0] = {8100001, 0, 2};
    g_nRewardQuestId = 7;
    g_anRewardSelection[0] = 1, g_anRewardSelection[1] = 0;
    LUp(5, 5);
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_TRUE(g_NpcDialog.m_bFocus);
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"Ready.");
    for (const QuestRewardEntry& e : g_QuestReward) {
        EXPECT_EQ(e.nId, -1);
        EXPECT_EQ(e.nValue, -1);
        EXPECT_EQ(e.nCount, -1);
    }
    EXPECT_EQ(g_nRewardQuestId, -1);
    EXPECT_EQ(g_anRewardSelection[0], -1);
    EXPECT_EQ(g_anRewardSelection[1], -1);
    // The reward record is global, so the saved values go back for whichever test runs next.
    std::copy(std::begin(savedEntries), std::end(savedEntries), g_QuestReward);
    g_nRewardQuestId = savedQuest;
    g_anRewardSelection[0] = savedPick[0], g_anRewardSelection[1] = savedPick[1];
    seance->m_bActive = false;
    seance->m_strScript.clear();
}

TEST_F(StageMouseRelease, TheMapPanelsSwitchButtonAndTheTotalMapsRegionsOpenTheOtherPanel) {
    jSprite sprite;
    stage->m_pSprWorldMap = &sprite;  // no frames: the panel's origin is the screen's centre
    const int cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
    // The switch button waits for its hover state, then closes the world map for the total map.
    stage->m_nWorldMapState = 2;
    stage->m_nMapButtonB = 1;
    LUp(cx + 450, cy + 5);
    EXPECT_EQ(stage->m_nWorldMapState, 2);
    stage->m_nMapButtonB = 2;
    // The close button's hover state is set too, to show that the switch wins at this point and
    // that both hover states are reset.
    stage->m_nMapButtonA = 2;
    LUp(cx + 450, cy + 5);
    // For both panels state 2 is open. The panel being left goes to 3 and the one taking its place
    // goes to 5.
    EXPECT_EQ(stage->m_nWorldMapState, 3);
    EXPECT_EQ(stage->m_nTotalMapState, 5);
    EXPECT_EQ(stage->m_nMapButtonA, 0);
    EXPECT_EQ(stage->m_nMapButtonB, 0);
    // An open total map: a click on a region opens the world map at that region, elsewhere
    // nothing.
    fixture::ScopedWorldMap worldMap;
    stage->m_nWorldMapState = 0;
    stage->m_nTotalMapState = 2;
    // Hover 0 means that no region is under the mouse, so the click leaves the panel open and the
    // region view at -1.
    stage->m_nTotalMapHover = 0;
    LUp(cx + 100, cy + 100);
    EXPECT_EQ(stage->m_nTotalMapState, 2);
    EXPECT_EQ(g_WorldMap.m_nRegionView, -1);
    stage->m_nTotalMapHover = 7;
    LUp(cx + 100, cy + 100);
    EXPECT_EQ(stage->m_nTotalMapState, 3);
    EXPECT_EQ(stage->m_nWorldMapState, 5);
    // The hovered region is handed over to the world map's view and then cleared, so it does not
    // linger in the closing panel.
    EXPECT_EQ(stage->m_nTotalMapHover, 0);
    EXPECT_EQ(g_WorldMap.m_nRegionView, 7);
    stage->m_pSprWorldMap = nullptr;
}

TEST_F(StageMouseRelease, AClickInTheOpenWorldMapSelectsWhatIsHoveredAndClosingShowsTheCurrentRegionAgain) {
    jSprite sprite;
    stage->m_pSprWorldMap = &sprite;  // no frames: the panel's origin is the screen's centre
    const int cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
    g_nTheme = project->m_nTheme = 3;
    g_nStage = project->m_nStage = 1;
    // Two region links on the view of region 1: to region 7 and back to the current region.
    fixture::WorldMapRow east = fixture::WorldMapPlace(1, 0, 99, 99, 40, 40, u"East");
    east.regionClass = 1;
    fixture::WorldMapRow home = fixture::WorldMapPlace(2, 0, 99, 99, 80, 40, u"Home");
    fixture::ScopedWorldMap worldMap({east, home});
    ASSERT_TRUE(worldMap.Loaded());
    // x is the offset from the panel's origin, used for both the hover and the click. view is the
    // region view expected afterwards, with -1 standing for the current map's region.
    struct Case {
        int x, view;
    } cases[] = {{40, 7}, {80, -1}, {200, 7}};
    // With neither panel button hovered, the release goes to the map's contents.
    stage->m_nMapButtonA = stage->m_nMapButtonB = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        stage->m_nWorldMapState = 2;
        g_WorldMap.m_nRegionView = -1;
        // Starting from 7 instead of -1 makes a view that was wrongly reset visible.
        if (c.x == 200) g_WorldMap.m_nRegionView = 7;  // nothing hovered: the view stays
        // Sets what is hovered, in the panel's own coordinates, so it must run before the release
        // that selects it.
        g_WorldMap.FindMap(3, 1, c.x, 40);
        LUp(cx + c.x, cy + 40);
        EXPECT_EQ(g_WorldMap.m_nRegionView, c.view);
        EXPECT_EQ(stage->m_nWorldMapState, 2);
    }
    // The close button: the view goes back to the current map's region.
    stage->m_nMapButtonA = 2;
    LUp(cx + 530, cy + 10);
    EXPECT_EQ(stage->m_nWorldMapState, 3);
    EXPECT_EQ(g_WorldMap.m_nRegionView, -1);
    stage->m_pSprWorldMap = nullptr;
}

// State 6 is too early and does nothing. From 7 the release shows the window, gives it the focus
// and moves the state on to 8, so the state that opened it is used up.
TEST_F(StageMouseRelease, TheEventRoomGuideOpensItsWindowOnceFromState7) {
    CGUIDialog& guide = Dialog(12000, false);
    stage->m_nHoverNpcKind = 4314022;
    stage->m_nEventRoomState = 6;
    LUp(5, 5);
    EXPECT_FALSE(guide.IsVisible());
    stage->m_nEventRoomState = 7;
    LUp(5, 5);
    EXPECT_TRUE(guide.IsVisible());
    EXPECT_TRUE(guide.m_bFocus);
    EXPECT_EQ(stage->m_nEventRoomState, 8);
}

TEST_F(StageMouseRelease, TheEventRoomGuideSaysItsWelcomeWhenPlacedAndNothingIsMadeWhenNot) {
    CGUIDialog& guide = Dialog(12000, false);
    stage->m_nHoverNpcKind = 4314022;
    stage->m_nEventRoomState = 7;
    // With the NPC absent from the registry, the window must still open, and the lookup must not
    // use the map's operator[], which would insert a null entry.
    g_mapNpcByKind.erase(4314022);
    LUp(5, 5);
    EXPECT_TRUE(guide.IsVisible());
    EXPECT_EQ(g_mapNpcByKind.count(4314022), 0u) << "no empty entry for a missing NPC";

    jObject_NPC npc;
    npc.m_nKind = 4314022;
    // A visible alpha to begin with, so the later 0 proves that the welcome restarts the chat's
    // fade.
    npc.m_fChatAlpha = 0.7f;
    g_mapNpcByKind[4314022] = &npc;
    guide.SetVisible(false);
    // The first release used state 7 up, so it is set again along with the hidden window.
    stage->m_nEventRoomState = 7;
    LUp(5, 5);
    EXPECT_EQ(std::u16string(npc.m_szChat), u"Welcome to the event room");
    EXPECT_EQ(npc.m_nChatTime, 300);
    EXPECT_FLOAT_EQ(npc.m_fChatAlpha, 0.0f);
    // The registry holds a pointer to the local NPC, so the entry goes before that object does.
    g_mapNpcByKind.erase(4314022);
}

}  // namespace
