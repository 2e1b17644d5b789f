#pragma once
// TODO(data): the client data sets replace this.

void LoadNewTables();
// -1 on failure.
int InitGameData();
