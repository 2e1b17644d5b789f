#include "ui/TitleDetails.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/SafeFormat.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListControl.h"

namespace {

constexpr int kFirstTextTitleDetails = 800104, kProgressTitleDetails = 800105, kSecondTextTitleDetails = 800107;
constexpr int kWearTitleDetails = 800108, kTakeOffTitleDetails = 800109;

void SetTitleDetailsText(CGUIDialog& d, int id, const std::u16string& text) {
    if (CGUIStatic* s = d.GetStatic(id)) s->SetText(text.c_str());
}

std::u16string TitleDetailsTableText(TblText t) {
    const char16_t* s = g_pTitleNicknameTbl->Text(t);
    return s ? s : u"";
}

void ShowTitleDetailsButton(CGUIDialog& d, int id, bool shown) {
    if (CGUIControl* b = d.FindControl(id)) b->SetVisible(shown);
}

}  // namespace

void ShowTitleDetails(CGUIListControl& list, int row) {
    CGUIDialog* d = list.m_pDialog;
    const std::vector<MyStage::SelectionListEntry>& entries = g_MyStage.m_aSelectionEntries;
    if (!d || !g_pTitleNicknameTbl || row < 0 || static_cast<size_t>(row) >= entries.size()) return;
    const MyStage::SelectionListEntry& e = entries[static_cast<size_t>(row)];
    const TB_TITLENICKNAME* t = g_pTitleNicknameTbl->Find(e.nEntryId);
    if (!t || t->aby8[0] == 0) return;
    SetTitleDetailsText(*d, kFirstTextTitleDetails, TitleDetailsTableText(t->szText39));
    // The count the title list message gave the row, against the record's maximum.
    const ListCtrlItem* item = list.GetItem(row);
    const int32_t count = item ? item->nKey : -1;
    int32_t maximum = 0;
    std::memcpy(&maximum, t->aby8 + 1, 4);
    SetTitleDetailsText(*d, kProgressTitleDetails,
                        count > -1 ? FormatFilled(u"%d / %d", {int64_t{count}, int64_t{maximum}})
                                   : std::u16string(GetStringText(1010135)));
    SetTitleDetailsText(*d, kSecondTextTitleDetails, TitleDetailsTableText(t->szText43));
    // A title the player holds can be worn, or taken off where it is the one worn.
    const bool held = e.cAvailable != 0 && e.cAvailable != '0';
    const bool worn = row == list.m_nMarkedRow;
    ShowTitleDetailsButton(*d, kWearTitleDetails, held && !worn);
    ShowTitleDetailsButton(*d, kTakeOffTitleDetails, held && worn);
}
