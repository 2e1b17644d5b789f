#pragma once
// What the messenger reply handlers share: the dispatch context, the requests they answer
// with, reads of the fixed-size record copy and the notice, line and list helpers.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "media/device/SafeFormat.h"

struct MessengerCommunityData;
class CGUIDialog;
class CGUIControl;
class CGUIListControl;
class CGUIListBox;
class CGUIStatic;

// The requests and sends a reply can answer with; the connection implements them.
class MessengerReplySink {
public:
    virtual ~MessengerReplySink() = default;
    // Requests without fields of their own (3102, 3106, 3200, 3600).
    virtual void SendRequest(int opcode) = 0;
    virtual void SendReq3630(int value) = 0;
    // Declines (answer 1) or accepts a chat-room invitation from name.
    virtual void SendReq3207(int answer, const std::u16string& name) = 0;
    // The local player's sync record to the players of the map.
    virtual void SendPlayerSync(const uint8_t* record, int length) = 0;
};

struct ReplyContext {
    MessengerCommunityData& d;
    MessengerReplySink& sink;
    // The bytes that arrived (the record copy is zero past them).
    int received = 0;
};

struct GuildStatusRecord;
constexpr int kPlayerSyncBytes = 124;
// Sets the local guild status program-wide and on the local character, broadcasts the
// character's player sync so the players of the map see the new guild, then asks 3630.
void ApplyGuildStatus(ReplyContext& ctx, const GuildStatusRecord& status);
// The castle-war state of a 20-byte record (kind at 2).
void CWState(ReplyContext& ctx, const uint8_t* record);

// Copies the message into a zeroed record of the opcode's size (the shorter of the two is
// copied) and runs its handler; opcodes without a row are ignored.
void DispatchMessengerReply(ReplyContext& ctx, int opcode, const uint8_t* message, int length);
// The record size the opcode's handler reads, 0 when the opcode has no handler.
int MessengerReplySize(int opcode);

namespace msgr {

// Reads of the record copy; offsets are within the record's fixed size.
inline int32_t I32(const uint8_t* r, int off) {
    int32_t v;
    std::memcpy(&v, r + off, 4);
    return v;
}
inline int64_t I64(const uint8_t* r, int off) {
    int64_t v;
    std::memcpy(&v, r + off, 8);
    return v;
}
inline int16_t I16(const uint8_t* r, int off) {
    int16_t v;
    std::memcpy(&v, r + off, 2);
    return v;
}
inline uint8_t U8(const uint8_t* r, int off) { return r[off]; }
inline int8_t I8(const uint8_t* r, int off) { return static_cast<int8_t>(r[off]); }

// A fixed field of the client code page or of UTF-8, to wide text (up to its first NUL).
std::u16string Cp(const uint8_t* r, int off, int bytes);
std::u16string Utf8(const uint8_t* r, int off, int bytes);

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGrey = 0xFF969696;
constexpr int kNoticeKind = 31102;

std::u16string Text(int id);
std::u16string Fmt(int id, const std::vector<FormatArg>& args);
std::u16string Num(int64_t v);
void Notice(int id);
void NoticeText(const std::u16string& text, int kind = kNoticeKind);
void SysLine(const std::u16string& text, int r = 255, int g = 255, int b = 255, int life = 1000);
// A row of texts into a list control (column 0 with the colour).
void AddRow(CGUIListControl* list, const std::vector<std::u16string>& columns, uint32_t colour, uint32_t data = 0,
            uint8_t flag = 0);

CGUIDialog* Dialog(int id);
CGUIListControl* List(int dialog, int control);
CGUIListBox* Box(int dialog, int control);
CGUIStatic* Static(int dialog, int control);
CGUIControl* Control(int dialog, int control);
void ShowControl(int dialog, int control, bool show);
bool IsControlShown(int dialog, int control);

// A chat line of the kind: "%s : %s" wrapped at width into the chat window.
void ChatLine(int kind, const std::u16string& name, const std::u16string& message, int width);
// "%s : %s" wrapped at width into a list box, in the colour; scrolled to its end.
void WrappedIntoBox(CGUIListBox* box, const std::u16string& text, int width, uint32_t colour);

// Pixel width of a text in the interface font (0 without a font manager).
int TextWidth(const std::u16string& text);
// The text bytes a server notice (3913) carries after its 16-byte head.
constexpr int kServerNoticeTextBytes = 256;

// The local character's name, empty without one.
std::u16string LocalName();

}  // namespace msgr

// Handlers of the guild and community families; each reads the record copy of its size.
namespace msgr {
using Handler = void (*)(ReplyContext&, const uint8_t*);
struct HandlerRow {
    int opcode;
    int bytes;
    Handler handler;
};
extern const HandlerRow kGuildHandlers[];
extern const int kGuildHandlerCount;
extern const HandlerRow kCommunityHandlers[];
extern const int kCommunityHandlerCount;
}  // namespace msgr
