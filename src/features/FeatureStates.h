#pragma once
// Feature states that the request checks read but that no message of the servers and no window
// of the game sets: each keeps the value the client starts with, so its refusal never comes.
#include <cstdint>

// The pet-link record of the local player: two ids, -1 while unlinked.
struct PetLinkRecord {
    int32_t nFirst = -1, nSecond = -1;
};
extern PetLinkRecord g_PetLink;

class PetLink {
public:
    static bool IsLinked() { return g_PetLink.nFirst != -1 && g_PetLink.nSecond != -1; }
};

// The pet fusion state: 1 while a fusion may be confirmed.
extern int32_t g_nPetFusionState;
