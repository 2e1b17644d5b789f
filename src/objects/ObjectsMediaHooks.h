#pragma once
// Registers what the engine's media asks of the world objects: the shape a particle hit test
// reads of an object, and the sprites the pack reclaim passes keep. Called at start-up.
void RegisterObjectsMediaHooks();
