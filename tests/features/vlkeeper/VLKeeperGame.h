#pragma once
// The game object with its windows, as the loading scene makes it, installed as g_pVLKeeper; and
// the lines of its two message lists.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIListBox.h"

namespace vlkfix {

inline std::unique_ptr<CVLKeeper> InstallGame() {
    auto game = std::make_unique<CVLKeeper>();
    game->CreateWindows();
    g_pVLKeeper = game.get();
    return game;
}

inline void RemoveGame(std::unique_ptr<CVLKeeper>& game) {
    g_pVLKeeper = nullptr;
    game.reset();
}

// Text and colour of every item of the single-player or the duel list.
inline std::vector<std::pair<std::u16string, uint32_t>> ListLines(CVLKeeper& game, bool duel) {
    CGUIDialog& d = duel ? game.m_DuelDialog : game.m_SoloDialog;
    auto* l = static_cast<CGUIListBox*>(d.GetControl(duel ? CVLKeeper::kDuelList : CVLKeeper::kSoloList, GUI_CONTROL_LISTBOX));
    std::vector<std::pair<std::u16string, uint32_t>> out;
    for (int i = 0; l && i < l->GetSize(); ++i) out.emplace_back(l->GetItem(i)->strText, l->GetItem(i)->dwColor);
    return out;
}

}  // namespace vlkfix
