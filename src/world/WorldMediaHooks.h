#pragma once
// Registers what the engine's media asks of the world: the open project, its current map's
// bounds, view, camera and ground, and the reclaim pass over the project's sprite lists.
// Called at start-up.
void RegisterWorldMediaHooks();
