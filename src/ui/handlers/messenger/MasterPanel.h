#pragma once
// The messenger window's master tab: its first list tab, the change-fee button with the fee
// dialog, the player menu's master information and the information dialog's name list tab.

void OnMasterListTab();
void OnChangeFee();
void OnMasterInfo();
void OnMasterInfoListTab();
