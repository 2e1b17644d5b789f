// TODO(features): the instance dungeon, the TraGr event and the raid ranking replace these.
// Until then each builds its dialogs under their ids with the event callback, hidden and without controls, and appends them as the real windows do.
#include "features/ListControlFeaturesPending.h"
#include "features/MyPlayerFeaturesPending.h"
#include "features/RankingSpritesPending.h"
#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"

CInfinityDungeon g_InfinityDungeon;

namespace {
CGUIDialog g_InfinityDungeonDialogs[3], g_TraGrDialogs[2], g_RaidRankingDialog;

void BuildEmpty(CGUIDialog& d, int id) {
    CDialogBuild b(d, id, nullptr);
    b.Finish(false);
}
}  // namespace

void CInfinityDungeon::BuildDialogs() {
    const int ids[] = {905, 71725, 71713};
    for (int i = 0; i < 3; ++i) BuildEmpty(g_InfinityDungeonDialogs[i], ids[i]);
}

void CTraGrEvent::BuildDialogs() {
    BuildEmpty(g_TraGrDialogs[0], 71900);
    BuildEmpty(g_TraGrDialogs[1], 71914);
    bDialogsBuilt = 1;
}

void CADRaidRanking::Build() { BuildEmpty(g_RaidRankingDialog, 71965); }
