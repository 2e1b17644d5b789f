/*
 * Replaces the shown picture by finishing a new object before the old one is freed; Clear drops
 * the object but keeps pSprite for later.
 */
#include "game/AboveHeadPicture.h"

#include "objects/jObject.h"

AboveHeadPicture g_AboveHeadPicture;

void AboveHeadPicture::Replace(int32_t kind) {
    nKind = kind;
    bShown = 1;
    auto picture = std::make_unique<jObject>();
    if (pSprite) picture->SetSprite(pSprite);
    picture->SetAction(0);
    picture->SetFrame(0);
    picture->SetLoop(false);
    pObject = std::move(picture);
}

void AboveHeadPicture::Clear() {
    nKind = 0;
    bShown = 0;
    pObject.reset();
}
