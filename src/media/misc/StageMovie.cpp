/*
 * Holds the stage's registered query and asks it, answering 0 without one.
 */
#include "media/misc/StageMovie.h"

namespace {
StageMovieQuery g_pfnStageMovie = nullptr;
}  // namespace

void SetStageMovieQuery(StageMovieQuery query) { g_pfnStageMovie = query; }
int GetStageMovieKind() { return g_pfnStageMovie ? g_pfnStageMovie() : 0; }
