// TODO(features): replaced by the TraGr event window.
#include "features/ListControlFeaturesPending.h"

CGUIDialog* g_pTraGrStatusBoardPending = nullptr;
