// TODO(features): replaced by the basic attack's key handling.
#include "features/AttackSwingPending.h"

int ChooseAttackSwingKind(int grade, int swing, int family) {
    if (grade < 1 || grade > 5) return swing;
    switch (family) {
    case 1: return 1500 + 3 * (grade - 1) + swing;
    case 2: return 1515 + 2 * (grade - 1) + swing;
    case 3: return 1525 + grade;
    default: return swing;
    }
}
