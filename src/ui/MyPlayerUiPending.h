#pragma once
// TODO(ui): the two display selections of the selection window (dialog controls 14933-14939).
extern int g_nDisplaySelection1, g_nDisplaySelection2;
