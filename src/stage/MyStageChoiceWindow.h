#pragma once
// The choice window: dialog 50501, four options in radio group 1, a label beside each and two
// buttons, centred; its events go to the game's event handler. The stage keeps one at a time.
#include <string>

#include "gui/CGUIDialog.h"

class CChoiceWindow {
public:
    CChoiceWindow();
    ~CChoiceWindow();
    CChoiceWindow(const CChoiceWindow&) = delete;
    CChoiceWindow& operator=(const CChoiceWindow&) = delete;
    void Init();

    int m_nValue = 0;
    std::u16string m_aszTexts[4];
    CGUIDialog m_Dialog{50501};
};

// A fresh window in the stage's slot, the previous one deleted first.
CChoiceWindow* ReplaceChoiceWindow(CChoiceWindow*& slot);
// Takes the window out of its slot (the slot null) into retired, hidden: a window closed by its
// own button is still under its event, so it is deleted only when the next one is retired.
void RetireChoiceWindow(CChoiceWindow*& slot, CChoiceWindow*& retired);
