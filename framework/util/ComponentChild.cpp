#include "framework/util/ComponentChild.h"

#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "framework/util/ComponentParent.h"

namespace Korvo {

void ComponentChild::SetParent(ComponentParent* value) { parent = value; }

bool ComponentChild::IsEnabled() const { return RequireParent().IsChildEnabled(typeid(*this)); }

void ComponentChild::SetEnabled(bool isEnabled) { RequireParent().SetChildEnabled(typeid(*this), isEnabled); }

ComponentParent& ComponentChild::RequireParent() const {
    ComponentParent* owner = parent.Get();
    if (!owner) {
        throw Engine::InvalidOperationError("The component child has no parent");
    }
    return *owner;
}

} // namespace Korvo
