/*
 * Turns the messenger server's replies into community state and window contents. The table near
 * the end pairs each reply number with a record size and a handler; a handler reads its record at
 * fixed offsets, keeps what is needed later in MessengerCommunityData, g_CommunityValues or
 * g_ChatRoom, and fills dialogs found by id. The master page's records are kept whole, so
 * CMessengerServer's Fill methods can fill a page that is built after its reply came. Letter rows,
 * friend sorting, text cutting and notice throttling are separate functions that touch no window.
 */
#include "protocol/MessengerCommunity.h"
#include "features/MonsterDictionary.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/CLog.h"
#include "ui/CChatWindow.h"
#include "protocol/CommunityText.h"
#include "core/NumberText.h"
#include "core/WordFilter.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListControl.h"
#include "gui/UILoaders.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerReplyKit.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "scenes/Scenes.h"
#include "ui/GuiBlockStates.h"
#include "ui/handlers/guild/GuildBenefitPurchase.h"
#include "core/ScreenSize.h"
#include "platform/Crt.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerProfile.h"

ChatRoomValues g_ChatRoom;
CommunityValues g_CommunityValues;

// Sets the room back to "none", which is number -1, since 0 is a real room. The lock marks stay,
// because they belong to the room list and not to the room being left.
void ChatRoomValues::Leave() {
    // Wiped through a volatile pointer so the clear is not dropped as a dead store.
    volatile char* p = szPassword;
    for (size_t i = 0; i < sizeof szPassword; ++i) p[i] = 0;
    chNumber = -1;
    byLimit = 0;
    bOwner = bWindow = bMessage = false;
    std::memset(szTitle, 0, sizeof szTitle);
    std::memset(szOwner, 0, sizeof szOwner);
}

// --- the community data ---

MessengerCommunityData::MessengerCommunityData() { Clear(); }

// Zeroes the whole object and then puts -1 into the ids, because -1 and not 0 marks an empty
// place. The memset requires all members to be plain data: a string, a vector or a virtual method
// added to the class would be destroyed by it. ResetState has to come after the memset, as it sets
// -1 and true values of its own.
void MessengerCommunityData::Clear() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    for (GuildDirEntry& e : m_GuildDirectory) e.nId = -1;
    for (AllianceEntry& e : m_AllianceDirectory) e.nId = e.nValue = -1;
    m_GuildStatus.nGuildId = m_GuildStatus.nAllianceId = -1;
    for (auto& list : m_RelationLists)
        for (int32_t& id : list) id = -1;
    m_nThrottledNotice = -1;
    ResetState();
}

// Drops the guild record, the relation lists and the guild directory. The alliance directory, the
// room and the kept pages are left alone.
void MessengerCommunityData::ResetData() {
    std::memset(m_GuildRecord, 0, sizeof m_GuildRecord);
    for (auto& list : m_RelationLists)
        for (int32_t& id : list) id = -1;
    std::memset(m_GuildDirectory, 0, sizeof m_GuildDirectory);
}

// Drops what belongs to the running session: who asked, which room, the kept pages and the
// selections. The directories and relation lists are untouched.
void MessengerCommunityData::ResetState() {
    std::memset(m_szFriendRequester, 0, sizeof m_szFriendRequester);
    std::memset(m_szRoomInviter, 0, sizeof m_szRoomInviter);
    m_RoomNumber = -1;
    std::memset(m_InfoRecord, 0, sizeof m_InfoRecord);
    std::memset(m_NameList0, 0, sizeof m_NameList0);
    std::memset(m_NameList1, 0, sizeof m_NameList1);
    std::memset(m_PageRecord, 0, sizeof m_PageRecord);
    m_Counters[0] = m_Counters[1] = 0;
    m_PageValue = 0;
    // One field of an empty member is -1, so zeroing the array would not be enough.
    for (GuildMemberEntry& e : m_GuildMembers) e = GuildMemberEntry{0, 0, {}, 0, -1, {}};
    m_nGuildTextSel = m_nAllianceTextSel = m_nGradeSel = -1;
    m_CardGuildId = -1;
    m_WarPanelFlag = 0;
    m_bGuildCreating = false;
    // The only flag here that starts out true.
    m_bCardRequestOnce = true;
    m_bGuildStatus = false;
}

// The test for -1 is needed because unused entries carry that id: a search for "no guild" would
// otherwise return an empty slot.
const GuildDirEntry* MessengerCommunityData::FindGuildEntry(int guildId) const {
    if (guildId == -1) return nullptr;
    for (const GuildDirEntry& e : m_GuildDirectory)
        if (e.nId == guildId) return &e;
    return nullptr;
}

// An unknown guild and a guild with an empty name both give an empty string.
std::u16string MessengerCommunityData::FindGuildName(int guildId) const {
    const GuildDirEntry* e = FindGuildEntry(guildId);
    return e ? CpText(e->szName, sizeof e->szName) : std::u16string();
}

std::u16string MessengerCommunityData::FindGuildMaster(int guildId) const {
    const GuildDirEntry* e = FindGuildEntry(guildId);
    return e ? CpText(e->szMaster, sizeof e->szMaster) : std::u16string();
}

// Compares the decoded names and returns the first match, or -1. An empty name is turned away at
// the start, and unused entries are skipped.
int MessengerCommunityData::FindGuildIdByName(const std::u16string& name) const {
    if (name.empty()) return -1;
    for (const GuildDirEntry& e : m_GuildDirectory)
        if (e.nId != -1 && CpText(e.szName, sizeof e.szName) == name) return e.nId;
    return -1;
}

// --- pure rules ---

std::u16string CpText(const char* field, size_t bytes) {
    // A name may fill its field without a closing zero, so the length is bounded by the field.
    // Names and letters are decoded with the ANSI code page.
    const size_t n = strnlen(field, bytes);
    return plat::text::ToWideString(plat::text::kCpAnsi, std::string_view(field, n));
}

// The same bounded read for the fields that arrive as UTF-8, such as chat lines.
std::u16string Utf8Text(const char* field, size_t bytes) {
    const size_t n = strnlen(field, bytes);
    return plat::text::ToWideString(plat::text::kCpUtf8, std::string_view(field, n));
}

// Gives the n-th field, counted from 1. A field must be closed by a comma: for "!@Academy2@!,5,"
// field 2 is "5", while "!@Academy2@!,5" has no field 2 and the result is false with out empty.
bool LetterField(const std::u16string& text, int n, std::u16string& out) {
    out.clear();
    size_t start = 0;
    for (int field = 1;; ++field) {
        const size_t comma = text.find(u',', start);
        if (comma == std::u16string::npos) return false;
        if (field == n) {
            out = text.substr(start, comma - start);
            return true;
        }
        start = comma + 1;
    }
}

