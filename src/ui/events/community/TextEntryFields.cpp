/*
 * Turns typed UTF-16 text into fixed-size byte fields and sends field requests that carry such a
 * field beside integer values. The sized builders all end in WriteTypedField, and the two guild
 * texts pass NoticeWireText on the way. SendTextFieldRequest sizes its record by the request id
 * and sends it only after every range check has passed.
 */
#include "ui/events/community/TextEntryFields.h"

#include <cstring>

#include <vector>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "ui/events/AnswerKit.h"

void WriteTypedField(uint8_t* field, int bytes, const std::u16string& typed) {
    if (!field || bytes < 1) return;
    std::memset(field, 0, static_cast<size_t>(bytes));
    // The conversion stops at the first terminator, as the typed text would.
    WideToAnsi(reinterpret_cast<char*>(field), typed.c_str(), g_nCodePage, bytes);
    // Overwrites the last byte whatever the conversion left there, so a 20-byte field holds at
    // most 19 bytes of text.
    field[bytes - 1] = 0;
}

std::u16string NoticeWireText(std::u16string typed) {
    // The marks are replaced one for one, so the text keeps its length.
    for (char16_t& c : typed)
        if (c == u'"' || c == u'\'' || c == u'\\') c = u'-';
    return typed;
}

std::array<uint8_t, 30> ItemMessageField(const std::u16string& typed) { return TypedField<30>(typed); }
std::array<uint8_t, 20> NamingField(const std::u16string& typed) { return TypedField<20>(typed); }
std::array<uint8_t, 256> GuildNoticeField(const std::u16string& typed) {
    return TypedField<256>(NoticeWireText(typed));
}
std::array<uint8_t, 20> GuildChatNameField(const std::u16string& name) { return TypedField<20>(name); }
std::array<uint8_t, 513> GuildChatTextField(const std::u16string& typed) {
    return TypedField<513>(NoticeWireText(typed));
}

bool SendTextFieldRequest(uint16_t id, size_t offset, const uint8_t* text, size_t bytes,
                          std::initializer_list<RequestField> fields) {
    const uint32_t size = RecordSize(id);
    // Neither the text nor a field may start before byte 12. In a record of 42 bytes, 30 bytes at
    // 12 just fit, while 30 at 13 are refused.
    if (size < 12 || offset < 12 || offset + bytes > size) {
        g_Log.Write("Request %u: no room for a text of %u bytes at %u", static_cast<unsigned>(id),
                    static_cast<unsigned>(bytes), static_cast<unsigned>(offset));
        return false;
    }
    std::vector<uint8_t> record(size);
    if (!InitRecord(id, record.data(), record.size())) return false;
    if (text && bytes) std::memcpy(record.data() + offset, text, bytes);
    for (const RequestField& f : fields) {
        // Fields are checked while the record is being filled, but a bad one returns before Send,
        // so no partly filled record goes out.
        if ((f.width != 1 && f.width != 2 && f.width != 4) || f.offset < 12 || f.offset + f.width > size) return false;
        std::memcpy(record.data() + f.offset, &f.value, f.width);
    }
    g_FieldServer.Send(record.data(), static_cast<int>(record.size()));
    return true;
}

std::u16string EditBoxText(CGUIDialog* dialog, int editId, int chars) {
    CGUIIMEEditBox* e = dialog ? dialog->GetIMEEditBox(editId) : nullptr;
    if (!e || chars < 1) return {};
    // The extra character is for the terminator; the resize below then cuts the buffer to the
    // length of the text.
    std::u16string buf(static_cast<size_t>(chars) + 1, u'\0');
    e->GetText(buf.data(), chars + 1);
    buf.resize(std::char_traits<char16_t>::length(buf.c_str()));
    return buf;
}

void RefuseNameCheck(int result, bool other) {
    switch (result) {
    case 0: return RefuseBox(1022052);
    case -4: return RefuseBox(100020);
    case -3: return RefuseBox(1022022);
    case -2: return RefuseBox(1022021);
    case -1: return RefuseBox(1022042);
    default:
        if (other) RefuseBox(1022058);
        return;
    }
}
