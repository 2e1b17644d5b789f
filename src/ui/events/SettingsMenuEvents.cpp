// The settings menu (dialog 17000) and its reduced form (17051): help, the quit prompt and
// leaving the map.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/MapNumbers.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/RecordBytes.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/events/GuiEventRows.h"

namespace {

// The menu's confirmations sit at the box's default place with no kept value.
void AskMenuQuestion(int textId, int kind) {
    const char16_t* text = GetStringText(textId);
    ShowMessageBox(std::u16string(text ? text : u""), kind, 1, 0, 0, -1, 0, 8.0f, 53.0f, -1);
}

bool AnyVisible(std::initializer_list<int> ids) {
    for (int id : ids)
        if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) return true;
    return false;
}

}  // namespace

void OnSettingsMenuEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 17012:
        // The auction windows keep the help closed.
        if (!AnyVisible({70692, 70712, 70773})) AskMenuQuestion(1010002, 31102);
        break;
    case 17023:
        g_pControlMouseOver = nullptr;
        if (control && control->m_pDialog) {
            CGUIDialog::ClearFocus();
            control->m_pDialog->SetVisible(false);
        }
        AskMenuQuestion(100031, 17024);
        break;
    case 17052: {
        uint8_t record[20];
        if (!InitRecord(748, record, sizeof record)) break;
        const int32_t theme = g_nTheme, stage = g_nStage;
        std::memcpy(record + 12, &theme, 4);
        std::memcpy(record + 16, &stage, 4);
        g_FieldServer.Send(record, sizeof record);
        break;
    }
    default: break;
    }
}
