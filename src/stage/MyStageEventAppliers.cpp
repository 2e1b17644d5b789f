// The end of the countdown banner's special mode (message 358's last step) and the grouped item
// list of message 588.
#include <cstring>

#include "core/TextUtil.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "protocol/FieldStates.h"
#include "scenes/MyCharSelect.h"

#include "media/jMotionInstance.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

// Ends the special mode for the player's figures, and turns one grouped message into stage entries
// plus a combo box. ClearSpecialMode does nothing without a project and a map; otherwise it zeroes
// the mode state and drops the effect on three equipment layers of the player and of the preview
// figure, each if present. ApplyItemGroupList goes over the message's parallel arrays twice: the
// first pass finds the group heads, the second hangs members on them, so the heads must be known
// before the second begins.
void MyStage::ClearSpecialMode() {
    if (!g_pProject || !g_pProject->GetMap()) return;
    m_byCountdownBannerMode = m_byCountdownBannerMode2 = 0;
    std::memset(m_abSpecialModeBlock, 0, sizeof m_abSpecialModeBlock);
    if (m_pMyPlayer) {
        m_pMyPlayer->SetCountdownState(0, 1);
        for (jMotionInstance* layer :
             {&m_pMyPlayer->m_AvatarWeapon, &m_pMyPlayer->m_AvatarWeaponAcc, &m_pMyPlayer->m_AvatarDress})
            layer->SetEffectMode(0, 1);
    }
    if (jObject_Player* fig = g_pPreviewPlayer) {
        for (jMotionInstance* layer : {&fig->m_AvatarWeapon, &fig->m_AvatarWeaponAcc, &fig->m_AvatarDress})
            layer->SetEffectMode(0, 1);
    }
    g_SystemMsg2.AddMsg(GetStringText(1131005), 255, 255, 50, 240);
    m_strCountdownBanner.clear();
}

namespace {

// Message 588's parallel arrays of 70 entries.
constexpr int kGroupEntries = 70;
// A text array takes 70 * 20 = 1400 bytes and an int array 70 * 4 = 280, so the ints start at 2812
// + 1400 = 4212 and the blocks at 5612 + 280 = 5892.
constexpr int kGroupTexts[3] = {12, 1412, 2812};
constexpr int kGroupInts[6] = {4212, 4492, 4772, 5052, 5332, 5612};
constexpr int kGroupBlocks = 5892, kGroupBlockBytes = 32;

int32_t GroupInt(const uint8_t* r, int array, int entry) {
    int32_t v;
    std::memcpy(&v, r + kGroupInts[array] + 4 * entry, 4);
    return v;
}
// The item id lies 12 bytes into a block: entry 2 is read at 5892 + 64 + 12 = 5968.
int32_t BlockItem(const uint8_t* r, int entry) {
    int32_t v;
    std::memcpy(&v, r + kGroupBlocks + kGroupBlockBytes * entry + 12, 4);
    return v;
}
GroupedListEntry::SubEntry Block(const uint8_t* r, int entry) {
    GroupedListEntry::SubEntry b;
    std::memcpy(b.ab, r + kGroupBlocks + kGroupBlockBytes * entry, kGroupBlockBytes);
    return b;
}

// Combo box 70142 wherever its dialog is.
CGUIComboBox* GroupCombo() {
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (CGUIDialog* d = g_GUIManager.m_Dialogs[i])
            if (auto* c = static_cast<CGUIComboBox*>(d->GetControl(70142, GUI_CONTROL_COMBOBOX))) return c;
    return nullptr;
}

}  // namespace

void MyStage::ApplyItemGroupList(const uint8_t* r) {
    m_abItemGroupRecord.assign(r, r + kItemGroupRecordBytes);
    for (GroupedListEntry& e : m_aGroupedEntries) e.Reset();
    CGUIComboBox* combo = GroupCombo();
    // Taken before the list is emptied, so that the same index can be selected again once it is
    // refilled.
    const int selected = combo ? combo->m_nSelected : -1;
    if (combo) combo->RemoveAllItems();
    const int server = g_MyCharSelect.GetServerIndex() + 1;
    int groups = 0;
    int32_t groupItem[kGroupedEntries] = {};
    for (int i = 0; i < kGroupEntries && groups < kGroupedEntries; ++i) {
        const int32_t item = BlockItem(r, i), entryServer = GroupInt(r, 4, i);
        // A head has an item in this range, both ends included, and a server number of 0 (fits
        // every server) or the current one counted from 1.
        if (item < 9650071 || item > 9650161 || (entryServer != 0 && entryServer != server)) continue;
        GroupedListEntry& g = m_aGroupedEntries[groups];
        for (int t = 0; t < 3; ++t) std::memcpy(g.aszNames[t], r + kGroupTexts[t] + 20 * i, 20);
        for (int k = 0; k < 3; ++k) g.anHeader[k] = GroupInt(r, k, i);
        g.nValue = GroupInt(r, 3, i);
        // The head's own block goes in here without a partner in vecA or vecB; the second pass
        // adds to all three together.
        g.vecSub.push_back(Block(r, i));
        groupItem[groups++] = item;
        if (combo) {
            // One byte longer than the name field and zeroed, so a name that fills all 20 bytes is
            // still terminated.
            char narrow[21] = {};
            std::memcpy(narrow, g.aszNames[1], 20);
            char16_t wide[21] = {};
            AnsiToWide(wide, narrow, g_nCodePage, 21);
            combo->AddItem(item, wide);
        }
    }
    if (groups > 0) {
        for (int i = 0; i < kGroupEntries; ++i) {
            if (BlockItem(r, i) <= 0) continue;
            const int32_t key = GroupInt(r, 1, i);
            // The search does not stop at a match: if two heads carry the same item, both receive
            // the member.
            for (int k = 0; k < groups; ++k) {
                if (groupItem[k] != key) continue;
                m_aGroupedEntries[k].vecA.push_back(GroupInt(r, 4, i));
                m_aGroupedEntries[k].vecB.push_back(GroupInt(r, 5, i));
                m_aGroupedEntries[k].vecSub.push_back(Block(r, i));
            }
        }
    }
    if (combo) {
        if (selected >= 0) combo->SetSelectedByIndex(selected);
        if (CGUIDialog* d = combo->GetDialog()) d->SendEvent(EVENT_COMBOBOX_SELECTION_CHANGED, true, combo);
    }
    m_nItemGroupCount = groups;
    // An action already under way is left alone, with its timer.
    if (groups > 0 && g_nCashButtonAction == 0) {
        g_nCashButtonTimer = g_bDirectServerMode ? 2400 : 12000;
        g_nCashButtonAction = 2;
    }
}
