#include "tables/TblConstructor.h"

// The constructors of the world tables: themes, stages, the world map, select boxes, quests, the roulette.
VD_TBL_CTOR(ThemeTbl)
VD_TBL_CTOR(ThemeStageTbl)
VD_TBL_CTOR(WorldMapDataTbl)
VD_TBL_CTOR(SelectboxTbl)
VD_TBL_CTOR(ListQuestTbl)
VD_TBL_CTOR(LetterQuestTbl)
VD_TBL_CTOR(RouletteTbl)
