#pragma once
// TODO(gui): the GUI toolkit replaces this file.
#include <string>
#include <vector>

// Account grade the login set; grades 1 and 2 are game masters.
extern int g_nPendingAccountGrade;
bool IsGameMaster();

// The game message box; until the toolkit exists the calls are only recorded.
void ShowMessageBox(const char16_t* text, int kind, int placement, int x, int y, int flags, int extra,
                    float fx, float fy, int value);
struct PendingGameMessage {
    std::u16string text;
    int kind = 0;
};
std::vector<PendingGameMessage>& PendingGameMessages();

class CGUIControl {
public:
    CGUIControl(int id, int type) : m_nID(id), m_nType(type) {}
    int m_nID;
    int m_nType;
    bool m_bVisible = true;
};

class CGUIDialog {
public:
    // The dialog's first control of that id and type, or null.
    CGUIControl* GetControl(int id, int type);
    std::vector<CGUIControl*> m_vecControls;
};

// The instance-dungeon selection window.
extern CGUIDialog g_HellDialog;
