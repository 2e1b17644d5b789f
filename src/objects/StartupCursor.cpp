/*
 * Holds a single cursor object through a global pointer: creation deletes the previous one first,
 * and deletion nulls the pointer, so repeated calls in either order are harmless.
 */
#include "objects/StartupCursor.h"

#include "objects/jObject.h"

jObject* g_pCursorObject = nullptr;

namespace {
constexpr int kCursorKind = 101;
}

void CreateCursorObject(jSprite* sprite, jMotion* motion) {
    DeleteCursorObject();
    auto* o = new jObject;
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->SetAction(0);
    o->SetFrame(0);
    o->m_nKind = kCursorKind;
    o->m_bActive = o->m_bShow = true;
    o->SetLoop(true);
    o->SetPos(400.0, 300.0);
    g_pCursorObject = o;
}

void DeleteCursorObject() {
    delete g_pCursorObject;
    g_pCursorObject = nullptr;
}

bool CursorObjectExists() { return g_pCursorObject != nullptr; }
