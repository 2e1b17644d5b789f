// The soul state of a VLM character: slots by level, the skill steps a soul's level opens, the
// pick list, registration, the skill rules, the messages 613/616/618 through the field
// dispatcher, the equip request at a loopback field server and its cooldown ring.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "game/QUESTDATA.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "platform/WinCodes.h"
#include "protocol/FieldMessageTable.h"
#include "ui/GameDialogs.h"
#include "support/FieldSessionTest.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/ScrambledFileWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// The own player's index, installed as g_nMyPlayerIndex in SetUp. A 616 message with this player
// changes the panel itself, while kOther reaches a player found by m_nServerId.
constexpr int kMe = 11;
constexpr int kOther = 77;

// Builds a zeroed packet with the eight header bytes filled in: 0x0105, id, length, and the sum of
// the three cut to 16 bits. For id 615 and length 16 the sum is 0x0105 + 0x0267 + 0x10 = 0x037C.
// The length must be at least 8, or the copy runs past the vector. Fields left unwritten stay
// zero.
std::vector<uint8_t> Packet(uint16_t id, uint16_t length) {
    std::vector<uint8_t> p(length, 0);
    const uint16_t head[4] = {0x0105, id, length, static_cast<uint16_t>(0x0105 + id + length)};
    std::memcpy(p.data(), head, sizeof head);
    return p;
}
// Writes four bytes in the host's order without a bounds check, so the caller keeps at + 4 within
// the packet's length.
void Put32(std::vector<uint8_t>& p, size_t at, int32_t v) { std::memcpy(p.data() + at, &v, 4); }

struct SoulIn {
    int32_t id;
    uint8_t level;
    int32_t exp;
};
// Message 613: equipped slot, points, the slots in order and the effect byte.
std::vector<uint8_t> SoulList(int8_t equipped, int8_t points, const std::vector<SoulIn>& slots, uint8_t effect = 0) {
    // Twelve slots lie in three separate arrays: levels at 14 to 25, soul ids at 28 to 75,
    // experience at 76 to 123, which puts the effect byte at 124. Slot 1 thus has its level at 15,
    // its id at 32 and its experience at 80. Slots not given stay zero, and id 0 is an empty slot.
    auto p = Packet(613, 128);
    p[12] = static_cast<uint8_t>(equipped);
    p[13] = static_cast<uint8_t>(points);
    for (size_t i = 0; i < slots.size() && i < 12; ++i) {
        p[14 + i] = slots[i].level;
        Put32(p, 28 + 4 * i, slots[i].id);
        Put32(p, 76 + 4 * i, slots[i].exp);
    }
    p[124] = effect;
    return p;
}
std::vector<uint8_t> SoulEquip(int32_t player, int32_t soul, int8_t slot, bool on) {
    auto p = Packet(616, 24);
    Put32(p, 12, player);
    Put32(p, 16, soul);
    // The slot travels as one signed byte, so -1 is sent as 0xFF.
    p[20] = static_cast<uint8_t>(slot);
    p[21] = on ? 1 : 0;
    return p;
}
// Feeds a packet straight to the field dispatcher without a socket. The id is read back from
// header bytes 2 and 3, low byte first, so it cannot differ from the one Packet wrote.
void Handle(const std::vector<uint8_t>& p) {
    HandleFieldPacket(p[2] | p[3] << 8, p.data(), static_cast<int>(p.size()));
}

