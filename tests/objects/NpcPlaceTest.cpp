// Placing NPCs, equipment NPCs and Seances: what a placement gives the object, the script
// paths, the registry and the quest-state check, the full pool and the reserved Seance slot.
#include <gtest/gtest.h>

#include "objects/NpcFixture.h"

using npcfix::NpcWorld;

namespace {

// Every test object is also an NpcWorld, so each test gets its own scratch folder, script state
// and project, and starts with an empty registry; the destructor clears the globals again. The
// tests build a definition, pass it to a Place or Add call on the project, then read the returned
// object, its pool slot, g_mapNpcByKind and the Lua global that the recording script appends to.
// The definition and the placement are locals that the placement refers to by pointer, so both
// must outlive the call.
class NpcPlace : public ::testing::Test, public NpcWorld {};

TEST_F(NpcPlace, APlacedNpcTakesItsDefinitionAndItsScripts) {
    // The script number is the NPC id less 4000000, so this file has to be npc_1.luc for id
    // 4000001 to find it.
    WriteRecordingScript(1);
    NPCDefinitionRecord def = Npc(4000001, 7);
    def.nAction = 1;
    def.byValue = 1;                       // gravity
    def.sValue1 = 3;                       // move type
    def.sValue2 = -2;                      // roam range, unsigned in the file
    // The record keeps the speed as the raw bits of a float in an integer field. Assigning 2.5f
    // directly would convert it to the integer 2, whose bits are not a usable speed.
    def.nValue2 = npcfix::FloatBits(2.5f);  // walk speed
    PlacementRecord placement = At(&def, 120, 64, -1, 1.5f);
    jObject_NPC* npc = project->PlaceNPC(&placement, 2);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc, project->m_NPCs.Get(0));
    EXPECT_TRUE(npc->m_bActive);
    // A plain NPC is placed active but hidden, whereas an equipment NPC is shown at once.
    EXPECT_FALSE(npc->m_bShow);
    EXPECT_EQ(npc->m_nKind, 4000001);
    EXPECT_EQ(std::u16string(npc->m_strName.c_str()), u"Guard");
    EXPECT_EQ(npc->m_strChatScript, "./zKorea/Script/chat.luc");
    EXPECT_EQ(npc->m_strScript, "./zKorea/Script/npc_1.luc");
    EXPECT_EQ(npc->m_nNpcKey, 7);
    EXPECT_EQ(npc->m_nChatTime, 0);
    EXPECT_EQ(npc->m_szChat[0], 0);
    EXPECT_EQ(npc->m_nDirection, -1);
    EXPECT_EQ(npc->m_fScale, 1.5f);
    EXPECT_TRUE(npc->m_bLoop);
    EXPECT_EQ(npc->m_nAction, 1);
    EXPECT_EQ(npc->m_nFrame, 0);
    EXPECT_DOUBLE_EQ(npc->GetX(), 120.0);
    EXPECT_DOUBLE_EQ(npc->GetY(), 64.0);
    EXPECT_DOUBLE_EQ(npc->GetPrevX(), 120.0);  // home
    EXPECT_DOUBLE_EQ(npc->GetPrevY(), 64.0);
    EXPECT_EQ(npc->m_nCoordMode, 2);
    EXPECT_EQ(npc->m_byLayer, 1);
    EXPECT_EQ(npc->m_fParam2, 2.5f);
    // The definition's walk speed goes to m_fParam2 only; the current speed starts at zero, so a
    // newly placed NPC stands still.
    EXPECT_EQ(npc->m_fSpeed, 0.0f);
    EXPECT_EQ(npc->m_nState, 3);
    // The range -2 is read back as an unsigned 16-bit value: 65536 - 2 = 65534.
    EXPECT_EQ(npc->m_nExtra, 65534);
    EXPECT_TRUE(npc->m_bFlag4);
    EXPECT_EQ(npc->m_dwColor, 0xFFFFFFFFu);
    EXPECT_NE(npc->m_dwTime, 0u);
    EXPECT_EQ(g_mapNpcByKind[4000001], npc);
    // The recording script ends each id with a semicolon, so this text also proves that the check
    // ran exactly once.
    EXPECT_EQ(Global("calls"), "4000001;");
}

