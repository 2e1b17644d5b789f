// The couple feature against the loopback field server: the bind request and its answers byte
// for byte, the ten-second windows and the cooldown on the update steps, the divorce fee and
// kind, the couple's page and the lover window, and the ceremony banner in the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FrameRate.h"
#include "core/ScreenSize.h"
#include "core/NarrowText.h"
#include "core/TextUtil.h"
#include "features/CCoupleUI.h"
#include "features/CItemProperty.h"
#include "features/CWedding.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/jFontManager.h"
#include "scenes/MyCharSelect.h"
#include "support/AvatarPacks.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/MotionWriter.h"
#include "platform/FileSystem.h"
#include "support/PumpMessages.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "objects/jObject_Player.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "ui/InvenGridState.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Plays the server's side of the couple messages and checks what the UI makes of them. A test
// builds a message body, Deliver sends it from the peer and pumps until a visible effect appears,
// and the test then reads the UI's fields, statics, message lines or pixels. In the other
// direction, Click feeds button events to the UI and the packets that reach the peer are compared
// by offset. Timers advance only through explicit Update calls, so step counts are exact. The UI,
// the player's state and the page dialog are globals, which is why the fixture sets them before
// each test and puts them back afterwards.
Bytes Body(size_t size) { return Bytes(size - 12, 0); }
// Offsets count from the start of the whole message, but the body lacks the 12 header bytes, so
// offset 16 lands at index 4. The caller must keep the offset at 12 or more and the four bytes
// within the body.
void Put32(Bytes& b, int at, int32_t v) { std::memcpy(b.data() + at - 12, &v, 4); }
// Copies the characters without a terminator; the zeros that Body filled in end the name.
void PutName(Bytes& b, int at, const std::string& name) { std::memcpy(b.data() + at - 12, name.data(), name.size()); }
// Takes a received packet, which still has its header, so nothing is subtracted from the offset
// here.
int32_t Int32At(const Bytes& p, int at) {
    int32_t v = 0;
    std::memcpy(&v, p.data() + at, 4);
    return v;
}
// Bytes 6 and 7 of the header, low byte first: 0x37 followed by 0x03 reads as 0x0337.
int Check(const Bytes& p) { return p[6] | p[7] << 8; }

// The display and the text tables are members, so they are built before SetUp runs and outlive
// TearDown. SetUp can therefore check both before it touches the UI.
class CoupleUI : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        std::u16string me = u"Me";
        // The whole array is zeroed before the copy, so the name ends properly whatever length an
        // earlier test left there.
        std::fill(std::begin(g_MyInfoState.m_szName), std::end(g_MyInfoState.m_szName), u'\0');
        std::copy(me.begin(), me.end(), g_MyInfoState.m_szName);
        g_MyInfoState.m_i64Money = 0;
        g_MyInfoState.m_cSex = 0;
        g_MyCharSelect.SetChannelIndex(0);
        // The bind request carries this page number, and the first test expects to find the 2 at
        // offset 12.
        g_nUsePage = 2;
        // The couple page's statics, as the dialog build makes them.
        for (int id : {71431, 71432, 71433, 71434, 71435, 71436, 71437, 71438, 71439, 71443})
            if (!g_Dialog71300.GetStatic(id)) g_Dialog71300.AddStatic(id, 10, 10, nullptr, 0, false);
        ui().Init();
        Start();
    }
    // Undoes in the globals what a test may have changed, so the next one starts with no partner,
    // no couple record and no money. The base class goes last because its session is still in
    // place while the UI is released.
    void TearDown() override {
        ui().Release();
        ui().Reset();
        g_Dialog71300.RemoveTempControls();
        ui().m_szPartnerName[0] = 0;
        // The record is indexed by the same offsets as the message that fills it, so its data
        // begins at 12 and the bytes before that are left alone.
        std::memset(ui().m_abCoupleRecord + 12, 0, CCoupleUI::kCoupleRecordBytes - 12);
        g_MyInfoState.m_i64Money = 0;
        g_MyInfoState.m_cSex = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        g_nUsePage = -1;
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    static CCoupleUI& ui() { return g_CoupleUI; }
    // The condition must be false before the send. If it already holds, the pump can stop before
    // the message has been handled and the checks that follow would look at old state.
    bool Deliver(uint16_t id, const Bytes& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // A message whose handling shows nothing by itself: a later 532 marks that it was handled.
    bool DeliverThenMark(uint16_t id, const Bytes& body) {
        Bytes notice = Body(36);
        PutName(notice, 12, "Mark");
        // In a 532 notice, byte 32 chooses the text: 2 announces a couple and 3 a parting.
        notice[32 - 12] = 2;
        // Counting first lets one test use the mark several times, since success means one line
        // more than before. The mark proves the earlier message was handled because the two are
        // handled in the order they were sent.
        const int before = LinesOf(u"Mark is a couple");
        return peer.SendMessage(fixture::GamePacket(id, body)) &&
               Deliver(532, notice, [&] { return LinesOf(u"Mark is a couple") > before; });
    }
    // Compares whole lines with the raw table text. A text with %s or %d in it would not match
    // once filled in, so those go through LinesOf with the finished wording.
    int Lines(int text) {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (const char16_t* t = g_SystemMsg.GetText(i)) n += std::u16string(t) == GetStringText(text);
        return n;
    }
    int LinesOf(const std::u16string& text) {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (const char16_t* t = g_SystemMsg.GetText(i)) n += t == text;
        return n;
    }
    // Searches the five windows for the control, so a test needs only its id. An id found in none
    // of them still raises the event, with a null control.
    void Click(int id) {
        for (CGUIDialog* d : {&ui().m_BindRequest, &ui().m_Divorce, &ui().m_Applicant, &ui().m_Respondent,
                              &ui().m_LoverInfo})
            if (CGUIControl* c = d->FindControl(id)) return CCoupleUI::OnEvent(257, id, c);
        CCoupleUI::OnEvent(257, id, nullptr);
    }
    // Shows the window before typing, which reopens it if an earlier request has closed it. The
    // ASSERT leaves only this helper, so a missing edit box marks the test as failed but does not
    // stop it here.
    void TypeName(const char16_t* name) {
        ui().ShowBindRequest();
        CGUIIMEEditBox* e = ui().m_BindRequest.GetIMEEditBox(70491);
        ASSERT_NE(e, nullptr);
        e->SetText(name);
    }
    // The answer is 36 bytes: the result at 12, then 20 bytes for the name from 16.
    Bytes Ack(int32_t result, const std::string& name) {
        Bytes b = Body(36);
        Put32(b, 12, result);
        PutName(b, 16, name);
        return b;
    }
    Bytes Result(int32_t result) {
        Bytes b = Body(16);
        Put32(b, 12, result);
        return b;
    }
    // A missing static and one without text both give an empty string, so the comparison fails
    // with a readable message and no null pointer is followed.
    std::u16string StaticText(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        return s && s->GetText() ? std::u16string(s->GetText()) : std::u16string();
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::ScopedTextTables texts{{{1041059, "Wait a minute"}, {1044015, "Type a name"}, {1100052, "Not here"},
                                     {1065061, "Refused"}, {1030009, "Closing in %d"}, {1030014, "Closed"},
                                     {1140329, "Three"}, {1140330, "Two"}, {1140331, "One"},
                                     {1080138, "Not enough money"}, {1150094, "Other channel"},
                                     {1041067, "Divorced"}, {1041005, "%s is a couple"}, {1041003, "%s parted"},
                                     {1041066, "No lover"}, {1150031, "No channel"}, {1041070, "Channel"},
                                     {1071012, "Fee 5M"}, {1071010, "Fee 1M"}, {1071011, "Fee 20M"},
                                     {1041097, "Date %s"}, {1041081, "Date set"}},
                                    {}};
};

TEST_F(CoupleUI, TheBindRequestGoesWithPageSlotAndNameUnlessRefusedHere) {
    ui().m_nRequestSlot = 7;
    // A positive cooldown makes the click answer with the wait text. The -1 set further down means
    // no cooldown is running, which leaves the empty name as the one reason to refuse.
    ui().m_nCooldown = 5;
    TypeName(u"Ann");
    Click(70489);
    EXPECT_EQ(Lines(1041059), 1);
    ui().m_nCooldown = -1;
    TypeName(u"");
    Click(70489);
    EXPECT_EQ(Lines(1044015), 1);
    EXPECT_TRUE(RequestsSinceLast().empty()) << "neither refusal sends";
    TypeName(u"Ann");
    Click(70489);
    const auto sent = Received(522);
    ASSERT_EQ(sent.size(), 1u);
    // 40 bytes are the 12 of the header, 4 for the page, 4 for the slot and 20 for the name.
    ASSERT_EQ(sent[0].size(), 40u);
    EXPECT_EQ(Check(sent[0]), 0x0337);
    EXPECT_EQ(Int32At(sent[0], 12), 2);
    EXPECT_EQ(Int32At(sent[0], 16), 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 20)), "Ann");
    EXPECT_FALSE(ui().m_BindRequest.IsVisible());
}

