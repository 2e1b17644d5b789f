/*
 * Handles the buttons of the character, skill, emoticon and parcel windows, mostly by reading the
 * state of a control and sending a short field request. The event handler tests the ranges of
 * control ids first and then the single ids. Some actions only open a question box, and the
 * request is then left to the answer. The parcel recipients are kept here as wide strings: a
 * server message fills the list, and the pet tab copies it into its combo box each time the tab is
 * opened.
 */
#include "ui/events/windows/StatButtons.h"

#include <algorithm>
#include <cstring>

#include "core/AccountId.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/input/CKeyConfig.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/StaticRenderInven.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/windows/WindowsKit.h"
#include "ui/handlers/growth/TaeHwaGrowth.h"
#include "ui/handlers/session/EmoticonSettings.h"

int32_t g_nTaehwaChosenSlot = -1;
uint8_t g_bTaehwaChoiceActive = 0;

namespace {

constexpr int kResetItemType = 18, kGeneralReset = 5;
constexpr int kStatTexts[4] = {1131037, 1131032, 1073003, 1131012};
constexpr int kTaehwaOpen = 2;
constexpr size_t kRecipientBytes = 120;
constexpr int32_t kPetParcelItem = 9800006;
std::vector<std::u16string> g_Recipients;

// The index the request carries: 11028 to 11034 give 0 to 6, and the separate box 11071 gives 9.
int OptionIndex(int controlId) { return controlId == 11071 ? 9 : controlId - 11028; }
// The matching line of the option cache: 11028 to 11034 give 17 to 23, and 11071 gives 25. It must
// stay in step with the request's index.
int OptionLine(int controlId) { return controlId == 11071 ? 25 : 17 + controlId - 11028; }

void ChooseTaehwaSlot(int controlId, CGUIControl* control) {
    if (g_TaehwaState.nSlotState == kTaehwaOpen) return RefuseBox(1015244);
    const CGUIRadioButton* tab = GameWindow(12000).GetRadioButton(12002);
    const auto* b = dynamic_cast<const CGUIButton*>(control);
    // The click counts only while tab 12002 is checked and the button carries a usable kept value;
    // -1 and 3 are turned away without a message.
    if (!tab || !tab->GetChecked() || !b || b->m_nKeptValue == -1 || b->m_nKeptValue == 3) return;
    const CGUIControl* list = GameWindow(12000).FindControl(12012);
    const CGUIScrollBar* bar = list ? const_cast<CGUIControl*>(list)->GetScrollBar() : nullptr;
    // The rows scroll under fixed buttons, so the scroll position is added: position 5 and button
    // 12114 give slot 7.
    const int slot = (bar ? bar->GetTrackPos() : 0) + controlId - 12112;
    // Pressing the slot that is already chosen and active asks to switch it off with 0; any other
    // press asks for 1. The two globals are not changed here.
    const int flag = slot == g_nTaehwaChosenSlot && g_bTaehwaChoiceActive ? 0 : 1;
    SendFieldRequest(693, {{12, 1, 1}, {13, 1, slot}, {14, 1, flag}});
}

void SaveEmoticonKeys() {
    // The key window closes only after a successful save, so after a failure it stays open with
    // the player's keys.
    if (g_EmoticonKeyTable.Save(g_szAccountId)) {
        GameWindow(14000).m_bFocus = false;
        GameWindow(14000).SetVisible(false);
        return;
    }
    // A failed save turns the emote list's setting mode on again and runs its handler; the
    // setting box is the list's, the key window has none.
    if (CGUICheckBox* box = GameWindow(14500).GetCheckBox(14502)) {
        box->SetChecked(true);
        EmoticonSettingToggle(box);
    }
}

CGUISlot* ParcelSlot(int id) { return GameWindow(15302).GetSlot(id); }

void ReceiveParcel() {
    const int picked = g_nDialog15302Selected;
    if (picked < 0) return RefuseBox(1045004);
    // The twelve parcel slots have consecutive ids, so a picked index of 2 means slot 15315.
    const CGUISlot* slot = ParcelSlot(15313 + picked);
    const int32_t item = slot ? slot->m_nShownId : -1;
    const int page = g_ItemManager.GetInvenTab(item, 1);
    // This one item is requested even without an empty slot on its page; other items need one.
    if (item == kPetParcelItem || FindEmptyInvenSlot(page) >= 0)
        SendFieldRequest(721, {{12, 1, picked}});
    else
        NoticeLine(1015561, 255, 50, 50, 1000);
    // The pick is dropped after a refusal for lack of space too, so the player must choose a
    // parcel again before the next try.
    g_nDialog15302Selected = -1;
}

void ShowReceiveTab() {
    SetDialog15302View(1);
    // The slots are emptied before the list is requested, so parcels from an earlier visit don't
    // stay on show until the answer arrives.
    for (int id = 15313; id <= 15324; ++id)
        if (CGUISlot* s = ParcelSlot(id)) s->SetSlot(-1, -1, -1);
    SendFieldRequest(722);
}

void ShowPetTab() {
    SetDialog15302View(2);
    CGUIComboBox* box = GameWindow(15302).GetComboBox(15333);
    if (!box) return;
    // The box is rebuilt on each opening, otherwise the names would pile up.
    box->RemoveAllItems();
    for (const std::u16string& name : g_Recipients)
        if (plat::WcsIcmp(name.c_str(), g_MyInfoState.m_szName) != 0) box->AddItem(0, name.c_str());
    // No name is preselected; the player has to pick a recipient.
    box->m_nSelected = -1;
}

// Button 15328: the send form emptied, each control only where the window has it.
void ResetSendForm() {
    CGUIDialog& d = GameWindow(15302);
    for (int id : {15305, 15331})
        if (CGUISlot* s = d.GetSlot(id)) s->SetSlot(-1, -1, -1);
    for (int id : {15307, 15309})
        if (CGUIIMEEditBox* e = d.GetIMEEditBox(id)) e->Clear();
    if (CGUIStatic* s = d.GetStatic(15308)) s->SetText(u"");
    if (CGUICheckBox* c = d.GetCheckBox(15306)) c->SetChecked(false);
    if (CGUIComboBox* box = d.GetComboBox(15333)) box->m_nSelected = -1;
    g_nDialog15302PendingInput = 0;
}

// Button 14504: the emoticon key dialog shown or hidden; shown, it takes the focus.
void ToggleEmoticonKeys() {
    CGUIDialog& keys = GameWindow(14000);
    keys.SetVisible(!keys.IsVisible());
    keys.m_bFocus = false;
    // When the press has just hidden the dialog, its focus flag is already cleared and no other
    // dialog needs to lose the focus.
    if (!keys.IsVisible()) return;
    // The topmost dialog is told to give up the focus before the flag is set, so that the key
    // dialog ends up with it even if it is the topmost one itself.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    keys.m_bFocus = true;
}

}  // namespace