TEST_F(NpcPlace, AResetNpcKeepsNoneOfItsTexts) {
    WriteRecordingScript(1);
    NPCDefinitionRecord def = Npc(4000001, 7);
    PlacementRecord placement = At(&def, 120, 64, 1, 1.0f);
    jObject_NPC* npc = project->PlaceNPC(&placement, 2);
    ASSERT_NE(npc, nullptr);
    npc->SetChatLine(u"Hello");
    npc->m_strSay = u"Welcome";
    // Proves the path was filled by placing, so that finding it empty below is the work of Reset.
    ASSERT_FALSE(npc->m_strScript.empty());
    npc->Reset();
    EXPECT_EQ(npc->m_nNpcKey, 0);
    EXPECT_EQ(npc->m_strName.c_str()[0], 0);
    EXPECT_TRUE(npc->m_strChatScript.empty());
    EXPECT_TRUE(npc->m_strScript.empty());
    EXPECT_EQ(npc->m_szChat[0], 0);
    EXPECT_EQ(npc->m_nChatTime, 0);
    EXPECT_TRUE(npc->m_strSay.empty());
}

// The two entry points draw the line differently: a placed NPC registers from 0 upward, while an
// added one with 0 stays out and needs a positive value.
TEST_F(NpcPlace, RegistrationFollowsTheRegistrationValue) {
    WriteRecordingScript(5);
    const struct {
        const char* name;
        bool placed;  // PlaceNPC, else AddNPC
        int32_t key;
        bool registered;
    } cases[] = {
        {"placed, negative", true, -1, false},
        {"placed, zero", true, 0, true},
        {"added, zero", false, 0, false},
        {"added, positive", false, 1, true},
    };
    for (const auto& c : cases) {
        // The cases share one project and one script state. Without clearing the map and the
        // recorded calls, the entry left by the second case would make the third fail and could
        // let the fourth pass for the wrong reason.
        g_mapNpcByKind.clear();
        lua_pushnil(L);
        lua_setglobal(L, "calls");
        NPCDefinitionRecord def = Npc(4000005, c.key);
        PlacementRecord placement = At(&def, 10, 10);
        jObject_NPC* npc = c.placed ? project->PlaceNPC(&placement, 1) : project->AddNPC(&def, 10.0, 10.0, 1, 1, 1.0f);
        ASSERT_NE(npc, nullptr) << c.name;
        // Uses count because operator[] would insert an empty entry for a kind that was never
        // registered.
        EXPECT_EQ(g_mapNpcByKind.count(4000005), c.registered ? 1u : 0u) << c.name;
        EXPECT_EQ(Global("calls"), c.registered ? "4000005;" : "") << c.name;
    }
}

TEST_F(NpcPlace, AddedNpcsKeepFractionsAndWalkNowhere) {
    NPCDefinitionRecord def = Npc(4000001, 1);
    def.nValue2 = npcfix::FloatBits(2.5f);
    jObject_NPC* added = project->AddNPC(&def, 40.26, 50.71, 1, -1, 0.5f);
    ASSERT_NE(added, nullptr);
    // AddNPC drops the definition's walk speed, while PlaceNPC with the same definition keeps 2.5,
    // as checked further down.
    EXPECT_EQ(added->m_fParam2, 0.0f);
    // Positions are rounded to one decimal: 40.26 becomes 40.3 and 50.71 becomes 50.7. The home
    // position gets the rounded value too.
    EXPECT_DOUBLE_EQ(added->GetX(), 40.3);
    EXPECT_DOUBLE_EQ(added->GetY(), 50.7);
    EXPECT_DOUBLE_EQ(added->GetPrevX(), 40.3);
    EXPECT_EQ(added->m_nDirection, -1);
    EXPECT_EQ(added->m_fScale, 0.5f);
    PlacementRecord placement = At(&def, 1, 1);
    EXPECT_EQ(project->PlaceNPC(&placement, 1)->m_fParam2, 2.5f);
    EXPECT_EQ(project->AddNPC(nullptr, 0, 0, 1, 1, 1.0f), nullptr);
    EXPECT_EQ(project->PlaceNPC(nullptr, 1), nullptr);
    // A placement whose definition pointer is null is refused just like a null placement.
    PlacementRecord unbound = At(nullptr, 1, 1);
    EXPECT_EQ(project->PlaceNPC(&unbound, 1), nullptr);
}

