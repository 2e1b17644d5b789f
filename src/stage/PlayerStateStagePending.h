#pragma once
// TODO(stage): the item-hint check (MyStage::CheckItemHints), counted until the hints are built.
void CheckItemHints();
extern int g_nItemHintChecks;
