// TODO(stage): replaced by the stage's own stores.
#include "stage/MessengerBannersPending.h"

MessengerStagePending g_MessengerStage;
