#pragma once
// Registers the shape a particle hit test reads of a world object (part of RegisterObjectsRules;
// the test folders whose particles meet objects call it alone).
void RegisterObjectsMediaHooks();
