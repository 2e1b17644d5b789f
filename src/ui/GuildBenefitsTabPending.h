#pragma once
// TODO(ui): the guild benefits handlers replace this; the dialog build puts the benefits
// window on its donation tab.

// Hides the tab controls 71160-71230 and, for the donation tab 71155, checks its radio and
// shows its controls; the other tabs are only recorded until their handlers exist.
void ShowGuildBenefitsTab(int tabId);
// The last tab asked for (0 before any).
extern int g_nGuildBenefitsTabPending;
