/*
 * Gives the media code a callback that reads the movie kind afresh at each query.
 */
#include "stage/StageMediaHooks.h"

#include "media/misc/StageMovie.h"
#include "stage/MyStage.h"

void RegisterStageMediaHooks() {
    SetStageMovieQuery([] { return g_MyStage.m_nFlashKind; });
}
