#pragma once
// TODO(objects): stand-in for the sprite cursor object (a jObject) until world objects land.
struct CursorObjectPending {
    int action = 0;
    bool loop = true;
    bool lastFrame = false;
    int frameDelay = 0;
    int x = 0, y = 0;
    int updates = 0, draws = 0;
    void Update() { ++updates; }
    void SetPos(int nx, int ny) { x = nx, y = ny; }
    void ChangeAction(int a) { action = a; }
    bool IsLastFrame() const { return lastFrame; }
    int GetFrameDelay() const { return frameDelay; }
    void Draw() { ++draws; }
};
extern CursorObjectPending* g_pCursorObject;