TEST_F(CoupleUI, ALongNameIsCutToKeepTheFieldsTerminator) {
    TypeName(u"ABCDEFGHIJKLMNOP");
    // The edit box keeps 16 characters; a 20-byte field with its NUL keeps 19 of a name.
    CGUIIMEEditBox* e = ui().m_BindRequest.GetIMEEditBox(70491);
    char16_t typed[32] = {};
    e->GetText(typed, 32);
    Click(70489);
    const auto sent = Received(522);
    ASSERT_EQ(sent.size(), 1u);
    const std::string name(reinterpret_cast<const char*>(sent[0].data() + 20));
    EXPECT_LE(name.size(), 19u);
    // The name field covers bytes 20 to 39, so byte 39 is its last and has to stay NUL however
    // much was typed.
    EXPECT_EQ(sent[0][39], 0);
    // The expected name comes from what the edit box really kept, so the check holds for whatever
    // limit the box applies.
    EXPECT_EQ(name, NarrowText(typed).substr(0, 19));
}

TEST_F(CoupleUI, TheRequestAnswerOpensTheSidesWindowsOrSaysWhy) {
    // The result decides the outcome: -10 shows a line and opens nothing, 1 opens the applicant's
    // window, and 2 opens the respondent's.
    ASSERT_TRUE(Deliver(523, Ack(-10, ""), [&] { return Lines(1100052) == 1; }));
    EXPECT_FALSE(ui().IsApplicantOpen());
    ASSERT_TRUE(Deliver(523, Ack(1, "Ann"), [&] { return ui().IsApplicantOpen(); }));
    EXPECT_EQ(ui().m_nRequestState, 1);
    EXPECT_EQ(std::u16string(ui().m_szPartnerName), u"Ann");
    // No Update has run yet, so the timer still holds its full 400 steps. For a ten-second window
    // that makes 40 steps a second.
    EXPECT_EQ(ui().m_nAnswerTimer, 400);
    // The applicant's window shows the local player's name, while the respondent's below shows the
    // name that came with the message, in quotes.
    EXPECT_EQ(StaticText(ui().m_Applicant, 70493), u"{0xFFFEBEF1}Me{END}");
    ui().m_Applicant.SetVisible(false);
    ASSERT_TRUE(Deliver(523, Ack(2, "Bob"), [&] { return ui().IsRespondentOpen(); }));
    EXPECT_EQ(StaticText(ui().m_Respondent, 70498), u"{0xFF76FFF4}  \"Bob\"  {END}");
}

