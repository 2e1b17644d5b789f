#pragma once
// The local player's two display selections (-1 none) that its reports carry. They belong to a
// selection window of the dialog handlers that no dialog layout or handler defines, so they
// keep -1 in the client.
extern int g_nDisplaySelection1, g_nDisplaySelection2;