// Puts a level 40 VLM character on a map and points the program's globals at the fixture's own
// objects. The panel under test is the global g_VLMSoulPanel, so its state outlives a test unless
// Init clears it, which both SetUp and TearDown call.
class SoulPanelState : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMyInfoState();
        g_SystemMsg = CSystemMsg();
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 800, 600});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        me.m_bVlm = 1;
        g_pMyPlayer = &me;
        // Has to stand before UpdateSlotCount below, which derives the open slots from it: level
        // 40 opens five.
        g_MyInfoState.m_byLevel = 40;
        // An ordinary map, since theme and stage can switch off the skill rules, as the skill rule
        // test shows with theme 103.
        g_nTheme = 1, g_nStage = 1;
        g_SoulSecondCounters = SoulSecondCounters();
        soul.Init();
        soul.UpdateSlotCount();
    }
    void TearDown() override {
        g_M000011Tbl = savedSkills;
        g_SoulSecondCounters = SoulSecondCounters();
        plat::clock::UseVirtualClock(false);
        g_pMyPlayer = nullptr;
        // The map is a fixture member declared after the project, so it is destroyed first. Taking
        // the pointer out keeps the project from holding a dead map when it goes.
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        // The dialogs a test built (18020, 18029, 18044, 18053) go, or a later test finds them.
        DestroyGameDialogs();
        soul.Init();
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Skill records of the soul kind's base + step, the faction they name in cell 10.
    void Skills(std::vector<std::pair<int32_t, int32_t>> idFaction) {
        std::vector<SkillDataRec> recs;
        for (auto [id, faction] : idFaction) {
            SkillDataRec r;
            r.id = id;
            r.v10 = faction;
            // The name ends in the last digit of the id, so record 2010 is called "Skill0", the
            // name the experience test looks for in the system message.
            const std::u16string name = u"Skill" + std::u16string(1, char16_t(u'0' + id % 10));
            for (size_t i = 0; i < name.size(); ++i) r.name[i] = name[i];
            recs.push_back(r);
        }
        // Starts from an empty table, so a test sees just the records it lists and a step without
        // one can be tested.
        g_M000011Tbl = M000011Tbl();
        const auto bytes = fixture::SkillDataFile(recs);
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }

    fixture::ScopedTextTables texts{{{1020062, "Wrong faction"}, {160625, "Soul of %s grew"}}, {}};
    CVLMSoulPanel& soul = g_VLMSoulPanel;
    std::unique_ptr<jProject> project;
    jMap map;
    jObject_MyPlayer me;
    // Copied when the fixture is constructed, before a test can call Skills, and put back in
    // TearDown.
    M000011Tbl savedSkills = g_M000011Tbl;
};

}  // namespace

TEST_F(SoulPanelState, OpenSlotsGrowWithTheLevel) {
    // The expected counts fit one more slot per twenty levels from level 30 on: 169 gives 5 + 139
    // / 20 = 11 and 170 gives 5 + 140 / 20 = 12. Level 255, the largest the byte holds, stays at
    // 12, the size of the slot array.
    const std::pair<int, int> cases[] = {{1, 4}, {29, 4}, {30, 5}, {40, 5}, {49, 5}, {50, 6}, {169, 11}, {170, 12}, {255, 12}};
    for (auto [level, slots] : cases) {
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(level);
        soul.UpdateSlotCount();
        EXPECT_EQ(soul.m_nSlotCount, slots) << level;
    }
}

TEST_F(SoulPanelState, TheStepsOpenWithTheSoulsLevel) {
    Handle(SoulList(0, 3, {{8843801, 10, 0}}));
    // Chosen by hand because the list message leaves the selection at -1.
    soul.m_nSelected = 0;
    // The values fit soul level + 1 - |2 x step - 1|, never below 0 and, from step 1 on, never
    // above 8. At soul level 10, step 3 gives 11 - 5 = 6, step 1 gives 10 cut to 8, and step 6
    // gives 11 - 11 = 0. Steps outside 0 to 7 give 0.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 8}, {2, 8}, {3, 6}, {4, 4}, {5, 2}, {6, 0}, {7, 0}, {-1, 0}, {8, 0}};
    for (auto [step, most] : cases) EXPECT_EQ(soul.GetStepMaxLevel(step), most) << step;
    soul.m_aSlot[0].nLevel = 20;
    // Step 0 is not held to the cap of 8 that step 1 meets on the next line.
    EXPECT_EQ(soul.GetStepMaxLevel(0), 20);
    EXPECT_EQ(soul.GetStepMaxLevel(1), 8) << "capped at 8";
    g_pMyPlayer = nullptr;
    EXPECT_EQ(soul.GetStepMaxLevel(0), 0);
}