TEST_F(CoupleUI, ANameCannotOpenAColourTagOfItsOwn) {
    ASSERT_TRUE(Deliver(523, Ack(2, "{0xFFFF0000}X"), [&] { return ui().IsRespondentOpen(); }));
    const std::u16string shown = StaticText(ui().m_Respondent, 70498);
    EXPECT_EQ(shown.find(u"{0xFFFF0000}"), std::u16string::npos);
    // Only the opening brace is replaced, by a round bracket. That is enough to stop the text from
    // being read as a tag, so the closing brace may stay.
    EXPECT_NE(shown.find(u"(0xFFFF0000}X"), std::u16string::npos);
    // The name itself is kept as it came.
    EXPECT_EQ(std::u16string(ui().m_szPartnerName), u"{0xFFFF0000}X");
}

// The ceremony's petals (effect 2906 of the normal effect pack) fall in the layer it draws.
TEST_F(CoupleUI, TheCeremonyLetsItsPetalsFallWhereItDrawsThem) {
    fixture::ScopedCwd cwd("couplepetals");
    fixture::MotionRecord motion;
    motion.name = "fx";
    fixture::MotionActionRecord act;
    act.name = "a";
    for (int i = 0; i < 4; ++i) act.frames.push_back(fixture::Frame(2, 0));
    // Five actions of four frames give the effect a complete motion to play, whichever of the five
    // is asked for.
    for (int a = 0; a < 5; ++a) motion.actions.push_back(act);
    cwd.Dir().Write("data/OBJ/effect/normal1.csp", fixture::WriteSpritePack({{0, 0, {2906}, fixture::SimpleSprite(1)}}));
    cwd.Dir().Write("data/OBJ/effect/normal1.cmo", fixture::WriteMotionPack({{0, 0, {2906}, fixture::WriteMotion(motion)}}));
    // The pack files were written a moment ago, so a file lookup cached earlier must not be used
    // to decide whether they exist.
    plat::fs::InvalidateCache();
    // The global pack list is swapped for one holding just this pack, and the old pointer is kept
    // so it can go back at the end.
    jSpritePackList* savedPacks = g_pSpritePackList;
    g_pSpritePackList = new jSpritePackList;
    jSpritePack pack;
    ASSERT_TRUE(pack.Load(u"./data/OBJ/effect/normal1.csp", false));
    ASSERT_TRUE(pack.LoadMotions(u"./data/OBJ/effect/normal1.cmo"));
    g_pSpritePackList->SetPack(pack, 41);
    const int savedFps = g_nRenFps;
    g_nRenFps = 60;

    ui().m_nRequestState = 1;
    ASSERT_TRUE(Deliver(525, Result(1), [&] { return ui().m_nRequestState == 2; }));
    int petals = 0;
    // Petals come and go during the run, so the highest count is kept, not the last one. The
    // pointer is tested again after Update because that call may itself delete the particles.
    for (int i = 0; i < 400 && ui().m_pParticles; ++i) {
        ui().Update();
        if (ui().m_pParticles) petals = std::max(petals, static_cast<int>(ui().m_pParticles->Layer(0).Count()));
    }
    EXPECT_GT(petals, 0);

    // The petals go before the pack their sprites belong to.
    delete ui().m_pParticles;
    // After the delete, the null pointer and the -1 keep any later call from reaching the freed
    // particles.
    ui().m_pParticles = nullptr;
    ui().m_nParticleLife = -1;
    g_nRenFps = savedFps;
    delete g_pSpritePackList;
    g_pSpritePackList = savedPacks;
}

TEST_F(CoupleUI, TheBindResultStartsTheCeremonyOrTheCooldown) {
    ui().m_nRequestState = 1;
    ASSERT_TRUE(Deliver(523, Ack(1, "Ann"), [&] { return ui().IsApplicantOpen(); }));
    // Result 1 closes the applicant's window, stops the answer timer at -1 and starts both
    // counters: 400 for the ceremony and 1000 for the particles.
    ASSERT_TRUE(Deliver(525, Result(1), [&] { return ui().m_nRequestState == 2; }));
    EXPECT_FALSE(ui().IsApplicantOpen());
    EXPECT_EQ(ui().m_nCeremonyCounter, 400);
    EXPECT_EQ(ui().m_nParticleLife, 1000);
    EXPECT_NE(ui().m_pParticles, nullptr);
    EXPECT_EQ(ui().m_nAnswerTimer, -1);
    // The ceremony runs 400 steps and the particles live 1000.
    for (int i = 0; i < 400; ++i) ui().Update();
    EXPECT_EQ(ui().m_nRequestState, 0);
    EXPECT_EQ(ui().m_nBannerAlpha, 0);
    // 400 steps have passed, so 599 more make 999 and leave the particles one step to live. The
    // next Update is the thousandth: it removes them and sets the banner's alpha back to 255.
    for (int i = 0; i < 599; ++i) ui().Update();
    EXPECT_NE(ui().m_pParticles, nullptr);
    ui().Update();
    EXPECT_EQ(ui().m_pParticles, nullptr);
    EXPECT_EQ(ui().m_nBannerAlpha, 255);

    ASSERT_TRUE(Deliver(525, Result(2), [&] { return Lines(1065061) == 1; }));
    EXPECT_EQ(ui().m_nCooldown, 2400);
    EXPECT_EQ(ui().m_nRequestState, 0);
    // 2399 of the 2400 steps leave the cooldown at 1, which must still refuse. One more Update
    // brings it to 0, and the same click then sends the request.
    for (int i = 0; i < 2399; ++i) ui().Update();
    EXPECT_EQ(ui().m_nCooldown, 1);
    TypeName(u"Ann");
    Click(70489);
    EXPECT_EQ(Lines(1041059), 1);
    ui().Update();
    Click(70489);
    EXPECT_EQ(Received(522).size(), 1u);
}

