/*
 * Checks the helper that changes one navigation neighbour of a button. It has to read the button's
 * present navigation, replace a single direction and write the result back, so the test sets
 * several directions in turn and then looks at all of them together.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/ui/SelectableExtensions.h"

namespace {

using Korvo::NavigationDirection;
using Korvo::UI::SelectableExtensions;

TEST(SelectableExtensionsTest, SettingOneNeighbourKeepsTheModeAndTheOthers) {
    Engine::Runtime runtime;
    Engine::SceneManager::CreateScene("Test");
    auto& button = Engine::GameObject::CreateUI("A").AddComponent<Engine::Button>();
    auto& up = Engine::GameObject::CreateUI("Up").AddComponent<Engine::Button>();
    auto& right = Engine::GameObject::CreateUI("Right").AddComponent<Engine::Button>();
    Engine::Navigation navigation;
    // Set beforehand, so that the checks can tell whether the mode survives the calls below.
    navigation.mode = Engine::NavigationMode::Explicit;
    button.SetNavigation(navigation);

    SelectableExtensions::SetNavigation(button, &up, NavigationDirection::Up);
    SelectableExtensions::SetNavigation(button, &right, NavigationDirection::Right);
    SelectableExtensions::SetNavigation(button, &right, NavigationDirection::Down);
    // A null neighbour is allowed and clears that direction, while Up and Right stay as they were.
    SelectableExtensions::SetNavigation(button, nullptr, NavigationDirection::Down);
    const Engine::Navigation& now = button.GetNavigation();
    EXPECT_EQ(now.mode, Engine::NavigationMode::Explicit);
    EXPECT_EQ(now.selectOnUp.Get(), &up);
    EXPECT_EQ(now.selectOnRight.Get(), &right);
    EXPECT_EQ(now.selectOnDown.Get(), nullptr);
    EXPECT_EQ(now.selectOnLeft.Get(), nullptr);

    try {
        // The cast makes a value that is none of the directions. It must be refused with an error
        // that gives its number.
        SelectableExtensions::SetNavigation(button, &up, static_cast<NavigationDirection>(7));
        FAIL() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Uncaught NavigationDirection: 7");
    }
}

} // namespace
