#pragma once
// The first tables of the start-up, loaded right after the configuration step.

// ResourcePathTbl, FortuneBaseTbl and FortuneTextTbl, in this order, each created and loaded
// only while its global is still null.
void LoadPathTables();
