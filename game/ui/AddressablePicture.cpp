/*
 * Loads a picture by address and puts it into the object's Image when it arrives. One handle keeps
 * the current load, and replacing or destroying it releases the picture. A completion counts only
 * if it belongs to that current load.
 */
#include "game/ui/AddressablePicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace Zemlo::UI {

void AddressablePicture::Show(const std::string& address) {
    Release();
    Engine::Image* image = GetGameObject().GetComponent<Engine::Image>();
    if (image != nullptr) {
        image->SetEnabled(false);
    }
    handle = Engine::AddressableImages::LoadAsync(address);
    const Engine::AddressableImageLoad* load = handle.get();
    // The load may outlast this component, so the callback holds a Ref it can test instead of a
    // bare pointer.
    const Engine::Ref<AddressablePicture> self(this);
    handle->completed.Add([self, load](Engine::AsyncOperation&) {
        AddressablePicture* picture = self.Get();
        // Drops the result when the component is gone, when a later Show has replaced the load, or
        // when loading failed. The handle is compared before `load` is dereferenced, as only a
        // load still held is known to exist.
        if (picture == nullptr || picture->handle.get() != load || load->Texture() == nullptr) {
            return;
        }
        if (Engine::Image* shown = picture->GetGameObject().GetComponent<Engine::Image>()) {
            shown->SetSprite(Engine::Sprite::Create(load->Texture(), load->Address()));
            shown->SetEnabled(true);
        }
    });
}

void AddressablePicture::OnDestroy() { Release(); }

void AddressablePicture::Release() {
    if (handle) {
        handle->Release();
        // Emptied so that a second Release does nothing.
        handle.reset();
    }
}

} // namespace Zemlo::UI
