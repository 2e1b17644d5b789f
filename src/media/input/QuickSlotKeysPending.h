#pragma once
// TODO(media): the key settings' labels of the quick slots until the key settings keep them:
// for label number k (slots 19001-19018 give 0-17, slot 18409 gives 18) the frame of the
// key-cap sprite that shows the bound key (-1: no key bound), and the key-cap sprite itself
// (null while not loaded).
class jSprite;

constexpr int kQuickSlotKeyLabels = 19;
extern int g_anQuickSlotKeyFrame[kQuickSlotKeyLabels];
extern jSprite* g_pQuickSlotKeySprite;
// No key bound and no sprite, as the client starts.
void ResetQuickSlotKeysPending();
