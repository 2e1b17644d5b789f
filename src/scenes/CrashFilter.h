#pragma once
// The crash filter closes the four server connections and asks for a report of one crash in
// ten (every crash of grades 1-3). The one-in-ten draw uses the C runtime's generator, which a
// signal handler must not call: start-up draws it once, after seeding.
#include "core/MiniDumper.h"

// Closes the connections and writes the report the draw or the grade asks for; the crash
// handler runs it once registered.
int TopLevelExceptionFilter(const CrashInfo* info);
// Registers TopLevelExceptionFilter with the crash handler; the shell's start-up calls it first.
void RegisterCrashFilter();
void DrawCrashReport();
// Whether the draw asked for a report (tests set it).
bool CrashReportDrawn();
void SetCrashReportDrawn(bool report);
