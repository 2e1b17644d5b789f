#pragma once
// TODO(features): stand-ins for the map's loading cover and the screenshot record writer until
// they land.
#include <string>

void DrawLoadingCoverPending();
void WriteScreenshotRecordPending(const std::u16string& file, const std::u16string& chat,
                                  const std::u16string& dialogText);
int PendingScreenshotRecords();
