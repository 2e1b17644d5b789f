/*
 * Fills a hook struct with two functions and hands it to the table code, which can then hide
 * dungeon buttons and show notices through it.
 */
#include "ui/UiTableHooks.h"

#include <string>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "tables/TblClasses.h"
#include "ui/DungeonWindow.h"

void RegisterUiTableHooks() {
    TblInterfaceHooks h;
    h.HideDungeonButton = [](int controlId) {
        // An unknown control id is ignored.
        if (CGUIControl* p = g_Dialog37899.GetControl(controlId, 0)) p->m_bVisible = false;
    };
    h.ShowDisusedNotice = [](const char16_t* text) {
        // A null text becomes an empty string, as std::u16string cannot be built from null.
        ShowMessageBox(std::u16string(text ? text : u""), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    };
    SetTblInterfaceHooks(h);
}
