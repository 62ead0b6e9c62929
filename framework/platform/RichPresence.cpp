#include "framework/platform/RichPresence.h"

#include "framework/platform/NotImplemented.h"

namespace Korvo {

void RichPresence::UpdateRichPresence(RichPresenceState /*state*/, const std::string& /*displayString*/) { RaiseNotImplemented(); }

} // namespace Korvo
