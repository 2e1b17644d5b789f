#pragma once
// TODO(stage): the effects a character or an effect carries outside the effect pool, until the
// stage's attach helpers are built. Each is a looping effect at its host; a character's list
// holds one effect of each kind.
class jMotion;
class jObject_Effect;
class jObject_MyPlayer;
class jSprite;

// A child of the host effect (replacing and deleting the host's old child), at the host,
// facing +1, scale 1.0, on the action; null without a host.
jObject_Effect* AttachCharacterEffect(jObject_Effect* host, jSprite* sprite, jMotion* motion, int kind, int action);
// A decoration in the local player's list; null when the list holds that kind already.
jObject_Effect* AddMyPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind, int action,
                                  int flag);
