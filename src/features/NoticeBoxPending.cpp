// TODO(features): replaced by CNoticeBox, jProject's loading cover and the record writer.
#include "features/NoticeBoxPending.h"

namespace {
int g_records = 0;
}
bool NoticeBoxIsActivePending() { return false; }
void DrawNoticeBoxPending() {}
void DrawLoadingCoverPending() {}
void WriteScreenshotRecordPending(const std::u16string&, const std::u16string&, const std::u16string&) { ++g_records; }
int PendingScreenshotRecords() { return g_records; }
