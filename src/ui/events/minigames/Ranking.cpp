/*
 * Switches dialog 71624 to its ranking tab and asks the field server for one of two ranking lists.
 * ShowRankingTab clears away the reward tab's controls, marks the page in the dialog's user value
 * and requests the first places. The two ranking radios later call RequestRanking directly,
 * without rebuilding the tab.
 */
#include "ui/events/minigames/Ranking.h"

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/events/AnswerKit.h"
#include "ui/handlers/items/EventRewards.h"

unsigned char g_bDialog71624Refresh = 0;

namespace {

constexpr int kRankingWindow = 71624, kRankingPage = 2;
constexpr int kRewardPointList = 71632, kRewardRankList = 71633, kRankingPlacesList = 71634;
constexpr int kRewardPointRadio = 71627, kRewardRankRadio = 71628, kRankingFirstPlacesRadio = 71629, kRankingCutLineRadio = 71630;
constexpr int kFirstPlaces = 1, kCutLine = 2;

// A control the dialog lacks is skipped.
void ShowRankingControl(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

// Shows the radio as well as setting its mark, since both ranking radios have to appear on this
// tab.
void CheckRankingRadio(CGUIDialog* d, int id, bool checked) {
    CGUIRadioButton* r = d->GetRadioButton(id);
    if (!r) return;
    r->SetVisible(true);
    r->CGUICheckBox::SetCheckedInternal(checked, false);
}

}  // namespace

void ShowRankingTab() {
    CGUIDialog* d = FindGameDialog(kRankingWindow);
    if (!d) return;
    for (int id : {kRewardPointList, kRewardRankList}) {
        // The static cast relies on the control type asked for in the same call; a missing list
        // gives null and is skipped.
        auto* list = static_cast<CGUIListBoxMCol*>(d->GetControl(id, GUI_CONTROL_LISTBOX_MCOL));
        if (!list) continue;
        list->ClearList4();
        list->SetVisible(false);
    }
    ShowRankingControl(d, kRankingPlacesList, true);
    d->m_nUserValue = kRankingPage;
    ShowRankingControl(d, kRewardPointRadio, false);
    ShowRankingControl(d, kRewardRankRadio, false);
    CheckRankingRadio(d, kRankingFirstPlacesRadio, true);
    CheckRankingRadio(d, kRankingCutLineRadio, false);
    // Has to match the radio checked above: first places, kind 1.
    RequestRanking(kFirstPlaces);
}

void RequestRanking(int kind) {
    // Other kinds are dropped without a request.
    if (kind != kFirstPlaces && kind != kCutLine) return;
    SendFieldRequest(839, {{12, 4, kind}});
}

void OnRankingEvent(int, int controlId, CGUIControl*&) {
    switch (controlId) {
    case 71625: ShowEventRewardTab(); break;
    case 71626: ShowRankingTab(); break;
    case 71627: ShowPointRewards(); break;
    case 71628: ShowRankingRewards(); break;
    case 71629: RequestRanking(kFirstPlaces); break;
    case 71630: RequestRanking(kCutLine); break;
    default: break;
    }
}
