#pragma once
// TODO(features): the castle-war attack window (its ranking, donation and application tabs and
// its replies) replaces this; the dialog build only needs the window to build itself.
#include <cstdint>

#include "gui/CGUIDialog.h"

class CChaosWarAttackDialog : public CGUIDialog {
public:
    // Builds the window as dialog 71987 and appends it to the GUI manager's list.
    void Create();
    uint8_t m_bCanRequestRanking = 1;
};
// Made by the engine start; null while the window does not exist.
extern CChaosWarAttackDialog* g_pChaosWarAttackDialog;
