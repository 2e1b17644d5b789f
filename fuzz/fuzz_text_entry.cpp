// Typed texts of any UTF-16 units through the fixed-field conversions of the messenger's
// requests: the room title (128 characters into 64 bytes), the room password (4 bytes, full
// when it fits), the invited name (20 bytes) and the letter's title and text (64 and 800
// bytes). Each field is written within its size, never splits a character, and keeps its
// terminator where it has one; the password rule answers for every text. The same holds for
// the fixed fields of the field server's text requests (item message, naming, guild notice,
// guild chat line, shout, item letter), whose notice texts never carry a quote.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/RoomPassword.h"
#include "core/TextUtil.h"
#include "protocol/MessengerRecords.h"
#include "ui/events/community/TextEntry.h"
#include "ui/events/community/TextEntryFields.h"

namespace {

const int kPages[] = {949, 936, 950, 874, 1258, 65001};

struct Field {
    size_t chars;  // how much of the typed text the box gives
    int bytes;
    bool terminated;
};
constexpr Field kFields[] = {{128, 64, true}, {4, 4, false}, {20, 20, true}, {64, 64, true}, {800, 800, true}};

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// The field holds a whole-character start of the text: its used bytes end on a boundary.
void CheckField(const std::vector<char>& field, const Field& f, int cp) {
    const size_t used = strnlen(field.data(), field.size());
    if (f.terminated) Check(used < field.size());
    Check(CutOnCharBoundary(field.data(), used, used, cp) == used);
    for (size_t i = used; i < field.size(); ++i) Check(field[i] == '\0');
}

// The field server's text requests: each field filled from at most what its box gives.
template <size_t N>
void CheckTyped(const std::array<uint8_t, N>& field, int cp, bool quoteFree) {
    const std::vector<char> bytes(field.begin(), field.end());
    CheckField(bytes, Field{N, static_cast<int>(N), true}, cp);
    // No code page here has a quote as a trail byte, so the notice rule shows in every field.
    if (quoteFree)
        for (char c : bytes) Check(c != '"' && c != '\'');
}

void CheckFieldRequests(const std::u16string& typed, int cp) {
    g_nCodePage = cp;
    CheckTyped(ItemMessageField(typed.substr(0, 30)), cp, false);
    CheckTyped(NamingField(typed.substr(0, 20)), cp, false);
    CheckTyped(GuildNoticeField(typed.substr(0, 255)), cp, true);
    CheckTyped(GuildChatNameField(typed.substr(0, 20)), cp, false);
    CheckTyped(GuildChatTextField(typed), cp, true);
    CheckTyped(ShoutField(typed.substr(0, 200)), cp, false);
    CheckTyped(LetterTitleField(typed.substr(0, 64)), cp, true);
    CheckTyped(LetterTextField(typed.substr(0, 800)), cp, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int cp = kPages[data[0] % (sizeof kPages / sizeof kPages[0])];
    ++data, --size;
    std::u16string typed(size / 2, u'\0');
    if (!typed.empty()) std::memcpy(typed.data(), data, typed.size() * 2);
    // A box's text ends at its first NUL.
    typed = typed.substr(0, typed.find(u'\0'));
    for (const Field& f : kFields) {
        const std::u16string text = typed.substr(0, f.chars);
        // One guard byte on each side: nothing is written outside the field.
        std::vector<char> buffer(static_cast<size_t>(f.bytes) + 2, '\x5A');
        if (f.terminated)
            WriteMsgText(buffer.data() + 1, f.bytes, text.c_str(), cp);
        else
            WriteMsgTextFull(buffer.data() + 1, f.bytes, text.c_str(), cp);
        Check(buffer.front() == '\x5A' && buffer.back() == '\x5A');
        CheckField(std::vector<char>(buffer.begin() + 1, buffer.end() - 1), f, cp);
    }
    const int accepted = CheckRoomPasswordText(typed.c_str());
    if (accepted) {
        Check(typed.size() >= 1 && typed.size() <= 4);
        for (char16_t c : typed) Check(c >= u'0' && c <= u'9');
    }
    CheckFieldRequests(typed, cp);
    return 0;
}

namespace {
std::vector<uint8_t> Seed(uint8_t page, const std::u16string& text) {
    std::vector<uint8_t> b{page};
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    b.insert(b.end(), p, p + text.size() * 2);
    return b;
}
}  // namespace

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    out->push_back(Seed(0, u"ab"));
    out->push_back(Seed(0, u"1234"));
    // Double-byte characters that reach past a field's end.
    out->push_back(Seed(0, std::u16string(40, u'\uD55C')));
    out->push_back(Seed(5, u"caf\u00E9 \U0001F600 room"));
    out->push_back(Seed(3, std::u16string(130, u'\u0E01')));
    // Surrogates out of their pairs.
    out->push_back(Seed(1, std::u16string{char16_t(0xD800), u'x', char16_t(0xDC00)}));
    // Notice and letter texts of quotes and backslashes, and a shout past its 200 bytes.
    out->push_back(Seed(0, u"a\"b'c\\d \uD55C\"'"));
    out->push_back(Seed(2, std::u16string(120, u'\u4E2D') + u"'"));
    out->push_back(Seed(4, std::u16string(300, u'"')));
}
