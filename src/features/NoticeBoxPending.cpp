// TODO(features): replaced by jProject's loading cover.
#include "features/NoticeBoxPending.h"

void DrawLoadingCoverPending() {}
