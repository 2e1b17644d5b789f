#pragma once
// The loading scene's overlay object; while it exists, button 29001 shows no hint. Null while
// the loading scene has made none.
class jObject;

extern jObject* g_pLoadingOverlay;
