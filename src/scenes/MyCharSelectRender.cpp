#include "scenes/MyCharSelect.h"

int MyCharSelect::Render() { return 0; }

void MyCharSelect::DrawSlotOverlays() {}
