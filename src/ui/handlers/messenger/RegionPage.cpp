/*
 * Switches the messenger window between two views that share its controls, showing, hiding, moving
 * and refilling them by id, and turns the search choices into a request. m_nUserValue holds the
 * page now shown. Place names come from the area table, and a new choice in a first combo refills
 * the second one. SendRegionSearch works from the combos' item indexes, so the order in which the
 * search view adds its items is part of what the request means.
 */
#include "ui/handlers/messenger/RegionPage.h"

#include <string>

#include "data/StartupDataSets.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/handlers/messenger/MessengerKit.h"

namespace regionpage {

using namespace msgrkit;

constexpr int kResultList = 71455;

void Show(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}
void ShowAt(CGUIDialog* d, int id, int x, int y) {
    if (CGUIControl* c = d->FindControl(id)) {
        c->SetLocation(x, y);
        c->SetVisible(true);
    }
}
// Emptying on show keeps a second visit from appending to the old items. A missing combo comes
// back as null, which FillLevel accepts.
CGUIComboBox* ShownCombo(CGUIDialog* d, int id) {
    CGUIComboBox* combo = d->GetComboBox(id);
    if (combo) {
        combo->SetVisible(true);
        combo->RemoveAllItems();
    }
    return combo;
}
std::u16string SelectedText(CGUIComboBox* combo) {
    const ComboBoxItem* item = combo ? combo->GetSelectedItem() : nullptr;
    return item ? std::u16string(item->szText) : std::u16string();
}
std::u16string AllPlacesText() {
    const char16_t* t = GetStringText(1050901);
    return t ? t : u"";
}

// Appends the names of one level in row order, each once where it repeats the one before;
// values count from first. The first item is selected.
void FillLevel(CGUIComboBox* combo, int level, const std::u16string& above, int first = 0) {
    if (!combo) return;
    std::u16string last;
    int value = first;
    for (int i = 0; i < GetTripleTextCount(); ++i) {
        const std::u16string name = level == 1   ? GetTripleTextA(i)
                                    : level == 2 ? GetTripleTextBIfA(i, above.c_str())
                                                 : GetTripleTextCIfB(i, above.c_str());
        // Only neighbouring repeats are dropped: A, A, B gives two items with values 0 and 1, but
        // A, B, A gives three. Rows with the same name must therefore stand together in the table.
        if (name.empty() || name == last) continue;
        combo->AddItem(value++, name.c_str());
        last = name;
    }
    combo->SetSelectedByIndex(0);
}
void FillMemberChoices(CGUIComboBox* combo) {
    if (!combo) return;
    combo->RemoveAllItems();
    static constexpr const char16_t* kChoices[] = {u"2", u"3", u"4", u"5", u"6"};
    // The index, value and text run apart: index 0 has value 1 and shows 2, index 4 has value 5
    // and shows 6. CreateRegionRoom relies on this when it adds 2 to the index.
    for (int i = 0; i < 5; ++i) combo->AddItem(i + 1, kChoices[i]);
    combo->SetSelectedByIndex(0);
}
void EmptyResults(CGUIDialog* d) {
    if (auto* list = static_cast<CGUIListControl*>(d->GetControl(kResultList, GUI_CONTROL_LISTCONTROL))) {
        list->RemoveAllItems();
        // JoinRegionRoom takes its row from m_nSelected, so an emptied list must not keep an old
        // selection.
        list->m_nSelected = -1;
        list->m_nMarkedRow = -1;
    }
}
// The search view's second combo for the first one's choice: the all-places item alone, or
// the second-level names under the chosen one.
void FillSearchSecondLevel(CGUIDialog* d) {
    CGUIComboBox* second = d->GetComboBox(71461);
    if (!second) return;
    if (second->GetVisible()) second->RemoveAllItems();
    const std::u16string chosen = SelectedText(d->GetComboBox(71460));
    // The choice is recognised by its text. Its single item gives the second combo index 0, which
    // SendRegionSearch passes on unchanged.
    if (chosen == AllPlacesText()) {
        second->AddItem(0, chosen.c_str());
        second->SetSelectedByIndex(0);
    } else {
        FillLevel(second, 2, chosen);
    }
}

}  // namespace regionpage

using namespace regionpage;

