// Messenger message 3803: the set list of dialog 71300, kept in m_SetInfo and shown one row
// per entry whose id has a name.
#include "game/MyInfoState.h"

#include <cstring>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "data/StartupDataSets.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListControl.h"

namespace {

constexpr int kSetDialogMessengerList = 71300;
constexpr int kSetList = 71455;
constexpr int kFirstButton = 71468;
constexpr int kButtons = 7;
constexpr uint32_t kDefaultColour = 0xFFFFFFFFu;
// Offsets in the message: the 4-byte header, the entries, three int arrays and the texts.
constexpr size_t kEntryBytes = 36, kEntriesAt = 4, kIdsAt = 3604, kSecondAt = 4004, kThirdAt = 4404;
constexpr size_t kTextsAt = 4804, kTextBytes = 64;
static_assert(kTextsAt + MyInfoState::kSetEntries * kTextBytes == MyInfoState::kMessengerList3803Bytes);
static_assert(sizeof(MySetInfo::aEntry[0]) == kEntryBytes);

int32_t IntAt(const uint8_t* m, size_t at) {
    int32_t v;
    std::memcpy(&v, m + at, 4);
    return v;
}

}  // namespace

void MyInfoState::ApplyMessengerList3803(const uint8_t* message, size_t length) {
    if (!message || length < kMessengerList3803Bytes) {
        g_Log.Write("messenger list 3803 dropped: %zu bytes, expected %zu", length, kMessengerList3803Bytes);
        return;
    }
    CGUIDialog* d = FindGameDialog(kSetDialogMessengerList);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(kSetList, GUI_CONTROL_LISTCONTROL)) : nullptr;
    if (!list || !list->GetVisible()) return;
    list->RemoveAllItems();
    int rows = 0;
    for (int i = 0; i < kSetEntries; ++i) {
        const int32_t id = IntAt(message, kIdsAt + 4 * static_cast<size_t>(i));
        const std::u16string first = FindTripleTextA(id);
        if (first.empty()) continue;
        std::memcpy(m_SetInfo.aEntry[i], message + kEntriesAt + kEntryBytes * static_cast<size_t>(i), kEntryBytes);
        m_SetInfo.anValueA[i] = id;
        m_SetInfo.anValueB[i] = IntAt(message, kSecondAt + 4 * static_cast<size_t>(i));
        m_SetInfo.anValueC[i] = IntAt(message, kThirdAt + 4 * static_cast<size_t>(i));
        // The text is cut at its field's end when the server sent no terminator.
        char text[kTextBytes + 1] = {};
        std::memcpy(text, message + kTextsAt + kTextBytes * static_cast<size_t>(i), kTextBytes);
        char16_t wide[kTextBytes + 1] = {};
        AnsiToWide(wide, text, g_nCodePage, kTextBytes + 1);
        list->AddItem(first.c_str(), kDefaultColour, 0, 0);
        list->SetItemText(rows, 1, FindTripleTextB(id).c_str());
        list->SetItemText(rows, 2, wide);
        ++rows;
    }
    const int shown = rows < kButtons ? rows : kButtons;
    for (int k = 0; k < shown; ++k)
        if (CGUIButton* b = d->GetButton(kFirstButton + k)) b->SetVisible(true);
}