TEST_F(CoupleUI, TheApplicantCountsDownAndClosesTheRespondentStaysSilent) {
    ASSERT_TRUE(Deliver(523, Ack(1, "Ann"), [&] { return ui().IsApplicantOpen(); }));
    // 280 steps leave 120 on the timer, where the 3 is announced. The 2 follows at 80 and the 1 at
    // 40, and at 0 the window closes.
    for (int i = 0; i < 400 - 120; ++i) ui().Update();
    EXPECT_EQ(LinesOf(u"Closing in 3"), 1);
    for (int i = 0; i < 40; ++i) ui().Update();
    EXPECT_EQ(LinesOf(u"Closing in 2"), 1);
    for (int i = 0; i < 40; ++i) ui().Update();
    EXPECT_EQ(LinesOf(u"Closing in 1"), 1);
    for (int i = 0; i < 40; ++i) ui().Update();
    EXPECT_FALSE(ui().IsApplicantOpen());
    EXPECT_EQ(Lines(1030014), 1);
    EXPECT_EQ(ui().m_nAnswerTimer, -1);

    // Reading the requests here discards what was sent so far, so the emptiness check at the end
    // speaks for the respondent alone.
    RequestsSinceLast();
    ASSERT_TRUE(Deliver(523, Ack(2, "Bob"), [&] { return ui().IsRespondentOpen(); }));
    for (int i = 0; i < 400; ++i) ui().Update();
    EXPECT_FALSE(ui().IsRespondentOpen());
    // The respondent's countdown uses a separate text for each number, where the applicant's fills
    // one text with the digit. Their sum of 3 therefore stands for the whole countdown.
    EXPECT_EQ(Lines(1140329) + Lines(1140330) + Lines(1140331), 3);
    EXPECT_TRUE(RequestsSinceLast().empty()) << "a silent respondent answers nothing";
}

TEST_F(CoupleUI, TheRespondentsAnswerIsOneByte) {
    // Yes comes first and no second, and the loop over the sent packets relies on that order.
    for (int yes : {1, 0}) {
        ASSERT_TRUE(Deliver(523, Ack(2, "Bob"), [&] { return ui().IsRespondentOpen(); }));
        Click(yes ? 70499 : 70500);
        EXPECT_FALSE(ui().IsRespondentOpen());
    }
    const auto sent = Received(524, 2);
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The packet is the 12-byte header plus 4 bytes, and the answer sits in the first of
        // those, at offset 12.
        ASSERT_EQ(sent[i].size(), 16u);
        EXPECT_EQ(Check(sent[i]), 0x0321);
        EXPECT_EQ(sent[i][12], i == 0 ? 1 : 0);
    }
}

TEST_F(CoupleUI, TheDivorceFeeAndKindFollowTheChannelAndTheDays) {
    // The channel byte is the channel index plus one, and 0 means no channel: a byte of 3 goes
    // with index 2, so index 1 is refused. On a channel the fee is 5000000. Without one it is
    // 1000000 from day 31 and 20000000 up to day 30. The money sits exactly on the fee or one
    // below it to test both sides of the limit. Status 3 sends kind 6 where status 2 sends 3.
    struct Case {
        const char* name;
        int channelByte, days, status, channelIndex;
        int64_t money;
        int kind;  // 0: nothing sent
        int box;   // the box text, 0: none
    } const cases[] = {
        {"another channel's couple", 3, 0, 2, 1, 5000000, 0, 1150094},
        {"this channel, status 2", 3, 0, 2, 2, 5000000, 3, 0},
        {"this channel, status 3", 3, 0, 3, 2, 5000000, 6, 0},
        {"this channel without the fee", 3, 0, 2, 2, 4999999, 0, 1080138},
        {"no channel, long together", 0, 31, 2, 0, 1000000, 2, 0},
        {"no channel, short together", 0, 30, 3, 0, 20000000, 4, 0},
        {"no channel, short, not enough", 0, 30, 2, 0, 19999999, 0, 1080138},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::ResetMessageBox();
        // Cleared for every case so that ShowDivorce works the option out from this case's record
        // and not from the previous one.
        ui().m_nDivorceOption = 0;
        ui().m_abCoupleRecord[112] = static_cast<uint8_t>(c.channelByte);
        std::memcpy(ui().m_abCoupleRecord + 120, &c.days, 4);
        ui().m_nCoupleStatus = c.status;
        g_MyCharSelect.SetChannelIndex(c.channelIndex);
        g_MyInfoState.m_i64Money = c.money;
        // Drops whatever earlier cases sent, so the single packet or the empty list below belongs
        // to this click.
        RequestsSinceLast();
        ui().ShowDivorce();
        EXPECT_EQ(ui().m_Divorce.m_nBackgroundFrame, c.status == 3 ? 1 : 0);
        Click(70502);
        if (c.box) {
            EXPECT_EQ(fixture::MessageBoxText(), GetStringText(c.box));
            // A refusal leaves the divorce window open behind the message box; a request that was
            // sent closes it.
            EXPECT_TRUE(ui().m_Divorce.IsVisible());
        }
        const auto sent = RequestsSinceLast();
        if (c.kind == 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 16u);
        // The message id is in bytes 2 and 3, low byte first.
        EXPECT_EQ(sent[0][2] | sent[0][3] << 8, 526);
        EXPECT_EQ(Check(sent[0]), 0x0323);
        EXPECT_EQ(sent[0][12] | sent[0][13] << 8, c.kind);
        EXPECT_FALSE(ui().m_Divorce.IsVisible());
    }
}

// The divorce window's two buttons wear the shared confirm and cancel pictures, sized to them, so
// that a player sees and presses them.
TEST_F(CoupleUI, TheDivorceButtonsWearTheSharedConfirmAndCancel) {
    // The destructor empties the two global sprite slots on every way out, including the early
    // return of a failed ASSERT.
    struct Emptied {
        ~Emptied() {
            g_GUISprites[GUI_SPRITE_BTN_OK].Clear();
            g_GUISprites[GUI_SPRITE_BTN_CANCEL].Clear();
        }
    } emptied;
    ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[GUI_SPRITE_BTN_OK], {{40, 20, 0x20C020}}));
    ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[GUI_SPRITE_BTN_CANCEL], {{44, 22, 0xC02020}}));
    // SetUp already built the windows while the two slots were empty. Building them again lets the
    // buttons take their pictures and their sizes, 40 by 20 and 44 by 22.
    ui().Release();
    ui().Init();
    const struct {
        int id, slot, x, y, w, h;
    } buttons[] = {{70502, GUI_SPRITE_BTN_OK, 42, 317, 40, 20}, {70503, GUI_SPRITE_BTN_CANCEL, 108, 319, 44, 22}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        CGUIButton* button = ui().m_Divorce.GetButton(b.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_pSprite, &g_GUISprites[b.slot]);
        EXPECT_EQ(button->m_x, b.x);
        EXPECT_EQ(button->m_y, b.y);
        EXPECT_EQ(button->m_width, b.w);
        EXPECT_EQ(button->m_height, b.h);
    }
}

