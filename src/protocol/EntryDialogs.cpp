/*
 * Shows, hides and sizes a few game dialogs and the click marker. Dialogs are looked up by id on
 * each call, and one that does not exist is skipped.
 */
#include "protocol/EntryDialogs.h"

#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "objects/jObject.h"
#include "world/WorldDrawSprites.h"

void ShowEntryDialog(int id, bool show) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(show);
}

void ShowHudDialogs(bool show) {
    ShowEntryDialog(20000, show);
    ShowEntryDialog(22100, show);
    if (show)
        if (CGUIDialog* chat = FindGameDialog(20000)) chat->OnFocusOut();
    if (CGUIDialog* frame = FindGameDialog(18000)) {
        // The height stays 0 when hiding, or when the picture, its first frame or its image is
        // missing. The dialog then takes no room although it remains visible.
        int height = 0;
        if (show && frame->m_pBackgroundSprite)
            if (jSpriteFrame* f = frame->m_pBackgroundSprite->GetFrame(0); f && f->m_pImage) height = f->m_pImage->m_nHeight;
        frame->SetSize(frame->m_width, height);
        frame->SetVisible(true);
    }
}

void ShowClickMarker() {
    if (g_pClickMarker) g_pClickMarker->m_bShow = true;
}
