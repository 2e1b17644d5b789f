#include "tables/TblConstructor.h"

// The constructors of the character tables: fortunes, job and level charts, emotions, help, skills, titles, mantles, daily missions.
VD_TBL_CTOR(FortuneBaseTbl)
VD_TBL_CTOR(FortuneTextTbl)
VD_TBL_CTOR(JobBalanceChartTbl)
VD_TBL_CTOR(CharacterLevelUpChartTbl)
VD_TBL_CTOR(CharacterStatusChartTbl)
VD_TBL_CTOR(EmotionChartTbl)
VD_TBL_CTOR(ExpChartTbl)
VD_TBL_CTOR(HelpSayTbl)
VD_TBL_CTOR(LearnSkillTbl)
VD_TBL_CTOR(SkillEffectTbl)
VD_TBL_CTOR(TitleNicknameTbl)
VD_TBL_CTOR(MantleTbl)
VD_TBL_CTOR(MantleFrmTbl)
VD_TBL_CTOR(DailyMissionTbl)
