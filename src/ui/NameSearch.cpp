/*
 * Finds the search box among the managed dialogs, reads its text and either refuses it or passes
 * it to the stage.
 */
#include "ui/NameSearch.h"

#include <string>

#include "core/WordFilter.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "stage/MyStage.h"
#include "ui/events/AnswerKit.h"

namespace {
constexpr int kNameSearchBox = 70937, kNameSearchChars = 20;

CGUIIMEEditBox* NameSearchBox() {
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (CGUIDialog* d = g_GUIManager.m_Dialogs[i])
            if (CGUIIMEEditBox* box = d->GetIMEEditBox(kNameSearchBox)) return box;
    return nullptr;
}
}  // namespace

void SearchByName() {
    CGUIIMEEditBox* box = NameSearchBox();
    if (!box) return;
    // The extra zeroed unit keeps a full 20-character text terminated.
    char16_t text[kNameSearchChars + 1] = {};
    box->GetText(text, kNameSearchChars);
    if (ContainsChatFilterWordW(text)) return RefuseBox(1130242);
    // The filter has already run, so even a single refused character shows the box.
    if (text[0] && text[1]) g_MyStage.SearchWorldMapNames(text);
}
