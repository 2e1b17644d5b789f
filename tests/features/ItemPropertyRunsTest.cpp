// The item-process window's property runs against the loopback field server: the refusals
// before a run, the requests at step 200 byte for byte, the results that move the slots, and
// the rate file the object reads when it is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/CItemManager.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/ItemFileWriter.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/PropertyRateWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/ScrambledFileWriter.h"
#include "ui/CWindowMode.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kCatalyst = 8530051;  // tab 2, fee 38,000
constexpr int32_t kStone = 8929011;     // tab 4
constexpr int32_t kWeapon = 8050001;    // tab 1
constexpr int32_t kTicket = 8844031;    // tab 3

// Each text is the letter T and its own id, so an expected string such as T1071016 shows which
// table entry was used. OurLines depends on that first letter to tell these lines from others.
std::vector<std::pair<int32_t, std::string>> PropertyTexts() {
    std::vector<std::pair<int32_t, std::string>> t;
    for (int id : {1071016, 1080026, 1080083, 1080087, 1080089, 1080093, 1074190, 1170062, 1080085, 1074198, 1073070,
                   1170060, 1010150, 1080096, 1170059, 1080086, 1080081, 1010062, 1080088, 1080037, 1082019, 1080061,
                   1080082})
        t.emplace_back(id, "T" + std::to_string(id));
    return t;
}

// The lines of the system message list, oldest first.
std::vector<std::u16string> Lines() {
    // Rows that are null or empty are skipped, so the size of the result is the number of lines
    // shown, not the list's capacity.
    std::vector<std::u16string> out;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (const char16_t* t = g_SystemMsg.GetText(i); t && *t) out.emplace_back(t);
    return out;
}
// The lines of our texts (the delivery's own money line has none of ours).
std::vector<std::u16string> OurLines() {
    std::vector<std::u16string> out;
    for (const std::u16string& l : Lines())
        if (!l.empty() && l[0] == u'T') out.push_back(l);
    return out;
}

// Runs CItemProperty against a stand-alone item-process window, an inventory and the loopback
// server. The base fixture comes up first and goes down last, and Start() is called once the
// globals are in place. The tests drive the run by calling the update methods themselves, so a
// step happens exactly when a test asks for it.
class ItemPropertyRuns : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_SystemMsg = CSystemMsg();
        fixture::ItemFileWriter w;
        ItemRec8510000 catalyst = fixture::MakeItem<ItemRec8510000>(kCatalyst);
        catalyst.d1[0] = 60;  // the most points
        w.items.cat15.Append(catalyst);
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        // The slots sit ten units apart, from x = 10 for 800001 to x = 70 for 800007. The tests
        // put their items in the first three and look for a combination's result in 800004.
        for (int id = 800001; id <= 800007; ++id) window->AddSlot(id, 10 * (id - 800000), 0, 0, 34, 34, true);
        window->AddStatic(800013, 0, 60, nullptr, 0, true);
        // OpenMode and the results test look up modes 500012 and 500013 by number, so the modes
        // have to be registered before either runs; TearDown empties the list again.
        RegisterWindowModes(false);
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 800, 600});
        project->m_pMap = &map;
        g_pProject = project.get();
        // These globals outlast a test, so they are reset both here and in TearDown. The value -1
        // for the ticket's item and slot means that no ticket is chosen.
        g_bPropertyBusy = 0;
        g_nPropertyTicketItem = -1, g_nPropertyTicketSlot = -1;
        g_fPropertyIconBudget = g_fPropertyProgress = 0.0f;
        Start();
    }
    void TearDown() override {
        g_pItemProperty = nullptr;
        g_bPropertyBusy = 0;
        g_nPropertyTicketItem = -1, g_nPropertyTicketSlot = -1;
        g_WindowModeList.clear();
        // A refusal says why in the message box; the next test starts without it.
        g_MessageBoxDialog.SetVisible(false);
        // The map is destroyed before the project, as it is declared later, so the project must
        // let go of it here.
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        fixture::ResetMyInfoState();
        const auto bytes = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        FieldSessionTest::TearDown();
    }
    // An item in the inventory and in a window slot.
    void Put(int slotId, int32_t item, int page, int index, int16_t points = 0, uint8_t capacity = 1) {
        // The page counts from 1 and the index from 0, so page 4, index 2 is m_aInven[3][2]. The
        // window slot receives the page unchanged, and the requests later carry it in that form.
        _ITEM_INFO& rec = g_MyInfoState.m_aInven[page - 1][index];
        rec.nItemID = item;
        rec.sPercent = points;
        // A capacity of 0 marks the item as used up, which an extraction refuses; the default of 1
        // lets it pass.
        rec.abyState3[17] = capacity;
        window->GetSlot(slotId)->SetSlot(item, page, index);
    }
    void OpenMode(int mode) { FindWindowMode(mode)->m_bOpen = 1; }
    void Steps(int n, bool combine) {
        for (int i = 0; i < n; ++i) combine ? property.UpdateCombination() : property.UpdateExtraction();
    }
    // Sends a result message whose four-byte body has the result kind in its first byte and zeros
    // after it.
    bool Deliver(uint16_t id, uint8_t kind) {
        std::vector<uint8_t> body(4, 0);
        body[0] = kind;
        return fixture::DeliverInOrder(peer, {fixture::GamePacket(id, body)}, false);
    }
    // Counts the active effect objects of kind 2, which are the icons that a run throws.
    int ActiveIcons() const {
        int n = 0;
        for (const jObject& o : g_MyInfoState.m_aEffectObject) n += o.m_bActive && o.m_nKind == 2;
        return n;
    }

    fixture::ScopedTextTables texts{PropertyTexts(), {}};
    fixture::ScopedGameDialog window{800000, 250, 150};
    CItemProperty property;
    std::unique_ptr<jProject> project;
    jMap map;
};

}  // namespace

