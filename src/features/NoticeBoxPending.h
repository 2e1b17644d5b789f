#pragma once
// TODO(features): stand-ins for the notice box, the map's loading cover and the screenshot
// record writer until they land.
#include <string>

bool NoticeBoxIsActivePending();
void DrawNoticeBoxPending();
void DrawLoadingCoverPending();
void WriteScreenshotRecordPending(const std::u16string& file, const std::u16string& chat,
                                  const std::u16string& dialogText);
int PendingScreenshotRecords();
