#pragma once
// The local player's display selection (-1 none) that its reports' team code carries. It belongs
// to a selection window of the dialog handlers that no dialog layout or handler defines, so it
// keeps -1 in the client. The reports' guild field carries the player's own guild id instead:
// every reader of those messages, the client's own handler of what it sends included, takes the
// field for the sender's guild, so a selection of none there would take the guild from the
// player and from everyone who sees it move.
extern int g_nDisplaySelection2;
