#include "ui/handlers/messenger/DiscipleActions.h"

#include <string>

#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "ui/CGUIListControl.h"
#include "core/TextUtil.h"
#include "ui/handlers/messenger/MessengerKit.h"

namespace disciples {

using namespace msgrkit;

constexpr int kMasterList = 71560, kFirstFeeButton = 71561, kRows = 5;

// The selected row's name: false (after its box where there is one) when there is none.
bool SelectedName(std::u16string& name) {
    CGUIListControl* list = ListOf(kMessengerWindow, kMasterList);
    const int selected = list ? list->GetSelectedIndex(-1) : -1;
    if (selected < 0) {
        NoticeBox(1110073);
        return false;
    }
    const ListCtrlItem* row = list->GetItem(selected);
    if (!row) return false;
    if (row->vecText.size() < 2) {
        NoticeBox(1110073);
        return false;
    }
    name = ColumnText(row, 1);
    return true;
}

// Names of 20 bytes or more in the code page do not fit the field with its terminator and
// are not sent.
bool FitsNameField(const std::u16string& name) { return CodePageBytes(name) < kNameFieldBytes; }

}  // namespace disciples

using namespace disciples;

void CollectDiscipleFee(int controlId) {
    const int index = controlId - kFirstFeeButton;
    if (index < 0 || index >= kRows) return NoticeBox(1110073);
    CGUIListControl* list = ListOf(kMessengerWindow, kMasterList);
    const ListCtrlItem* row = list ? list->GetItem(index) : nullptr;
    if (!row) return;
    if (row->vecText.size() < 2) return NoticeBox(1110073);
    const std::u16string name = ColumnText(row, 1);
    if (!FitsNameField(name)) return;
    MSG_REQ_3928 r;
    r.Init();
    r.SetName(2, name.c_str(), g_nCodePage);
    g_MessengerServer.SendReq3928(r);
}

void AskExpelDisciple() {
    std::u16string name;
    if (SelectedName(name)) AskWithName(1050962, name, 71574);
}

void ExpelDisciple() {
    std::u16string name;
    if (!SelectedName(name) || !FitsNameField(name)) return;
    MSG_REQ_3930 r;
    r.Init();
    r.SetName(2, name.c_str(), g_nCodePage);
    r.Set<int32_t>(22, 1);
    g_MessengerServer.SendReq3930(r);
}
