#pragma once
// The running event's donation total, as the field server last told it; the events window's
// bar is full at 300.
extern float g_fDonationTotal;
