#pragma once
// The ranking window's list (dialog 15300, static 15301): the title row, the two top entries,
// seven further entries and the player's own guild, from the record message 416 left.
class CGUIStatic;

// The record's ten values from byte 12, ten 20-byte narrow names after them, and the own
// guild's value last.
constexpr int kRankingValues = 12, kRankingNames = 52, kRankingNameBytes = 20, kRankingOwnValue = 252;

void DrawRankingStatic(CGUIStatic& s);
