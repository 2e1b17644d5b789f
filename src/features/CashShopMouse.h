#pragma once
// The shop's dialogs that take input before the shop, and the routing of a mouse message to the
// one on top. Shared by the update step, the mouse operations, the clicks and the drawing.
#include <cstdint>

#include "platform/Window.h"
#include "platform/WinRect.h"

class CGUIDialog;
class jObject;

// The option record of the hovered storage slot, for the item tooltip (zero when the slot's
// record shows nothing).
extern uint8_t g_abCashTipOption[20];

namespace cashshop {

constexpr int kBuyDialog = 70000, kGiftDialog = 70100, kNoticeDialog = 37000, kMessageBox = 31000;
constexpr int kPayWaitDialog = 70135, kChargeDialog = 71654, kLimitedDialog = 70138;

// The dialog when it exists and is shown (31000 is the game's message box); null otherwise.
CGUIDialog* Shown(int id);
// Passes the message to the dialog's MsgProc; false (nothing done) when it is not shown.
bool Forward(int id, plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
// The move and left-button routing: the first shown of the buy, gift and notice dialogs; else,
// while the message box or the payment waiting box is up, the waiting box or else the charge
// dialog (held either way); else the charge dialog. True when the message was held.
bool RouteToTopDialog(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
// The right-button routing (also the double click's): the first shown of the buy, gift and
// notice dialogs; else, while the message box is up, the charge dialog only; else the charge
// dialog, then the limited-edition window. True when one of them held the message (with the
// message box up the message counts as held whether or not the charge dialog took it).
bool RouteLikeRightButton(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
// The service code of the command line as the C run time's atoi reads it.
int ServiceCode();
// The view the button objects are hit-tested and drawn against: the whole screen.
RECT ButtonView();
// The mouse inside the object's current frame box.
bool Hits(jObject& object, int x, int y);

}  // namespace cashshop
