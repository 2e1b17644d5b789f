#pragma once
// The sample's pictures of another guild's card and of the alliance list and alliance windows,
// with their buttons: a player reads and clicks them as the guild window's own.
#include <filesystem>

namespace fixture {

// The card (centred once it comes) holds its join and withdraw buttons at y 303; the alliance list (centred)
// its list at (18, 71) and its view button at (79, 346); the alliance window (centred) its six
// lines from (116, 75).
constexpr int kGuildCardW = 200, kGuildCardH = 340;
constexpr int kAllianceListW = 230, kAllianceListH = 380;
constexpr int kAllianceInfoW = 260, kAllianceInfoH = 260;
constexpr const char* kGuildCardTitle = "Guild card";
constexpr const char* kAllianceListTitle = "Alliances";
constexpr const char* kAllianceInfoTitle = "Alliance";
constexpr int kGuildCardButtonW = 60, kAllianceViewW = 72, kDirectoryButtonH = 22;
constexpr const char* kGuildCardWithdrawCaption = "Withdraw";
constexpr const char* kAllianceViewCaption = "View";

bool WriteSampleGuildDirectoryArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
