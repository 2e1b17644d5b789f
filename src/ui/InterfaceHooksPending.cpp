// TODO(ui): replaced by the interface's holders.
#include "ui/InterfaceHooksPending.h"

void ReleaseInterfaceHolders() {}
