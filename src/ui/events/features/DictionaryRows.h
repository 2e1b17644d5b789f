#pragma once
// The monster dictionary (dialog 50201): its level-band radios, page arrows and close button go
// to the dictionary object, with the dictionary's own sounds in place of the click sound.

class CGUIControl;

// The dispatcher's rows 50202-50209, 50211-50213 and 50215.
void OnDictionaryEvent(int event, int controlId, CGUIControl*& control);