namespace {

// Keeps the last two digits and pads with a zero: 7 gives "07", 105 gives "05".
std::u16string Digits2(int v) {
    std::u16string s;
    s.push_back(static_cast<char16_t>(u'0' + (v / 10) % 10));
    s.push_back(static_cast<char16_t>(u'0' + v % 10));
    return s;
}

// The optional number field of a letter: a missing field gives no argument at all.
void NumberField(const std::u16string& text, int n, std::vector<FormatArg>& args) {
    std::u16string f;
    if (LetterField(text, n, f)) args.emplace_back(int64_t{plat::Wtoi64(f.c_str())});
}
void NameField(const std::u16string& text, int n, std::vector<FormatArg>& args) {
    std::u16string f;
    if (LetterField(text, n, f)) args.emplace_back(f);
}

}  // namespace

// System letters carry a marker as sender or text instead of words. Each known marker is replaced
// by a text of the string table, and anything else is shown as it came.
LetterRow BuildLetterRow(const LetterEntry& l) {
    LetterRow row;
    // Year, month and day as two digits each, then the time: "%02d%02d%02d-%02d:%02d".
    row.date = Digits2(l.byYear) + Digits2(l.byMonth) + Digits2(l.byDay) + u"-" + Digits2(l.byHour) + u":" +
               Digits2(l.byMinute);
    // The sender is compared as raw bytes, so the match does not depend on the code page.
    const std::string sender(l.szSender, strnlen(l.szSender, sizeof l.szSender));
    if (sender == "!@Vesk@!" || sender == "!@glassLetterstringchange@!") {
        row.sender = msgr::Text(100010);
    } else if (sender == "!@GuildLetter@!") {
        row.sender = msgr::Text(1051171);
        row.senderColour = 0xFFFF6D27;
    } else {
        row.sender = CpText(l.szSender, sizeof l.szSender);
    }
    const std::u16string text = CpText(l.szText, sizeof l.szText);
    std::vector<FormatArg> args;
    if (text == u"!@glassLetterstringchange@!") {
        row.text = msgr::Text(1032223);
    } else if (text == u"!@Level150@!") {
        row.text = msgr::Text(1022201);
    } else if (text == u"!@Level170@!") {
        row.text = msgr::Text(1022202);
    } else if (text.compare(0, 11, u"!@Academy1@") == 0) {
        // The marker itself is field 1, so the arguments start at field 2:
        // "!@Academy1@!,Name,3,10," gives Name, 3 and 10. The marker is compared as a prefix
        // because these arguments follow it.
        NameField(text, 2, args);
        NumberField(text, 3, args);
        NumberField(text, 4, args);
        row.text = msgr::Fmt(1050984, args);
    } else if (text.compare(0, 12, u"!@Academy2@!") == 0) {
        NumberField(text, 2, args);
        row.text = msgr::Fmt(1050985, args);
    } else if (text.compare(0, 12, u"!@Academy3@!") == 0) {
        NameField(text, 2, args);
        NumberField(text, 3, args);
        row.text = msgr::Fmt(1050986, args);
    } else {
        row.text = text;
    }
    return row;
}

std::u16string CutTextToWidth(const std::u16string& text, int width,
                              const std::function<int(const std::u16string&)>& measure) {
    // Text that fits, or that cannot be measured, is returned unchanged. Otherwise characters are
    // dropped from the end until the rest fits. The width limits only the kept part; the three
    // dots are added to it.
    if (!measure || measure(text) <= width) return text;
    size_t n = text.size();
    while (n > 0 && measure(text.substr(0, n)) > width) --n;
    return text.substr(0, n) + u"...";
}

// Refuses a text only when the same one was let through less than kNoticePeriodMs ago. One slot is
// kept, so a different text passes at once and takes it over. The unsigned subtraction stays right
// when the tick counter wraps: start 0xFFFFFFF0 and now 0x10 give 32.
bool ThrottleNotice(MessengerCommunityData& d, int textId, uint32_t now) {
    if (d.m_nThrottledNotice == textId && now - d.m_dwThrottleStart < kNoticePeriodMs) return false;
    d.m_nThrottledNotice = textId;
    d.m_dwThrottleStart = now;
    return true;
}

// Column 0 sorts by level, 1 by name, 2 by guild name, 3 by channel and 4 by one byte of the time.
// Any other column makes all rows equal, and the stable sort then keeps their order.
bool FriendRowLess(const FriendRow& a, const FriendRow& b, int column, bool descending) {
    auto key = [column](const FriendRow& r) -> int64_t {
        switch (column) {
        case 0: return r.entry.nLevel;
        // An offline friend has channel -1; 127 puts it after the real channels in ascending
        // order.
        case 3: return r.entry.chChannel == -1 ? 127 : r.entry.chChannel;
        case 4: return r.entry.abTime[3];
        default: return 0;
        }
    };
    int cmp;
    if (column == 1 || column == 2) {
        const std::u16string& x = column == 1 ? CpText(a.entry.szName, 20) : a.guildName;
        const std::u16string& y = column == 1 ? CpText(b.entry.szName, 20) : b.guildName;
        cmp = x.compare(y);
    } else {
        const int64_t x = key(a), y = key(b);
        cmp = x < y ? -1 : (x > y ? 1 : 0);
    }
    // Equal rows give false in both directions. The sort needs that, so descending must not be
    // written as the negation of ascending.
    return descending ? cmp > 0 : cmp < 0;
}

// Copies at most 19 characters and fills the rest with zeros, so the name is terminated and
// nothing of a longer earlier one remains. ProposalResult puts this name into its text for code 5.
void KeepProposalTarget(MessengerCommunityData& d, const std::u16string& name) {
    char16_t (&target)[20] = d.m_szLast3919Target;
    std::fill(target + name.copy(target, std::size(target) - 1), std::end(target), u'\0');
}

// Adds one line with at most 256 characters of the name. Returns false if the file cannot be
// opened, written in full or closed.
bool AppendUserNameList(const std::u16string& name) {
    plat::fs::File f;
    if (!f.Open(std::string_view(kUserNameListFile), plat::fs::Mode::AppendText)) return false;
    const std::string line = plat::text::ToMbString(plat::text::kCpAnsi, name.substr(0, 256)) + "\n";
    const bool ok = f.Write(line.data(), line.size()) == static_cast<int>(line.size());
    // Close stands first so that the file is closed even after a failed write.
    return f.Close() && ok;
}

// --- the handlers of friends, rooms, letters, notices and pages ---

