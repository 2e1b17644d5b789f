// The answers of the two activity offers the Escape key asks about (kinds 37508 and 37552):
// while the local player still holds the activity, the offer's request goes out and the
// offer waits before it may be asked again.
#include "gui/CGUIControl.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"

int32_t g_anOfferWait[2] = {};

namespace offeranswer {

constexpr int32_t kWaitSteps = 80;

void AnswerOffer(int offer, uint16_t request, CGUIControl*& control) {
    if (!g_pMyPlayer || g_pMyPlayer->GetActivity(offer) <= 0) return;
    SendFieldRequest(request);
    g_anOfferWait[offer] = kWaitSteps;
    CloseControlDialog(control);
}

}  // namespace offeranswer

void OnOfferAnswer(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 37016: offeranswer::AnswerOffer(0, 224, control); break;
    case 37061: offeranswer::AnswerOffer(1, 305, control); break;
    default: break;
    }
}
