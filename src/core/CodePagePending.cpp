// TODO(core): the text utilities' client code page replaces this file.
#include "core/CodePagePending.h"

int g_nCodePage = 936;