TEST_F(SoulPanelState, ThePickListWalksTheOpenSlotsFromItsStart) {
    struct Case {
        std::vector<int32_t> ids;
        // The walk begins here and wraps at the open slot count of 4. From 1 with three souls it
        // visits 1, 2, 3 (empty) and 0, hence 1, 2, 0.
        int start;
        std::vector<int> want;
    } cases[] = {
        {{8843801, 8843802, 8843803}, 1, {1, 2, 0}},
        {{8843801, 0, 8843803}, 0, {0, 2}},  // a soul behind a gap is still listed
        {{0, 0, 0, 8843804}, 2, {3}},
    };
    for (const Case& c : cases) {
        soul.m_nSlotCount = 4;
        // All twelve slots are rewritten, those past the case's ids as empty, so no soul of the
        // case before is left.
        for (int i = 0; i < 12; ++i) soul.m_aSlot[i] = SoulSlot{i < static_cast<int>(c.ids.size()) ? c.ids[i] : 0, 1, 0};
        soul.m_nPickStart = c.start;
        soul.RebuildPickList();
        EXPECT_EQ(std::vector<int>(soul.m_anPickList, soul.m_anPickList + soul.m_nPickCount), c.want) << c.start;
    }
    // At most five rows of twelve souls.
    soul.m_nSlotCount = 12;
    for (int i = 0; i < 12; ++i) soul.m_aSlot[i] = SoulSlot{8843801 + i, 1, 0};
    soul.m_nPickStart = 9;
    soul.RebuildPickList();
    // From slot 9 the walk passes 11, goes on at 0 and stops once five rows are filled.
    EXPECT_EQ(std::vector<int>(soul.m_anPickList, soul.m_anPickList + soul.m_nPickCount), (std::vector<int>{9, 10, 11, 0, 1}));
    // The soul count is not limited to the five rows.
    EXPECT_EQ(soul.m_nSoulCount, 12);
}

TEST_F(SoulPanelState, ASoulOrItsPairInAnOpenSlotRefusesRegistration) {
    soul.m_nSlotCount = 5;
    soul.m_aSlot[4].nItemId = 8843802;
    // A pair is two ids 10 apart: 8843812 is refused because 8843802 is held. 8843814 passes
    // further down, as neither it nor 8843804 is in a slot.
    EXPECT_FALSE(soul.CanRegisterSoul(8843812));
    EXPECT_FALSE(soul.CanRegisterSoul(8843802));
    EXPECT_TRUE(soul.CanRegisterSoul(8843801));
    EXPECT_TRUE(soul.CanRegisterSoul(8843814));
    soul.m_nSlotCount = 4;  // slot 4 is shut
    EXPECT_TRUE(soul.CanRegisterSoul(8843812));
}

