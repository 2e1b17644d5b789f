/*
 * Small helpers for event answers: they show message boxes and system lines by text id, build and
 * send requests to the field server, and query or hide dialogs. Missing texts become empty ones
 * and missing dialogs count as hidden.
 */
#include "ui/events/AnswerKit.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"

void AskBox(int textId, int kind) {
    const char16_t* text = GetStringText(textId);
    AskBoxWithText(text ? text : u"", kind);
}

void AskBoxWithText(const std::u16string& text, int kind) {
    ShowMessageBox(text, kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void NoticeLine(int textId, int red, int green, int blue, int life) {
    const char16_t* text = GetStringText(textId);
    g_SystemMsg.AddMsg(text ? text : u"", red, green, blue, life);
}

// Returns false without sending anything when the record is unknown, cannot be initialised or a
// field does not fit.
bool SendFieldRequest(uint16_t id, std::initializer_list<RequestField> fields) {
    const uint32_t size = RecordSize(id);
    if (size < 12) {
        g_Log.Write("Request %u has no record: not sent", static_cast<unsigned>(id));
        return false;
    }
    // The vector starts zeroed.
    std::vector<uint8_t> record(size);
    if (!InitRecord(id, record.data(), record.size())) return false;
    for (const RequestField& f : fields) {
        // The first 12 bytes are off limits to fields. In a 20-byte record a 4-byte field fits at
        // 16, but at 18 it would end at 22 and is rejected.
        if ((f.width != 1 && f.width != 2 && f.width != 4) || f.offset < 12 || f.offset + f.width > size) {
            g_Log.Write("Request %u: field at %u of %u bytes lies outside its %u bytes", static_cast<unsigned>(id),
                        static_cast<unsigned>(f.offset), static_cast<unsigned>(f.width), static_cast<unsigned>(size));
            return false;
        }
        // Little-endian: the low bytes of the value are the field.
        std::memcpy(record.data() + f.offset, &f.value, f.width);
    }
    // Sent only after every field has passed, so no half-filled request goes out.
    g_FieldServer.Send(record.data(), static_cast<int>(record.size()));
    return true;
}

void SendOwnMoveUnlessStill() {
    // Standing still but riding still counts as a reason to send.
    if (g_pMyPlayer && (g_pMyPlayer->m_fSpeed != 0.0f || g_pMyPlayer->m_nRideState != 0)) g_pMyPlayer->SendMoveSync();
}

bool AnyDialogVisible(std::initializer_list<int> ids) {
    for (int id : ids)
        if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) return true;
    return false;
}

void HideDialogIfShown(int id) {
    if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) {
        // Focus is cleared before the dialog is hidden, and left alone if it was not visible.
        CGUIDialog::ClearFocus();
        d->SetVisible(false);
    }
}
