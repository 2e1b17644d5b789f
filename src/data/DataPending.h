#pragma once
// TODO(data): the engine start still runs these until the sample data carries every file the
// real start-up data loading (InitGameData.h) reads; it then calls that instead.

void LoadNewTablesPending();
// -1 on failure.
int InitGameDataPending();
// Lets a test make the data start-up fail as missing data would.
void SetInitGameDataFailsForTest(bool fails);
