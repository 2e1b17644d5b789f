#pragma once
// The hold counters that all lingering shots and marks of two kinds spend together (defined
// with the stage's effect bodies). A new map starts them full, so no spent count carries over.
extern int g_nLingerCount1;
extern int g_nLingerCount2;
constexpr int kLingerCountFull = 600;
inline void ResetLingerCounts() { g_nLingerCount1 = g_nLingerCount2 = kLingerCountFull; }
