#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace {

using Engine::Event;
using Engine::EventToken;
using testing::ElementsAre;
using testing::IsEmpty;

class Listener {
public:
    Listener(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void OnValue(int value) { calls.push_back(name + ".OnValue " + std::to_string(value)); }
    void OnOther(int value) { calls.push_back(name + ".OnOther " + std::to_string(value)); }

private:
    std::vector<std::string>& calls;
    std::string name;
};

class EventTest : public testing::Test {
protected:
    std::function<void(int)> Writer(const std::string& name) {
        return [this, name](int value) { calls.push_back(name + " " + std::to_string(value)); };
    }

    std::vector<std::string> calls;
    Event<int> event;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrderWithTheRaisedArguments) {
    Listener listener(calls, "listener");
    event.Add(Writer("first"));
    event.Add(&listener, &Listener::OnValue);
    event.Add(Writer("last"));

    event.Invoke(7);

    EXPECT_THAT(calls, ElementsAre("first 7", "listener.OnValue 7", "last 7"));
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, RemovingAMemberHandlerRemovesExactlyThatOwnersSubscription) {
    Listener a(calls, "a");
    Listener b(calls, "b");
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Add(&b, &Listener::OnValue);

    event.Remove(&a, &Listener::OnValue);
    event.Invoke(1);

    EXPECT_THAT(calls, ElementsAre("a.OnOther 1", "b.OnValue 1"));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, RemovingAMemberHandlerThatWasNeverAddedChangesNothing) {
    Listener a(calls, "a");
    Listener b(calls, "b");
    event.Add(&a, &Listener::OnValue);
    event.Add(Writer("lambda"));

    event.Remove(&b, &Listener::OnValue);
    event.Remove(&a, &Listener::OnOther);
    event.Invoke(2);

    EXPECT_THAT(calls, ElementsAre("a.OnValue 2", "lambda 2"));
}

// Disabled until Event::Remove(EventToken) ignores the empty token: today it removes the last
// member-function subscription, whose token is 0 too.
TEST_F(EventTest, RemovingTheEmptyTokenChangesNothing) {
    Listener a(calls, "a");
    event.Add(&a, &Listener::OnValue);
    event.Add(Writer("lambda"));

    event.Remove(EventToken{});
    event.Invoke(2);

    EXPECT_THAT(calls, ElementsAre("a.OnValue 2", "lambda 2"));
}

TEST_F(EventTest, ATokenRemovesOnlyItsOwnSubscription) {
    const EventToken first = event.Add(Writer("same"));
    const EventToken second = event.Add(Writer("same"));
    EXPECT_TRUE(first);
    EXPECT_NE(first.id, second.id);

    event.Remove(first);
    event.Remove(first);
    event.Invoke(3);

    EXPECT_THAT(calls, ElementsAre("same 3"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, AHandlerRemovedDuringANotificationIsNotCalledLaterInIt) {
    EventToken later;
    event.Add([&](int) {
        calls.push_back("remover");
        event.Remove(later);
    });
    later = event.Add(Writer("later"));

    event.Invoke(4);
    event.Invoke(5);

    EXPECT_THAT(calls, ElementsAre("remover", "remover"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, AHandlerCanRemoveItselfAndTheRestStillRun) {
    EventToken self;
    self = event.Add([&](int value) {
        calls.push_back("once " + std::to_string(value));
        event.Remove(self);
    });
    event.Add(Writer("after"));

    event.Invoke(1);
    event.Invoke(2);

    EXPECT_THAT(calls, ElementsAre("once 1", "after 1", "after 2"));
}

TEST_F(EventTest, AHandlerAddedDuringANotificationFirstRunsOnTheNextRaise) {
    bool added = false;
    event.Add([&](int) {
        if (!added) {
            added = true;
            event.Add(Writer("added"));
        }
    });

    event.Invoke(1);
    EXPECT_THAT(calls, IsEmpty());

    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("added 2"));
}

TEST_F(EventTest, AHandlerCanRaiseAnotherEventAndTheSameEventAgain) {
    Event<std::string> other;
    other.Add([&](const std::string& text) { calls.push_back("other " + text); });
    event.Add([&](int value) {
        other.Invoke(std::to_string(value));
        if (value > 0) {
            event.Invoke(value - 1);
        }
    });
    event.Add(Writer("tail"));

    event.Invoke(1);

    EXPECT_THAT(calls, ElementsAre("other 1", "other 0", "tail 0", "tail 1"));
}

TEST_F(EventTest, ARemovalInsideANestedRaiseHoldsForTheOuterRaise) {
    EventToken tail;
    event.Add([&](int value) {
        if (value > 0) {
            event.Invoke(value - 1);
            event.Remove(tail);
        }
    });
    tail = event.Add(Writer("tail"));

    event.Invoke(1);
    event.Invoke(0);

    EXPECT_THAT(calls, ElementsAre("tail 0"));
}

TEST_F(EventTest, AnExceptionFromAHandlerEndsTheRaiseAndReachesTheRaiser) {
    EventToken failing = event.Add([](int) { throw std::runtime_error("handler failed"); });
    event.Add(Writer("after"));

    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    EXPECT_THAT(calls, IsEmpty());

    event.Remove(failing);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("after 2"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, ClearDuringANotificationStopsTheRestOfIt) {
    event.Add([&](int) { event.Clear(); });
    event.Add(Writer("cleared"));

    event.Invoke(1);
    event.Invoke(2);

    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(event.Count(), 0u);
}

} // namespace
