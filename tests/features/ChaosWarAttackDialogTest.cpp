// The attack proposal window through the loopback field server: one ranking request per open,
// the ranking rows and their time text, the donation's slot bytes and its refusal, the
// application's item check, and the replies' texts and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "features/CChaosWarAttackDialog.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "platform/Clock.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"

namespace attackdialogtest {

using Bytes = std::vector<uint8_t>;

// The window is a plain member, built and destroyed with each test, while the inventory, the
// dialog lists and the message box are shared by the whole program. SetUp and TearDown therefore
// bring that shared state back to a known start.
class AttackDialog : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        // The application test depends on an empty inventory: a pass left in tab three would let
        // the first request through.
        for (auto& row : g_MyInfoState.m_aInven)
            for (auto& item : row) item = _ITEM_INFO();
        g_pChaosWarAttackDialog = &window;
        window.Create();
        Start();
    }
    // The base class is torn down last, the reverse of SetUp. The window itself is destroyed only
    // after this returns, so it is still valid while it is being taken off the lists.
    void TearDown() override {
        g_pChaosWarAttackDialog = nullptr;
        // The window goes with the test: nothing may keep pointing at it.
        CGUIDialog::ClearFocus();
        // The index is negative when the window is not in the manager's list, and then there is
        // nothing to remove.
        if (const int i = g_GUIManager.m_Dialogs.IndexOf(&window); i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        auto& built = BuiltGameDialogs();
        built.erase(std::remove(built.begin(), built.end(), &window), built.end());
        for (auto& row : g_MyInfoState.m_aInven)
            for (auto& item : row) item = _ITEM_INFO();
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    // Sends a message from the server side, then pumps until done() holds or the limit of 3000
    // runs out. It returns false if sending fails or the limit passes. The condition has to be
    // false beforehand, or the wait ends before the reply is handled.
    bool Deliver(uint16_t id, const Bytes& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    CGUIListControl* List() {
        return static_cast<CGUIListControl*>(window.GetControl(CChaosWarAttackDialog::kList, GUI_CONTROL_LISTCONTROL));
    }
    // An id without a control counts as not shown, so a false result does not prove that the
    // control exists.
    bool Shown(int id) {
        CGUIControl* c = window.FindControl(id);
        return c && c->m_bVisible;
    }
    // One ranking entry of the reply.
    static void Entry(Bytes& body, int i, int32_t rank, const char* name, int32_t a, int32_t b, int32_t c, int32_t time) {
        // An entry takes 40 bytes: the rank at 0, the name at 4, three numbers at 24, 28 and 32,
        // and the time at 36. The name has 20 bytes and gets no end mark here, so the body must be
        // zeroed first and names kept under 20 characters.
        uint8_t* e = body.data() + 40 * i;
        std::memcpy(e, &rank, 4);
        std::memcpy(e + 4, name, std::strlen(name));
        std::memcpy(e + 24, &a, 4), std::memcpy(e + 28, &b, 4), std::memcpy(e + 32, &c, 4), std::memcpy(e + 36, &time, 4);
    }

    CChaosWarAttackDialog window;
    // Short texts with known wording, so the tests can compare whole strings. 1046025 is the
    // ranking's time format, filled with month, day and hour.
    fixture::ScopedTextTables texts{{{1046025, "%d/%d %dh"},
                                     {1046027, "Nothing to give"},
                                     {1060083, "No entry pass"},
                                     {1060084, "Apply?"},
                                     {1060089, "Thanks"},
                                     {1060090, "Applied"}},
                                    {}};
};

TEST_F(AttackDialog, OpeningAsksForTheRankingOnceUntilItsReplyAndShowsItsRows) {
    window.Open(true);
    window.ShowRankingTab();  // a second tab change before the reply sends nothing
    ASSERT_EQ(Received(860).size(), 1u);
    EXPECT_EQ(window.m_nBackgroundFrame, 0);
    // Room for 20 entries of 40 bytes. Entry 3 stays zero, and its rank of 0 ends the list, which
    // leaves three rows.
    Bytes body(800, 0);
    Entry(body, 0, 1, "Alder", 10, 20, 30, 0);
    Entry(body, 1, 2, "Birch", 11, 21, 31, 0);
    Entry(body, 2, 3, "Cedar", 12, 22, 2147483647, 0);
    Entry(body, 4, 5, "After the end", 1, 1, 1, 0);  // behind the zero rank: not shown
    // The flag returns to 1 with the reply, so it serves both as the sign that the rows are in and
    // as leave to ask again.
    ASSERT_TRUE(Deliver(861, body, [&] { return window.m_bCanRequestRanking == 1; }));
    CGUIListControl* l = List();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->GetSize(), 3);
    EXPECT_TRUE(l->m_bVisible);
    const ListCtrlItem* third = l->GetItem(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->vecText[0], u"3");
    EXPECT_EQ(third->vecText[1], u"Cedar");
    // The largest 32-bit signed number, to show that the column prints it in full.
    EXPECT_EQ(third->vecText[4], u"2147483647");
    EXPECT_EQ(third->dwColor, 0xFFFFFFE7u);
    // The hour, and even the day, of time 0 depend on the machine's time zone, so the expected
    // text is worked out here. Month 1, day 1 and hour 0 would read 1/1 0h.
    const plat::clock::LocalTime epoch = plat::clock::ToLocal(0);
    const std::string want = std::to_string(epoch.month) + "/" + std::to_string(epoch.day) + " " +
                             std::to_string(epoch.hour) + "h";
    EXPECT_EQ(third->vecText[5], std::u16string(want.begin(), want.end()));
    // After the reply the next ranking tab asks again.
    window.ShowRankingTab();
    // The count includes the request made on opening, so two means one new request.
    EXPECT_EQ(Received(860, 2).size(), 2u);
}

TEST_F(AttackDialog, TheDonationSendsTheHeldIndexesAndNothingWhenEmpty) {
    window.ShowDonationTab();
    EXPECT_EQ(window.m_nBackgroundFrame, 1);
    EXPECT_TRUE(Shown(CChaosWarAttackDialog::kDonateButton));
    EXPECT_TRUE(Shown(71992));
    // Both slots are still empty. That this sends nothing is proved further down, where the one
    // message 858 found is the later donation.
    window.ConfirmDonation();
    EXPECT_EQ(fixture::MessageBoxText(), u"Nothing to give");
    EXPECT_TRUE(Shown(CChaosWarAttackDialog::kDonateButton));
    // The last argument is the index that goes into the message: 4 for this slot and 17 for 71995.
    window.GetSlot(71992)->SetSlot(8510011, 2, 4);
    window.GetSlot(71995)->SetSlot(8510012, 2, 17);
    window.ConfirmDonation();
    EXPECT_FALSE(Shown(CChaosWarAttackDialog::kDonateButton));
    const auto sent = Received(858);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 24u);
    // The header is little-endian: 5A 03 is 0x035A, message 858, and 18 00 is the full length of
    // 24 bytes.
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 8), (Bytes{0x05, 0x01, 0x5A, 0x03, 0x18, 0x00, 0x77, 0x04}));
    // One byte for each of ten slots, counted from 71992. Slot 71995 is therefore byte 3, holding
    // 0x11 for 17, and FF marks an empty slot.
    EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].begin() + 22),
              (Bytes{0x04, 0xFF, 0xFF, 0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // A reply of result 2 has no text, but empties the slots and brings the button back.
    fixture::ResetMessageBox();
    Bytes reply(4, 0);
    reply[0] = 2;
    // Sending hid the button, so its return is a usable sign that the reply was handled.
    ASSERT_TRUE(Deliver(859, reply, [&] { return Shown(CChaosWarAttackDialog::kDonateButton); }));
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_LE(window.GetSlot(71992)->m_nShownId, 0);
    EXPECT_LE(window.GetSlot(71995)->m_nShownId, 0);
}

// Tabs count from 0 in the inventory array, so tab three is row 2. The pass is first put in row 1,
// where it must be refused, then in row 2, where the question box 72006 replaces the refusal
// 31102.
TEST_F(AttackDialog, TheApplicationNeedsItsPassInTabThree) {
    window.ShowApplicationTab();
    EXPECT_EQ(window.m_nBackgroundFrame, 2);
    EXPECT_TRUE(Shown(CChaosWarAttackDialog::kApplyButton));
    window.AskApplication();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"No entry pass");
    g_MyInfoState.m_aInven[1][0].nItemID = CChaosWarAttackDialog::kApplicationItem;  // tab 2: not it
    fixture::ResetMessageBox();
    window.AskApplication();
    EXPECT_EQ(fixture::MessageBoxText(), u"No entry pass");
    g_MyInfoState.m_aInven[2][1].nItemID = CChaosWarAttackDialog::kApplicationItem;
    fixture::ResetMessageBox();
    window.AskApplication();
    EXPECT_TRUE(fixture::MessageBoxShows(72006));
    // Called directly in place of answering the question box.
    window.SendApplication();
    EXPECT_FALSE(Shown(CChaosWarAttackDialog::kApplyButton));
    const auto sent = Received(856);
    ASSERT_EQ(sent.size(), 1u);
    // The whole message: 58 03 is 0x0358, message 856, and 0C 00 is its length of 12, an 8-byte
    // header and four zero bytes.
    EXPECT_EQ(sent[0], (Bytes{0x05, 0x01, 0x58, 0x03, 0x0C, 0x00, 0x69, 0x04, 0, 0, 0, 0}));
    fixture::ResetMessageBox();
    // Four zero bytes are result 0, which brings the button back and shows text 1060090.
    ASSERT_TRUE(Deliver(857, Bytes(4, 0), [&] { return Shown(CChaosWarAttackDialog::kApplyButton); }));
    EXPECT_EQ(fixture::MessageBoxText(), u"Applied");
}

}  // namespace attackdialogtest
