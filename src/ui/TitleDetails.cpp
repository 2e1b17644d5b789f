#include "ui/TitleDetails.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "core/NumberText.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/SafeFormat.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListControl.h"

namespace {

constexpr int kStatsTitleDetails = 800103, kFirstTextTitleDetails = 800104, kProgressTitleDetails = 800105;
constexpr int kPriceTitleDetails = 800106, kSecondTextTitleDetails = 800107;
constexpr size_t kStatsUnitsTitleDetails = 127;  // the stats line's buffer, less its terminator

// Where the record keeps what its title gives, after the count it asks for (bytes 9-12): the
// price at 13, five 16-bit stats from 15, four 8-bit stats from 25, two 8-bit percentages from
// 29; the grade follows at 31. Offsets into the bytes after the name (which start at 8).
constexpr int kPriceAtTitleDetails = 5, kWideStatsAtTitleDetails = 7, kByteStatsAtTitleDetails = 17;
constexpr int kPercentsAtTitleDetails = 21;

// One stat of the line: where it lies, its width, its label, and whether it is a percentage.
struct TitleStatTitleDetails {
    int at, bytes;
    int32_t label;
    bool percent;
};
// In the order the line names them.
constexpr TitleStatTitleDetails kTitleStatsTitleDetails[] = {
    {kByteStatsAtTitleDetails, 1, 1130152, false},     {kByteStatsAtTitleDetails + 1, 1, 1130154, false},
    {kByteStatsAtTitleDetails + 2, 1, 1130153, false}, {kByteStatsAtTitleDetails + 3, 1, 1130155, false},
    {kWideStatsAtTitleDetails, 2, 1022206, false},     {kWideStatsAtTitleDetails + 2, 2, 1022207, false},
    {kWideStatsAtTitleDetails + 4, 2, 1130157, false}, {kWideStatsAtTitleDetails + 6, 2, 1022208, false},
    {kWideStatsAtTitleDetails + 8, 2, 1022209, false}, {kPercentsAtTitleDetails, 1, 1022210, true},
    {kPercentsAtTitleDetails + 1, 1, 1022211, true},
};
constexpr int kWearTitleDetails = 800108, kTakeOffTitleDetails = 800109;

void SetTitleDetailsText(CGUIDialog& d, int id, const std::u16string& text) {
    if (CGUIStatic* s = d.GetStatic(id)) s->SetText(text.c_str());
}

std::u16string TitleDetailsTableText(TblText t) {
    const char16_t* s = g_pTitleNicknameTbl->Text(t);
    return s ? s : u"";
}

int32_t TitleStatValueTitleDetails(const TB_TITLENICKNAME& t, const TitleStatTitleDetails& stat) {
    if (stat.bytes == 1) return static_cast<int8_t>(t.aby8[stat.at]);
    int16_t v = 0;
    std::memcpy(&v, t.aby8 + stat.at, 2);
    return v;
}

// What the title gives, each stat other than 0 as its label, its sign and its size, joined with
// "/" and cut to the line's buffer.
std::u16string TitleStatsLineTitleDetails(const TB_TITLENICKNAME& t) {
    std::u16string line;
    for (const TitleStatTitleDetails& stat : kTitleStatsTitleDetails) {
        const int32_t v = TitleStatValueTitleDetails(t, stat);
        if (v == 0) continue;
        const std::u16string part =
            FormatFilled(stat.percent ? u"%s%c%d%%" : u"%s%c%d",
                         {std::u16string(GetStringText(stat.label)), int64_t{v > 0 ? '+' : '-'}, int64_t{v < 0 ? -v : v}});
        line = line.empty() ? part : FormatFilled(u"%s/%s", {line, part});
    }
    if (line.size() > kStatsUnitsTitleDetails) line.resize(kStatsUnitsTitleDetails);
    return line;
}

std::u16string TitlePriceTitleDetails(const TB_TITLENICKNAME& t) {
    uint16_t price = 0;
    std::memcpy(&price, t.aby8 + kPriceAtTitleDetails, 2);
    char16_t text[32] = {};
    FormatThousands(price, text);
    return text;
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
    SetTitleDetailsText(*d, kStatsTitleDetails, TitleStatsLineTitleDetails(*t));
    SetTitleDetailsText(*d, kFirstTextTitleDetails, TitleDetailsTableText(t->szText39));
    // The count the title list message gave the row, against the record's maximum.
    const ListCtrlItem* item = list.GetItem(row);
    const int32_t count = item ? item->nKey : -1;
    int32_t maximum = 0;
    std::memcpy(&maximum, t->aby8 + 1, 4);
    SetTitleDetailsText(*d, kProgressTitleDetails,
                        count > -1 ? FormatFilled(u"%d / %d", {int64_t{count}, int64_t{maximum}})
                                   : std::u16string(GetStringText(1010135)));
    SetTitleDetailsText(*d, kPriceTitleDetails, TitlePriceTitleDetails(*t));
    SetTitleDetailsText(*d, kSecondTextTitleDetails, TitleDetailsTableText(t->szText43));
    // A title the player holds can be worn, or taken off where it is the one worn.
    const bool held = e.cAvailable != 0 && e.cAvailable != '0';
    const bool worn = row == list.m_nMarkedRow;
    ShowTitleDetailsButton(*d, kWearTitleDetails, held && !worn);
    ShowTitleDetailsButton(*d, kTakeOffTitleDetails, held && worn);
}