TEST_F(CoupleUI, AnOptionCheaperThanTheCaseAsksForTheDifference) {
    // The window was opened for the short-together fee of another couple record: a channel
    // couple now costs more than the stored option.
    ui().m_nCoupleStatus = 2;
    // More than the highest fee of 20000000, so a refusal here cannot come from a lack of money.
    g_MyInfoState.m_i64Money = 30000000;
    ui().ShowDivorce();
    // The record is all zero at this point, so no channel and 0 days make this the short-together
    // option, 1.
    EXPECT_EQ(ui().m_nDivorceOption, 1);
    const int days = 31;
    std::memcpy(ui().m_abCoupleRecord + 120, &days, 4);
    // Option 2 stands for the fee of 1000000, but channel byte 1 with index 0 now makes this a
    // couple of this channel, which costs 5000000. The click must ask with the 5M text and send
    // nothing.
    ui().m_nDivorceOption = 2;
    ui().m_abCoupleRecord[112] = 1;
    g_MyCharSelect.SetChannelIndex(0);
    RequestsSinceLast();
    Click(70502);
    EXPECT_EQ(fixture::MessageBoxText(), GetStringText(1071012));
    EXPECT_TRUE(RequestsSinceLast().empty());
}

TEST_F(CoupleUI, DivorceResultsAndNoticesSayTheirTexts) {
    Bytes r = Body(20);
    Put32(r, 12, 3);
    Put32(r, 16, 0);
    ASSERT_TRUE(Deliver(527, r, [] { return fixture::MessageBoxShows(70505); }));
    EXPECT_EQ(fixture::MessageBoxText(), GetStringText(1041067));
    Bytes n = Body(36);
    PutName(n, 12, "Ann");
    n[32 - 12] = 3;
    ASSERT_TRUE(Deliver(532, n, [&] { return LinesOf(u"Ann parted") == 1; }));
    // An empty name says nothing.
    ASSERT_TRUE(DeliverThenMark(532, Body(36)));
    // An empty name put into either text would leave exactly these wordings, so a count of 0 shows
    // that neither was printed.
    EXPECT_EQ(LinesOf(u" parted") + LinesOf(u" is a couple"), 0);
}

TEST_F(CoupleUI, TheCouplePageShowsItsDatesAndChannel) {
    Bytes b = Body(152);
    b[12 - 12] = 2;
    // The name starts at the odd offset 13, directly behind the status byte at 12.
    PutName(b, 13, "Ann");
    const int32_t at128 = 1700000000;  // local date-time shown below
    Put32(b, 128, at128);
    Put32(b, 116, 42);
    ASSERT_TRUE(Deliver(531, b, [&] { return ui().m_nCoupleStatus == 2; }));
    EXPECT_EQ(StaticText(g_Dialog71300, 71437), CoupleDateTime(at128));
    EXPECT_EQ(StaticText(g_Dialog71300, 71439), GetStringText(1150031));
    EXPECT_EQ(StaticText(g_Dialog71300, 71432), u"42");
    EXPECT_EQ(std::u16string(ui().m_szPartnerName), u"Ann");
    b[112 - 12] = 4;
    // The status is 2 in both messages, so waiting for it would succeed at once. The channel byte
    // is what tells the second message from the first.
    ASSERT_TRUE(Deliver(531, b, [&] { return ui().m_abCoupleRecord[112] == 4; }));
    // With a channel, static 71437 gives up its date for the channel text and 71439 shows the
    // number. With byte 0 the first held the date and the second said there was no channel.
    EXPECT_EQ(StaticText(g_Dialog71300, 71437), GetStringText(1041070));
    EXPECT_EQ(StaticText(g_Dialog71300, 71439), u"4");
}

// Every date answer writes into the one letter: the window does not gather a box set per answer.
TEST_F(CoupleUI, EachDateAnswerWritesIntoTheSameLetter) {
    Bytes r = Body(20);
    Put32(r, 12, 1);
    Put32(r, 16, 1700000000);
    ASSERT_TRUE(Deliver(529, r, [&] { return Lines(1041081) == 1; }));
    // Counted after the first answer, since that one may still add the controls of the letter.
    // From the second on, the number must not change.
    const int controls = g_Dialog71300.GetControlCount();
    // One hour later than the first time, so the letter's text shows which answer was written
    // last.
    Put32(r, 16, 1700003600);
    ASSERT_TRUE(Deliver(529, r, [&] { return Lines(1041081) == 2; }));
    EXPECT_EQ(g_Dialog71300.GetControlCount(), controls);
    CGUIIMEEditBox* letter = g_Dialog71300.GetIMEEditBox(71346);
    ASSERT_NE(letter, nullptr);
    char16_t text[128] = {};
    letter->GetText(text);
    EXPECT_EQ(std::u16string(text), u"Date " + CoupleDateTime(1700003600));
}

TEST_F(CoupleUI, DatesCountTheYearFromTwoThousand) {
    // 2024-03-05 12:00 UTC lies on the 5th in every time zone.
    const std::u16string d = CoupleDate(1709640000);
    ASSERT_EQ(d.size(), 8u);
    // Only year and month are compared, 2024 giving 24. The date is local, so the day is left to
    // the next check, where the date-time must begin with the same eight characters.
    EXPECT_EQ(d.substr(0, 6), u"24-03-");
    EXPECT_EQ(CoupleDateTime(1709640000).substr(0, 8), d);
}

