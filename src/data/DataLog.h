#pragma once
// One log entry point for the data readers (a refused file, a bad count).
void DataLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
