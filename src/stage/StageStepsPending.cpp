// The update step's callees that later work builds, each with the least behaviour: it notes its
// call in the step trace and does nothing else. Grouped by the folder that will build it.
#include "core/MapNumbers.h"
#include "stage/MyStage.h"


// TODO(stage)
void MyStage::UpdateDuelBoardTimers() { NoteStep("UpdateDuelBoardTimers"); }
void MyStage::UpdateBloodRoomCountdown() { NoteStep("UpdateBloodRoomCountdown"); }
void MyStage::UpdateStageNoticeTimer() { NoteStep("UpdateStageNoticeTimer"); }
void MyStage::UpdateGlobalTimers16() { NoteStep("UpdateGlobalTimers16"); }
void MyStage::UpdateRankingBoard() { NoteStep("UpdateRankingBoard"); }
void MyStage::UpdateWebEventPage() { NoteStep("UpdateWebEventPage"); }
void MyStage::UpdateTimedBanner() { NoteStep("UpdateTimedBanner"); }
void MyStage::UpdateQuestTracker() { NoteStep("UpdateQuestTracker"); }
void MyStage::UpdateGuideTimers() { NoteStep("UpdateGuideTimers"); }
void MyStage::UpdateMonsterEventTimer() { NoteStep("UpdateMonsterEventTimer"); }
void MyStage::UpdateYangYakBoardA() { NoteStep("UpdateYangYakBoardA"); }
void MyStage::UpdateYangYakBoardB() { NoteStep("UpdateYangYakBoardB"); }
void MyStage::RestartStoppedMusic() { NoteStep("RestartStoppedMusic"); }
void MyStage::UpdateLevelCounter() { NoteStep("UpdateLevelCounter"); }
void MyStage::UpdateDelayedAction() { NoteStep("UpdateDelayedAction"); }

// TODO(features)
void MyStage::UpdateItemEnchantPanel() { NoteStep("UpdateItemEnchantPanel"); }
void MyStage::UpdateListPanel() { NoteStep("UpdateListPanel"); }
void MyStage::CheckQuizTimeouts() { NoteStep("CheckQuizTimeouts"); }
void MyStage::UpdateEventGirlPanel() { NoteStep("UpdateEventGirlPanel"); }
void MyStage::TickWhisperOfMonster() { NoteStep("TickWhisperOfMonster"); }

// TODO(ui)
void MyStage::UpdateSlotSelectAnim() { NoteStep("UpdateSlotSelectAnim"); }

// TODO(objects)
void MyStage::TickMusaTimer() { NoteStep("TickMusaTimer"); }
void MyStage::UpdateMonsterExplosion() { NoteStep("UpdateMonsterExplosion"); }

// TODO(core): the YangYak maps (themes 1101-1110, 1121-1131 and 2001-2010).
bool IsYangYakMap() {
    return (g_nTheme >= 1101 && g_nTheme <= 1110) || (g_nTheme >= 1121 && g_nTheme <= 1131) ||
           (g_nTheme >= 2001 && g_nTheme <= 2010);
}
