#pragma once
// PlatformAccountId: the identity of an account on the platform's sign-in service, its
// identifier text. Converts implicitly to and from that text; equal when the texts are equal.

#include <string>
#include <string_view>
#include <utility>

namespace Korvo::Players {

struct PlatformAccountId {
    static constexpr std::string_view TypeName = "Korvo.Players.PlatformAccountId";

    // The identifier with the empty text: not a valid account.
    static const PlatformAccountId Empty;

    std::string id;

    PlatformAccountId() = default;
    PlatformAccountId(std::string id) : id(std::move(id)) {}
    PlatformAccountId(const char* id) : id(id) {}

    operator const std::string&() const { return id; }

    // False for the empty identifier.
    bool IsValid() const { return !id.empty(); }
    const std::string& ToString() const { return id; }

    bool operator==(const PlatformAccountId&) const = default;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("id", value.id);
    }
};

inline const PlatformAccountId PlatformAccountId::Empty{};

} // namespace Korvo::Players
