// TODO(features): the TraGr event and the castle-war attack window replace these. Until then
// each builds its dialogs under their ids with the event callback, hidden and without controls,
// and appends them as the real windows do.
#include "features/ChaosWarAttackDialogPending.h"
#include "features/ListControlFeaturesPending.h"
#include "features/MyPlayerFeaturesPending.h"
#include "features/RankingSpritesPending.h"
#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"

CChaosWarAttackDialog* g_pChaosWarAttackDialog = nullptr;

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

void CChaosWarAttackDialog::Create() { BuildEmpty(*this, 71987); }
