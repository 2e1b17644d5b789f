// TODO(ui): the chat line's stand-ins of other folders, replaced as those folders are built.
#include "ui/ChatLinePending.h"

ChatLineWorldPending g_ChatLineWorld;
