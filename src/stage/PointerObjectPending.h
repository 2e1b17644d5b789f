#pragma once
// TODO(stage): the stage's pointer object that the loading scene creates; null until then.
class jObject;
extern jObject* g_pPointerObjectPending;
