#pragma once
// The events window's donation button: refused once the event's total is full, otherwise the
// quantity dialog opens beside the window with the donation as its OK and a count of 1 typed.
void OpenEventDonationCount();
