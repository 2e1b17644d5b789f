#pragma once
// The master tab's fee collection per disciple row and the disciple's expulsion.

// The fee buttons 71561-71565, one per row of the master list.
void CollectDiscipleFee(int controlId);
void AskExpelDisciple();
void ExpelDisciple();
