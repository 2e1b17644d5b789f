// The messenger's replies: one table of (opcode, record size, handler); every message is
// copied into a zeroed record of its handler's size, so a short message never leaves stale
// bytes behind and a long one never reaches past the record.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/CChatWindow.h"
#include "media/misc/CSystemMsg.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "ui/CGUIListControl.h"
#include "gui/MessageBox.h"
#include "media/text/jFontManager.h"
#include "protocol/CMessengerServer.h"
#include "net/CUdpClient.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerReplyKit.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/CodePage.h"
#include "tables/StringTbl.h"
#include "ui/GuiEventWindows.h"

namespace msgr {

std::u16string Cp(const uint8_t* r, int off, int bytes) { return CpText(reinterpret_cast<const char*>(r + off), bytes); }
std::u16string Utf8(const uint8_t* r, int off, int bytes) {
    return Utf8Text(reinterpret_cast<const char*>(r + off), bytes);
}

// An id without text gives an empty string, since building a std::u16string from a null pointer is
// undefined.
std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}
std::u16string Fmt(int id, const std::vector<FormatArg>& args) { return FormatFilled(Text(id), args); }
std::u16string Num(int64_t v) { return FormatFilled(u"%d", {v}); }

void NoticeText(const std::u16string& text, int kind) { ShowMessageBox(text, kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }
void Notice(int id) { NoticeText(Text(id)); }
void SysLine(const std::u16string& text, int r, int g, int b, int life) { g_SystemMsg.AddMsg(text, r, g, b, life); }

// Adds one row: the first column creates the item, the others are set on it by row index. The
// index is taken as the last one, so the list has to append new items at its end. A missing list
// or an empty column set adds nothing.
void AddRow(CGUIListControl* list, const std::vector<std::u16string>& columns, uint32_t colour, uint32_t data,
            uint8_t flag) {
    if (!list || columns.empty()) return;
    list->AddItem(columns[0].c_str(), colour, data, flag);
    const int row = list->GetSize() - 1;
    for (size_t c = 1; c < columns.size(); ++c) list->SetItemText(row, static_cast<int>(c), columns[c].c_str());
}

CGUIDialog* Dialog(int id) { return FindGameDialog(id); }
CGUIControl* Control(int dialog, int control) {
    CGUIDialog* d = Dialog(dialog);
    return d ? d->FindControl(control) : nullptr;
}
// The static_cast relies on GetControl handing back only a control of the type asked for; a
// missing dialog gives null, which AddRow accepts.
CGUIListControl* List(int dialog, int control) {
    CGUIDialog* d = Dialog(dialog);
    return d ? static_cast<CGUIListControl*>(d->GetControl(control, GUI_CONTROL_LISTCONTROL)) : nullptr;
}
CGUIListBox* Box(int dialog, int control) {
    CGUIDialog* d = Dialog(dialog);
    return d ? static_cast<CGUIListBox*>(d->GetControl(control, GUI_CONTROL_LISTBOX)) : nullptr;
}
CGUIStatic* Static(int dialog, int control) {
    CGUIDialog* d = Dialog(dialog);
    return d ? d->GetStatic(control) : nullptr;
}
void ShowControl(int dialog, int control, bool show) {
    if (CGUIControl* c = Control(dialog, control)) c->SetVisible(show);
}
bool IsControlShown(int dialog, int control) {
    CGUIControl* c = Control(dialog, control);
    return c && c->GetVisible();
}

int TextWidth(const std::u16string& text) { return g_pFontManager ? g_pFontManager->GetTextWidth(text.c_str()) : 0; }

namespace {
// The pieces of text that fit width pixels each; the whole text without a font manager.
std::vector<std::u16string> Wrap(const std::u16string& text, int width) {
    std::vector<std::u16string> lines;
    // Empty text still yields one empty piece, so the callers add one line for it rather than
    // none.
    if (!g_pFontManager || text.empty()) {
        lines.push_back(text);
        return lines;
    }
    int start = 0;
    while (start < static_cast<int>(text.size())) {
        std::u16string line;
        const int next = g_pFontManager->GetLine(text, line, static_cast<float>(width), start, 1.0f, false);
        lines.push_back(line);
        // A call that does not advance would repeat forever, for instance when no character fits
        // the width. The piece it gave is kept and the rest of the text is dropped.
        if (next <= start) break;
        start = next;
    }
    return lines;
}
}  // namespace

// Name and message are joined before wrapping, so the name uses up width on the first line and the
// following pieces carry no name of their own.
void ChatLine(int kind, const std::u16string& name, const std::u16string& message, int width) {
    for (const std::u16string& piece : Wrap(FormatFilled(u"%s : %s", {name, message}), width))
        CChatWindow::AddLineSafe(g_pChatWindow, kind, piece.c_str());
}

void WrappedIntoBox(CGUIListBox* box, const std::u16string& text, int width, uint32_t colour) {
    if (!box) return;
    for (const std::u16string& piece : Wrap(text, width)) box->AddItem(piece.c_str(), colour, 0);
    // Scrolled once all pieces are in, so that the end of the text is what shows.
    box->GetScrollBar()->ScrollToEnd();
}

std::u16string LocalName() { return g_MyInfoState.m_szName; }

namespace {

// Replies whose only effect is a notice box chosen by a result code.
struct CodeText {
    int32_t code;
    int32_t text;  // 0: the literal
    const char16_t* literal;
};
// One notice reply. An offset of -1 means that no code is read and the otherwise text is shown for
// every such message; with a real offset, otherwise serves only the codes the list lacks.
struct NoticeRow {
    int opcode;
    int bytes;
    int offset;  // where the code is read (an int, or a byte for 3931)
    bool byteCode;
    std::vector<CodeText> codes;
    int32_t otherwise;  // the text of any other code; 0: nothing
    int kind;
};

const std::vector<NoticeRow>& NoticeRows() {
    // Built on first use and left unchanged afterwards: the dispatch table keeps pointers to these
    // rows, and growing the vector later would leave them dangling.
    static const std::vector<NoticeRow> rows = {
        {3109, 12, 8, false, {{0, 1051112, nullptr}}, 0, kNoticeKind},
        {3133, 8, 4, false, {{0, 1051106, nullptr}, {1, 1051103, nullptr}}, 0, kNoticeKind},
        {3136, 32, 4, false, {{0, 1051109, nullptr}, {1, 1051108, nullptr}, {2, 1044051, nullptr}}, 0, kNoticeKind},
        {3154, 2, -1, false, {}, 1051057, kNoticeKind},
        {3161, 28, 4, false, {{0, 1061097, nullptr}, {1, 1061076, nullptr}}, 0, kNoticeKind},
        {3207, 28, -1, false, {}, 0, kNoticeKind},  // formatted with the name: handled below
        {3217, 8, 4, false, {{0, 1043025, nullptr}}, 1043024, kNoticeKind},
        {3219, 8, 4, false, {{0, 1043023, nullptr}}, 1043021, kNoticeKind},
        {3302,
         8,
         4,
         false,
         {{0, 1051016, nullptr},
          {-1, 1051020, nullptr},
          {-2, 1051038, nullptr},
          {-3, 0, u"Skill Hack ERRER"},
          {-4, 1051079, nullptr},
          {-5, 1010062, nullptr},
          {-6, 1051013, nullptr},
          {-7, 1051019, nullptr},
          {-8, 1052015, nullptr},
          {-9, 1051085, nullptr},
          {-10, 1051012, nullptr},
          {-11, 1051078, nullptr}},
         0,
         kNoticeKind},
        {3315, 8, 4, false, {{0, 1051074, nullptr}, {1, 1051072, nullptr}}, 0, kNoticeKind},
        {3402, 2, -1, false, {}, 1061080, 37594},
        {3416, 2, -1, false, {}, 1061067, kNoticeKind},
        {3500, 8, 4, false, {{1, 1060016, nullptr}}, 1060014, kNoticeKind},
        {3521, 8, 4, false, {{0, 1074249, nullptr}, {1, 1016014, nullptr}, {2, 1016040, nullptr}}, 0, kNoticeKind},
        {3603,
         8,
         4,
         false,
         {{0, 1044031, nullptr},
          {1, 1044037, nullptr},
          {2, 1044038, nullptr},
          {3, 1044016, nullptr},
          {4, 1044036, nullptr},
          {5, 1061092, nullptr},
          {6, 1061091, nullptr}},
         0,
         kNoticeKind},
        {3912, 8, 4, false, {{1, 1044022, nullptr}, {2, 1045029, nullptr}}, 0, kNoticeKind},
        {3931, 23, 2, true, {{2, 1050964, nullptr}}, 0, kNoticeKind},
    };
    return rows;
}

// Picks the text by the code in the record. For 3217, code 0 shows 1043025 and any other code
// 1043024; for 3109, code 0 shows 1051112 and any other code shows nothing, as its otherwise is 0.
void RunNoticeRow(const NoticeRow& row, const uint8_t* r) {
    // Has to come before the offset test: this row has offset -1 and no otherwise text, so the
    // general path would show text 0 instead of the name.
    if (row.opcode == 3207) {
        NoticeText(Fmt(1043009, {Cp(r, 8, 20)}));
        return;
    }
    if (row.offset < 0) {
        NoticeText(Text(row.otherwise), row.kind);
        return;
    }
    // A byte code is widened without sign and lies in 0 to 255, so a negative code in a byteCode
    // row could not match.
    const int32_t code = row.byteCode ? U8(r, row.offset) : I32(r, row.offset);
    for (const CodeText& c : row.codes)
        if (c.code == code) {
            // A text id of 0 selects the literal, which must then not be null; code -3 of 3302 is
            // such a case.
            NoticeText(c.text ? Text(c.text) : std::u16string(c.literal), row.kind);
            return;
        }
    if (row.otherwise) NoticeText(Text(row.otherwise), row.kind);
}

// What to do for one opcode. When notice is set, handler is null and the row is run instead, so
// notice has to be tested first.
struct Entry {
    int bytes;
    Handler handler;
    const NoticeRow* notice;
};

// Opcode → entry, built once from the three tables.
const std::vector<std::pair<int, Entry>>& Table() {
    static const std::vector<std::pair<int, Entry>> table = [] {
        std::vector<std::pair<int, Entry>> t;
        for (int i = 0; i < kGuildHandlerCount; ++i)
            t.push_back({kGuildHandlers[i].opcode, {kGuildHandlers[i].bytes, kGuildHandlers[i].handler, nullptr}});
        for (int i = 0; i < kCommunityHandlerCount; ++i)
            t.push_back(
                {kCommunityHandlers[i].opcode, {kCommunityHandlers[i].bytes, kCommunityHandlers[i].handler, nullptr}});
        // The loop variable must stay a reference: &row then points into the static vector, while
        // the address of a copy would be dead after the iteration.
        for (const NoticeRow& row : NoticeRows()) t.push_back({row.opcode, {row.bytes, nullptr, &row}});
        // Find searches by bisection and needs this order. An opcode should stand in just one of
        // the three tables, because std::sort does not keep the order of equal keys and either
        // entry could be found.
        std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return t;
    }();
    return table;
}

const Entry* Find(int opcode) {
    const auto& t = Table();
    auto it = std::lower_bound(t.begin(), t.end(), opcode, [](const auto& e, int op) { return e.first < op; });
    // lower_bound stops at the first opcode not below the one sought, which may be a larger one,
    // hence the equality test.
    return it != t.end() && it->first == opcode ? &it->second : nullptr;
}

}  // namespace
}  // namespace msgr