TEST_F(NpcPlace, TheRegistryPointsAtTheNpcPlacedLastAndEachIsChecked) {
    WriteRecordingScript(2);
    NPCDefinitionRecord def = Npc(4000002, 0);
    PlacementRecord a = At(&def, 10, 10), b = At(&def, 90, 10);
    jObject_NPC* first = project->PlaceNPC(&a, 1);
    jObject_NPC* second = project->PlaceNPC(&b, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->m_bActive);
    // The map holds one pointer per kind, so the second NPC replaces the first there, though the
    // first stays active in its own slot.
    EXPECT_EQ(g_mapNpcByKind[4000002], second);
    EXPECT_EQ(Global("calls"), "4000002;4000002;");
}

TEST_F(NpcPlace, ScriptsThatAreMissingOrFailLeaveTheNpcWithoutQuestState) {
    WriteScript("npc_3.luc", "this is not a script");
    WriteScript("npc_4.luc", "function chkQState(id) error('broken') end\n");
    WriteScript("npc_6.luc", "calls = 'ran' ; function other() end\n");
    // The four ids cover a script that does not parse, one whose function raises an error, one
    // without the function, and one with no file at all. In each case the NPC is still created and
    // registered.
    for (int32_t id : {4000003, 4000004, 4000006, 4000009}) {
        NPCDefinitionRecord def = Npc(id, 0);
        PlacementRecord placement = At(&def, 10, 10);
        jObject_NPC* npc = project->PlaceNPC(&placement, 1);
        ASSERT_NE(npc, nullptr) << id;
        EXPECT_EQ(g_mapNpcByKind[id], npc) << id;
    }
    // The script without chkQState ran; the call that finds no function is only logged.
    EXPECT_EQ(Global("calls"), "ran");
    // Each failing path must pop its error message or leftover values, or the Lua stack would grow
    // with every NPC placed.
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(NpcPlace, TheFiftyFirstNpcMakesNothing) {
    // The value -1 keeps these NPCs out of the registry and its script check, leaving the pool
    // size as the only limit tested.
    NPCDefinitionRecord def = Npc(4000001, -1);
    PlacementRecord placement = At(&def, 10, 10);
    for (int i = 0; i < jProject::kNPCs; ++i) ASSERT_NE(project->PlaceNPC(&placement, 1), nullptr) << i;
    EXPECT_EQ(project->PlaceNPC(&placement, 1), nullptr);
    // AddNPC draws on the same pool, so it fails as well once PlaceNPC has filled it.
    EXPECT_EQ(project->AddNPC(&def, 1, 1, 1, 1, 1.0f), nullptr);
}

TEST_F(NpcPlace, AMotionThatDoesNotLoadLeavesTheSlotFree) {
    NPCDefinitionRecord def = Npc(4000001, 0);
    def.szMotionName = u"/Data/OBJ/missing.mot";
    PlacementRecord placement = At(&def, 10, 10);
    EXPECT_EQ(project->PlaceNPC(&placement, 1), nullptr);
    EXPECT_FALSE(project->m_NPCs.Get(0)->m_bActive);
    // A failed load must leave no registry entry, which would otherwise point at an unused slot.
    EXPECT_TRUE(g_mapNpcByKind.empty());
    // The placement still points at def, so assigning a new record here changes what the next call
    // loads: the motion is good again and only the sprite is missing.
    def = Npc(4000001, 0);
    def.szSpriteName = u"/Data/OBJ/missing.spr";
    EXPECT_EQ(project->PlaceNPC(&placement, 1), nullptr);
}

TEST_F(NpcPlace, EquipmentNpcsAreShownRegisteredFromZeroAndDressed) {
    WriteRecordingScript(7);
    EquipNPCDefinitionRecord def = EquipNpc(4000007, 0);
    // e1 eye, e2 face, e3 second face, e4 hair, e5 hat, e6 dress, e7 second dress, e8 weapon,
    // e9 mantle; e11 the weapon accessory.
    const int32_t e[9] = {9110001, 8710001, 9410001, 9010001, 8610001, 8110001, 9510001, 8010001, 8410001};
    for (int i = 0; i < 9; ++i) def.anValue[i] = e[i];
    def.nValue1 = 7410001;
    // Fields with the same name differ between the two record types: nValue2 is the action here
    // but the walk speed in the plain definition, and the speed sits in nValue3.
    def.nValue2 = 1;                      // action
    def.sValue1 = 30;                     // extra value
    def.sValue2 = 1;                      // state value
    def.nValue3 = npcfix::FloatBits(1.5f);
    def.byValue2 = 1;                     // gravity
    PlacementRecord placement = At(&def, 200, 96);
    jObject_EquipNPC* npc = project->PlaceEquipNPC(&placement, 1);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc, project->m_EquipNPCs.Get(0));
    EXPECT_TRUE(npc->m_bShow);
    EXPECT_EQ(npc->m_nAction, 1);
    EXPECT_EQ(npc->m_nExtra, 30);
    EXPECT_EQ(npc->m_nState, 1);
    EXPECT_EQ(npc->m_fParam2, 1.5f);
    EXPECT_TRUE(npc->m_bFlag4);
    EXPECT_EQ(npc->m_strScript, "./zKorea/Script/npc_7.luc");
    EXPECT_EQ(g_mapNpcByKind[4000007], npc);
    EXPECT_EQ(Global("calls"), "4000007;");
    // With both a hair and a hat given, the Hair layer wears the hat 8610001 and the hair 9010001
    // appears on no layer. Layers without an item hold id 0.
    const struct {
        EquipLayer layer;
        int32_t id;
    } worn[] = {{EquipLayer::Eye, 9110001},    {EquipLayer::Face, 8710001},     {EquipLayer::Face2, 9410001},
                {EquipLayer::Hair, 8610001},   {EquipLayer::Dress, 8110001},    {EquipLayer::Dress2, 9510001},
                {EquipLayer::Weapon, 8010001}, {EquipLayer::Mantle, 8410001},   {EquipLayer::HairAcc, 0},
                {EquipLayer::WeaponAcc, 7410001}, {EquipLayer::Spare, 0}};
    for (const auto& w : worn) {
        EXPECT_EQ(npc->Layer(w.layer).m_nItemId, w.id) << int(w.layer);
        // Only layers that wear an item are expected to have followed the NPC to x = 200.
        if (w.id) {
            EXPECT_DOUBLE_EQ(npc->Layer(w.layer).m_dX, 200.0) << int(w.layer);
        }
    }
    // Added from the definition with the value 0: registered too, and the walk speed kept.
    g_mapNpcByKind.clear();
    jObject_EquipNPC* added = project->AddEquipNPC(&def, 33.3, 44.4, 1, -1, 1.0f);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(g_mapNpcByKind[4000007], added);
    EXPECT_EQ(added->m_fParam2, 1.5f);
    EXPECT_DOUBLE_EQ(added->GetX(), 33.3);
    EXPECT_EQ(project->AddEquipNPC(nullptr, 0, 0, 1, 1, 1.0f), nullptr);
}

