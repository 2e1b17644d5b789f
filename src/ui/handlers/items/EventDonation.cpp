/*
 * Opens the quantity dialog for an event donation, unless the running total has already reached
 * its limit, in which case a refusal box appears instead.
 */
#include "ui/handlers/items/EventDonation.h"

#include "data/ItemInfo.h"
#include "game/EventDonationTotal.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "ui/InventoryHooks.h"
#include "ui/events/AnswerKit.h"

namespace eventdonation {

constexpr int kEventsWindow = 73001;
constexpr float kFullTotal = 300.0f;
constexpr int kDonationOk = 16;
constexpr int kPrompt = 1140503, kFull = 1140506;

}  // namespace eventdonation

void OpenEventDonationCount() {
    using namespace eventdonation;
    if (g_fDonationTotal >= kFullTotal) return RefuseBox(kFull);
    // An empty record: the count dialog starts at 1.
    const _ITEM_INFO none;
    CGUIDialog* count = OpenQuantityBox(none, kDonationOk, kPrompt);
    if (!count) return;
    const CGUIDialog* events = FindGameDialog(kEventsWindow);
    const int w = events ? events->m_width : 0, h = events ? events->m_height : 0;
    // Only the size of the events window counts here, not its position: 600 by 400 gives (470,
    // 200), and without that window the dialog goes to (170, 0).
    count->SetLocation(w / 2 + 170, h / 2);
    count->UpdateBoundingBox();
    CGUIDialog::ClearFocus();
    count->m_bFocus = true;
    count->UpdateRects();
}
