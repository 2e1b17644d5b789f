#pragma once
// The sprite cursor of the start-up: a jObject over the cursor sprite and motion, kind 101,
// stepped and drawn by the frame function.
class jObject;
class jSprite;
class jMotion;

extern jObject* g_pCursorObject;

// Replaces the cursor object by one over the sprite and motion: action 0, frame 0, active and
// shown, looping, at (400, 300).
void CreateCursorObject(jSprite* sprite, jMotion* motion);
void DeleteCursorObject();
bool CursorObjectExists();