TEST_F(CoupleUI, TheLoverWindowOpensBesideThePlayerMenuAndAFailureClosesIt) {
    g_Dialog36000.SetSize(150, 100);
    Bytes b = Body(104);
    PutName(b, 12, "Ann");
    ASSERT_TRUE(Deliver(540, b, [&] { return ui().m_LoverInfo.IsVisible(); }));
    // The menu is placed at 230 and is 150 wide, so its right edge is at 380. The lover window
    // starts at 379, one pixel inside that edge, and 18 below the menu's top.
    EXPECT_EQ(ui().m_LoverInfo.m_x, 150 + 229);
    EXPECT_EQ(ui().m_LoverInfo.m_y, 218);
    EXPECT_EQ(g_Dialog36000.m_x, 230);
    EXPECT_EQ(g_Dialog36000.m_y, 200);
    EXPECT_EQ(ui().m_abPartnerRecord[12], 'A');
    Bytes fail = Body(16);
    fail[0] = 1;
    // A positive result leaves nothing to wait for, so the mark shows that the message has been
    // handled before the window is checked.
    ASSERT_TRUE(DeliverThenMark(539, fail));
    EXPECT_TRUE(ui().m_LoverInfo.IsVisible()) << "a positive result changes nothing";
    fail[0] = 0;
    ASSERT_TRUE(Deliver(539, fail, [&] { return Lines(1041066) == 1; }));
    EXPECT_FALSE(ui().m_LoverInfo.IsVisible());
    // The failure also wipes the partner's record, whose first name byte held the A of Ann.
    EXPECT_EQ(ui().m_abPartnerRecord[12], 0);
}

TEST_F(CoupleUI, TheBannerPutsTheNamesBySexAndFades) {
    // The banner array takes over the raw pointer that release() gives up, so no smart pointer in
    // the test frees the sprite.
    ui().m_apSprite[CCoupleUI::Banner] =
        fixture::MakeSolidSprite({{20, 20, 0x102030}, {20, 20, 0x102030}, {20, 20, 0x102030}, {10, 10, 0x203040},
                                  {40, 40, 0x304050}, {10, 10, 0x203040}})
            .release();
    std::u16string longName = u"MMMMMMMMMMMM";
    // The copy brings no terminator. The zeros that SetUp wrote over the whole array end these
    // twelve letters.
    std::copy(longName.begin(), longName.end(), g_MyInfoState.m_szName);
    std::u16string partner = u"i";
    std::copy(partner.begin(), partner.end(), ui().m_szPartnerName);
    ui().m_szPartnerName[1] = 0;
    // The ceremony's state is set directly, with no message: running, 100 of its 400 steps gone,
    // and the banner fully opaque.
    ui().m_nRequestState = 2;
    ui().m_nCeremonyCounter = 300;
    ui().m_nBannerAlpha = 255;
    const int W = GetScreenWidth();
    auto lit = [&](int cx) {
        int n = 0;
        for (int y = 205; y < 240; ++y)
            for (int x = cx - 60; x < cx + 60; ++x) {
                // Green takes bits 5 to 10 of a 565 pixel and ranges up to 63. The brightest
                // sprite frame has a green of 0x50, which becomes 20, so a value above 40 comes
                // from lettering.
                uint16_t p = 0;
                // Brighter than the band: a letter.
                if (display.Pixel(x, y, &p) && ((p >> 5) & 0x3F) > 40) ++n;
            }
        return n;
    };
    for (int sex : {1, 2}) {
        SCOPED_TRACE(sex);
        g_MyInfoState.m_cSex = static_cast<int8_t>(sex);
        display.Device().Clear(0xFF000000u, 1.0f);
        ui().Render();
        // The names are queued while rendering and reach the back buffer only with this flush, so
        // the pixels must be read after it.
        g_pFontManager->Flush();
        // Twelve wide letters light far more pixels than a single i, so comparing the two boxes
        // tells which name is on which side.
        const int left = lit(W / 2 - 142), right = lit(W / 2 + 175);
        if (sex == 1) EXPECT_GT(left, right) << "the local (long) name sits left";
        else EXPECT_GT(right, left);
    }
    // The band's middle frame is stretched across the screen at (W/2 - 1, 200).
    uint16_t p = 0;
    ASSERT_TRUE(display.Pixel(40, 160, &p));
    EXPECT_NE(p, 0);
    g_MyInfoState.m_cSex = 0;
    display.Device().Clear(0xFF000000u, 1.0f);
    ui().Render();
    g_pFontManager->Flush();
    EXPECT_EQ(lit(W / 2 - 142) + lit(W / 2 + 175), 0) << "no names without a sex value";
}

