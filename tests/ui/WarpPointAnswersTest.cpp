// The warp point dialog's answers through real clicks: the three forms of request 393 at the
// loopback field server, the rows shifted by a delete, the unsigned row test, and the go that
// sends twice only with a warp point item in the slot that opened the dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "media/misc/CSystemMsg.h"
#include "game/MyInfoState.h"
#include "gui/CGUIRadioButton.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStageMouse.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/WarpPoints.h"
#include "ui/events/features/WarpPointButtons.h"
#include "AnswerSession.h"

namespace {

using fixture::Bytes;

// Runs the dialog's answers against a loopback server and a player of its own. Each test places
// rows and items straight into the globals, calls Answer, then compares the bytes sent, the saved
// rows and the box or notice shown.
class WarpPointAnswers : public fixture::AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        fixture::ResetMyInfoState();
        Reset();
        m_dialog = MakeDialog(50301, 400, 200, 200, 150);
        m_dialog->SetVisible(true);
        // The inventory window matters only for its m_nUserValue, which holds the slot of the item
        // that opened the dialog.
        m_inventory = MakeDialog(11000, 700, 100, 200, 300);
        // Place and map are picked so that a save sends recognisable numbers: theme 5, stage 2 and
        // a position with decimals to cut.
        m_me.SetPos(1234.56, 777.04);
        g_pMyPlayer = &m_me;
        g_nTheme = 5, g_nStage = 2;
    }
    void TearDown() override {
        // The player is a member of the fixture, so the global pointer must not outlive it.
        g_pMyPlayer = nullptr;
        Reset();
        fixture::ResetMyInfoState();
        g_nTheme = g_nStage = 0;
        AnswerSession::TearDown();
    }
    // These globals outlive a test, so they are put back both before and after each one. Row -1
    // means that none is chosen.
    static void Reset() {
        g_SavedWarpPoints = SavedWarpPoints{};
        g_nWarpPointRow = -1;
        g_nWarpPointWait = 0;
        g_bWarpPointWaiting = 0;
        g_MyInfoState.m_abyModeFlag[0] = 0;
    }
    // Writes row i directly, without the dialog. The name is zeroed first so that a shorter one
    // leaves no old characters behind. nCount rises to the highest row placed plus one, so rows
    // should be placed from 0 without gaps.
    static void Place(int i, int theme, int stage, int x, int y, const char16_t* name) {
        SavedWarpPoints& p = g_SavedWarpPoints;
        p.anTheme[i] = int16_t(theme), p.anStage[i] = int16_t(stage), p.anX[i] = int16_t(x), p.anY[i] = int16_t(y);
        std::memset(p.aszName[i], 0, sizeof p.aszName[i]);
        for (int k = 0; name[k]; ++k) p.aszName[i][k] = name[k];
        p.nCount = std::max(p.nCount, i + 1);
    }
    static void PutItem(int slot, int id) { g_MyInfoState.m_aInven[2][slot].nItemID = id; }
    // Request 393: every place -1 and no name unless one is given.
    struct Filled {
        int row, theme, stage, x, y;
        const char* name;
    };
    // Builds the expected 460 bytes: action at 12 (1 saves, 2 deletes, 3 goes), row at 16, then
    // three themes from 24, stages from 36, x from 48 and y from 60. Three names of 128 bytes
    // start at 72 and end at 456, where the item slot byte stands.
    static Bytes WarpPoint(int action, int row, uint8_t item, const Filled& f = Filled{-1, 0, 0, 0, 0, ""}) {
        Bytes b = Header(393, 460, 0);
        b.resize(460, 0);
        Put32(b, 12, action);
        Put32(b, 16, row);
        for (int i = 0; i < 3; ++i) {
            const bool mine = i == f.row;
            Put32(b, 24 + 4 * i, mine ? f.theme : -1);
            Put32(b, 36 + 4 * i, mine ? f.stage : -1);
            Put32(b, 48 + 4 * i, mine ? f.x : -1);
            Put32(b, 60 + 4 * i, mine ? f.y : -1);
            // Copied without a terminator; the buffer was filled with zeros by resize.
            if (mine) std::memcpy(b.data() + 72 + 128 * i, f.name, std::strlen(f.name));
        }
        b[456] = item;
        return b;
    }
    // Counts the radio buttons 50305 to 50309; the tests expect one for each saved place.
    int Radios() const {
        int n = 0;
        for (int id = 50305; id < 50310; ++id) n += m_dialog->GetRadioButton(id) ? 1 : 0;
        return n;
    }
    static std::u16string Text(int id) {
        const char16_t* t = GetStringText(id);
        return t ? t : u"";
    }

    fixture::ScopedTextTables m_texts{{{1010149, "Choose a place first"},
                                       {1010091, "The place was deleted"},
                                       {1010157, "The place was saved"},
                                       {1074129, "You need a warp point item"},
                                       {1082015, "Not during a trade"},
                                       {1073025, "Wait a moment"}},
                                      {}};
    CGUIDialog* m_dialog = nullptr;
    CGUIDialog* m_inventory = nullptr;
    jObject_MyPlayer m_me;
};

