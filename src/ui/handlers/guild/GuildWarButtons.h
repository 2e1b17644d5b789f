#pragma once
// The buttons that act on guilds outside the guild window's lists: the other-guild dialog's
// join request, the master's guild popup and alliance notice, the castle-war proclamation and
// entry and the alliance creation that NPC scripts add, and the level-gated guild request.
class CGUIControl;

// 14466: request 3130 with the asked guild's member name, once per filling of the dialog.
void RequestGuildJoin();
// 14446: the guild input popup (37579) for the master (box 1051046 for others).
void OpenGuildInputPopup();
// 14911: the alliance notice window (14468) toggled for the alliance's leading master.
void ToggleGuildNotifyWindow(CGUIControl* control);
// 14901: request 3112 and the proclamation dialog 14976.
void OpenCastleWarProclamation(CGUIControl* control);
// 14903: request 3512 after the castle-war entry refusals.
void RequestCastleWarEnter();
// 14904: the alliance creation window (14961) with its first name box focused.
void OpenAllianceCreateWindow();
// 37661: request 3504 above level 79, else box 1010122.
void ConfirmLevelGatedRequest();
