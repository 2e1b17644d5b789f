#pragma once
// The messenger window's region page: the place selection view (page 16) and the place
// search view (page 17), and the combos that fill each other from the area table.

constexpr int kRegionSelectionPage = 16, kRegionSearchPage = 17;

void ShowMessengerPlaceSelection();
void ShowMessengerPlaceSearch();
// The selection changes of combos 71456, 71457 and 71460.
void OnPlaceFirstLevelChanged();
void OnPlaceSecondLevelChanged();
void OnSearchFirstLevelChanged();
// The region search request (3802) for the search view's current choices.
void SendRegionSearch();
