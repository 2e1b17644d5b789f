// The item windows' answers and buttons by real mouse clicks through the GUI harness: the
// warehouse lock question, the age notice's item use, the soul question and the trade and shop
// buttons, with the requests checked at the loopback field server.
#include <gtest/gtest.h>

#include "game/MyInfoState.h"
#include "protocol/ItemResults.h"
#include "protocol/TradeMessages.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/ItemUseState.h"
#include "ui/events/items/WarehouseButtons.h"
#include "AnswerSession.h"

namespace {

using fixture::Bytes;

class ItemWindowAnswers : public fixture::AnswerSession {
protected:
    // The base session starts first because everything here builds on it. A failed text load is
    // fatal, so gtest skips the test body, and StartField comes last so that the field session
    // begins on reset state.
    void SetUp() override {
        AnswerSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        Reset();
        StartField();
    }
    void TearDown() override {
        Reset();
        AnswerSession::TearDown();
    }
    static void Reset() {
        fixture::ResetMyInfoState();
        g_ItemUseRemembered = {};
        g_nTradePartner = -1;
        for (int32_t& v : g_anStoragePageValue) v = 0;
    }

    // The texts are keyed by id. The %s of 1120107 is filled with nothing in the lock test, which
    // is why that test looks for "Locked again with ." and not for an item's name.
    fixture::ScopedTextTables m_texts{{{1120107, "Locked again with %s."}, {1131013, "Deleted."}}, {}};
};

TEST_F(ItemWindowAnswers, TheLockQuestionsOkLocksTheCheckedPageWithTheKeysSlot) {
    CGUIDialog* warehouse = MakeDialog(24000, 300, 150, 200, 100);
    // Only 24002 is checked, the second of four buttons, so the page has the zero-based index 1,
    // the same entry of g_anStoragePageValue that is set below.
    for (int id = 24001; id <= 24004; ++id)
        ASSERT_TRUE(warehouse->AddRadioButton(id, 6, 0, 0, nullptr, 0, true, id == 24002));
    // The lock item lies at index 11 of its page, and that index must come back as the 32-bit
    // value at offset 12.
    g_MyInfoState.m_aInven[3][11].nItemID = WAREHOUSE_LOCK_ITEM;
    g_anStoragePageValue[1] = 1;
    Answer(24018, 24019);
    const auto sent = SentOf(795, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Header(795, 20, 0);
    expected.resize(20, 0);
    Put32(expected, 12, 11);
    Put32(expected, 16, 1);
    EXPECT_EQ(sent[0], expected);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_GE(NoticeSlot(u"Locked again with ."), 0);
}

TEST_F(ItemWindowAnswers, TheAgeNoticeUsesTheRememberedPageThreeSlot) {
    // Only the cell is set. The 3 in the expected bytes is therefore the answer's own page number,
    // followed by cell 30 and two zero bytes.
    g_ItemUseRemembered.nCell = 30;
    // The sequence is read before the click, so the expected header holds the value current when
    // the request is built.
    const uint32_t seq = g_PacketSeq;
    Answer(24315, 24316);
    const auto sent = SentOf(111, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Header(111, 16, seq);
    expected.insert(expected.end(), {3, 30, 0, 0});
    EXPECT_EQ(sent[0], expected);
}

TEST_F(ItemWindowAnswers, TheSoulQuestionSendsTheBoxsValue) {
    // The last argument, 6, is the value the box carries; it returns as the little-endian bytes 6,
    // 0, 0, 0 after the 12-byte header.
    Show(u"question", 18047, 1, 0, 0, 6);
    ClickOn(BoxButton(18048));
    const auto sent = SentOf(617, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Header(617, 16, 0);
    expected.insert(expected.end(), {6, 0, 0, 0});
    EXPECT_EQ(sent[0], expected);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Deleted.");
}

TEST_F(ItemWindowAnswers, TheTradeCancelAndTheRepurchaseButtonSendByClick) {
    g_nTradePartner = 12;
    CGUIButton* cancel = AddShownButton(25000, 25009);
    const uint32_t seq = g_PacketSeq;
    ClickOn(cancel);
    auto sent = SentOf(150, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Header(150, 12, seq));
    EXPECT_EQ(g_nTradePartner, -1);
    EXPECT_FALSE(FindGameDialog(25000)->IsVisible());

    // SentOf looks only at what was sent after the latest Mark.
    Mark();
    CGUIButton* repurchase = AddShownButton(27000, 27005, 400, 100);
    ClickOn(repurchase);
    sent = SentOf(755, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Header(755, 20, 0);
    expected.resize(20, 0);
    // The 8 bytes after the header are -1 followed by a zero word.
    Put32(expected, 12, -1);
    EXPECT_EQ(sent[0], expected);
}

}  // namespace
