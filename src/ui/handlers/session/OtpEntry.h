#pragma once
// The one-time code dialog of the login scene: its OK button sends the six characters typed
// in box 71686 to the channel server and waits for the answer.
void SendOtpCode();