TEST_F(SoulPanelState, TheSkillRuleAnswersByMapLevelRecordAndFaction) {
    Handle(SoulList(0, 0, {{8843802, 9, 0}}));  // kind base 2020
    // The record looked up is the kind's base plus the step, so these serve steps 4, 5 and 6. Step
    // 7 would need 2027, which is left out on purpose.
    Skills({{2024, -1}, {2025, 2}, {2026, 1}});
    g_MyInfoState.m_cFaction = 0;
    struct Case {
        int step;
        int faction;
        // The answers: 1 the step may be used, 0 the soul's level is too low, 2 the wrong faction,
        // 3 the player has no faction, -1 no record for the step.
        int want;
    } cases[] = {
        {0, 0, 1}, {3, 0, 1},  // steps up to 3 ask only the level (|2 x 3 - 1| = 5 of nine)
        {6, 0, 0},             // 11 levels needed
        {4, 0, 1},             // its skill names no faction
        {5, -1, 3},            // the player has none, the skill names one
        {5, 0, 2},             // faction 0 + 1 is not the skill's 2
        {5, 1, 1}, {5, 2, 1},  // the right one; both
        {7, 0, 0},
    };
    soul.m_aSlot[0].nLevel = 9;
    for (const Case& c : cases) {
        g_MyInfoState.m_cFaction = static_cast<int8_t>(c.faction);
        EXPECT_EQ(soul.CheckSkillUse(true, c.step), c.want) << c.step << " " << c.faction;
    }
    // No record for the step, and a finished quest lifts the faction rule.
    soul.m_aSlot[0].nLevel = 20;
    g_MyInfoState.m_cFaction = 0;
    // Step 7 needs level 13. At level 9 it answered 0 above, so the level is asked before the
    // record; at 20 the missing record shows.
    EXPECT_EQ(soul.CheckSkillUse(true, 7), -1);
    g_MyInfoState.m_QuestData[2655].state = 2;
    EXPECT_EQ(soul.CheckSkillUse(true, 5), 1);
    // On a WhisperOfMonster map every step may be used.
    soul.m_aSlot[0].nLevel = 1;
    g_nTheme = 103, g_nStage = 12;
    // Neither level 1 nor the missing record 2027 matters here, so the map has to be asked before
    // both.
    EXPECT_EQ(soul.CheckSkillUse(true, 7), 1);
    g_nTheme = 103, g_nStage = 2;
    EXPECT_EQ(soul.CheckSkillUse(false, 6), 1);
}

TEST_F(SoulPanelState, TheListTakesSlotsEquippedSoulAndEffectAndRefusesAnUnknownSlot) {
    Handle(SoulList(1, 7, {{8843801, 3, 100}, {8843902, 12, 2000}}, 1));
    EXPECT_EQ(soul.m_nEquipped, 1);
    EXPECT_EQ(soul.m_nSelected, -1) << "the list does not move the shown slot";
    EXPECT_EQ(soul.m_nSoulPoints, 7);
    EXPECT_EQ(soul.m_aSlot[1].nItemId, 8843902);
    EXPECT_EQ(soul.m_aSlot[1].nLevel, 12);
    EXPECT_EQ(soul.m_aSlot[1].nExp, 2000);
    EXPECT_EQ(soul.m_nPickSlot, 1) << "the newest soul";
    ASSERT_EQ(soul.m_apEffectQueue.size(), 1u);
    // The queue holds pointers; its entry carries the effect byte of the message.
    EXPECT_EQ(*soul.m_apEffectQueue[0], 1);
    EXPECT_EQ(soul.m_nPictureLow, 6);
    EXPECT_EQ(soul.m_nPictureHigh, 7);
    int capacity = 0;
    const _SKILL_INFO* skills = g_MyInfoState.SkillList(7, &capacity);
    ASSERT_NE(skills, nullptr);
    ASSERT_GE(capacity, 1);
    EXPECT_EQ(skills[0].nSkillID, 3020) << "the equipped soul's steps become the player's soul skills";
    // An equipped slot outside -1..11 counts as none.
    Handle(SoulList(20, 0, {{8843801, 3, 100}}));
    // Only the equipped slot is replaced by -1; with no soul equipped the picture goes to -1 as
    // well.
    EXPECT_EQ(soul.m_nEquipped, -1);
    EXPECT_EQ(soul.m_nSelected, -1);
    EXPECT_EQ(soul.m_nPictureLow, -1);
    // Below level 10 a soul is never shown.
    g_MyInfoState.m_byLevel = 9;
    Handle(SoulList(0, 0, {{8843801, 3, 100}}));
    EXPECT_EQ(soul.m_nEquipped, -1);
}