TEST_F(CoupleUI, TheMarkListReachesThePlayersPresentWithinItsCount) {
    jMap map;
    map.SetBounds(RECT{0, 0, 2000, 1000});
    auto project = std::make_unique<jProject>();
    project->m_pMap = &map;
    g_pProject = project.get();
    // The map is the test's: the project must not delete it.
    struct Unset {
        // Declared after the project, so it is destroyed first: the map is detached and the global
        // cleared while the project still exists.
        jProject* p;
        ~Unset() {
            p->m_pMap = nullptr;
            g_pProject = nullptr;
        }
    } unset{project.get()};
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = project->GetPlayer(i);
        p->m_bActive = true;
        p->m_nServerId = 1000 + i;
        p->m_byCoupleMark = 0;
    }
    auto list = [](int32_t count, int entries, uint8_t mark) {
        // 1616 bytes are the 12 of the header, a 4-byte count and 200 entries of 8. An entry holds
        // the id first and the mark in its fifth byte.
        Bytes b = Body(1616);
        Put32(b, 12, count);
        for (int i = 0; i < entries; ++i) {
            Put32(b, 16 + 8 * i, 1000 + 2 * i);  // every other player, then ids no one has
            b[16 + 8 * i + 4 - 12] = mark;
        }
        return b;
    };
    auto marked = [&] {
        int n = 0;
        for (int i = 0; i < jProject::kPlayers; ++i) n += project->GetPlayer(i)->m_byCoupleMark != 0;
        return n;
    };
    ASSERT_TRUE(DeliverThenMark(536, list(0, 200, 3)));
    EXPECT_EQ(marked(), 0) << "a count of 0 changes nothing";
    // Entries carry the ids 1000, 1002 and so on. Those up to 1248 match players, which makes 125
    // marks, and the remaining 75 entries match nobody.
    ASSERT_TRUE(Deliver(536, list(200, 200, 3), [&] { return marked() == 125; }));
    EXPECT_EQ(project->GetPlayer(248)->m_byCoupleMark, 3);
    EXPECT_EQ(project->GetPlayer(1)->m_byCoupleMark, 0);
    // A count beyond the list is held to the 200 entries; one beyond what arrived to those.
    for (int i = 0; i < jProject::kPlayers; ++i) project->GetPlayer(i)->m_byCoupleMark = 0;
    Bytes shortList = list(5000, 2, 4);
    // The body is cut to the count and two entries, 20 bytes in all, while the count still claims
    // 5000. Two marks show that the handler stops where the data ends.
    shortList.resize(4 + 8 * 2);
    ASSERT_TRUE(Deliver(536, shortList, [&] { return marked() == 2; }));
    // Message 535 is the single form: one id at 12 and its mark at 16. Id 1001 is player 1, whom
    // the even ids of the list could not reach.
    Bytes one = Body(20);
    Put32(one, 12, 1001);
    one[16 - 12] = 9;
    ASSERT_TRUE(Deliver(535, one, [&] { return project->GetPlayer(1)->m_byCoupleMark == 9; }));
}

// Avatar items of our own packs: each a solid 8 x 8 frame of its colour.
constexpr int32_t kAvatarA = 8893005, kAvatarB = 8894010, kAvatarC = 8895999;

class CouplePreview : public CoupleUI {
protected:
    // A member, so the packs are in place before SetUp initialises the UI. Tests that need the
    // pictures check Ready first.
    fixture::ScopedAvatarPacks packs{{{kAvatarA, 61, 0x801F}, {kAvatarB, 61, 0x83E0}, {kAvatarC, 61, 0xFC00}}};
    // Lit pixels in a box of the back buffer.
    int LitIn(int x0, int y0, int x1, int y1) {
        // The right and bottom edges are exclusive. The buffer is cleared to black beforehand, so
        // any non-zero pixel was drawn since, and one that cannot be read is not counted.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint16_t p = 0;
                n += display.Pixel(x, y, &p) && p != 0;
            }
        return n;
    }
    static Bytes CoupleInfo(const std::string& name) {
        Bytes b = Body(152);
        b[0] = 1;
        PutName(b, 13, name);
        // Eight bytes are written but seven are looks: the 0 in second place falls on offset 35,
        // so the expected list in the test skips it.
        const uint8_t looks[] = {2, 0, 3, 4, 5, 6, 7, 8};  // bytes 34-41 (35 is the number's high byte)
        std::memcpy(b.data() + 34 - 12, looks, sizeof looks);
        Put32(b, 116, 42);
        Put32(b, 136, kAvatarA);
        Put32(b, 140, kAvatarB);
        Put32(b, 144, kAvatarC);
        return b;
    }
};

TEST_F(CouplePreview, TheCouplePageDressesThePartnerAndHandsItsValuesToTheWedding) {
    ASSERT_TRUE(packs.Ready());
    CWedding wedding;
    g_pWedding = &wedding;
    // The global points to a local object, so it is cleared on every way out before that object
    // goes. The guard is declared later and therefore destroyed earlier.
    struct Unset {
        ~Unset() { g_pWedding = nullptr; }
    } unset;
    ASSERT_TRUE(Deliver(531, CoupleInfo("Ann"), [&] { return ui().m_nCoupleStatus == 1; }));
    jObject_Player* p = ui().m_pInfoPreview;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"Ann");
    EXPECT_TRUE(p->m_bShow);
    EXPECT_EQ(p->m_nKind, 1001);
    EXPECT_DOUBLE_EQ(p->GetX(), 100.0);
    const uint8_t looks[] = {p->m_byGender, p->m_byAttribute66, p->m_byAttribute67, p->m_byJob,
                             p->m_byAttribute69, p->m_byAttribute71, p->m_byAttribute72};
    const uint8_t want[] = {2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(std::memcmp(looks, want, sizeof want), 0);
    const int32_t items[] = {kAvatarA, kAvatarB, kAvatarC};
    for (int i = 0; i < CCoupleUI::kAvatars; ++i) {
        jObject* a = ui().m_apInfoAvatar[i];
        ASSERT_NE(a, nullptr) << i;
        EXPECT_NE(a->GetSprite(), nullptr) << items[i];
        EXPECT_TRUE(a->m_bShow);
        EXPECT_TRUE(a->IsLoop());
        EXPECT_DOUBLE_EQ(a->GetY(), 100.0);
    }
    EXPECT_EQ(wedding.m_nCoupleNumber, 42);
    EXPECT_EQ(wedding.m_bCoupleFlag, 0);
    Bytes on = CoupleInfo("Ann");
    on[112 - 12] = 3;
    // The status changes along with the channel, so that waiting for 2 cannot be satisfied by the
    // first message.
    on[0] = 2;
    ASSERT_TRUE(Deliver(531, on, [&] { return ui().m_nCoupleStatus == 2; }));
    EXPECT_EQ(wedding.m_bCoupleFlag, 1) << "a partner on a channel";
    // The local player's own name (in any case) is not dressed as the partner.
    Bytes own = CoupleInfo("mE");
    ASSERT_TRUE(Deliver(531, own, [&] { return ui().m_nCoupleStatus == 1; }));
    EXPECT_TRUE(ui().m_pInfoPreview->m_szName.IsEmpty());
    EXPECT_FALSE(ui().m_pInfoPreview->m_bShow);
}

