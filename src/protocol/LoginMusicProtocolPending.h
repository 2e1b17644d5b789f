#pragma once
// TODO(protocol): the login music follows the saved sound options once they are read; until
// then the login scene starts no music.
void PlayLoginMusicPending();
