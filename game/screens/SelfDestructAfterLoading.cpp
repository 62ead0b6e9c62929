#include "game/screens/SelfDestructAfterLoading.h"

#include "engine/core/GameObject.h"

void SelfDestructAfterLoading::OnLoaded() { Engine::Object::Destroy(&GetGameObject()); }
