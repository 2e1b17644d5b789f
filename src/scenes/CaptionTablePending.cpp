// TODO(scenes): replaced by the scenes' caption records.
#include "scenes/CaptionTablePending.h"

std::vector<CaptionRecord> g_CaptionTable;
