// TODO(features): replaced by the Vaded Ezo attendance object.
#include "features/VadedEzoPending.h"

VadedEzoPending* g_pVadedEzo = nullptr;

bool VadedEzoPending::Donate() {
    if (bDonateRefused) return false;
    ++nDonations;
    return true;
}

void VadedEzoPending::OnProposalWindow(int open) {
    if (open) ++nProposalWindows;
}
