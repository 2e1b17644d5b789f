#pragma once
// TODO(features): the Vaded Ezo attendance object (ranking, donation and application pages):
// the least its window's buttons need until the object is built. Null until a feature makes
// one: its buttons then do nothing.
#include <cstdint>

struct VadedEzoPending {
    int nPage = 0;                  // 1 ranking, 2 donation, 3 application
    bool bInventoryOpenedHere = false;
    bool bDonateRefused = false;    // what the next donation answers
    int nDonations = 0, nApplications = 0, nProposalWindows = 0;
    void ShowPage(int page) { nPage = page; }
    // True when the donation went out.
    bool Donate();
    void Apply() { ++nApplications; }
    void OnProposalWindow(int open);
};
extern VadedEzoPending* g_pVadedEzo;