TEST_F(SoulPanelState, AnEquipPlaysItsElementAndTheRemoteOnesGetTheirEffect) {
    Handle(SoulList(-1, 0, {{8843801, 3, 0}, {8843802, 5, 0}}));
    // Set to values other than zero, so that the zeros expected below prove the answer clears
    // them.
    soul.m_bWaitEquip = 1;
    soul.m_nEquipCooldown = 40;
    g_MyInfoState.m_cFaction = 1;  // faction + 1 = 2, the kind's type is 1
    Handle(SoulEquip(kMe, 8843802, 1, true));
    EXPECT_EQ(soul.m_nEquipped, 1);
    EXPECT_EQ(soul.m_nSelected, 1);
    EXPECT_EQ(soul.m_nEquipCooldown, 0);
    EXPECT_EQ(soul.m_bWaitEquip, 0);
    EXPECT_EQ(me.m_nSoulItem, 8843802);
    ASSERT_NE(g_SystemMsg.GetText(0), nullptr);
    bool warned = false;
    // Searches all lines, so the test does not depend on where the warning lands among other
    // messages.
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (const char16_t* t = g_SystemMsg.GetText(i); t && std::u16string(t) == u"Wrong faction") warned = true;
    EXPECT_TRUE(warned);
    ASSERT_NE(me.m_MusaAuraEffect, nullptr);
    EXPECT_EQ(me.m_MusaAuraEffect->m_nKind, 153) << "the ice soul's glow of a VLM character";
    Handle(SoulEquip(kMe, 8843802, 1, false));
    EXPECT_EQ(me.m_MusaAuraEffect, nullptr);

    // Slots outside -1..11 drop the message.
    Handle(SoulEquip(kMe, 8843801, 12, true));
    // Still 1 after both the message that took the glow off and the dropped one.
    EXPECT_EQ(soul.m_nEquipped, 1);

    // The player sits at index 4 but is addressed as 77, so the handler has to find it by its
    // server id.
    jObject_Player* other = project->GetPlayer(4);
    other->m_bActive = true, other->m_nServerId = kOther;
    // The second round finds the glow of the first still set, so the new equip must replace 144 by
    // 154.
    for (bool vlm : {false, true}) {
        other->m_bVlm = vlm;
        Handle(SoulEquip(kOther, 8843902, 0, true));
        EXPECT_EQ(other->m_nSoulItem, 8843902);
        ASSERT_NE(other->m_MusaAuraEffect, nullptr);
        EXPECT_EQ(other->m_MusaAuraEffect->m_nKind, vlm ? 154 : 144);
    }
    // Before a map is loaded nothing is done.
    project->m_pMap = nullptr;
    Handle(SoulEquip(kMe, 8843801, 0, true));
    EXPECT_EQ(soul.m_nEquipped, 1);
}

TEST_F(SoulPanelState, TheExperienceIsTakenAndCappedAtTheLevelsNeed) {
    // Base 2010 belongs to soul 8843801; without this record there is no name to put into the
    // text.
    Skills({{2010, -1}});
    Handle(SoulList(0, 0, {{8843801, 2, 10}}));
    auto exp = Packet(618, 20);
    Put32(exp, 12, 55);
    Put32(exp, 16, 4000);
    Handle(exp);
    EXPECT_EQ(g_nSoulValueCell, 55);
    // The message carries the new total, which replaces the 10 from the list instead of adding to
    // it.
    EXPECT_EQ(soul.m_aSlot[0].nExp, 4000);
    bool told = false;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (const char16_t* t = g_SystemMsg.GetText(i); t && std::u16string(t) == u"Soul of Skill0 grew") told = true;
    EXPECT_TRUE(told) << "text 160625 with the skill's name";
    Put32(exp, 16, 99999);
    Handle(exp);
    EXPECT_EQ(soul.m_aSlot[0].nExp, 6000) << "level 2 needs 6,000";
    // A level outside 1..20 reads the table's nearest row.
    soul.m_aSlot[0].nLevel = 200;
    Handle(exp);
    // Level 200 falls back to the row of level 20, whose need is 24,000.
    EXPECT_EQ(soul.m_aSlot[0].nExp, 24000);
}

