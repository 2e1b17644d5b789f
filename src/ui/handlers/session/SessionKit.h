#pragma once
// The teardown of the current field's interface that a channel move and an event transfer run
// before the field is left: the kite and a team match given up, an open trade cancelled
// (request 150), the channel-change path set for the leave acknowledgement, the HUD bars and
// the buff rows emptied, the messenger and chat lists emptied.
void TearDownFieldInterface();
// What follows the leave acknowledgement: the option data written, the reconnection armed and
// the field's records reset.
void ResetAfterFieldLeave();
