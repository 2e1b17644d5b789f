/*
 * Defines the one shared instance, which starts with the header's default values.
 */
#include "ui/ItemProcessWindow.h"

ItemProcessWindow g_ItemProcessWindow;
