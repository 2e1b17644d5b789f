// TODO(protocol): replaced by the field handlers.
#include "protocol/ButtonStatesPending.h"

int g_nPetFeatureState = 0;
int g_nSealButtonState = 0;
int g_nHint29001Number = 0;
