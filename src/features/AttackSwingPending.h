#pragma once
// TODO(features): the basic attack's key handling replaces this: the graded swing kind of an
// attack effect grade (1-5), a swing number and a weapon family (1, 2, or 3 the bow).
int ChooseAttackSwingKind(int grade, int swing, int family);