TEST_F(ItemPropertyRuns, AnExtractionWithoutTicketNeedsFiftyThousand) {
    Put(800001, kStone, 4, 0);
    Put(800002, kWeapon, 1, 3);
    // One short of the fee is refused and the exact fee is accepted, so the comparison must let
    // equality through. A refusal must also leave the busy flag clear.
    g_MyInfoState.m_i64Money = 49999;
    property.StartExtraction();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"T1071016");
    EXPECT_EQ(property.m_bExtracting, 0);
    EXPECT_EQ(g_bPropertyBusy, 0);

    // Without this reset the box from the refusal would still count as shown after the second
    // start.
    fixture::ResetMessageBox();
    g_MyInfoState.m_i64Money = 50000;
    property.StartExtraction();
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(property.m_bExtracting, 1);
    EXPECT_EQ(g_bPropertyBusy, 1);
}

TEST_F(ItemPropertyRuns, AnExtractionRefusesWrongItemsAndAnUsedUpItem) {
    g_MyInfoState.m_i64Money = 100000;
    struct Case {
        int32_t stone, item;
        uint8_t capacity;
        std::u16string text;
    } cases[] = {{kWeapon, kWeapon, 1, u"T1080083"}, {kStone, kStone, 1, u"T1080083"}, {kStone, kWeapon, 0, u"T1080026"}};
    for (const Case& c : cases) {
        g_SystemMsg = CSystemMsg();
        // The page comes from the item's own tab, so an item of the wrong sort still lies where
        // the inventory would keep it and is refused for what it is.
        Put(800001, c.stone, g_ItemManager.GetInvenTab(c.stone, 1), 0);
        Put(800002, c.item, g_ItemManager.GetInvenTab(c.item, 1), 1, 0, c.capacity);
        property.StartExtraction();
        ASSERT_EQ(Lines().size(), 1u) << c.stone << " " << c.item;
        EXPECT_EQ(Lines()[0], c.text);
        EXPECT_EQ(property.m_bExtracting, 0) << c.stone << " " << c.item;
    }
    // A ticket no longer where it was taken from: the box, and the window closes itself.
    Put(800001, kStone, 4, 0);
    Put(800002, kWeapon, 1, 3);
    // Nothing was put at index 5 of the ticket's tab, so the chosen ticket cannot be found there
    // when the run starts.
    g_nPropertyTicketItem = kTicket, g_nPropertyTicketSlot = 5;
    property.StartExtraction();
    EXPECT_EQ(fixture::MessageBoxText(), u"T1080089");
    EXPECT_EQ(property.m_bExtracting, 0);
}

