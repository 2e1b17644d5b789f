// TODO(protocol): replaced when the saved sound options are read.
#include "protocol/LoginMusicProtocolPending.h"

void PlayLoginMusicPending() {}
