#pragma once
// TODO(gui): the few toolkit entries the media layer calls; replaced when the GUI
// toolkit lands.
#include <memory>
#include <string>
#include <vector>

class CGUIControl {
public:
    CGUIControl(int id, int type, int shownId = 0) : m_nId(id), m_nType(type), m_nShownId(shownId) {}
    int m_nId;
    int m_nType;
    int m_nShownId;  // a slot control's shown id (for an item buff, the item id)
};

class CGUIDialog {
public:
    explicit CGUIDialog(int id) : m_nId(id) {}
    // The first control with this id and type, or null.
    CGUIControl* GetControl(int id, int type);
    int GetControlCount() const { return static_cast<int>(m_Controls.size()); }
    int m_nId;
    std::vector<std::unique_ptr<CGUIControl>> m_Controls;
};

class CGUIManager {
public:
    CGUIDialog* GetDialog(int id);
    std::vector<std::unique_ptr<CGUIDialog>> m_Dialogs;
};

extern CGUIManager g_GUIManager;

// The game message box; records what was asked so that tests can read it.
struct ShownGameMessage {
    std::u16string text;
    int kind;
};
void ShowMessageBox(const char16_t* text, int kind, bool placement, int x, int y, int flags, int value);
std::vector<ShownGameMessage>& ShownGameMessages();
