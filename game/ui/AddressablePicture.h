#pragma once
// AddressablePicture: shows a picture loaded by address (AddressableImages) in the Image on its
// object once the load completes, and holds the picture while it lives. The image is hidden
// until then, and stays hidden when the load fails.

#include <string>

#include "engine/assets/AddressableImages.h"
#include "engine/core/Behaviour.h"

namespace Zemlo::UI {

class AddressablePicture : public Engine::Behaviour {
public:
    // Starts loading the picture at `address`, letting go of any earlier one.
    void Show(const std::string& address);
    bool IsLoaded() const { return handle && handle->Texture() != nullptr; }

protected:
    void OnDestroy() override;

private:
    void Release();

    Engine::AddressableImageHandle handle;
};

} // namespace Zemlo::UI
