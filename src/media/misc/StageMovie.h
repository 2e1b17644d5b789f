#pragma once
// The kind of Flash movie the stage is showing (0 when none): effect sounds keep quiet while
// one plays, and the movie's texture window follows its kind. The stage registers its query;
// without one no movie plays.
using StageMovieQuery = int (*)();
void SetStageMovieQuery(StageMovieQuery query);
int GetStageMovieKind();
