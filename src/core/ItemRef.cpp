/*
 * Defines the shared held-item reference, which starts out referring to nothing.
 */
#include "core/ItemRef.h"

ItemRef g_HeldItem;
