// TODO(media): replaced by the sprite pack list and the motion reader.
#include "media/StartupMediaPending.h"

#include "gui/SpriteLoadPending.h"

namespace {
int s_nPackEntries = -1;
}

void EnsureSpritePackList(int entries) {
    if (s_nPackEntries < 0) s_nPackEntries = entries;
}

bool SpritePackListExists() { return s_nPackEntries >= 0; }

bool LoadMotionFile(const char16_t* path, std::u16string* nameOut) { return LoadSpriteInto(path, nameOut); }
