// TODO(features): the TraGr event replaces these. Until then it builds its dialogs under their
// ids with the event callback, hidden and without controls, and appends them as the real
// windows do.
#include "features/ListControlFeaturesPending.h"
#include "features/MyPlayerFeaturesPending.h"
#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"

namespace {
CGUIDialog g_TraGrDialogs[2];

void BuildEmpty(CGUIDialog& d, int id) {
    CDialogBuild b(d, id, nullptr);
    b.Finish(false);
}
}  // namespace

void CTraGrEvent::BuildDialogs() {
    BuildEmpty(g_TraGrDialogs[0], 71900);
    BuildEmpty(g_TraGrDialogs[1], 71914);
    bDialogsBuilt = 1;
}

