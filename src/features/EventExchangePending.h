#pragma once
// TODO(features): the event exchange shop itself (its script button, its opening next to the
// inventory and its trade request) replaces this; the dialog build only needs its two dialogs.
class CGUIDialog;

// Kind 8 builds dialog 70420, kinds 9 to 12 the exchange dialog 70940, each with the
// exchange-shop layout on the event shop's background, and appends it to the GUI manager's
// dialog list; any other kind builds nothing. A dialog that exists already is left as it is.
void BuildExchangeDialog(int kind);

extern CGUIDialog g_EventExchangeDialog;  // 70940
extern CGUIDialog g_Dialog70420;          // its twin, filled by the general exchange handler
