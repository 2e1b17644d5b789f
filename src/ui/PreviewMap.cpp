/*
 * Decides whether a character preview is running from the current map numbers and dialog
 * visibility, so the answer can change between calls.
 */
#include "ui/PreviewMap.h"

#include "core/MapNumbers.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"

bool IsPreviewMap() {
    if (g_nTheme == 1) return g_nStage >= 91 && g_nStage <= 96;
    return g_nTheme == 64 && g_nStage == 91;
}

bool IsInPreview() {
    bool shown = false;
    for (int id : {100001, 100101})
        if (const CGUIDialog* d = FindGameDialog(id); d && d->m_bVisible) shown = true;
    return shown && IsPreviewMap();
}
