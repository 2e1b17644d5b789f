/*
 * The question box closes first whatever the answer; the control's id then decides between opening
 * with the remembered inventory cell and deleting.
 */
#include "ui/events/features/AlbumAnswers.h"

#include "features/CSeanceAlbum.h"
#include "ui/ItemUseState.h"
#include "ui/events/GuiEventDispatch.h"

namespace {
// The card items sit on inventory page 2.
constexpr int kAlbumCardPage = 2;
}  // namespace

void OnAlbumAnswer(int, int controlId, CGUIControl*& control) {
    CloseControlDialog(control);
    if (controlId == 37759) g_SeanceAlbum.RequestOpen(kAlbumCardPage, g_ItemUseRemembered.nCell);
    if (controlId == 37761) g_SeanceAlbum.ConfirmDelete();
}
