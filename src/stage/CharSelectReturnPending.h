#pragma once
// TODO(stage): the return to the character-select scene (MyStage::ReturnToCharacterSelect) is
// not built yet; its calls are counted.
extern int g_nCharSelectReturnsPending;