TEST_F(NpcPlace, TheHairIsWornWithoutAHat) {
    EquipNPCDefinitionRecord def = EquipNpc(4000008, -1);
    def.anValue[3] = 9010001;  // hair
    // An id that is not accepted as a hat does not displace the hair, so the layer falls back to
    // 9010001.
    def.anValue[4] = 1234;     // not a hat
    jObject_EquipNPC* npc = project->AddEquipNPC(&def, 10, 10, 1, 1, 1.0f);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->m_Hair.m_nItemId, 9010001);
    EXPECT_TRUE(g_mapNpcByKind.empty());
}

TEST_F(NpcPlace, SeancesTakeTheirScriptPathAndTheReservedSlot) {
    auto* sprite = project->LoadObjectSpriteData(u"/Data/OBJ/npc.spr");
    auto* motion = project->LoadObjectMotionData(u"/Data/OBJ/npc.mot");
    ASSERT_TRUE(sprite && motion);
    jObject_Seance* s = project->AddSeance(sprite, motion, 6800001, 2, 1, -1, 1.0f, false);
    ASSERT_NE(s, nullptr);
    // An ordinary Seance skips slot 0 even while it is free, because that slot is kept for calls
    // whose last argument is true.
    EXPECT_NE(s, project->m_Seances.Get(0));
    // The configured folder already begins with "./" and the formatter puts another in front. The
    // number is the kind less 6000000: 6800001 gives 800001.
    EXPECT_EQ(s->m_strScript, "././zKorea/Script/npc_800001.luc");
    EXPECT_EQ(s->m_nKind, 6800001);
    EXPECT_TRUE(s->m_bShow);
    EXPECT_TRUE(s->m_bFlag4);
    EXPECT_EQ(s->m_nAction, 2);
    EXPECT_EQ(s->m_nDirection, -1);
    EXPECT_TRUE(g_mapNpcByKind.empty());
    jObject_Seance* reserved = project->AddSeance(sprite, motion, 6800002, 0, 1, 1, 1.0f, true);
    EXPECT_EQ(reserved, project->m_Seances.Get(0));
    // A second reserved call takes over the occupied slot 0 instead of failing, so an earlier
    // pointer to it now sees the new kind.
    jObject_Seance* again = project->AddSeance(sprite, motion, 6800003, 0, 1, 1, 1.0f, true);
    EXPECT_EQ(again, project->m_Seances.Get(0));
    EXPECT_EQ(again->m_nKind, 6800003);
    EXPECT_EQ(project->AddSeance(nullptr, motion, 6800001, 0, 1, 1, 1.0f, false), nullptr);
    EXPECT_EQ(project->AddSeance(sprite, nullptr, 6800001, 0, 1, 1, 1.0f, true), nullptr);
}

TEST(SeanceScriptPath, APathPastSixtyThreeBytesIsRefused) {
    std::string out = "old";
    // "./" and "/npc_1.luc" take 12 bytes besides the folder.
    const std::u16string fits(51, u'a'), tooLong(52, u'a');
    // 51 + 12 = 63 bytes is the longest path accepted; one more folder character makes 64.
    EXPECT_TRUE(FormatSeanceScriptPath(fits.c_str(), 6000001, out));
    EXPECT_EQ(out.size(), 63u);
    EXPECT_FALSE(FormatSeanceScriptPath(tooLong.c_str(), 6000001, out));
    // A refusal empties the output, so the path from the previous call cannot be mistaken for a
    // result.
    EXPECT_EQ(out, "");
    // The smallest 32-bit id less 6000000 is -2153483648, which does not fit in 32 bits, so the
    // subtraction must be done in a wider type.
    EXPECT_TRUE(FormatSeanceScriptPath(u"S", -2147483647 - 1, out));
    EXPECT_EQ(out, "./S/npc_-2153483648.luc");
}

}  // namespace
