#pragma once
// The HUD animations of the event and war features: display objects that stand at screen
// positions, so the camera does not move them.

class jMotion;
class jObject;
class jSprite;

// A new object of the sprite and motion at action 0 and frame 0 in screen coordinates (none
// when either is missing); the caller owns it.
jObject* MakeScreenObject(jSprite* sprite, jMotion* motion, bool show, bool loop, bool active);