int MessengerReplySize(int opcode) {
    const msgr::Entry* e = msgr::Find(opcode);
    return e ? e->bytes : 0;
}

void DispatchMessengerReply(ReplyContext& ctx, int opcode, const uint8_t* message, int length) {
    if (!message || length <= 0) return;
    const msgr::Entry* e = msgr::Find(opcode);
    if (!e) return;
    // One buffer of the largest record; only the handler's size is cleared and filled.
    static std::vector<uint8_t> record(104008);
    // The entry's size must not exceed the buffer. The buffer is shared by all dispatches, so a
    // handler must copy what it wants to keep, and a dispatch started inside a handler would
    // overwrite the record being read.
    const size_t bytes = static_cast<size_t>(e->bytes);
    std::memset(record.data(), 0, bytes);
    // Bytes that a short message lacks read as 0. A 3217 of 4 bytes, for example, has no code at
    // 4, reads 0 there and shows the text of code 0.
    std::memcpy(record.data(), message, std::min(bytes, static_cast<size_t>(length)));
    // The length as it arrived, which may be below or above the record size; with it a handler can
    // tell missing bytes from real zeros.
    ctx.received = length;
    if (e->notice)
        msgr::RunNoticeRow(*e->notice, record.data());
    else
        e->handler(ctx, record.data());
}

