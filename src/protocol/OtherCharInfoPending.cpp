// TODO(protocol): replaced by the character view's record of message 256.
#include "protocol/OtherCharInfoPending.h"

OtherCharInfoPending g_OtherCharInfo;
