#pragma once
// Fills the toolkit's Enter rules of the edit boxes (gui/EditBoxRules.h).
void RegisterEditBoxEnterRules();
