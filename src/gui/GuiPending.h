#pragma once
// TODO(gui): the GUI toolkit replaces this.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Window.h"

class CGUIControl {
public:
    CGUIControl(int id, int type, int shownId = 0) : m_nID(id), m_nType(type), m_nShownId(shownId) {}
    int m_nID;
    int m_nType;
    int m_nShownId;  // a slot control's shown id (for an item buff, the item id)
    bool m_bVisible = true;
};

class CGUIDialog {
public:
    // The dialog's first control of that id and type, or null.
    CGUIControl* GetControl(int id, int type);
    std::vector<CGUIControl*> m_vecControls;
    int GetControlCount() const { return static_cast<int>(m_vecControls.size()); }
    explicit CGUIDialog(int id = 0) : m_nID(id) {}
    virtual ~CGUIDialog() = default;
    void SetVisible(bool v) { m_bVisible = v; }
    bool IsVisible() const { return m_bVisible; }
    // Whether the dialog used the message.
    virtual bool MsgProc(plat::win::Wnd, uint32_t, uintptr_t, intptr_t) { return false; }
    virtual void OnFocusOut() {}
    int m_nID;
    bool m_bVisible = false;
    bool m_bInputFlag = false;
    bool m_bFocus = false;
};

class CGUIManager {
public:
    std::vector<CGUIDialog*> m_Dialogs;  // drawing order, topmost last
    CGUIDialog* Topmost() const { return m_Dialogs.empty() ? nullptr : m_Dialogs.back(); }
    // The dialog of that id, or null.
    CGUIDialog* GetDialog(int id) const {
        for (CGUIDialog* d : m_Dialogs)
            if (d && d->m_nID == id) return d;
        return nullptr;
    }
};

class CIMEInput {
public:
    void SetInputLanguage(plat::win::Wnd, uintptr_t charset, uintptr_t layout) {
        m_charset = charset;
        m_layout = layout;
    }
    uintptr_t m_charset = 0, m_layout = 0;
};

extern CGUIDialog g_MessageBoxDialog;  // dialog 31000
extern CGUIDialog g_HellDialog;        // the instance-dungeon selection window
extern CGUIManager g_GUIManager;
extern CIMEInput g_IMEInput;

// A dialog of the game by id (20000 chat, 29501 game menu, 30011 character creation,
// 70100 cash shop, 70135, 70937 search); null while it is not built.
CGUIDialog* FindGameDialog(int id);
// The two-player board mini-game's dialog when that game object exists.
CGUIDialog* GetBoardGameDialog();

// Shows a text in the game message box with the buttons of the kind.
void ShowMessageBox(const std::u16string& text, int kind, int placement, int x, int y, int flags, int extra,
                    float fx, float fy, int value);
// The short form the media services use (placement flag, position, flags, value).
inline void ShowMessageBox(const char16_t* text, int kind, bool placement, int x, int y, int flags, int value) {
    ShowMessageBox(std::u16string(text ? text : u""), kind, placement ? 1 : 0, x, y, flags, 0, 0.0f, 0.0f, value);
}
struct ShownGameMessage {
    std::u16string text;
    int kind = 0;
    int x = 0, y = 0;
};
const std::vector<ShownGameMessage>& ShownGameMessages();
void ClearShownGameMessages();

// Account grade of the login; grades 1 and 2 are game masters.
extern int g_nPendingAccountGrade;
bool IsGameMaster();

// Message box drawing, list-box texts and the option dialog's sound controls.
void RenderMessageBoxPending();
// Item texts of a list box of a dialog; false when there is no such list.
bool ListBoxTextsPending(int dialog, int control, std::vector<std::u16string>& items);
bool IsDialogVisiblePending(int dialog);
// The sound option of the option dialog and the saved option data; on by default.
extern bool g_bSoundOption;
bool IsOptionCheckedPending(int control);
int OptionSliderPending(int control);
void SetListBoxTextsPending(int dialog, int control, std::vector<std::u16string> items, bool visible);
