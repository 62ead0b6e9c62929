#pragma once
// SelfDestructAfterLoading: a placeholder component (a loading cover, a stand-in camera) that
// destroys its own object as soon as the loading operation that brought its scene in finishes.

#include "framework/loading/ComponentHostBehaviour.h"
#include "framework/loading/ILoaded.h"

class SelfDestructAfterLoading : public Korvo::Loading::ComponentHostBehaviour, public Korvo::Loading::ILoaded {
public:
    void OnLoaded() override;
};