// --- the connection's side ---

namespace {

// The requests a reply answers with, sent through the connection's own senders.
class ServerSink : public MessengerReplySink {
public:
    // Holds only a reference. Each sink is a local of the call that handles the message, so a
    // handler must not keep it beyond that call.
    explicit ServerSink(CMessengerServer& server) : m_server(server) {}
    void SendRequest(int opcode) override {
        // Login has a sender of its own; any other opcode goes out as a bare 16-bit id without
        // fields.
        switch (opcode) {
        case 3200: m_server.SendLogin(); break;
        default: {
            MSG_REQ_BARE r;
            r.wId = static_cast<uint16_t>(opcode);
            m_server.SendBareRequest(r);
            break;
        }
        }
    }
    void SendReq3630(int value) override {
        MSG_REQ_3630 r;
        r.Init().nValue = value;
        m_server.SendReq3630(r);
    }
    void SendReq3207(int answer, const std::u16string& name) override {
        MSG_REQ_3207 r;
        // Init zeroes the record and writes the id and defaults, so it has to precede the fields:
        // the answer at 4, the name at 8.
        r.Init();
        r.Set<int32_t>(4, answer);
        r.SetName(8, name.c_str(), plat::text::kCpAnsi);
        m_server.SendReq3207(r);
    }
    // Unlike the other requests, this one does not use the messenger connection but is broadcast
    // over UDP.
    void SendPlayerSync(const uint8_t* record, int length) override { g_UdpClient.Broadcast(record, length); }

private:
    CMessengerServer& m_server;
};

}  // namespace

