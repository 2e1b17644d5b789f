#pragma once
// TODO(protocol): least request senders of the field connection until the senders of the
// entering-the-world work replace them; each builds its record and sends it as it stands.

// Item use (request 111): the page and slot of the item used.
void SendItemUseReq(int page, int slot);
