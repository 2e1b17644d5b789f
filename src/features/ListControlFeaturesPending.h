#pragma once
// TODO(features): the TraGr event window and the timed quest's countdown replace these; the
// least the list control and the Escape rule ask of them: the status board and whether the
// countdown runs.
#include "features/FeatureCallsPending.h"

class CGUIDialog;

// The status-board dialog of the TraGr event window, null while there is none.
extern CGUIDialog* g_pTraGrStatusBoardPending;