TEST_F(WarpPointAnswers, SavingAppendsTheCurrentPlaceAndSendsItInItsRow) {
    StartField();
    Place(0, 1, 1, 100, 200, u"First");
    PutItem(5, 8849003);
    // A second warp item in a later slot, so the request must carry 40 and not 5.
    PutItem(40, 8890201);
    Answer(37626, 37627);
    const std::vector<Bytes> sent = SentOf(393, 1);
    // One place is already saved, so the new one takes row 1. 1234.56 becomes 1234.5 and then
    // 1234; 777.04 becomes 777. The new row's name goes out empty.
    ASSERT_EQ(sent.size(), 1u);
    // The position is cut after its first decimal; the item byte is the last warp item's slot.
    EXPECT_EQ(sent[0], WarpPoint(1, 1, 40, {1, 5, 2, 1234, 777, ""}));
    EXPECT_EQ(g_SavedWarpPoints.nCount, 2);
    EXPECT_EQ(Radios(), 2);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), Text(1010157));
}

TEST_F(WarpPointAnswers, DeletingWithoutAChosenRowRefusesBecauseTheRowIsUnsigned) {
    StartField();
    Place(0, 1, 1, 100, 200, u"First");
    // Read as unsigned, -1 becomes a huge number, so a single comparison with the count of 1
    // refuses both it and 3.
    for (int16_t choice : {int16_t(-1), int16_t(3)}) {
        SCOPED_TRACE(choice);
        g_nWarpPointRow = choice;
        Answer(37629, 37630);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), Text(1010149));
        EXPECT_EQ(g_SavedWarpPoints.nCount, 1);
    }
    EXPECT_TRUE(SentOf(393).empty());
}