TEST_F(ItemPropertyRuns, TheExtractionSendsItsRequestAtStepTwoHundredAfterTenIcons) {
    Put(800001, kStone, 4, 2);
    Put(800002, kWeapon, 1, 7);
    g_MyInfoState.m_i64Money = 50000;
    property.StartExtraction();
    ASSERT_EQ(property.m_bExtracting, 1);
    int most = 0;
    // Steps count from 0: these 200 calls are steps 0 to 199, and the call after the loop is step
    // 200, which sends the request. By then the icon budget has been used up.
    for (int i = 0; i < 200; ++i) {
        property.UpdateExtraction();
        most = std::max(most, ActiveIcons());
    }
    EXPECT_EQ(g_fPropertyIconBudget, 0.0f) << "ten throws of the twenty listed";
    EXPECT_LE(most, 10);
    property.UpdateExtraction();  // step 200
    const auto sent = Received(627);
    ASSERT_EQ(sent.size(), 1u);
    // The header is 0x0105, id 627 = 0x0273, length 20 and their sum 0x038C, each low byte first.
    // From offset 12 come the weapon's page and index (1, 7), the ticket's slot (255, which is -1
    // in a byte), the stone's page and index (4, 2) and 0 for no ticket.
    const std::vector<uint8_t> want = {0x05, 0x01, 0x73, 0x02, 20, 0, 0x8C, 0x03, 0, 0, 0, 0, 1, 7, 255, 4, 2, 0, 0, 0};
    EXPECT_EQ(sent[0], want);
    Steps(50, false);
    EXPECT_EQ(Received(627).size(), 1u) << "one request per run";
}

TEST_F(ItemPropertyRuns, AnExtractionWithATicketTakesNoMoneyAndNamesItsSlot) {
    Put(800001, kStone, 4, 0);
    Put(800002, kWeapon, 1, 1);
    // Tab 3 is m_aInven[2]; index 9 must equal the chosen ticket slot, or the start is refused as
    // in the test above.
    g_MyInfoState.m_aInven[2][9].nItemID = kTicket;  // a tab-3 item
    g_nPropertyTicketItem = kTicket, g_nPropertyTicketSlot = 9;
    g_MyInfoState.m_i64Money = 0;
    property.StartExtraction();
    ASSERT_EQ(property.m_bExtracting, 1);
    Steps(201, false);
    const auto sent = Received(627);
    ASSERT_EQ(sent.size(), 1u);
    // The same fields as in the request without a ticket, now with slot 9 in place of 255 and the
    // last byte 1. With no money at all, the run starts on the ticket alone.
    EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 12, sent[0].begin() + 18), (std::vector<uint8_t>{1, 1, 9, 4, 0, 1}));
}