TEST_F(CouplePreview, AvatarsAreDrawnBesideTheirBannersWhileShown) {
    ASSERT_TRUE(packs.Ready());
    ASSERT_TRUE(Deliver(531, CoupleInfo("Ann"), [&] { return ui().m_nCoupleStatus == 1; }));
    g_Dialog71300.SetLocation(40, 30);
    // Static 71431 sits at (10, 10) of the page: the avatars at (40 + 10 + 107, 30 + 10 + 53).
    const int x = 157, y = 93;
    display.Device().Clear(0xFF000000u, 1.0f);
    ui().PlaceInfoPreview(1);
    EXPECT_GT(LitIn(x - 20, y - 20, x + 20, y + 20), 0);
    // The box ends at (117, 53), well clear of the avatar at (157, 93), so light here would mean
    // it was drawn in the wrong place.
    EXPECT_EQ(LitIn(0, 0, x - 40, y - 40), 0);
    EXPECT_DOUBLE_EQ(ui().m_apInfoAvatar[1]->GetX(), x);
    // A hidden avatar and an index beyond the three draw nothing.
    display.Device().Clear(0xFF000000u, 1.0f);
    ui().m_apInfoAvatar[1]->m_bShow = false;
    ui().PlaceInfoPreview(1);
    ui().PlaceInfoPreview(3);
    ui().PlaceInfoPreview(-1);
    EXPECT_EQ(LitIn(0, 0, GetScreenWidth(), GetScreenHeight()), 0);

    Bytes lover = Body(104);
    PutName(lover, 12, "Ann");
    // The three avatar items fill the last 12 of the message's 104 bytes, at 92, 96 and 100.
    Put32(lover, 92, kAvatarA);
    Put32(lover, 96, kAvatarB);
    Put32(lover, 100, kAvatarC);
    ASSERT_TRUE(Deliver(540, lover, [&] { return ui().m_LoverInfo.IsVisible(); }));
    ASSERT_NE(ui().m_pPartnerPreview, nullptr);
    EXPECT_EQ(std::u16string(ui().m_pPartnerPreview->m_szName.c_str()), u"Ann");
    EXPECT_TRUE(ui().m_pPartnerPreview->m_bShow);
    // Static 70509 lies at (100, 170) of the window: the avatars at (+118, -66) from it.
    const int lx = ui().m_LoverInfo.m_x + 100 + 118, ly = ui().m_LoverInfo.m_y + 170 - 66;
    display.Device().Clear(0xFF000000u, 1.0f);
    ui().PlaceLoverPreview(2);
    EXPECT_GT(LitIn(lx - 20, ly - 20, lx + 20, ly + 20), 0);
    EXPECT_DOUBLE_EQ(ui().m_apLoverAvatar[2]->GetY(), ly);
}

TEST_F(CouplePreview, AnotherPlayersInformationCopiesThePlayerIntoThePreview) {
    jObject_Player other;
    other.m_szName = u"Bob";
    other.m_byGender = 1;
    other.m_byJob = 9;
    other.m_byAttribute72 = 4;
    other.m_anWorn[PlayerRecordFields::kWornBody] = kAvatarA;
    ui().CopyPlayerToPreview(&other);
    jObject_Player* p = ui().m_pSelectedPreview;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"Bob");
    // The preview has the same kind, 1001, that the partner's preview gets from a server message.
    // The source player never had it set here, so it does not come from the copied fields.
    EXPECT_EQ(p->m_nKind, 1001);
    EXPECT_EQ(p->m_byGender, 1);
    EXPECT_EQ(p->m_byJob, 9);
    EXPECT_EQ(p->m_byAttribute72, 4);
    EXPECT_EQ(p->m_anWorn[PlayerRecordFields::kWornBody], kAvatarA);
    ui().CopyPlayerToPreview(nullptr);
    EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"Bob") << "no player changes nothing";
}

TEST_F(CouplePreview, TheRespondentWindowWaitsWhileThePropertyWindowIsBusy) {
    // The same call is made twice with nothing but this flag changed, so the flag alone accounts
    // for the difference. It is global and has to end at 0 for the tests that follow.
    g_bPropertyBusy = 1;
    ui().ShowRespondent();
    EXPECT_FALSE(ui().IsRespondentOpen());
    g_bPropertyBusy = 0;
    ui().ShowRespondent();
    EXPECT_TRUE(ui().IsRespondentOpen());
}

TEST_F(CouplePreview, AvatarsMoveOnlyWhileTheirWindowIsShown) {
    ASSERT_TRUE(packs.Ready());
    ASSERT_TRUE(Deliver(531, CoupleInfo("Ann"), [&] { return ui().m_nCoupleStatus == 1; }));
    Bytes lover = Body(104);
    PutName(lover, 12, "Ann");
    Put32(lover, 92, kAvatarA);
    ASSERT_TRUE(Deliver(540, lover, [&] { return ui().m_LoverInfo.IsVisible(); }));
    jObject* info = ui().m_apInfoAvatar[0];
    jObject* loverAvatar = ui().m_apLoverAvatar[0];
    ASSERT_TRUE(info && loverAvatar);
    // Runs one Update and reports whether the avatar's frame delay changed. It advances the whole
    // UI, so both avatars get a step in each call if their windows allow it.
    auto steps = [&](jObject* a) {
        const int before = a->GetFrameDelay();
        ui().Update();
        return a->GetFrameDelay() != before;
    };
    // The two windows are hidden one at a time, which shows that an avatar follows its own window
    // and not the other one.
    g_Dialog71300.SetVisible(false);
    EXPECT_FALSE(steps(info)) << "the couple page is hidden";
    EXPECT_TRUE(steps(loverAvatar));
    ui().m_LoverInfo.SetVisible(false);
    EXPECT_FALSE(steps(loverAvatar));
    g_Dialog71300.SetVisible(true);
    EXPECT_TRUE(steps(info));
    // The page dialog is shared with other tests, so it is left hidden again.
    g_Dialog71300.SetVisible(false);
}

}  // namespace
