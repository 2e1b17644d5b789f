#include "stage/StageMediaHooks.h"

#include "media/misc/StageMovie.h"
#include "stage/StagePending.h"

void RegisterStageMediaHooks() {
    SetStageMovieQuery([] { return g_MyStage.IsFlashPlaying(); });
}
