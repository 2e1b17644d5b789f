/*
 * Sets up a known world for the reply tests and gives them the means to send a message and look at
 * its effects. ReplyScene loads a small text table, builds the dialogs and resets the globals that
 * replies write to. A test then builds a record, Reply hands its bytes to the dispatcher together
 * with the test's data and sink, and the readers fetch what came out: box text, system line or
 * list rows. Most of that state is global, so the reset has to run before a test's first reply.
 */
#include "MessengerReplyFixture.h"

#include <cstring>

#include "ui/CChatWindow.h"
#include "media/misc/CSystemMsg.h"
#include "features/CGuildWarBoard.h"
#include "ui/handlers/guild/GuildBenefitPurchase.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListControl.h"
#include "gui/MessageBox.h"
#include "protocol/MessengerGuild.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "ui/GameDialogs.h"
#include "ui/GuiEventWindows.h"
#include "support/MyInfoStateReset.h"

namespace {

// Texts the handlers format; every other id used by a test shows as "T<id>".
const std::vector<std::pair<int32_t, std::string>>& Formats() {
    // Built on the first call and kept. The placeholders have to fit the arguments the handlers
    // pass, and the expected texts in the tests repeat these wordings.
    static const std::vector<std::pair<int32_t, std::string>> f = {
        {1043009, "declined by %s"},     {1051067, "%d applicants"},      {1131001, "value %d benefits %d"},
        {1061068, "%s against %s"},      {1061069, "%s beat %s"},        {1061070, "%s ended"},
        {1061074, "%s lost to %s"},      {1061072, "war from %s"},        {1050985, "academy %d"},
        {1050984, "academy %s %d %d"},   {1050986, "academy %s %d"},      {1044002, "friend %s?"},
        {1044003, "letter from %s"},     {1051007, "%s is on"},           {1044007, "%s is off"},
        {1043049, "%s joined"},          {1043052, "limit %d"},           {1051102, "card to %s"},
        {1051060, "count %d"},           {1043002, "room invite from %s"}, {1061071, "relation %s"},
        {1061073, "relation B %s"},      {1140087, "busy %s"},            {1050959, "proposal %s"},
        {1050961, "proposal to %s failed"}, {1050937, "%s on %d"},         {1051143, "event %d"},
        {1051144, "event B %d"},         {1090001, "item %s"},            {1090002, "plain %d"},
        {1090003, "class2 %d"},          {1090004, "banner %d"},
    };
    return f;
}

// Joins the format texts with the plain ids, each of which shows as its own number. A test that
// expects T(id) on screen needs that id in kPlain, and one that checks a missing text, as with
// 1099999, needs it in neither list.
std::vector<std::pair<int32_t, std::string>> AllTexts() {
    std::vector<std::pair<int32_t, std::string>> t = Formats();
    static constexpr int kPlain[] = {
        100010,  100216,  100217,  160200,  1010046, 1010062, 1010079, 1016014, 1016040, 1021101, 1021102, 1021103,
        10178,   1022201, 1022202, 1032223, 1043016, 1043017, 1043019, 1043021, 1043023, 1043024, 1043025, 1043026,
        1043039, 1043050, 1043051, 1043053, 1043054, 1043055, 1043056, 1044016, 1044019, 1044022, 1044031, 1044036,
        1044037, 1044038, 1044043, 1044044, 1044045, 1044046, 1044047, 1044048, 1044049, 1044050, 1044051, 1044052,
        1044053, 1044054, 1045029, 1050040, 1050916, 1050917, 1050918, 1050919, 1050920, 1050921, 1050952, 1050953,
        1050954, 1050957, 1050964, 1050966, 1050977, 1050978, 1050979, 1050980, 1051003, 1051012, 1051013, 1051016,
        1051018, 1051019, 1051020, 1051026, 1051032, 1051035, 1051036, 1051038, 1051041, 1051045, 1051047, 1051048,
        1051057, 1051072, 1051074, 1051076, 1051077, 1051078, 1051079, 1051084, 1051085, 1051089, 1051090, 1051096,
        1051098, 1051100, 1051101, 1051103, 1051104, 1051105, 1051106, 1051107, 1051108, 1051109, 1051110, 1051112,
        1051113, 1051114, 1051115, 1051116, 1051117, 1051118, 1051119, 1051120, 1051121, 1051122, 1051123, 1051171,
        1051172, 1052015, 1060009, 1060014, 1060016, 1060017, 1060018, 1060019, 1060049, 1060050, 1061013, 1061014, 1061038, 1061041,
        1061065, 1061066, 1061067, 1061075, 1061076, 1061080, 1061081, 1061082, 1061083, 1061084, 1061085, 1061086,
        1061087, 1061088, 1061091, 1061092, 1061089, 1061090, 1061093, 1061094, 1061095, 1061096, 1061097, 1065070, 1074249, 1112026,
        1140301, 1150031, 1150096, 1150097};
    for (int id : kPlain) t.push_back({id, "T" + std::to_string(id)});
    return t;
}

}  // namespace

// Widens character by character, which is right for ASCII only; text with accents has to be
// written as a UTF-16 literal.
std::u16string W(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }
// The expected text of a plain id, T(1051057) giving T1051057. It must match the strings AllTexts
// puts in the table.
std::u16string T(int id) { return W("T" + std::to_string(id)); }