TEST_F(WarpPointAnswers, DeletingARowMovesTheLaterPlacesUpAndSendsNoPlace) {
    StartField();
    Place(0, 1, 1, 100, 200, u"First");
    Place(1, 2, 2, 300, 400, u"Second");
    Place(2, 3, 3, 500, 600, u"Third");
    PutItem(12, 8849036);
    g_nWarpPointRow = 1;
    Answer(37629, 37630);
    const std::vector<Bytes> sent = SentOf(393, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The delete names the row and item slot but sends -1 for all three places.
    EXPECT_EQ(sent[0], WarpPoint(2, 1, 12));
    const SavedWarpPoints& p = g_SavedWarpPoints;
    EXPECT_EQ(p.nCount, 2);
    EXPECT_EQ(p.anTheme[1], 3);
    EXPECT_EQ(p.anX[1], 500);
    EXPECT_EQ(std::u16string(p.aszName[1]), u"Third");
    // The freed last row is marked by theme and stage -1, while its position goes to 0 and its
    // name is emptied.
    EXPECT_EQ(p.anTheme[2], -1);
    EXPECT_EQ(p.anStage[2], -1);
    EXPECT_EQ(p.anX[2], 0);
    EXPECT_EQ(p.aszName[2][0], 0);
    EXPECT_EQ(Radios(), 2);
    // The choice is dropped with the row, so a second delete needs a new choice.
    EXPECT_EQ(g_nWarpPointRow, -1);
    EXPECT_EQ(fixture::MessageBoxText(), Text(1010091));
}

TEST_F(WarpPointAnswers, TheLastRowAloneIsClearedWhenItIsDeleted) {
    Place(0, 1, 1, 100, 200, u"First");
    Place(1, 2, 2, 300, 400, u"Second");
    Place(2, 3, 3, 500, 600, u"Third");
    // Called directly, without a server or dialog. No row follows the last one, so nothing moves
    // up and row 1 keeps theme 2.
    RemoveSavedWarpPoint(2);
    EXPECT_EQ(g_SavedWarpPoints.nCount, 2);
    EXPECT_EQ(g_SavedWarpPoints.anTheme[1], 2);
    EXPECT_EQ(g_SavedWarpPoints.anTheme[2], -1);
    RemoveSavedWarpPoint(3);
    RemoveSavedWarpPoint(-1);
    EXPECT_EQ(g_SavedWarpPoints.nCount, 2) << "an index past the list is ignored";
}

TEST_F(WarpPointAnswers, GoingSendsTheRequestTwiceFirstWithTheItemSlotThen255) {
    StartField();
    Place(0, 1, 1, 100, 200, u"First");
    PutItem(9, 8849036);
    // The slot that opened the dialog holds a warp item, which the doubled request depends on.
    m_inventory->m_nUserValue = 9;
    g_nWarpPointRow = 0;
    Answer(37632, 37633);
    const std::vector<Bytes> sent = SentOf(393, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], WarpPoint(3, 0, 9));
    EXPECT_EQ(sent[1], WarpPoint(3, 0, 255));
    // A successful go starts the wait that makes a further go refuse, as the "waiting" case below
    // shows.
    EXPECT_EQ(g_nWarpPointWait, 200);
    EXPECT_EQ(g_bWarpPointWaiting, 1);
    EXPECT_FALSE(m_dialog->IsVisible());
}

TEST_F(WarpPointAnswers, GoingIsRefusedByTheFirstFailingTest) {
    StartField();
    Place(0, 1, 1, 100, 200, u"First");
    PutItem(9, 8849036);
    PutItem(10, 8010001);
    // Each case breaks one condition of a go that would otherwise pass, so the refusal has a
    // single cause. Either box or notice is set, and the other is 0: wrong items give a system
    // notice, the rest a message box.
    struct Case {
        const char* what;
        int16_t row;
        int slot;
        uint8_t trade;
        int wait;
        int box, notice;  // what it shows
    } cases[] = {
        {"trade", 0, 9, 1, 0, 1082015, 0},
        {"no row", -1, 9, 0, 0, 1010149, 0},
        {"waiting", 0, 9, 0, 5, 1073025, 0},
        {"not a warp item", 0, 10, 0, 0, 0, 1074129},
        {"slot before the page", 0, -1, 0, 0, 0, 1074129},
        {"slot past the page", 0, 72, 0, 0, 0, 1074129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Box and notices are cleared for each case, or an earlier refusal could satisfy the
        // check.
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg{};
        g_nWarpPointRow = c.row;
        // Slots -1 and 72 lie just outside the page, whose slots run from 0 to 71.
        m_inventory->m_nUserValue = c.slot;
        g_MyInfoState.m_abyModeFlag[0] = c.trade;
        g_nWarpPointWait = c.wait;
        Answer(37632, 37633);
        if (c.box) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), Text(c.box));
        } else {
            const int slot = NoticeSlot(Text(c.notice));
            ASSERT_GE(slot, 0);
            // The mask drops the alpha byte, so only the white itself is compared.
            EXPECT_EQ(g_SystemMsg.GetColor(slot) & 0xFFFFFFu, 0xFFFFFFu);
            EXPECT_EQ(g_SystemMsg.GetLife(slot), 1000);
        }
    }
    EXPECT_TRUE(SentOf(393).empty());
    // Without a local player the answer only closes the box.
    g_pMyPlayer = nullptr;
    // Trade, wait and slot are back to values that let a go through, so the missing player alone
    // explains why nothing is sent.
    g_MyInfoState.m_abyModeFlag[0] = 0;
    g_nWarpPointWait = 0;
    m_inventory->m_nUserValue = 9;
    Answer(37632, 37633);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(SentOf(393).empty());
}

}  // namespace
