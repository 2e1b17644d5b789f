/*
 * Turns what the player typed into the auction's edit boxes into numbers, code-page names and a
 * validity answer. The number and name readers both fetch their text through one helper, which
 * gives empty text for a missing dialog or box.
 */
#include "ui/handlers/auction/AuctionNumbers.h"

#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "platform/CodePage.h"

namespace {
constexpr int kAucTextCap = 41;  // the boxes are read up to 40 characters

std::u16string AucEditText(CGUIDialog* dialog, int editId) {
    char16_t text[kAucTextCap] = {};
    if (CGUIIMEEditBox* e = dialog ? dialog->GetIMEEditBox(editId) : nullptr) e->GetText(text, kAucTextCap);
    return text;
}
}  // namespace

bool ReadAuctionNumber(CGUIDialog* dialog, int editId, int64_t& out) {
    const std::u16string text = AucEditText(dialog, editId);
    uint64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') {
            g_Log.Write("auction: box %d holds a character that is not a digit", editId);
            return false;
        }
        const uint64_t digit = static_cast<uint64_t>(c - u'0');
        // Tested before multiplying, so value never wraps. After 922337203685477580 a 7 is
        // accepted, giving INT64_MAX, while an 8 lowers the limit to ...579 and is refused.
        if (value > (static_cast<uint64_t>(INT64_MAX) - digit) / 10) {
            g_Log.Write("auction: box %d holds a number beyond 64 bits", editId);
            return false;
        }
        value = value * 10 + digit;
    }
    out = static_cast<int64_t>(value);
    return true;
}

void ReadAuctionName(CGUIDialog* dialog, int editId, char* out, size_t cap) {
    // Clearing the whole field first leaves it empty on both early returns and ends a shorter name
    // with zeros.
    std::memset(out, 0, cap);
    const std::u16string text = AucEditText(dialog, editId);
    if (text.empty()) return;
    const std::string narrow = plat::text::ToMbString(g_nCodePage, text);
    // The length counts converted bytes, not characters, and one byte stays for the NUL: a cap of
    // 40 takes 39 bytes.
    if (narrow.size() + 1 > cap) return;
    std::memcpy(out, narrow.data(), narrow.size());
}

bool CheckTextValid(const char16_t* text) {
    if (!text || !*text) return true;
    const std::u16string wide(text);
    // A character without a place in the code page does not come back as itself.
    if (plat::text::ToWideString(g_nCodePage, plat::text::ToMbString(g_nCodePage, wide)) != wide) return false;
    return !ContainsChatFilterWordW(text);
}