// The last argument gives some texts a class, which decides where a server notice shows: two event
// texts and the item text are in class 3, 1090003 in class 2 and 1090004 in class 4. Text 1090002
// is left out on purpose of the class-less case.
ReplyScene::ReplyScene()
    : texts(std::make_unique<fixture::ScopedTextTables>(
          AllTexts(), std::vector<fixture::ChatBuffRow>{},
          std::map<int32_t, int>{{1051143, 3}, {1051144, 3}, {1090001, 3}, {1090003, 2}, {1090004, 4}})) {
    EXPECT_TRUE(texts->Loaded());
    fixture::ResetMessageBox();
    // The replies fill the real dialogs; their sprites are not needed.
    BuildGameDialogTables();
    // From here on each global that a reply may have changed goes back to its starting value, so
    // no test depends on the one before. A reply that writes to a further global needs its reset
    // here too.
    g_GuildValues = GuildValues();
    g_GuildWarValues.Reset();
    g_CastleValues = CastleValues();
    g_ChatRoom = ChatRoomValues();
    g_CommunityValues = CommunityValues();
    g_SystemMsg2 = CSystemMsg();
    g_MyStage.m_szStageNoticeText.clear();
    g_MyStage.m_nStageNoticeTime = 0;
    g_MyStage.m_nStageNoticeKind = 0;
    for (int box = 0; box < MyStage::kLetterBoxes; ++box) g_MyStage.ClearLetterBox(box);
    g_MyStage.m_bAllianceProposalPending = 0;
    std::memset(g_GuildBenefitLog, 0, sizeof g_GuildBenefitLog);
    g_nGuildBenefitLogPage = 0;
    fixture::ResetMyInfoState();
    g_GuildWarBoard.Reset();
    g_SystemMsg = CSystemMsg();
    // On channel index 0 the castle reply changes nothing; a test that wants the castle to change
    // has to choose index 5 itself.
    g_MyCharSelect.SetChannelIndex(0);
    g_nTheme = 1;
    g_nStage = 1;
}

// The body runs before the members are destroyed, so the dialogs are gone while the text tables
// still exist. The chat window pointer is cleared here but not deleted.
ReplyScene::~ReplyScene() {
    DestroyGameDialogs();
    g_pChatWindow = nullptr;
}

MessengerReplyTest::MessengerReplyTest() : m_data(std::make_unique<MessengerCommunityData>()) {}
MessengerReplyTest::~MessengerReplyTest() = default;

// Returns an empty string when there is no line yet or the newest one has no text, so a test can
// compare the result without checking first.
std::u16string NewestSystemLine() {
    if (g_SystemMsg.m_nCount <= 0) return u"";
    const char16_t* t = g_SystemMsg.GetText(g_SystemMsg.m_nCount - 1);
    return t ? t : u"";
}

// Copies the cell texts row by row, so the result stays valid when a later reply refills the list.
// A dialog or list that is not there gives no rows, the same as an empty list.
std::vector<std::vector<std::u16string>> ListRows(int dialog, int control) {
    std::vector<std::vector<std::u16string>> rows;
    CGUIDialog* d = FindGameDialog(dialog);
    if (auto* l = d ? static_cast<CGUIListControl*>(d->GetControl(control, GUI_CONTROL_LISTCONTROL)) : nullptr)
        for (int i = 0; i < l->GetSize(); ++i) rows.push_back(l->GetItem(i)->vecText);
    return rows;
}

// The opcode takes bytes 0 and 1, so the offsets used in the tests count from the start of the
// message and the first field can begin at byte 2.
fixture::RecordImage MessengerReplyTest::Record(int opcode, size_t size) {
    fixture::RecordImage r(size);
    r.U16(0, static_cast<uint16_t>(opcode));
    return r;
}

// The context is new for each call, but it refers to the same data and sink, so sent requests add
// up over the replies of one test.
void MessengerReplyTest::Reply(const std::vector<uint8_t>& bytes) {
    ReplyContext ctx{*m_data, m_sink};
    // The opcode is put together from the message itself, low byte first: 0x11 and 0x0E give
    // 0x0E11, which is 3601. Fewer than two bytes give opcode 0.
    const int opcode = bytes.size() >= 2 ? bytes[0] | (bytes[1] << 8) : 0;
    DispatchMessengerReply(ctx, opcode, bytes.data(), static_cast<int>(bytes.size()));
}

// Reads the box and closes it, so a second call without a new notice returns an empty string. That
// is how the tests show that a reply opened nothing.
std::u16string MessengerReplyTest::TakeNotice() {
    if (!fixture::MessageBoxShown()) return u"";
    std::u16string t = fixture::MessageBoxText();
    // Saved before the reset and written back after it, so that NoticeKind can still be asked once
    // the text has been taken.
    const int kind = g_nMessageBoxKind;
    fixture::ResetMessageBox();
    g_nMessageBoxKind = kind;
    return t;
}

int MessengerReplyTest::NoticeKind() const { return g_nMessageBoxKind; }

std::u16string MessengerReplyTest::LastSystemLine() const { return NewestSystemLine(); }

// Gives the control itself for checks on colour, key or state. It is null without the dialog, and
// the items belong to the list, so fetch them again after each reply.
CGUIListControl* MessengerReplyTest::ListOf(int dialog, int control) {
    CGUIDialog* d = FindGameDialog(dialog);
    return d ? static_cast<CGUIListControl*>(d->GetControl(control, GUI_CONTROL_LISTCONTROL)) : nullptr;
}

std::vector<std::vector<std::u16string>> MessengerReplyTest::Rows(int dialog, int control) {
    return ListRows(dialog, control);
}
