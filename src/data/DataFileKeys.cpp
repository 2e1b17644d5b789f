/*
 * Creates the shared settings on the first call, so static initialisation order does not matter.
 */
#include "data/DataFileKeys.h"

DataFileKeySettings& DataFileKeys() {
    static DataFileKeySettings s_keys;
    return s_keys;
}