TEST_F(ItemPropertyRuns, ACombinationChargesItsCatalystsFeeAndSendsAtStepTwoHundred) {
    Put(800001, kCatalyst, 2, 4, 30);
    Put(800002, kStone, 4, 1);
    Put(800003, kWeapon, 1, 6);
    g_MyInfoState.m_i64Money = 37999;
    property.StartCombination();
    EXPECT_EQ(fixture::MessageBoxText(), u"T1071016");
    EXPECT_EQ(property.m_bCombining, 0);
    fixture::ResetMessageBox();
    g_MyInfoState.m_i64Money = 38000;
    property.StartCombination();
    ASSERT_EQ(property.m_bCombining, 1);
    EXPECT_EQ(g_bPropertyBusy, 1);
    // This call is step 0 and sets the progress from the catalyst's points, so 200 more calls
    // reach step 200.
    property.UpdateCombination();
    EXPECT_EQ(g_fPropertyProgress, 5.0f) << "10 x 30 points / 60 most";
    Steps(200, true);
    const auto sent = Received(626);
    ASSERT_EQ(sent.size(), 1u);
    // The sum is 0x0105 + 626 + 20 = 0x038B. This request orders its fields differently from the
    // extraction's: the weapon (1, 6), the catalyst (2, 4), then the stone (4, 1), each as page
    // and index.
    const std::vector<uint8_t> want = {0x05, 0x01, 0x72, 0x02, 20, 0, 0x8B, 0x03, 0, 0, 0, 0, 1, 6, 2, 4, 4, 1, 0, 0};
    EXPECT_EQ(sent[0], want);
}

TEST_F(ItemPropertyRuns, ACombinationRefusesAnUnlistedCatalystAndWrongSlots) {
    // Ample money rules out the fee as the reason for the two refusals that follow. The unlisted
    // catalyst is reported in the message box, the wrong item in the system message list.
    g_MyInfoState.m_i64Money = 5000000;
    Put(800001, 8530052, 2, 4);  // a tab-2 item of no fee row
    Put(800002, kStone, 4, 1);
    Put(800003, kWeapon, 1, 6);
    property.StartCombination();
    EXPECT_EQ(fixture::MessageBoxText(), u"T1080093");
    EXPECT_EQ(property.m_bCombining, 0);
    Put(800001, kWeapon, 1, 2);
    property.StartCombination();
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back(), u"T1080087");
    EXPECT_EQ(property.m_bCombining, 0);
    // The free catalyst, and any with a ticket chosen.
    fixture::ResetMessageBox();
    g_MyInfoState.m_i64Money = 0;
    // This catalyst starts a run with no money at all, so a fee of zero must not be mistaken for a
    // missing fee row.
    Put(800001, 8530013, 2, 4);
    property.StartCombination();
    EXPECT_EQ(property.m_bCombining, 1);
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(ItemPropertyRuns, TheResultsMoveTheSlotsOnlyWhileTheirWindowIsOpen) {
    g_pItemProperty = &property;
    // 487 with the window open in mode 500013 and the run going.
    OpenMode(500013);
    Put(800001, kCatalyst, 2, 4, 30);
    Put(800002, kStone, 4, 1);
    Put(800003, kWeapon, 1, 6);
    // The run's state is set by hand to a point after its request, so the test needs no 200 steps
    // and can see that the result resets each field.
    property.m_bCombining = 1, property.m_nCombineCount = 250, property.m_nPulseAlpha = 120;
    g_bPropertyBusy = 1;
    ASSERT_TRUE(Deliver(487, 0));
    // The weapon goes to the result slot and still names inventory index 6, while the three source
    // slots are emptied. An empty slot may show 0 or a negative id, hence the comparison with
    // zero.
    EXPECT_EQ(window->GetSlot(800004)->m_nShownId, kWeapon);
    EXPECT_EQ(window->GetSlot(800004)->m_nSourceIndex, 6);
    for (int id = 800001; id <= 800003; ++id) EXPECT_LE(window->GetSlot(id)->m_nShownId, 0) << id;
    EXPECT_EQ(std::u16string(window->GetStatic(800013)->GetText()), u"T1074190");
    ASSERT_FALSE(OurLines().empty());
    EXPECT_EQ(OurLines().back(), u"T1080085");
    EXPECT_EQ(property.m_bCombining, 0);
    EXPECT_EQ(property.m_nCombineCount, 0);
    EXPECT_EQ(property.m_nPulseAlpha, 0);
    EXPECT_EQ(g_bPropertyBusy, 0);

    // 489 with the window closed: the text only.
    window->SetVisible(false);
    FindWindowMode(500013)->m_bOpen = 0;
    OpenMode(500012);
    Put(800001, kStone, 4, 0);
    Put(800002, kWeapon, 1, 2);
    // With the window closed the run flag stays set after the result, so the next delivery, with
    // the window open, still finds a run to finish.
    property.m_bExtracting = 1;
    g_bPropertyBusy = 1;
    ASSERT_TRUE(Deliver(489, 3));
    EXPECT_EQ(OurLines().back(), u"T1080088");
    EXPECT_EQ(window->GetSlot(800002)->m_nShownId, kWeapon);
    EXPECT_EQ(property.m_bExtracting, 1);

    // Open again in mode 500012, the active one: 800003 is not filled, the others are emptied.
    window->SetVisible(true);
    g_nPropertyTicketItem = -1;
    ASSERT_TRUE(Deliver(489, 7));
    EXPECT_EQ(OurLines().back(), u"T1080082");
    EXPECT_LE(window->GetSlot(800001)->m_nShownId, 0);
    EXPECT_LE(window->GetSlot(800002)->m_nShownId, 0);
    EXPECT_LE(window->GetSlot(800003)->m_nShownId, 0);
    EXPECT_EQ(std::u16string(window->GetStatic(800013)->GetText()), u"T1170062");
    EXPECT_EQ(property.m_bExtracting, 0);
    EXPECT_EQ(g_bPropertyBusy, 0);

    // A kind no row names shows nothing.
    g_SystemMsg = CSystemMsg();
    // OurLines is used rather than Lines because the delivery may add a line of its own to the
    // list.
    ASSERT_TRUE(Deliver(487, 9));
    EXPECT_TRUE(OurLines().empty());
}

