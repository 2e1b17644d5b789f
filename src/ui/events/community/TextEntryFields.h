#pragma once
// Typed text into the fixed text fields of the requests. Each field is converted to the client
// code page with its own size, cut on a character boundary and always ends in a terminator, so
// a long text can neither spill into the next field nor leave the server an unterminated one.
// Each conversion is a function of the typed text alone.
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>

#include "ui/events/AnswerKit.h"

// Into a field of `bytes` bytes (zero-filled first); nothing for a null field or no room.
void WriteTypedField(uint8_t* field, int bytes, const std::u16string& typed);
template <size_t N>
std::array<uint8_t, N> TypedField(const std::u16string& typed) {
    std::array<uint8_t, N> out{};
    WriteTypedField(out.data(), static_cast<int>(N), typed);
    return out;
}

// The guild and alliance notices and the guild chat line: the server keeps these texts in
// quoted rows, so double and single quotes and backslashes go out as minus signs.
std::u16string NoticeWireText(std::u16string typed);

// The text-message item's message (request 543, 30 bytes from 12).
std::array<uint8_t, 30> ItemMessageField(const std::u16string& typed);
// The naming item's name (request 257, 20 bytes from 12).
std::array<uint8_t, 20> NamingField(const std::u16string& typed);
// A guild or alliance notice (3118 and 3308, from byte 2: 255 bytes and the terminator),
// after the notice rule.
std::array<uint8_t, 256> GuildNoticeField(const std::u16string& typed);
// The guild chat line 3902: the sender's name (20 bytes from 3) and the text (from 23 to the
// record's end), the text after the notice rule.
std::array<uint8_t, 20> GuildChatNameField(const std::u16string& name);
std::array<uint8_t, 513> GuildChatTextField(const std::u16string& typed);

// A field request with a text field at an offset and its integer fields, sent through the
// field connection; false when the record has no row or a field lies outside it.
bool SendTextFieldRequest(uint16_t id, size_t offset, const uint8_t* text, size_t bytes,
                          std::initializer_list<RequestField> fields = {});
// The text of an IME edit box of a dialog, at most `chars` characters (empty without the box).
class CGUIDialog;
std::u16string EditBoxText(CGUIDialog* dialog, int editId, int chars);
// The refusal box of a name check's result other than valid: 0, -4, -3, -2 and -1 have their
// own texts; any other result gives 1022058 when `other` is set and nothing otherwise.
void RefuseNameCheck(int result, bool other = true);