namespace msgr {
namespace {

constexpr int kCommunity = 71300;
constexpr int kRoomWindow = 71542;
constexpr int kRoomLog = 71545;

// At most 19 characters are copied, which leaves the last place as the closing zero.
void KeepName(char16_t (&dst)[20], const std::u16string& name) {
    std::memset(dst, 0, sizeof dst);
    name.copy(dst, 19);
}

// Keeps the record, fills the profile window from it and brings that window to the front.
void Profile(ReplyContext&, const uint8_t* r) {
    CommunityValues& v = g_CommunityValues;
    std::memcpy(v.abProfile, r, sizeof v.abProfile);
    // The window's figure, name lines and equipment places read what the record gives.
    ApplyFriendProfile(r, v.szProfileName);
    v.nProfileValue = I32(r, 16);
    v.bProfileCharacter = true;
    // Must follow ApplyFriendProfile, which is handed szProfileName for the name.
    std::memcpy(v.szProfileCharacterName, v.szProfileName, sizeof v.szProfileCharacterName);
    if (CGUIDialog* d = Dialog(71327)) {
        d->SetVisible(true);
        if (CGUIControl* s = d->FindControl(36059)) s->SetVisible(U8(r, 2) != 0);
        // It comes up in front of the messenger window whose friend menu asked for it.
        CGUIDialog::ClearFocus();
        d->m_bFocus = true;
    }
    // For a game master each profile that arrives with a name also adds that name to the list
    // file.
    if (IsGameMaster() && v.szProfileName[0]) AppendUserNameList(v.szProfileName);
}

// The record holds twenty 20-byte names: the first ten go to list 71416, the other ten to 71423.
// Empty places are skipped and do not end the loop, so gaps between names are allowed.
void NameLists(ReplyContext&, const uint8_t* r) {
    CGUIListControl* a = List(kCommunity, 71416);
    CGUIListControl* b = List(kCommunity, 71423);
    if (!a || !b) return;
    a->RemoveAllItems();
    b->RemoveAllItems();
    for (int i = 0; i < 20; ++i) {
        const std::u16string name = Cp(r, 2 + 20 * i, 20);
        if (name.empty()) continue;
        if (i < 10) {
            if (a->GetSize() < 10) AddRow(a, {name}, kGrey);
        } else if (b->GetSize() < 10) {
            AddRow(b, {name}, kGrey);
        }
    }
}

void NameAdded(ReplyContext& c, const uint8_t* r) {
    // The result code stands at offset 4. With 0 the name at offset 8 was accepted; 1 and 2 only
    // bring up a notice, and other codes do nothing.
    switch (I32(r, 4)) {
    case 0: {
        CGUIListControl* a = List(kCommunity, 71416);
        CGUIListControl* b = List(kCommunity, 71423);
        const std::u16string name = Cp(r, 8, 20);
        if (a && a->GetSize() < 10) {
            AddRow(a, {name}, kGrey);
            ++c.d.m_nNameListAdds;
        } else if (b && b->GetSize() < 10 && c.d.m_nNameListAdds > 10) {
            AddRow(b, {name}, kGrey);
            ++c.d.m_nNameListAdds;
        }
        Notice(160200);
        break;
    }
    case 1: Notice(1044043); break;
    case 2: Notice(1044044); break;
    default: break;
    }
}

// The reply is only a result code, so on success the rows still selected in the two lists are the
// ones removed.
void NamesRemoved(ReplyContext&, const uint8_t* r) {
    switch (I32(r, 4)) {
    case 0:
        for (int id : {71416, 71423})
            if (CGUIListControl* l = List(kCommunity, id))
                for (int i = l->GetSize() - 1; i >= 0; --i)
                    if (l->GetItem(i)->bSelected) l->RemoveItem(i);
        Notice(1044045);
        break;
    case 1: Notice(1044046); break;
    case 2: Notice(1044047); break;
    default: break;
    }
}

// Rebuilds the whole member list and takes over the room's values from the same record. It does
// nothing at all unless both the room window and its list exist.
void RoomMembers(ReplyContext&, const uint8_t* r) {
    CGUIDialog* dlg = Dialog(kRoomWindow);
    CGUIListControl* list = List(kRoomWindow, 71503);
    if (!dlg || !list) return;
    list->RemoveAllItems();
    // All ten row buttons are hidden first, so none is left from a longer list or from a time when
    // the player owned the room.
    for (int id = 71506; id <= 71515; ++id) ShowControl(kRoomWindow, id, false);
    const std::u16string owner = Cp(r, 252, 20);
    // The test for an empty owner keeps an empty local name from counting as the owner.
    const bool isOwner = !owner.empty() && owner == LocalName();
    ChatRoomValues& room = g_ChatRoom;
    room.bOwner = isOwner;
    for (int i = 0; i < kRoomMembers; ++i) {
        RoomMemberEntry m;
        std::memcpy(&m, r + 2 + 25 * i, sizeof m);
        // The first empty name ends the list. Since no place is skipped, row i and button 71506 +
        // i belong to the same member.
        if (!m.szName[0]) break;
        const std::u16string name = CpText(m.szName, sizeof m.szName);
        AddRow(list, {FormatFilled(u"%s %d", {Text(1044053), int64_t{m.byLevel}}), name, FormatTimeText(m.abTime)},
               kWhite);
        // Only the owner gets the row buttons, and none for the owner's own row.
        if (isOwner && name != owner) ShowControl(kRoomWindow, 71506 + i, true);
    }
    room.chNumber = I8(r, 272);
    room.byLimit = U8(r, 342);
    std::memcpy(room.szTitle, r + 273, sizeof room.szTitle);
    // The record carries four password characters without a closing zero, so it is added here.
    std::memcpy(room.szPassword, r + 337, 4);
    room.szPassword[4] = 0;
    std::memcpy(room.szOwner, r + 252, sizeof room.szOwner);
    list->SetVisible(true);
}

// The value at offset 4 is the room number when it is 0 or more, and a refusal code when negative.
// This reply carries no members, so request 3200 is sent once the window is up.
void RoomJoined(ReplyContext& c, const uint8_t* r) {
    const int32_t n = I32(r, 4);
    if (n >= 0) {
        c.d.m_RoomNumber = n;
        g_ChatRoom.bWindow = true;
        if (CGUIDialog* d = Dialog(kRoomWindow)) d->SetVisible(true);
        c.sink.SendRequest(3200);
        return;
    }
    if (CGUIListBox* log = Box(kRoomWindow, kRoomLog)) log->RemoveAllItems();
    switch (n) {
    case -5: Notice(1043039); break;
    case -4: Notice(1043016); break;
    case -3: Notice(1044052); break;
    case -2: Notice(1043026); break;
    case -1: Notice(1010079); break;
    default: Notice(1043017); break;
    }
}

// The order of the tests decides the answer. A castle war from state 2 on answers the server with
// 1 straight away; a busy player only gets a red line and no answer is sent; switched-off
// invitations answer 1 without telling the player. The inviter's name is kept only after all
// three.
void RoomInvitation(ReplyContext& c, const uint8_t* r) {
    const std::u16string name = Cp(r, 2, 20);
    if (g_nCastleWarState >= 2) {
        c.sink.SendReq3207(1, name);
        return;
    }
    if (g_MyInfoState.IsBusy()) {
        SysLine(Text(1050040), 255, 0, 0, 1600);
        return;
    }
    if (!g_CommunityValues.bAcceptRoomInvites) {
        c.sink.SendReq3207(1, name);
        return;
    }
    KeepName(c.d.m_szRoomInviter, name);
    const bool blocked = g_abGuiBlocking[0] || g_abGuiBlocking[1] || g_abGuiBlocking[2] ||
                         g_abGuiBlocking[3];
    if (!blocked) NoticeText(Fmt(1043002, {name}), 37505);
    g_CommunityValues.nPendingQuestion = 400;
}

void RoomEvent(ReplyContext&, const uint8_t* r) {
    // Each event code has its own text and its own place for the argument: a name at 8, 29 or 34,
    // or a number at 28. Code 7 takes no argument.
    std::u16string line;
    switch (I32(r, 4)) {
    case 0: line = Fmt(1043049, {Cp(r, 8, 20)}); break;
    case 1: line = Fmt(1043050, {Cp(r, 8, 20)}); break;
    case 2: line = Fmt(1043051, {Cp(r, 8, 20)}); break;
    case 6: line = Fmt(1043056, {Cp(r, 8, 20)}); break;
    case 3: line = Fmt(1043052, {int64_t{I8(r, 28)}}); break;
    case 4: line = Fmt(1043053, {Cp(r, 29, 20)}); break;
    case 5: line = Fmt(1043055, {Cp(r, 34, 20)}); break;
    case 7: line = Text(1043054); break;
    default: break;
    }
    if (CGUIListBox* log = Box(kRoomWindow, kRoomLog)) log->AddItem(line.c_str(), kWhite, 0);
}

void RoomChat(ReplyContext&, const uint8_t* r) {
    // The message mark is set only while the room counts as open.
    g_ChatRoom.bMessage = g_ChatRoom.bWindow;
    const std::u16string name = Utf8(r, 2, 20);
    if (name.empty()) return;
    int32_t n = I32(r, 24);
    // The length comes from the record. Bounding it to 200 keeps the read inside the 228 bytes, as
    // the text starts at 28.
    n = std::clamp(n, 0, 200);
    const std::u16string text = Utf8(r, 28, n);
    // The player's own lines get a colour of their own.
    const uint32_t colour = name == LocalName() ? 0xFFFFDCAA : kWhite;
    WrappedIntoBox(Box(kRoomWindow, kRoomLog), FormatFilled(u"%s : %s", {name, text}), 301, colour);
}

// Fills the room list, trusting the record's count only as far as the bytes that really arrived.
void RoomList(ReplyContext& c, const uint8_t* r) {
    CGUIListControl* list = List(kCommunity, 71483);
    if (!list) return;
    list->RemoveAllItems();
    int32_t count = I32(r, 4);
    // After 8 bytes of header each room takes 90 bytes: 458 received bytes hold (458 - 8) / 90 = 5
    // rooms. A larger count would show rooms left over from older data.
    const int arrived = c.received > 8 ? (c.received - 8) / static_cast<int>(sizeof(RoomEntry)) : 0;
    const int most = std::min(kRoomEntries, arrived);
    if (count < 0 || count > most) {
        g_Log.Write("Room list count %d cut to 0-%d", static_cast<int>(count), most);
        count = std::clamp(count, 0, most);
    }
    std::memset(g_ChatRoom.abLocked, 0, sizeof g_ChatRoom.abLocked);
    for (int i = 0; i < count; ++i) {
        RoomEntry e;
        std::memcpy(&e, r + 8 + 90 * i, sizeof e);
        // Number -1 ends the list early. Every room before it got a row, so the lock mark's index
        // is also the row's index.
        if (e.sNumber == -1) break;
        g_ChatRoom.abLocked[i] = e.byLocked;
        const std::u16string title = CutTextToWidth(CpText(e.szTitle, sizeof e.szTitle), 70, TextWidth);
        AddRow(list,
               {Num(e.sNumber + 1), title, CpText(e.szOwner, sizeof e.szOwner),
                FormatFilled(u"%d/%d", {int64_t{e.byLimit}, int64_t{e.byCount}})},
               kWhite);
    }
    // The eleven lock marks stand beside the first eleven rows; the size test hides those without
    // a row.
    for (int i = 0; i < 11; ++i) ShowControl(kCommunity, 71524 + i, i < list->GetSize() && g_ChatRoom.abLocked[i]);
}

// Clears all that showed the room: members, window, log, the room's values with the password, and
// the kept number.
void RoomGone(ReplyContext& c, const uint8_t*) {
    if (CGUIListControl* l = List(kRoomWindow, 71503)) l->RemoveAllItems();
    if (CGUIDialog* d = Dialog(kRoomWindow)) d->SetVisible(false);
    if (CGUIListBox* log = Box(kRoomWindow, kRoomLog)) log->RemoveAllItems();
    g_ChatRoom.Leave();
    c.d.m_RoomNumber = -1;
    Notice(1043019);
}

// Reads the friends, sorts them by the chosen column, then writes both lists and the kept arrays
// in the sorted order.
void Friends(ReplyContext& c, const uint8_t* r) {
    CGUIListControl* list = List(kCommunity, 71312);
    CGUIListControl* place = List(28013, 28014);
    // Both lists are required; without either one the kept friends stay as they were.
    if (!list || !place) return;
    list->RemoveAllItems();
    place->RemoveAllItems();
    CommunityValues& v = g_CommunityValues;
    std::memset(v.aFriends, 0, sizeof v.aFriends);
    std::memset(v.anFriendChannel, 0, sizeof v.anFriendChannel);
    std::memset(v.anFriendGuild, 0, sizeof v.anFriendGuild);
    std::vector<FriendRow> rows;
    // The bounded count keeps a wrong value from reading past the record or writing past the
    // arrays.
    int32_t count = std::clamp(I32(r, 4), 0, kFriendEntries);
    for (int i = 0; i < count; ++i) {
        FriendRow row;
        std::memcpy(&row.entry, r + 8 + 36 * i, sizeof row.entry);
        if (!row.entry.szName[0]) break;
        row.timeText = FormatTimeText(row.entry.abTime);
        // Without a guild the name is the byte 0xFF, so those friends sort last.
        row.guildName = row.entry.nGuildId == -1 ? std::u16string(1, u'\xFF') : c.d.FindGuildName(row.entry.nGuildId);
        rows.push_back(std::move(row));
    }
    // A stable sort leaves friends with equal keys in the order the server sent them.
    std::stable_sort(rows.begin(), rows.end(), [&](const FriendRow& a, const FriendRow& b) {
        return FriendRowLess(a, b, v.nSortColumn, v.bSortDescending);
    });
    v.nFriendCount = static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const FriendEntry& e = rows[i].entry;
        // The arrays are filled in the rows' order, so index i means the same friend as row i of
        // the lists. Sorting the rows later without the arrays would break that.
        v.aFriends[i] = e;
        v.anFriendChannel[i] = e.chChannel;
        v.anFriendGuild[i] = e.nGuildId;
        const bool online = e.chChannel != -1;
        const uint32_t colour = online ? kWhite : kGrey;
        std::u16string third = e.nGuildId == -1 ? u"" : rows[i].guildName;
        std::u16string fourth = online ? Num(e.chChannel + 1) : Text(1150097);
        // In display mode 2 the guild and channel columns give way to the time and the relation.
        // Relations 0-2 have texts of their own; any other value gets text 10178.
        if (v.nDisplayMode == 2) {
            third = rows[i].timeText;
            static constexpr int kRelation[] = {1021101, 1021102, 1021103};
            fourth = Text(e.byRelation < 3 ? kRelation[e.byRelation] : 10178);
        }
        AddRow(list, {e.nLevel ? Num(e.nLevel) : u"", CpText(e.szName, 20), third, fourth}, colour);
        AddRow(place, {CpText(e.szName, 20), Text(online ? 1150096 : 1150031)}, colour);
    }
}

// Shared by the friend request and the relayed proposal, which differ in the question's text, its
// kind and where the name is kept. During loading only a red line is shown and the proposal is
// dropped.
void Proposal(const uint8_t* r, char16_t (&keep)[20], int text, int kind) {
    if (g_bLoadingBlockActive) {
        SysLine(Fmt(1140087, {Text(1140301)}), 255, 0, 0, 1600);
        return;
    }
    const std::u16string name = Cp(r, 2, 20);
    if (name.empty()) return;
    KeepName(keep, name);
    bool all = true;
    for (bool b : g_abGuiBlocking) all = all && b;
    if (!all) NoticeText(Fmt(text, {name}), kind);
    g_CommunityValues.nPendingQuestion = 400;
}
void FriendRequest(ReplyContext& c, const uint8_t* r) { Proposal(r, c.d.m_szFriendRequester, 1044002, 37504); }
void RelayedProposal(ReplyContext& c, const uint8_t* r) { Proposal(r, c.d.m_szProposer3919, 1050959, 37964); }

void FriendLogin(ReplyContext& c, const uint8_t* r) {
    const std::u16string name = Cp(r, 2, 20);
    if (name.empty()) return;
    const bool in = U8(r, 22) != 0;
    SysLine(Fmt(in ? 1051007 : 1044007, {name}), 255, 255, 255, 1600);
    // A logout sends request 3600; a login only shows its line.
    if (!in) c.sink.SendRequest(3600);
}

// A whisper or channel line: filtered, formatted and wrapped into the chat window.
void ChatReply(const std::u16string& name, std::u16string message, int kind, int width, int maskChars,
               bool dropEmptyFirst) {
    if (ContainsChatFilterWordW(message.c_str())) {
        // The masking works in place, so it gets a copy at least maskChars long, plus one place.
        // The vector starts as zeros, which keeps the copy terminated.
        std::vector<char16_t> buf(static_cast<size_t>(std::max<int>(maskChars, static_cast<int>(message.size()))) + 1);
        std::copy(message.begin(), message.end(), buf.begin());
        MaskChatFilterWordsW2(buf.data(), static_cast<int>(buf.size()));
        message = buf.data();
    }
    if (dropEmptyFirst) {
        // Without a chat window these lines are dropped whole; whispers, which pass false, do not
        // make this test.
        if (!g_pChatWindow) return;
        CChatWindow::DropEmptyFirstLine();
    }
    ChatLine(kind, name, message, width);
}
// The four chat replies differ in where the name and text start, in the line kind and in the
// width. A whisper's name is in the ANSI code page, the other names are UTF-8, and all four texts
// are UTF-8.
void Whisper(ReplyContext&, const uint8_t* r) { ChatReply(Cp(r, 2, 20), Utf8(r, 22, 200), 1, 371, 57, false); }
void Chat3634(ReplyContext&, const uint8_t* r) { ChatReply(Utf8(r, 8, 20), Utf8(r, 28, 200), 3, 371, 200, true); }
void Chat3636(ReplyContext&, const uint8_t* r) { ChatReply(Utf8(r, 8, 20), Utf8(r, 28, 200), 4, 380, 200, true); }
void Chat3932(ReplyContext&, const uint8_t* r) { ChatReply(Utf8(r, 6, 20), Utf8(r, 26, 200), 5, 380, 200, true); }

void Letters(ReplyContext&, const uint8_t* r) {
    const int box = U8(r, 2);
    // Only boxes 0 and 1 exist, and the number is used as an index below.
    if (box > 1) return;
    CGUIListControl* list = List(kCommunity, box == 0 ? 71349 : 71355);
    // Cleared before the list is looked up, so the old letters go even when the window has no
    // list.
    g_MyStage.ClearLetterBox(box);
    if (!list) return;
    list->RemoveAllItems();
    for (int i = 0; i < kLetterEntries; ++i) {
        LetterEntry l;
        std::memcpy(&l, r + 3 + 538 * i, sizeof l);
        // A place without a sender is empty. It is skipped, but i still counts it, because i is
        // stored in the row as the letter's place in the box.
        if (!l.szSender[0]) continue;
        const LetterRow row = BuildLetterRow(l);
        // The row keeps the letter's place in its box, its read state and its subject: a press
        // on an unread row asks the server to mark that letter read and shows its subject.
        if (list->AddItemEx(row.date.c_str(), row.text.c_str(), i, l.byFlag, l.byFlag, row.senderColour, 0) < 0)
            continue;
        const int at = list->GetSize() - 1;
        list->SetItemText(at, 1, row.sender.c_str());
        list->SetItemText(at, 2, row.text.c_str());
    }
    // The ten row buttons open a row's attached item: each stands where its row's letter carries
    // one, as the list's drawing keeps them.
    const int first = box == 0 ? 71378 : 71389;
    for (int i = 0; i < 10; ++i)
        ShowControl(kCommunity, first + i, i < list->GetSize() && g_MyStage.m_aLetterBox[box][i].bHasItem);
}

// Uses the same sender markers as BuildLetterRow, so a system letter is announced with a table
// text and not with its marker. A record without a sender gets a general line.
void NewLetter(ReplyContext&, const uint8_t* r) {
    const std::string sender(reinterpret_cast<const char*>(r + 2), strnlen(reinterpret_cast<const char*>(r + 2), 20));
    std::u16string line;
    if (sender == "!@Vesk@!")
        line = Fmt(1044003, {Text(100010)});
    else if (sender == "!@GuildLetter@!")
        line = Text(1051172);
    else if (!sender.empty())
        line = Fmt(1044003, {Cp(r, 2, 20)});
    else
        line = Text(1044019);
    SysLine(line, 255, 255, 255, 1600);
    g_MyStage.StartLetterIcon();
}

// Two choices follow each other: the kind says how the parameter becomes the text's argument, and
// the string table's show value says where the finished text appears. An id missing from the table
// is ignored.
void ServerNotice(ReplyContext& c, const uint8_t* r) {
    const int32_t id = I32(r, 4), kind = I32(r, 8), param = I32(r, 12);
    if (!g_pStringTbl || !g_pStringTbl->Find(id)) return;
    const std::u16string pattern = Text(id);
    FormatArg arg;
    switch (kind) {
    // An item without a name gives an empty argument; building a string from a null pointer would
    // be undefined.
    case 2: arg = std::u16string(g_ItemManager.GetName(param) ? g_ItemManager.GetName(param) : u""); break;
    case 3: {
        char16_t name[64] = {};
        g_MonsterDictionary.GetMonsterName(param, name, std::size(name));
        arg = std::u16string(name);
        break;
    }
    case 4: arg = GetZoneName(param); break;
    case 5: arg = Cp(r, 16, kServerNoticeTextBytes); break;
    default: arg = int64_t{param}; break;
    }
    const std::u16string text = FormatFilled(pattern, {arg});
    if (text.empty()) return;
    switch (TB_STRING::IsShow(id)) {
    case 2:
        // Kind 6 is only stored and opens no notice.
        if (kind == 6) {
            g_CommunityValues.strServerText = text;
        } else {
            NoticeText(text);
            if (g_bEventPanelOpen) g_CommunityValues.nPendingQuestion = 200;
        }
        break;
    case 3:
        // These two texts may come in quick succession, so they pass through the throttle; when
        // let through they are also written as a red system line.
        if (id != 1051143 && id != 1051144) {
            g_SystemMsg2.AddMsg(text, 255, 255, 255, 1800);
        } else if (ThrottleNotice(c.d, id, plat::clock::TickMs())) {
            g_SystemMsg2.AddMsg(text, 255, 255, 255, 1800);
            SysLine(text, 255, 0, 0, 1600);
        }
        break;
    case 4: g_MyStage.ShowNoticeText(text, 2); break;
    default: SysLine(text); break;
    }
}

// After two bytes the record holds the total at 2, then ten 8-byte values from 10, ten 20-byte
// names from 90 and ten more from 290, which ends at 490. Index i ties the three together.
void Ranking(ReplyContext& c, const uint8_t* r) {
    std::memcpy(c.d.m_RankingRecord, r, sizeof c.d.m_RankingRecord);
    auto grouped = [](int64_t v) {
        char16_t buf[32];
        FormatThousands(v, buf);
        return std::u16string(buf);
    };
    if (CGUIStatic* s = Static(71151, 71153)) s->SetText(grouped(I64(r, 2)).c_str());
    // This figure is not part of the reply: it is read from the guild record kept earlier.
    if (CGUIStatic* s = Static(71151, 71154)) s->SetText(grouped(I32(c.d.m_GuildRecord, 12)).c_str());
    CGUIListControl* list = List(71151, 71161);
    if (!list) return;
    list->RemoveAllItems();
    for (int i = 0; i < 10; ++i) {
        const int64_t v = I64(r, 10 + 8 * i);
        // A value of 0 marks an unused place; it is skipped, and later places are still read.
        if (v == 0) continue;
        AddRow(list, {Cp(r, 290 + 20 * i, 20), Cp(r, 90 + 20 * i, 20), grouped(v)}, kWhite);
    }
}

// The reward table's record of an id, the table loaded on first use; null when it has none.
const TB_NESTOFANCIENTDRAGONREWARD* MessengerCommunityReward(int32_t id) {
    // The loaded table stays in the global pointer for later calls, so the file is read once.
    if (!g_pNestOfAncientDragonReward) {
        g_pNestOfAncientDragonReward = new NestOfAncientDragonReward;
        g_pNestOfAncientDragonReward->Load();
    }
    return g_pNestOfAncientDragonReward->FindReward(id);
}

// The thousands of an id choose its slot: 3xxx is stored itself in slot 0, 4xxx goes to slot 1,
// and 5xxx to slot 2 or, when that is taken, slot 3. So 5001 followed by 5002 fill slots 2 and 3.
void Rewards(ReplyContext&, const uint8_t* r) {
    int32_t* v = g_CommunityValues.anReward;
    // Has to come first: a zero in v[2] is what marks slot 2 as free.
    v[0] = v[1] = v[2] = v[3] = 0;
    for (int i = 0; i < 10; ++i) {
        const int32_t id = I32(r, 2 + 8 * i), value = I32(r, 6 + 8 * i);
        if (id == -1) break;
        switch (id / 1000) {
        case 3: v[0] = id; break;
        case 4:
        case 5: {
            const TB_NESTOFANCIENTDRAGONREWARD* rec = MessengerCommunityReward(id);
            // Leaves only the switch, so an id without a table record is passed over and the next
            // one is read.
            if (!rec) break;
            const int slot = id / 1000 == 4 ? 1 : (v[2] ? 3 : 2);
            v[slot] = rec->aby4[1];  // the record's byte at 5
            g_CommunityValues.anRewardCount[slot] = value;
            break;
        }
        default: break;
        }
    }
}

void GuildBenefitLogRecord(ReplyContext&, const uint8_t* r) { OnGuildBenefitLog(r); }

void Page17Table(ReplyContext&, const uint8_t* r) { g_MyInfoState.ApplyMessengerList3803(r, MyInfoState::kMessengerList3803Bytes); }

void ProposalResult(ReplyContext& c, const uint8_t* r) {
    // Indexed by the result code. The zeros at 0 and 5 are never shown: 0 is outside the accepted
    // range, and 5 is handled apart because its text needs the target's name.
    static constexpr int kTexts[] = {0, 1050980, 1050979, 1050978, 1050957, 0, 1050977, 1050953, 1050954, 1050964, 1050980};
    const int32_t code = I32(r, 2);
    if (code == 5) {
        if (c.d.m_szLast3919Target[0]) NoticeText(Fmt(1050961, {std::u16string(c.d.m_szLast3919Target)}));
    } else if (code > 0 && code <= 10) {
        Notice(kTexts[code]);
    }
}

// The values are kept even without the window. The statics get their text whether shown or not,
// and are visible only while tick box 71306 is checked.
void Counters(ReplyContext& c, const uint8_t* r) {
    c.d.m_Counters[0] = I32(r, 2);
    c.d.m_Counters[1] = I32(r, 6);
    CGUIDialog* d = Dialog(kCommunity);
    if (!d) return;
    CGUICheckBox* tick = d->GetCheckBox(71306);
    const bool show = tick && tick->GetChecked();
    for (int i = 0; i < 2; ++i)
        if (CGUIStatic* s = d->GetStatic(71556 + i)) {
            s->SetText(Num(c.d.m_Counters[i]).c_str());
            s->SetVisible(show);
        }
}

void PageValue(ReplyContext& c, const uint8_t* r) {
    // Values from 128 up are treated as a refusal: a notice appears and the kept value stays.
    if (U8(r, 2) >= 128) {
        Notice(1050966);
        return;
    }
    c.d.m_PageValue = U8(r, 2);
    if (CGUIStatic* s = Static(kCommunity, 71558)) s->SetText(Num(c.d.m_PageValue).c_str());
}

// Whether the master page's tab of the given radio (71559 the disciples', 71566 the graduates')
// is the chosen one.
bool MentorTabChosen(int radioId) {
    // Gives false also when the page or its radio button has not been built.
    CGUIDialog* page = Dialog(kCommunity);
    const CGUIRadioButton* tab = page ? page->GetRadioButton(radioId) : nullptr;
    return tab && tab->GetChecked();
}

// The master tab from the kept master list (3924): its statics, list 71560 with the row
// buttons of the disciples who owe a fee, and the local player's relation. Under the graduates'
// tab (an answer that comes after that tab was chosen) the disciples' list is filled where it
// waits behind, but the fee buttons, which stand beside its rows, stay hidden and the graduates'
// list keeps its names.
void FillMasterListFrom(MessengerCommunityData& d, bool underOwnTab) {
    const uint8_t* r = d.m_InfoRecord;
    // Emptied first, so a record without a master leaves no old values standing.
    for (int id : {71551, 71552, 71553, 71554, 71558})
        if (CGUIStatic* s = Static(kCommunity, id)) s->SetText(u"");
    const std::u16string name = Cp(r, 2, 20);
    if (!name.empty()) {
        const int8_t ch = I8(r, 30);
        const std::u16string channel = ch < 0 ? Text(1150097) : Num(ch + 1);
        // The master's number, name and channel grey while the master is away (channel 255).
        const uint32_t colour = static_cast<uint8_t>(ch) == 255 ? 0xFF646464 : kWhite;
        for (const auto& [id, text] : {std::pair<int, std::u16string>{71552, Num(I32(r, 26))}, {71553, name}, {71554, channel}})
            if (CGUIStatic* s = Static(kCommunity, id)) {
                s->SetText(text.c_str());
                s->m_dwTextColor = colour;
            }
        if (CGUIStatic* s = Static(kCommunity, 71551)) s->SetText(Num(I32(r, 31)).c_str());
        // The record carries the page value too, so it replaces what the PageValue reply set
        // earlier.
        d.m_PageValue = I32(r, 22);
        if (CGUIStatic* s = Static(kCommunity, 71558)) s->SetText(Num(d.m_PageValue).c_str());
    }
    // The fee buttons are hidden before the rows are read, then shown again one by one for those
    // who owe.
    for (int i = 0; i < 5; ++i) ShowControl(kCommunity, 71561 + i, false);
    if (CGUIListControl* l = List(kCommunity, 71567); l && underOwnTab) l->RemoveAllItems();
    CGUIListControl* list = List(kCommunity, 71560);
    const bool me = !name.empty() && name == LocalName();
    bool among = false;
    if (list) {
        list->RemoveAllItems();
        for (int i = 0; i < 5; ++i) {
            const int off = 35 + 41 * i;
            // Keeps an entry inside the 240-byte record. The fifth starts at 35 + 41 * 4 = 199 and
            // ends exactly at 240, so all five pass.
            if (off + 41 > 240) break;
            const std::u16string entry = Cp(r, off, 20);
            if (entry.empty()) break;
            const int8_t ch = I8(r, off + 32);
            AddRow(list,
                   {Num(I32(r, off + 28)), entry, ch < 0 ? Text(1150097) : Num(ch + 1), Num(I64(r, off + 20))},
                   static_cast<uint8_t>(ch) == 255 ? 0xFF646464 : kWhite);
            // A button needs three things: a fee value other than 0, the local player being the
            // master, and the disciples' tab being the chosen one.
            if (I32(r, off + 37) != 0 && me && underOwnTab) ShowControl(kCommunity, 71561 + i, true);
            if (entry == LocalName()) among = true;
        }
    }
    // 1 means the local player is the master, 2 one of the disciples, 0 neither. NameListPage
    // decides by this value.
    g_CommunityValues.nPageState = me ? 1 : (among ? 2 : 0);
}

// Kept whenever it comes: the window's opening asks for it before the master page stands, and
// the page, once built, fills itself from what is kept.
void InfoRecord(ReplyContext& c, const uint8_t* r) {
    std::memcpy(c.d.m_InfoRecord, r, sizeof c.d.m_InfoRecord);
    if (IsControlShown(kCommunity, 71559)) FillMasterListFrom(c.d, MentorTabChosen(71559));
}

// A list emptied and filled with the up to 50 names of a kept name list (3927).
void FillNameRows(CGUIListControl* l, const uint8_t* r) {
    // Fifty names of 20 bytes from offset 2 end at 1002, where the list's kind stands. Empty
    // places are skipped.
    if (!l) return;
    l->RemoveAllItems();
    for (int i = 0; i < 50; ++i)
        if (std::u16string n = Cp(r, 2 + 20 * i, 20); !n.empty()) AddRow(l, {n}, kWhite);
}

// List 71593 of the master information dialog from the kept name list (3927, kind 1).
void FillMasterNameListFrom(MessengerCommunityData& d) { FillNameRows(List(71585, 71593), d.m_NameList1); }

// The master tab's graduates (list 71567) from the kept name list (3927, kind 0).
void FillGraduateListFrom(MessengerCommunityData& d) { FillNameRows(List(kCommunity, 71567), d.m_NameList0); }

// The number at 1002 says which list came. Each is kept before any window is looked for, so a page
// built later can still be filled from it.
void NameListPage(ReplyContext& c, const uint8_t* r) {
    const int32_t kind = I32(r, 1002);
    if (kind == 0) {
        std::memcpy(c.d.m_NameList0, r, sizeof c.d.m_NameList0);
        if (!Control(kCommunity, 71566)) return;
        // The master page asks for both lists when it has none kept: the graduates then come
        // while the disciples' tab is chosen, and their list stays up under its tab.
        if (MentorTabChosen(71566)) {
            CGUIListControl* rows = List(kCommunity, 71560);
            const int state = g_CommunityValues.nPageState;
            // Control 71568 is shown to a player with no relation, or to a master with fewer than
            // five disciples. The row count comes from the disciples' list, which must therefore
            // be filled already.
            ShowControl(kCommunity, 71568, (rows && rows->GetSize() < 5 && state == 1) || state == 0);
            ShowControl(kCommunity, 71573, false);
            ShowControl(kCommunity, 71576, false);
            // The row buttons go with the disciples' list: one left standing would act on a row
            // that is no longer drawn.
            if (rows) rows->SetVisible(false);
            for (int i = 0; i < 5; ++i) ShowControl(kCommunity, 71561 + i, false);
        }
        FillGraduateListFrom(c.d);
    } else if (kind == 1) {
        std::memcpy(c.d.m_NameList1, r, sizeof c.d.m_NameList1);
        if (!Control(71585, 71592)) return;
        FillMasterNameListFrom(c.d);
    }
}

// The master information dialog (71585) from the kept answer 3934; hidden when it names no
// master.
void FillMasterInfoFrom(MessengerCommunityData& data) {
    const uint8_t* r = data.m_PageRecord;
    CGUIDialog* d = Dialog(71585);
    if (!d) return;
    const std::u16string name = Cp(r, 2, 20);
    if (name.empty()) {
        d->SetVisible(false);
        return;
    }
    auto set = [&](int id, const std::u16string& t) {
        CGUIStatic* s = d->GetStatic(id);
        // A static the dialog does not have yet is created at this point, and s is tested again in
        // case that fails.
        if (!s) d->AddStatic(id, 0, 0, nullptr, 0, false, &s);
        if (s) s->SetText(t.c_str());
    };
    set(71586, Num(I32(r, 26)));
    set(71587, name);
    set(71588, Num(I32(r, 31)));
    if (CGUIListControl* l = List(71585, 71591)) {
        l->RemoveAllItems();
        for (int i = 0; i < 5; ++i) {
            // Up to five names from offset 55; the first empty one ends them.
            const std::u16string n = Cp(r, 55 + 20 * i, 20);
            if (n.empty()) break;
            AddRow(l, {n}, kWhite);
        }
    }
}

void PageRecord(ReplyContext& c, const uint8_t* r) {
    std::memcpy(c.d.m_PageRecord, r, sizeof c.d.m_PageRecord);
    FillMasterInfoFrom(c.d);
}

// On code 0 button 71449 gives way to 71475, and the flag remembers the registration. The other
// known codes only print a line.
void Page17Registered(ReplyContext&, const uint8_t* r) {
    switch (I32(r, 4)) {
    case 0:
        g_CommunityValues.bPageFlagA = true;
        SysLine(Text(1050920));
        ShowControl(kCommunity, 71449, false);
        ShowControl(kCommunity, 71475, true);
        if (CGUIStatic* s = Static(kCommunity, 71463)) s->SetText(u"");
        break;
    case 1: SysLine(Text(1050921)); break;
    case 3: SysLine(Text(1050952)); break;
    default: break;
    }
}

void Page17Answer(ReplyContext&, const uint8_t* r) {
    if (I32(r, 4) == 0) {
        g_CommunityValues.bPageFlagB = true;
        SysLine(Text(1050919));
    } else {
        SysLine(Text(1050918));
    }
}

// The byte at 2 selects the event. Event 1 undoes what Page17Registered did: both flags are
// cleared and the two buttons change places again. Event 2 only brings a new value.
void Page17Event(ReplyContext&, const uint8_t* r) {
    CommunityValues& v = g_CommunityValues;
    switch (U8(r, 2)) {
    case 1:
        v.bPageFlagA = v.bPageFlagB = false;
        v.nPageValue = 1;
        ShowControl(kCommunity, 71449, true);
        ShowControl(kCommunity, 71475, false);
        SysLine(Text(1050917));
        if (CGUIStatic* s = Static(kCommunity, 71467)) s->SetText(u"");
        break;
    case 2: v.nPageValue = I32(r, 28); break;
    case 0: {
        SysLine(Text(1050916));
        const int32_t channel = I32(r, 24);
        // Only someone on another channel is asked to change over. The record counts channels from
        // 0, while the text and the kept target count from 1: channel 2 is shown and stored as 3.
        if (channel != g_MyCharSelect.GetChannelIndex()) {
            NoticeText(Fmt(1050937, {Cp(r, 3, 20), int64_t{channel + 1}}), 28008);
            v.nChannelChangeTarget = channel + 1;
        }
        std::memset(v.szPage17Name, 0, sizeof v.szPage17Name);
        v.bPageFlagB = false;
        if (CGUIStatic* s = Static(kCommunity, 71467)) s->SetText(u"");
        break;
    }
    default: break;
    }
}

}  // namespace

