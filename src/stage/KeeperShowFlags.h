#pragma once
// The board game's two show flags as the stage reads them: its single-player window and its
// two-player window being shown (neither while the object does not exist).
#include "features/vlkeeper/CVLKeeper.h"

namespace stagekeeper {

inline bool SoloShown() { return g_pVLKeeper && g_pVLKeeper->m_SoloDialog.IsVisible(); }
inline bool DuelShown() { return g_pVLKeeper && g_pVLKeeper->m_DuelDialog.IsVisible(); }

}  // namespace stagekeeper