TEST(ItemPropertyFile, PlainAndEncipheredRatesFillTablesAAndBAndAMissingFileLeavesZero) {
    fixture::ScopedCwd cwd{"item-property-rates"};
    std::vector<fixture::PropertyRates> rows(10);
    // Each rate names its place: record r, level index l holds 100r + l + 1. The added 1 keeps
    // every stored rate above zero, so a zero read back means that nothing was loaded for it.
    for (int r = 0; r < 10; ++r)
        for (int l = 0; l < 10; ++l) rows[r][l] = static_cast<uint32_t>(100 * r + l + 1);
    cwd.Dir().Write("Data/plain.pms", fixture::PropertyRateFile(rows));
    cwd.Dir().Write("Data/minsick.pms", fixture::Encipher(fixture::PropertyRateFile(rows), PropertyRateTable::kFileKind));
    for (const char16_t* path : {u"Data\\plain.pms", u"Data\\minsick.pms"}) {
        CItemProperty p;
        p.Init(path);
        EXPECT_EQ(p.RateA(1, 1), 1u);
        // Records 0 to 4 are table A's kinds 1 to 5: kind 5, level 10 is 100 x 4 + 9 + 1 = 410.
        // Kind 6 must give 0 and not run on into table B, whose first value is 501.
        EXPECT_EQ(p.RateA(5, 10), 410u);
        EXPECT_EQ(p.RateB(1, 1), 501u) << "record 5 is table B's kind 1";
        EXPECT_EQ(p.RateB(5, 10), 910u);
        EXPECT_EQ(p.RateA(6, 1), 0u);
        EXPECT_EQ(p.m_byLastKind, 255);
        EXPECT_EQ(p.m_byLastLevel, 255);
    }
    // Nothing is left in the working folder by the cipher.
    EXPECT_FALSE(std::filesystem::exists(cwd.Dir().Path() / "FCTemp"));
    CItemProperty missing;
    // The failed load is reported by the return value, and the rates remain readable as zeros.
    EXPECT_FALSE(missing.LoadRates(u"Data\\absent.pms"));
    for (int k = 1; k <= 5; ++k)
        for (int l = 1; l <= 10; ++l) EXPECT_EQ(missing.RateA(k, l) + missing.RateB(k, l), 0u);
}