// Reply number, record size in bytes, handler. Most offsets are read without a further test, so
// the size has to cover the last byte a handler touches: Friends reads 8 + 36 * 50 = 1808. A
// handler that reads further needs a larger size here.
const HandlerRow kCommunityHandlers[] = {
    {3011, 2244, Profile},        {3051, 602, NameLists},        {3053, 28, NameAdded},
    {3055, 28, NamesRemoved},     {3201, 344, RoomMembers},      {3205, 8, RoomJoined},
    {3206, 22, RoomInvitation},   {3210, 100, RoomEvent},        {3212, 228, RoomChat},
    {3215, 45008, RoomList},      {3222, 2, RoomGone},           {3601, 1808, Friends},
    {3602, 22, FriendRequest},    {3610, 24, FriendLogin},       {3632, 222, Whisper},
    {3634, 228, Chat3634},        {3636, 228, Chat3636},         {3801, 76, Page17Registered},
    {3803, 11204, Page17Table},   {3805, 8, Page17Answer},       {3807, 32, Page17Event},
    {3901, 21524, Letters},       {3904, 22, NewLetter},         {3913, 16 + kServerNoticeTextBytes, ServerNotice},
    {3915, 490, Ranking},         {3916, 82, Rewards},           {3918, 1562, GuildBenefitLogRecord},
    {3919, 22, RelayedProposal},  {3920, 6, ProposalResult},     {3922, 10, Counters},
    {3924, 240, InfoRecord},      {3926, 3, PageValue},          {3927, 1006, NameListPage},
    {3932, 226, Chat3932},        {3934, 156, PageRecord},
};
const int kCommunityHandlerCount = static_cast<int>(sizeof kCommunityHandlers / sizeof kCommunityHandlers[0]);

}  // namespace msgr

// Its callers, the disciples' tab and the master page's build, stand under the disciples' tab.
void CMessengerServer::FillMasterList() { msgr::FillMasterListFrom(Community(), true); }
// These fill from the kept records and send nothing. Before a reply has come the record is all
// zeros and names no master, so FillMasterInfo hides its dialog.
void CMessengerServer::FillMasterInfo() { msgr::FillMasterInfoFrom(Community()); }
void CMessengerServer::FillMasterNameList() { msgr::FillMasterNameListFrom(Community()); }
void CMessengerServer::FillGraduateList() { msgr::FillGraduateListFrom(Community()); }
