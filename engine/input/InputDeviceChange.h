#pragma once
// InputDeviceChange: what the input manager's device-change notice reports.

namespace Engine {

enum class InputDeviceChange {
    Added,
    Removed,
    Disconnected,
    Reconnected,
    Enabled,
    Disabled,
    UsageChanged,
    ConfigurationChanged,
};

} // namespace Engine
