#pragma once
// Event<Args...>: a multicast callback list.
//
// Handlers run in subscription order. A subscriber removes exactly what it added: a member
// function is removed by the same owner and method, a lambda by the token Add returned.
// Adding, removing and raising from inside a notification is safe: a handler added during a
// notification first runs on the next raise; a handler removed during one is not called again,
// not even later in that same raise. An exception from a handler ends the raise and reaches
// the raiser.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

// Identifies one lambda subscription; 0 is never issued.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->fn = std::move(handler);
        entry->token = ++lastToken;
        entries.push_back(entry);
        return EventToken{entry->token};
    }

    void Remove(EventToken token) {
        if (!token) {
            return;
        }
        RemoveLastWhere([&](const Entry& e) { return e.token == token.id; });
    }

    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        auto entry = std::make_shared<Entry>();
        entry->key = MakeKey(owner, method);
        entry->fn = [owner, method](Args... args) { (owner->*method)(args...); };
        entries.push_back(entry);
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        const MemberKey key = MakeKey(owner, method);
        RemoveLastWhere([&](const Entry& e) { return e.token == 0 && e.key == key; });
    }

    void Invoke(Args... args) {
        ++depth;
        struct DepthGuard {
            Event* self;
            ~DepthGuard() {
                if (--self->depth == 0) {
                    self->Compact();
                }
            }
        } guard{this};
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = entries[i];
            if (!entry->removed) {
                entry->fn(args...);
            }
        }
    }

    void Clear() {
        for (auto& e : entries) {
            e->removed = true;
        }
        if (depth == 0) {
            Compact();
        }
    }

    // Number of live subscriptions.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : entries) {
            n += e->removed ? 0 : 1;
        }
        return n;
    }

private:
    static constexpr std::size_t MaxMethodSize = 2 * sizeof(void*);

    struct MemberKey {
        const void* owner = nullptr;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, MaxMethodSize> method{};
        bool operator==(const MemberKey&) const = default;
    };

    struct Entry {
        Handler fn;
        MemberKey key;
        std::uint64_t token = 0;
        bool removed = false;
    };

    template <class Owner, class Method>
    static MemberKey MakeKey(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "Add(owner, method) takes a member function");
        static_assert(sizeof(Method) <= MaxMethodSize, "member function pointer too large for an event key");
        MemberKey key;
        key.owner = static_cast<const void*>(owner);
        key.methodType = typeid(Method);
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }

    template <class Pred>
    void RemoveLastWhere(Pred pred) {
        for (std::size_t i = entries.size(); i-- > 0;) {
            Entry& e = *entries[i];
            if (!e.removed && pred(e)) {
                e.removed = true;
                break;
            }
        }
        if (depth == 0) {
            Compact();
        }
    }

    void Compact() {
        std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t lastToken = 0;
    int depth = 0;
};

} // namespace Engine
