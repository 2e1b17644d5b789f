#pragma once
// Sprites and motions of effects, emoticons, balloons, worn items and item icons by id.
class jSprite;
class jMotion;

jSprite* GetEffectSprite(int id);
jMotion* GetEffectMotion(int id);
jSprite* GetEmoticonSprite(int id);
jMotion* GetEmoticonMotion(int id);
jSprite* GetBalloonSprite(int id, int size);
jMotion* GetBalloonMotion(int id, int size);
jSprite* GetAvatarSprite(int itemId);
jMotion* GetAvatarMotion(int itemId);
jSprite* GetVLMAvatarSprite(int& entryIndex, int itemId, int slot);
jMotion* GetVLMAvatarMotion(int& entryIndex, int itemId, int slot);
jSprite* GetPetDecoSprite(int id, int key1, int key2);
jMotion* GetPetDecoMotion(int id, int key1, int key2);
jSprite* GetItemIconSprite(int itemId);

// Message the main window receives when an effect sprite cannot be read, and its code.
constexpr unsigned kMsgResourceFault = 1030;
constexpr unsigned kResourceFaultEffectSprite = 21;
