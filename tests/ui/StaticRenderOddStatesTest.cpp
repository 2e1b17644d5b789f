// The player-info, party, NPC, viewer and price statics drawn from states no message should
// leave behind: extreme numbers, unterminated names, places outside the pages, missing objects.
// Every drawing must stay inside what it reads; the sanitizers watch.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

#include "core/ItemRef.h"
#include "core/LaunchArgs.h"
#include "core/PlayerIndex.h"
#include "features/CCoupleUI.h"
#include "game/MyInfoState.h"
#include "gui/HoverInfo.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject_Player.h"
#include "protocol/PartyTable.h"
#include "support/QuizPair.h"
#include "support/MyInfoStateReset.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderMessageBox.h"
#include "ui/StaticRenderNpcState.h"
#include "ui/StaticRenderPlayerState.h"
#include "ui/StaticRenderShopWindows.h"
#include "ui/StaticRenderViewerState.h"
#include "StaticRenderFixture.h"

namespace {

// Every id these windows draw, and a few beside them.
constexpr int kIdRanges[][2] = {
    {36000, 36062}, {37580, 37590}, {37770, 37810}, {37908, 37916}, {38010, 38065}, {49050, 49060},
    {49080, 49090}, {49160, 49190}, {49220, 49275}, {50212, 50216}, {50306, 50312}, {50506, 50513},
    {50527, 50531}, {61100, 61102}, {70000, 70040}, {70128, 70146}, {70300, 70312}, {70350, 70356},
    {70396, 70412}, {70454, 70530}, {71359, 71359}, {100006, 100026}, {800017, 800026}, {800100, 800108},
};

// Fixture that draws the whole id table from whatever state a test has set up. It saves the
// service code, which a test overwrites, and clears the shared globals afterwards so later suites
// don't inherit the extreme values.
class OddStates : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        // Copies the full buffer and not just the string, so TearDown puts back the bytes behind
        // the terminator as well.
        std::memcpy(m_savedCode, g_szServiceCode, sizeof m_savedCode);
        m_digits = fixture::MakeSolidSprite({{3, 3, 0x808080}});
    }
    void TearDown() override {
        Clear();
        std::memcpy(g_szServiceCode, m_savedCode, sizeof m_savedCode);
        StaticRenderFixture::TearDown();
    }
    // Several of these pointers refer to objects on a test's stack. They are only overwritten
    // here, not followed, so the call is valid after the test body has returned. Tests also call
    // it first, because SetUp does not.
    static void Clear() {
        g_pViewedPlayer = g_pCharPreviewC = nullptr;
        g_ViewedEquip.Reset();
        g_ViewedEquip2.Reset();
        g_HoverInfo.Reset();
        g_PartyTable.Reset();
        g_nMyPlayerIndex = -1;
        g_HeldItem.Reset();
        fixture::ResetMyInfoState();
        g_DateLine = DateLine{};
        g_nCountdownTicks = -1;
        g_pCountdownDigits = nullptr;
        g_nTimeLineQuestId = -1;
        g_NameList = NameList{};
        g_pTextList = nullptr;
        g_nShownItemId = 0;
        g_pEquipViewer = nullptr;
        g_nCoupleBannerItem = 0;
        g_CoupleUI.m_nCoupleStatus = 0;
    }
    // Draws one static at a time, each with the caller's text. The ASSERT leaves only this helper,
    // not the test that called it.
    void DrawEveryId(const char16_t* ownText) {
        for (const auto& r : kIdRanges)
            for (int id = r[0]; id <= r[1]; ++id) {
                m_dialog.RemoveAllControls();
                CGUIStatic* s = Add(id, 5, 5);
                ASSERT_NE(s, nullptr);
                // A negative width puts the right edge left of the left one, and the button state
                // below is just as odd; drawing has to cope with both.
                s->SetSize(-40, 3);
                s->SetText(ownText);
                s->m_nButtonState = 77;
                Draw(*s);
            }
    }

    char m_savedCode[kServiceCodeBytes] = {};
    std::unique_ptr<jSprite> m_digits;
};

TEST_F(OddStates, NothingToShowDrawsNothingOfItsOwn) {
    Clear();
    // The digit sprites are there, but the countdown is off and no quiz round runs.
    g_pCountdownDigits = m_digits.get();
    fixture::QuizPair quiz(m_digits.get());
    // The quiz has numbers to show but is hidden, just as the countdown has digits but -1 ticks.
    // The digits' grey must therefore not appear.
    quiz.Set(42, 4000);
    quiz.Show(false);
    DrawEveryId(u"");
    EXPECT_EQ(Count(fixture::Rgb565(0x808080)).inside, 0);
}

