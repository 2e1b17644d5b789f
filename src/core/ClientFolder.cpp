/*
 * Defines the shared working-folder path, empty until something sets it.
 */
#include "core/ClientFolder.h"

std::u16string g_szWorkDir;
