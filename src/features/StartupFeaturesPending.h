#pragma once
// TODO(features): the panels and event windows replace these.

// Copies the records of the pocket-info table into the pocket item table.
void InitPocketItemTable();
