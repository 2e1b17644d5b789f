#pragma once
// The steps of the map objects' behaviour shared by its two files.
#include <cstdint>

#include "platform/WinRect.h"
#include "protocol/MapObjectLogic.h"

class jObject;
class jObject_Object;
class jProject;
class MyStage;

namespace mapobj {

// The rectangle a layer covers: background layers 1-3 and 8 their own, 4-7 the map's; zero for
// any other number.
RECT LayerArea(jProject& pj, int layer);
// The width of the current frame's image; 0 without one.
int ImageWidth(jObject& o);
// An alpha as the colour's top byte: clamped to 0-255, truncated.
uint32_t AlphaByte(float alpha);
// The positional waterfall (3085008).
void WaterfallAt(jObject_Object& o, int layer, const RECT& view);
// Particles from the body boxes of the current frame: sparkles, sprays or bursts.
void BoxParticles(jObject_Object& o, int layer, const RECT& view, MapObjectBehaviour kind);
// The castle-war smoke, shown by the war's phase and the local player's side.
void WarSmoke(jObject_Object& o, int layer, int ownSide);
// The scripted scene of kinds 3103019-3103025.
void Scene(MyStage& stage, jObject_Object& o);

}  // namespace mapobj
