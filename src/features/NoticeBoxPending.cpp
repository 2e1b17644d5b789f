// TODO(features): replaced by jProject's loading cover and the record writer.
#include "features/NoticeBoxPending.h"

namespace {
int g_records = 0;
}
void DrawLoadingCoverPending() {}
void WriteScreenshotRecordPending(const std::u16string&, const std::u16string&, const std::u16string&) { ++g_records; }
int PendingScreenshotRecords() { return g_records; }
