#pragma once
// The messenger window's member search page (tab 71305) and mentor page (tab 71306), the fee
// ratio dialog (71580) and the follower view (71585).
#include <cstdint>

class CGUIControl;

// One entry of the search results: a name, status bytes and a map id, with two link ints.
struct SearchResultEntry {
    char szName[20];
    uint8_t abStatus[7];
    int32_t anLink[2];
    int32_t nMapId;
};
constexpr int kSearchResults = 100;
struct SearchResults {
    SearchResultEntry aEntries[kSearchResults];
    int32_t anIndex[kSearchResults];
    int32_t anCountA[kSearchResults];
    int32_t anCountB[kSearchResults];
};
extern SearchResults g_SearchResults;
// Every entry to its empty state (name zero, status bytes 255, links and index -1, counters 0).
void ResetSearchResults();

// The fee ratio combo's six items, "0%" to "5%".
constexpr int kFeeRatios = 6;

// Radio 71448: the search page's third sub-page (page value 18) with the search controls hidden.
void ShowSearchSubPage3();
// Button 71451: the search by the chosen conditions (3802; -1 without one), the results reset.
void SearchMembers();
// Button 71452: the conditions back to their first items and the kept entry name cleared; an
// applied player withdraws (3806).
void ResetSearchConditions();
// Button 71475: a registered player's registration renewed (3806).
void RenewSearchRegistration();
// Radio 71566: the graduate list (3923 with 2) in place of the followers.
void ShowGraduateList();
// The OK of kind 71577: the mentor left (3930 with the player's own name).
void LeaveMentor();
// Button 71583: the chosen fee ratio sent (3925), the dialog hidden.
void SubmitFeeRatio();
// Radio 71590 of the follower view: the followers asked for (3933 with 1) and shown.
void ShowFollowerViewFollowers();

// The dispatcher's handler of the search and mentor controls.
void OnMemberSearchEvent(int event, int controlId, CGUIControl*& control);
