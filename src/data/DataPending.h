#pragma once
// TODO(data): the client data sets replace this.

void LoadNewTables();
// -1 on failure.
int InitGameData();
// Lets a test make the data start-up fail as missing data would.
void SetInitGameDataFailsForTest(bool fails);
