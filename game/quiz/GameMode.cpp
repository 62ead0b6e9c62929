#include "game/quiz/GameMode.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/TypeRegistry.h"

std::unique_ptr<GameMode> GameMode::CreateGameModeFromGUID(const GameModeGUID& guid) {
    const Engine::TypeRegistry& types = Engine::Runtime::Current().Types();
    if (const Engine::TypeInfo* base = types.Find<GameMode>()) {
        for (const Engine::TypeInfo* type : types.CreatableTypesDerivedFrom(*base)) {
            std::unique_ptr<GameMode> mode = type->Create<GameMode>();
            if (mode && mode->GUID() == guid) {
                return mode;
            }
        }
    }
    throw Engine::Exception("No GameMode found with the GUID " + guid.ToString());
}
