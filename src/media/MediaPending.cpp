// TODO(media): replaced by the media layer.
#include "media/MediaPending.h"

// g_bWindowsCursor is defined with the frame rendering.

void ReleaseInterfaceHolders() {}
void ReleaseAttackEffects() {}
