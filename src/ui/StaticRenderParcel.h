#pragma once
// The parcel window's lines about the parcel picked in the received list (dialog 15302): its
// sender, the money it carries and when it was sent. Nothing is drawn while none is picked.

class CGUIStatic;

void DrawParcelSenderStatic(CGUIStatic& s);  // 15325, with the picked slot's frame
void DrawParcelAmountStatic(CGUIStatic& s);  // 15326
void DrawParcelSentStatic(CGUIStatic& s);    // 15329
