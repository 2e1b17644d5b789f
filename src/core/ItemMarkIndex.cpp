/*
 * Maps item ids to mark numbers by fixed ranges; the fifth ends early, so 1250103 gives 4 but
 * 1250104 gives -1.
 */
#include "core/ItemMarkIndex.h"

int GetItemMarkIndex(int id) {
    if (id >= 1210000 && id <= 1219999) return 0;
    if (id >= 1220000 && id <= 1229999) return 1;
    if (id >= 1230000 && id <= 1239999) return 2;
    if (id >= 1240000 && id <= 1249999) return 3;
    if (id >= 1250000 && id <= 1250103) return 4;
    if (id >= 1260000 && id <= 1269999) return 5;
    if (id >= 1270000 && id <= 1279999) return 6;
    return -1;
}