// The holder owns the community data: allocated here, freed in the destructor.
CMessengerServer::CommunityHolder::CommunityHolder() : p(new MessengerCommunityData) {}
CMessengerServer::CommunityHolder::~CommunityHolder() { delete p; }

// These accessors return references into global state, so writing through them changes what the
// war windows read. GuildWarValues::Reset clears both flags and the opponent value, but not the
// war state, which lives in g_MyInfoState.
uint8_t& CMessengerServer::WarDeclaredFlag() { return g_GuildWarValues.bDeclarePending; }
uint8_t& CMessengerServer::WarActionSentFlag() { return g_GuildWarValues.bAnswerPending; }
int& CMessengerServer::WarStateValue() { return g_MyInfoState.m_nGuildWarState; }
int& CMessengerServer::WarOpponentValue() { return g_GuildWarValues.nOpponentValue; }

void CMessengerServer::HandlePacket(uint16_t opcode, const uint8_t* message, int length) {
    if (!IsConnected() || !message) return;
    // The start reply bypasses the table: OnStartReply gets the raw message and its true length,
    // not a zero-filled record, and must check the length itself. The pending guild creation is
    // ended first.
    if (opcode == 3000) {
        Community().m_bGuildCreating = false;
        OnStartReply(message, length);
        return;
    }
    ServerSink sink(*this);
    ReplyContext ctx{Community(), sink};
    DispatchMessengerReply(ctx, opcode, message, length);
    // The guild status record (or its local equivalents) opens the guild status gate.
    if (Community().m_bGuildStatus) SetGuildStatus(true);
}

void CMessengerServer::ResetCommunityState() { Community().ResetState(); }

void CMessengerServer::ResetData() {
    Community().ResetData();
    // The guild page and the card show what the cleared record and directory held.
    g_GuildInfo.Clear();
    g_AllianceInfo.Clear();
}

// Takes the local player out of the guild (-1) and hides four dialogs; a player or dialog that
// does not exist is skipped.
void CMessengerServer::OnConnectFailed() {
    if (g_pMyPlayer) g_pMyPlayer->m_nGuildId = -1;
    for (int id : {14714, 71151, 71164, 71173})
        if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
}

// Applies a status record built by the client through the free function of the same name; the
// leading :: is needed because the member hides it. The gate is opened here without looking at
// m_bGuildStatus.
void CMessengerServer::ApplyGuildStatus(const GuildStatusRecord& status) {
    ServerSink sink(*this);
    ReplyContext ctx{Community(), sink};
    ::ApplyGuildStatus(ctx, status);
    SetGuildStatus(true);
}

// Also forwards to a free function of the same name, but leaves the guild status gate alone. No
// length is passed, so the caller has to supply a whole record.
void CMessengerServer::CWState(const uint8_t* record) {
    if (!record) return;
    ServerSink sink(*this);
    ReplyContext ctx{Community(), sink};
    ::CWState(ctx, record);
}