void ShowMessengerPlaceSelection() {
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d) return;
    d->m_nUserValue = kRegionSelectionPage;
    // The flag decides which of 71449 and 71475 is shown; CreateRegionRoom does nothing while it
    // is set.
    const bool owner = g_CommunityValues.bPageFlagA;
    Show(d, 71449, !owner);
    Show(d, 71475, owner);
    Show(d, 71450, true);
    for (int id : {71451, 71452, 71453}) Show(d, id, false);
    ShowAt(d, 71465, 104, 268);
    ShowAt(d, 71467, 50, 293);
    ShowAt(d, 71466, 242, 262);
    CGUIComboBox* first = ShownCombo(d, 71456);
    // Names are loaded only in a visible window; otherwise the first combo stays as empty as
    // ShownCombo left it.
    if (d->IsVisible()) FillLevel(first, 1, u"");
    CGUIComboBox* second = ShownCombo(d, 71457);
    // Runs after the first combo is filled, because its selected text picks the second-level
    // names.
    FillLevel(second, 2, SelectedText(first));
    Show(d, 71463, true);
    Show(d, 71476, true);
    if (CGUIComboBox* members = d->GetComboBox(71459)) {
        members->SetVisible(true);
        FillMemberChoices(members);
    }
    Show(d, 71460, false);
    Show(d, 71461, false);
    EmptyResults(d);
    Show(d, kResultList, false);
    for (int id = 71468; id <= 71474; ++id) Show(d, id, false);
    d->UpdateRects();
}

void ShowMessengerPlaceSearch() {
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d) return;
    const CGUIRadioButton* radio = d->GetRadioButton(71447);
    // A repeated call on the search page stops here, so it neither resets the choices nor sends
    // another request.
    if (!radio || !radio->GetChecked() || d->m_nUserValue == kRegionSearchPage) return;
    d->m_nUserValue = kRegionSearchPage;
    for (int id : {71449, 71475, 71450}) Show(d, id, false);
    for (int id : {71451, 71452, 71453}) Show(d, id, true);
    for (int id : {71456, 71457, 71459, 71467}) Show(d, id, false);
    ShowAt(d, 71465, 75, 300);
    ShowAt(d, 71466, 242, 293);
    if (CGUIComboBox* first = ShownCombo(d, 71460)) {
        // The all-places item takes index 0 and moves every place name up by one; SendRegionSearch
        // depends on that.
        first->AddItem(0, AllPlacesText().c_str());
        std::u16string last;
        int value = 1;
        for (int i = 0; i < GetTripleTextCount(); ++i) {
            const std::u16string name = GetTripleTextA(i);
            if (name.empty() || name == last) continue;
            first->AddItem(value++, name.c_str());
            last = name;
        }
        first->SetSelectedByIndex(0);
    }
    if (CGUIComboBox* second = d->GetComboBox(71461)) {
        second->SetVisible(true);
        // The combo must be visible before this call, since FillSearchSecondLevel empties only a
        // visible one.
        FillSearchSecondLevel(d);
        second->SetSelectedByIndex(0);
    }
    Show(d, kResultList, true);
    EmptyResults(d);
    d->UpdateRects();
    // Comes last, when both combos have their selection and the old results are gone; a hidden
    // window sends nothing.
    if (d->IsVisible()) SendRegionSearch();
}

void OnPlaceFirstLevelChanged() {
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d || !d->IsVisible()) return;
    CGUIComboBox* first = d->GetComboBox(71456);
    // The search view hides this combo, and a change there must not refill the selection view.
    if (!first || !first->GetVisible()) return;
    if (CGUIComboBox* second = d->GetComboBox(71457)) {
        second->RemoveAllItems();
        FillLevel(second, 2, SelectedText(first));
    }
    // A new place puts the member choice back to its first item.
    FillMemberChoices(d->GetComboBox(71459));
}

void OnPlaceSecondLevelChanged() {
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d || !d->IsVisible()) return;
    const CGUIComboBox* first = d->GetComboBox(71456);
    if (!first || !first->GetVisible()) return;
    FillMemberChoices(d->GetComboBox(71459));
}

void OnSearchFirstLevelChanged() {
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (d) FillSearchSecondLevel(d);
}

void SendRegionSearch() {
    CGUIDialog* d = FindGameDialog(kMessengerWindow);
    if (!d) return;
    const CGUIComboBox* first = d->GetComboBox(71460);
    const CGUIComboBox* second = d->GetComboBox(71461);
    const int a = first && first->GetVisible() ? first->m_nSelected : -1;
    int b = -1;
    // Under a named place the second combo has no all-places item, so its index is raised by one;
    // under all places it stays 0.
    if (a != -1 && second && second->GetVisible()) b = second->m_nSelected + (a > 0 ? 1 : 0);
    MSG_REQ_3802 r;
    r.Init();
    // Packs both choices into one number: first index 2 and second index 3 make b 4 and the code
    // 20040, while all places gives 0.
    r.Set<int32_t>(4, a * 10000 + b * 10);
    g_MessengerServer.SendRecord(r.Data(), MSG_REQ_3802::kSize);
}
