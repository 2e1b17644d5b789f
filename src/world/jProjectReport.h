#pragma once
// A fault of the project's lists or records, reported to staff: window message 1030 to the
// main window (which shows the numbered error box) and, for account grades 1 and 2, the line
// in red in the second on-screen message list.
void ReportProjectFault(unsigned code, const char16_t* line);
