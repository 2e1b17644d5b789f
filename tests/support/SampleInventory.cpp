#include "support/SampleInventory.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"

namespace fixture {

ScopedInventoryWindow::ScopedInventoryWindow(int dialogId, int x, int y, bool withTabs)
    : m_window(std::make_unique<CGUIDialog>(dialogId)) {
    m_window->SetCallback(GameEvent);
    m_window->SetSize(256, 420);
    m_window->SetLocation(x, y);
    if (withTabs)
        for (int i = 0; i < 5; ++i) m_window->AddRadioButton(11001 + i, 1, 20 + 40 * i, 220, nullptr, 0, true, i == 0);
    m_window->AddInvenListBox(11007, 15, 257, 37, 37, 6, 4, &m_grid);
    if (m_grid) {
        m_grid->m_nBorder = m_grid->m_nMargin = 0;
        m_grid->m_nSBWidth = 16;
        m_grid->SetSize(226, m_grid->m_height);
        m_grid->UpdateRects();
    }
    m_window->SetVisible(true);
    g_GUIManager.m_Dialogs.Add(m_window.get());
}

ScopedInventoryWindow::~ScopedInventoryWindow() {
    const int at = g_GUIManager.m_Dialogs.IndexOf(m_window.get());
    if (at >= 0) g_GUIManager.m_Dialogs.Remove(at);
}

CGUIRadioButton* ScopedInventoryWindow::Tab(int index) const { return m_window->GetRadioButton(11001 + index); }

void ScopedInventoryWindow::SelectTab(int index) {
    for (int i = 0; i < 5; ++i)
        if (CGUIRadioButton* r = Tab(i)) r->m_bChecked = i == index;
}

}  // namespace fixture
