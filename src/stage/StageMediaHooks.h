#pragma once
// Registers what the engine's media asks of the stage: the kind of Flash movie it shows.
// Called at start-up.
void RegisterStageMediaHooks();