void SetParcelRecipients(const uint8_t* records, size_t size, int count) {
    // The old list goes first, so an empty or missing message leaves no recipients behind.
    g_Recipients.clear();
    if (!records || count <= 0) return;
    // The row count is limited by the bytes present: a count of 5 with 300 bytes reads 2 records.
    const size_t rows = std::min(static_cast<size_t>(count), size / kRecipientBytes);
    for (size_t i = 0; i < rows; ++i) {
        const char* name = reinterpret_cast<const char*>(records + i * kRecipientBytes);
        // The length stops at the record's end, so a name without a terminating zero doesn't run
        // into the next record.
        const size_t length = strnlen(name, kRecipientBytes);
        g_Recipients.push_back(plat::text::ToWideString(g_nCodePage, std::string_view(name, length)));
    }
}

const std::vector<std::u16string>& ParcelRecipients() { return g_Recipients; }

void AskStatReduction(int stat) {
    if (stat < 1 || stat > 4) return;
    int text = 0;
    // Reset items are looked for on page 3, which is index 2 of the bag array.
    const int slots = std::min(GetInvenSlotCount(3), MyInfoState::kInvenSlots);
    for (int i = 0; i < slots; ++i) {
        const int32_t id = g_MyInfoState.m_aInven[2][i].nItemID;
        if (id <= 0) continue;
        const ItemRec8800000* rec = g_ItemManager.FindItem8800000(id);
        // The type and sub-type are the 32-bit fields after the record's sex byte.
        if (!rec || static_cast<int32_t>(rec->d1) != kResetItemType) continue;
        // An item made for this stat wins over a general one in any order. For stat 2, a general
        // item found first sets 1131008 and a later item with base value 2 replaces it with
        // 1131032; the other way round, the general item finds the text already set.
        if (rec->baseValue == stat)
            text = kStatTexts[stat - 1];
        else if (rec->baseValue == kGeneralReset && text == 0)
            text = 1131008;
    }
    // The answer id carries the stat: 37528 for stat 1 up to 37531 for stat 4. Without a fitting
    // item no question appears.
    if (text != 0) AskBox(text, 37528 + stat - 1);
}

void SendOptionCheck(int controlId) {
    const CGUICheckBox* box = GameWindow(17026).GetCheckBox(controlId);
    const int state = box && box->GetChecked() ? 1 : 0;
    // The cache takes the new state before the server answers; a missing check box counts as off.
    g_OptionData[OptionLine(controlId)] = state;
    SendFieldRequest(417, {{12, 2, OptionIndex(controlId)}, {14, 2, state}});
}

void OnStatButtonEvent(int, int controlId, CGUIControl*& control) {
    // The four buttons map to stats 1 to 4, so 10103 asks about stat 3.
    if (controlId >= 10101 && controlId <= 10104) return AskStatReduction(controlId - 10100);
    if ((controlId >= 11028 && controlId <= 11034) || controlId == 11071) return SendOptionCheck(controlId);
    if (controlId >= 12112 && controlId <= 12118) return ChooseTaehwaSlot(controlId, control);
    if (controlId >= 12120 && controlId <= 12126) {
        // The reset question remembers which row's button asked.
        g_nTaeHwaResetButton = controlId;
        return AskBox(1074377, 37076);
    }
    switch (controlId) {
    case 14001: SaveEmoticonKeys(); return;
    case 14002:
        GameWindow(14000).m_bFocus = false;
        GameWindow(14000).SetVisible(false);
        return;
    case 14003:
        // The key configuration stays closed while a message box is showing.
        if (!g_MessageBoxDialog.IsVisible()) g_KeyConfig.OpenWindow();
        return;
    case 14501: AskBox(160300, 31109); return;
    case 14504: ToggleEmoticonKeys(); return;
    case 15303:
    case 15311: CloseControlDialog(control); return;
    case 15304: SetDialog15302View(0); return;
    case 15312: ShowReceiveTab(); return;
    case 15327: ReceiveParcel(); return;
    case 15328: ResetSendForm(); return;
    case 15330: ShowPetTab(); return;
    default: return;
    }
}