TEST_F(OddStates, ExtremeValuesStayInsideWhatTheDrawingsRead) {
    Clear();
    jObject_Player viewed;
    jMotion emptyMotion;
    auto body = fixture::MakeSolidSprite({{4, 4, 0x404040}});
    // A motion with no actions: any look-up of an action or frame in it has to come back
    // empty-handed.
    viewed.m_pMotion = &emptyMotion;
    viewed.SetSprite(body.get());
    viewed.m_byTransformMode = 3;  // transformed, but its form has no action to read
    viewed.m_pTransformSprite = body.get();
    viewed.m_pTransformMotion = &emptyMotion;
    const uint8_t noSteps[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    viewed.SetJobSteps(noSteps);
    viewed.m_byLevel = 255;
    g_pViewedPlayer = &viewed;
    for (ViewedEquip* e : {&g_ViewedEquip, &g_ViewedEquip2}) {
        for (ViewedEquipSlot& slot : e->aSlot) slot = {INT_MAX, INT_MIN, INT_MAX, INT_MAX};
        e->nExtraItem = INT_MIN;
    }
    g_HoverInfo.Set(0, 3, 36000);
    g_CoupleUI.m_nCoupleStatus = INT_MIN;

    g_nMyPlayerIndex = INT_MIN;
    for (int m = 0; m < kPartyEntries; ++m) {
        PartyEntry& e = g_PartyTable.m_aEntries[m];
        // Entry 3 has index -1; the others get distinct huge values counting down from INT_MAX.
        e.nIndex = m == 3 ? -1 : INT_MAX - m;
        // The names fill their arrays without a terminator, so reading must stop at the array's
        // length.
        std::fill(std::begin(e.szName), std::end(e.szName), u'W');
        e.anStatus[0] = m % 2 ? 0 : INT_MIN;
        e.anStatus[1] = INT_MAX;
        e.anStatus[2] = -1;
        e.anStatus[3] = INT_MAX;
        // Entry 0 names a page that does not exist and entry 1 a slot far outside its page. The
        // rest point at page 3, slot 5, which is filled below.
        e.nItemPage = m == 0 ? 99 : 3;
        e.nItemSlot = m == 1 ? INT_MAX : 5;
    }
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_aInven[2][5] = {};
    // The item lies at index 2 while the held item and the party entries say page 3: page numbers
    // run one ahead of the array index.
    g_MyInfoState.m_aInven[2][5].nItemID = 8800001;
    g_MyInfoState.m_aInven[2][5].sCount = SHRT_MAX;
    g_HeldItem.nItemID = 8800001;
    g_HeldItem.nPage = 3;
    g_HeldItem.nSlot = 5;

    g_DateLine = {INT_MIN, INT_MAX, INT_MIN, INT_MAX};
    // At 40 ticks a second this is 14913 hours, more than two digit places hold. The digit sprite
    // has a single frame, so most digits have no frame of their own.
    g_nCountdownTicks = INT_MAX;
    g_pCountdownDigits = m_digits.get();
    g_nTimeLineQuestId = 5;
    // INT_MAX seconds is 596523 h 14 min 7 s, so the hours take six characters where a normal line
    // has two.
    g_MyInfoState.m_QuestData[5].limitTime = INT_MAX;
    g_NameList.nCount = INT_MAX;
    for (auto& name : g_NameList.aszName) std::fill(std::begin(name), std::end(name), u'N');
    // Null entries lie inside the count, so a valid index alone does not mean there is a text.
    const char16_t* entries[] = {nullptr, u"one", nullptr, u"three", nullptr};
    const TextList list{5, entries};
    g_pTextList = &list;
    g_nShownItemId = INT_MAX;

    EquipViewer viewer;
    for (_ITEM_INFO& it : viewer.aWorn) it.nItemID = INT_MAX;
    g_pEquipViewer = &viewer;

    fixture::QuizPair quiz(m_digits.get());
    quiz.Show(true);
    quiz.Set(INT_MIN, INT_MIN);
    g_nCoupleBannerItem = INT_MAX;
    // The purchase mode the price lines read from their dialog.
    m_dialog.m_nUserValue = INT_MIN;
    // Fills every byte but the last with digits, the longest code that still ends in a terminator.
    std::memset(g_szServiceCode, '9', sizeof g_szServiceCode - 1);
    g_szServiceCode[sizeof g_szServiceCode - 1] = 0;

    // The text has more digits than a 64-bit integer can hold, for statics that read their own
    // text as a number.
    DrawEveryId(u"99999999999999999999999999");
    m_dialog.m_nUserValue = INT_MAX;
    // The smallest 64-bit value, which has no positive counterpart, so taking its sign off would
    // overflow.
    DrawEveryId(u"-9223372036854775808");
    quiz.Set(INT_MAX, INT_MAX);
    g_DateLine.nHour = INT_MAX;
    g_nCountdownTicks = 0;
    // Conversion marks in a static's text must be drawn as plain characters. Used as a format,
    // they would read arguments nobody passed, and %n would write through one.
    DrawEveryId(u"%s%s%n%d");
    // The party's own table is never changed by drawing it.
    EXPECT_EQ(g_PartyTable.m_aEntries[1].nItemSlot, INT_MAX);
    // viewed is declared before body and emptyMotion and so is destroyed after them; it must not
    // still hold them then.
    viewed.m_pMotion = nullptr;
    viewed.SetSprite(nullptr);
}

}  // namespace
