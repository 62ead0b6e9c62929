#pragma once
// MobileNotificationsSystem: the phone's local notifications.
// Scaffolding: the system takes its place in the registry's order now; its work arrives
// with the subsystem it belongs to.

#include "framework/core/Systems.h"

class MobileNotificationsSystem : public Korvo::Systems::System {
};
