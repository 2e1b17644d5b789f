// TODO(game): replaced by the player state and scripting.
#include "game/GamePending.h"

#include "tables/TblClasses.h"
#include "ui/QuestRecords.h"

// No script state yet: only the quest list table is loaded and copied into the quest records.
void InitScriptEngine() {
    delete g_pListQuestTbl;
    g_pListQuestTbl = new ListQuestTbl;
    g_pListQuestTbl->Load();
    CopyQuestList();
}
void CloseScriptState() {}