TEST_F(SoulPanelState, AnEquipAsksTheServerAndTheRingStepsWithTheClock) {
    Start();
    // Turned on before the press, so the ring's time moves only by the advances below.
    plat::clock::UseVirtualClock(true);
    Handle(SoulList(0, 0, {{8843801, 3, 0}, {8843802, 5, 0}}));
    soul.BuildDialogs();
    CGUIDialog* panel = FindGameDialog(18029);
    ASSERT_NE(panel, nullptr);
    panel->SetVisible(true);
    soul.m_nSelected = 1;
    EXPECT_TRUE(soul.HandleMouse(18041, plat::WM_LBUTTONUP, 0, 0));
    const auto sent = Received(615);
    ASSERT_EQ(sent.size(), 1u);
    // The header with its sum 0x037C, four zero bytes, then the selected slot 1 as a 32-bit number
    // at byte 12.
    const std::vector<uint8_t> want = {0x05, 0x01, 0x67, 0x02, 16, 0, 0x7C, 0x03, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(soul.m_bWaitEquip, 1);
    // A second press waits for the answer.
    soul.HandleMouse(18041, plat::WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(Received(615).size(), 1u);

    soul.m_nEquipCooldown = 0;
    // The running time is 0, 83, 84, 184, 3184, 3999 and 4001 ms. One Update moves the ring by at
    // most one step, so 3000 ms at once only takes it from 3 to 4; 1 ms after a step is too soon
    // for another. Past 4000 ms it jumps to 60.
    struct Step {
        uint32_t advance;
        int ring;
    } steps[] = {{0, 1}, {83, 2}, {1, 2}, {100, 3}, {3000, 4}, {815, 5}, {2, 60}};
    for (const Step& s : steps) {
        plat::clock::AdvanceVirtual(s.advance);
        soul.Update();
        EXPECT_EQ(soul.m_nEquipCooldown, s.ring) << s.advance;
    }
    EXPECT_EQ(soul.m_dwEquipTime, 0u) << "past four seconds the ring is full and stops";
}

TEST_F(SoulPanelState, TheSecondCountersDropOncePerWholeSecondForAVlmCharacter) {
    plat::clock::UseVirtualClock(true);
    SoulSecondCounters& c = g_SoulSecondCounters;
    c.bEventOn = true, c.nEvent = 2, c.nValue = 3;
    // Sets the start of the first second, so that 999 ms falls just short and the next millisecond
    // completes it.
    soul.m_dwSecondTime = plat::clock::Ms();
    struct Step {
        uint32_t advance;
        int event, value;
    } steps[] = {{999, 2, 3}, {1, 1, 2}, {500, 1, 2}, {700, 0, 1}, {1000, 0, 0}, {1000, 0, 0}};
    for (const Step& s : steps) {
        plat::clock::AdvanceVirtual(s.advance);
        soul.Update();
        EXPECT_EQ(c.nEvent, s.event) << s.advance;
        EXPECT_EQ(c.nValue, s.value) << s.advance;
    }
    // The event counter waits for its switch, the value cell for both of its gates.
    c.bEventOn = false, c.nEvent = 4, c.nValue = 4, c.anGate[1] = 1;
    plat::clock::AdvanceVirtual(1000);
    soul.Update();
    EXPECT_EQ(c.nEvent, 4);
    EXPECT_EQ(c.nValue, 4);
    // One gate above zero is enough to hold the value cell, while the event counter, switched on
    // again, drops without regard to the gates.
    c.bEventOn = true, c.anGate[1] = 0, c.anGate[0] = 2;
    plat::clock::AdvanceVirtual(1000);
    soul.Update();
    EXPECT_EQ(c.nEvent, 3);
    EXPECT_EQ(c.nValue, 4);
    // A negative gate counts as open, just as zero does.
    c.anGate[0] = -1;
    plat::clock::AdvanceVirtual(1000);
    soul.Update();
    EXPECT_EQ(c.nValue, 3);
    // Another line's character counts nothing down.
    me.m_bVlm = 0;
    plat::clock::AdvanceVirtual(5000);
    soul.Update();
    // The event counter went from 3 to 2 in the step before; the 5000 ms after the change of line
    // take nothing more.
    EXPECT_EQ(c.nEvent, 2);
    EXPECT_EQ(c.nValue, 3);
}
