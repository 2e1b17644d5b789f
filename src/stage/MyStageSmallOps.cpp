// Small stage operations: the search list of dialog 70773 and the state of skill 33403.
#include <cstring>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"

namespace {

constexpr int kSelectionHead = 16, kSelectionRecord = 232, kSelectionRecords = 200;
constexpr int kSkill33403 = 33403;

int32_t I32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
int16_t I16(const uint8_t* p) {
    int16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A text field of the record into a row's text, cut to what both hold and terminated.
template <size_t N>
void MyStageSmallOpsText(char (&out)[N], const uint8_t* field, size_t bytes) {
    const size_t n = bytes < N - 1 ? bytes : N - 1;
    std::memcpy(out, field, n);
    out[n] = 0;
}

// One 232-byte record (the server's layout, its fields aligned) as a row of the search list.
AuctionSearchEntry SearchRow(const uint8_t* r) {
    AuctionSearchEntry e;
    e.nKey = I32(r);
    MyStageSmallOpsText(e.szSeller, r + 4, 20);
    MyStageSmallOpsText(e.szItemName, r + 24, 40);
    e.n1 = I32(r + 64), e.nLevel = I32(r + 68), e.nItemID = I32(r + 72);
    e.by3 = r[76];
    std::memcpy(e.ab11, r + 77, sizeof e.ab11);
    std::memcpy(e.ab21, r + 88, sizeof e.ab21);
    e.sDurability = I16(r + 110);
    e.bySpecial = r[112];
    e.sCount = I16(r + 114);
    e.an2[0] = I32(r + 116), e.an2[1] = I32(r + 120);
    MyStageSmallOpsText(e.szText1, r + 124, 20);
    MyStageSmallOpsText(e.szText2, r + 144, 20);
    e.by4 = r[164];
    for (int i = 0; i < 5; ++i) e.an5[i] = I32(r + 168 + 4 * i);
    std::memcpy(&e.nPrice, r + 188, sizeof e.nPrice);
    for (int i = 0; i < 3; ++i) e.an3[i] = I32(r + 196 + 4 * i);
    MyStageSmallOpsText(e.szText3, r + 208, 20);
    e.nLast = I32(r + 228);
    return e;
}

}  // namespace

void MyStage::FillSelectionList(const uint8_t* packet, int received) {
    CGUIDialog* d = FindGameDialog(70773);
    auto* list = d ? static_cast<CGUIListBoxMCol*>(d->GetControl(70786, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
    if (list && list->m_List3.GetSize() > 0) list->ClearList3();
    int count = 0;
    if (packet && received >= kSelectionHead) {
        // The count says how many records follow; only those the bytes received hold are read.
        const int said = I32(packet + 12);
        const int held = (received - kSelectionHead) / kSelectionRecord;
        count = said < kSelectionRecords ? said : kSelectionRecords;
        if (count > held) {
            g_Log.Write("selection list: %d records said, %d received", said, held);
            count = held;
        }
    }
    for (int i = 0; i < count && list; ++i) {
        const uint8_t* r = packet + kSelectionHead + i * kSelectionRecord;
        if (I32(r) != -1) list->AddList3Item(i, SearchRow(r));
    }
    if (CGUIStatic* page = d ? d->GetStatic(70782) : nullptr) page->SetText(u"1");
}

int MyStage::GetSkill33403Time() {
    if (!m_pMyPlayer || !m_pMyPlayer->m_bySkill33403State) return 0;
    const SkillDataRec* rec = g_M000011Tbl.Find(kSkill33403);
    if (!rec) return 0;
    const int level = g_MyInfoState.GetSkillLevel(kSkill33403);
    if (level < 1 || level > kSkillLevels) return 0;
    const SkillEffect* row = M000011Tbl::GetValueRow(rec, 82 / (kSkillLevels + 1));
    if (!row) return 0;
    // A table value the int cannot hold counts as none.
    const float seconds = row->values[level - 1];
    return seconds > -2.0e9f && seconds < 2.0e9f ? static_cast<int>(seconds) : 0;
}
