#pragma once
// ArrayExtensions: operations on arrays and lists (std::vector, std::span, std::array and
// built-in arrays): shuffles, fills and membership queries. Random draws come from
// Engine::Random. The overloads taking a pointer to a vector raise an argument-null error
// ("<parameter> is null") for null.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

namespace Korvo {

class ArrayExtensions {
public:
    // Shuffles the whole container.
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& array) {
        ShuffleSubset(array, 0, Count(array));
    }

    // Fisher-Yates over the positions startIndex <= i < endIndex, drawn from the back; the
    // elements outside them stay. A range of at most one element changes nothing; a longer
    // range reaching outside the container is an argument error.
    template <std::ranges::random_access_range R>
    static void ShuffleSubset(R&& array, int startIndex, int endIndex) {
        if (endIndex - startIndex <= 1) {
            return;
        }
        if (startIndex < 0 || endIndex > Count(array)) {
            throw Engine::ArgumentError("The range to shuffle reaches outside the container");
        }
        const auto first = std::ranges::begin(array);
        for (int m = endIndex; m > startIndex + 1;) {
            const int a = Engine::Random::RandomRange(startIndex, m);
            --m;
            std::ranges::iter_swap(first + a, first + m);
        }
    }

    // ShuffleSubset under its name for lists.
    template <std::ranges::random_access_range R>
    static void ShuffleBetweenIndexes(R&& list, int startIndex, int endIndex) {
        ShuffleSubset(list, startIndex, endIndex);
    }

    // Element i becomes start + i.
    static void AscendingFill(std::span<int> ints, int start) {
        for (std::size_t i = 0; i < ints.size(); ++i) {
            ints[i] = start + static_cast<int>(i);
        }
    }
    static void AscendingFill(std::vector<int>* ints, int start) {
        AscendingFill(NotNull(ints, "destinationArray"), start);
    }

    // Element i becomes start - i.
    static void DescendingFill(std::span<int> ints, int start) {
        for (std::size_t i = 0; i < ints.size(); ++i) {
            ints[i] = start - static_cast<int>(i);
        }
    }
    static void DescendingFill(std::vector<int>* ints, int start) {
        DescendingFill(NotNull(ints, "destinationArray"), start);
    }

    // Repeats the `value` sequence across `destination`, cutting the last repeat short. A
    // `value` longer than `destination` is an argument error; an empty one changes nothing.
    template <std::ranges::random_access_range D, std::ranges::random_access_range V>
    static void Fill(D&& destination, const V& value) {
        const auto length = std::ranges::distance(destination);
        const auto valueLength = std::ranges::distance(value);
        if (valueLength > length) {
            throw Engine::ArgumentError("Length of value array must not be more than length of destination");
        }
        if (valueLength == 0) {
            return;
        }
        const auto first = std::ranges::begin(destination);
        std::ranges::copy(value, first);
        // Each pass doubles the filled prefix, which always holds whole repeats.
        auto copyLength = valueLength;
        for (; copyLength <= length / 2; copyLength *= 2) {
            std::copy(first, first + copyLength, first + copyLength);
        }
        std::copy(first, first + (length - copyLength), first + copyLength);
    }
    template <class T, std::ranges::random_access_range V>
    static void Fill(std::vector<T>* destination, const V& value) {
        Fill(NotNull(destination, "destinationArray"), value);
    }

    // Whether any element equals item; false for an empty container.
    template <std::ranges::input_range R, class T>
    static bool Contains(const R& array, const T& item) {
        return std::ranges::find(array, item) != std::ranges::end(array);
    }

    // Whether every element of items is in array.
    template <std::ranges::input_range R, std::ranges::input_range I>
    static bool ContainsRange(const R& array, const I& items) {
        return std::ranges::all_of(items, [&array](const auto& item) { return Contains(array, item); });
    }

    // A copy of array without the first occurrence of each element of items (an element listed
    // twice in items removes two occurrences).
    template <std::ranges::input_range R, std::ranges::input_range I>
    static auto RemoveRange(const R& array, const I& items) {
        std::vector<std::ranges::range_value_t<R>> result(std::ranges::begin(array), std::ranges::end(array));
        for (const auto& item : items) {
            const auto found = std::ranges::find(result, item);
            if (found != result.end()) {
                result.erase(found);
            }
        }
        return result;
    }

    // Whether any element is null: equal to a default-constructed element.
    template <std::ranges::input_range R>
    static bool ContainsNullEntry(const R& container) {
        using T = std::ranges::range_value_t<R>;
        return std::ranges::any_of(container, [](const T& element) { return element == T{}; });
    }
    template <class T>
    static bool ContainsNullEntry(const std::vector<T>* container) {
        return ContainsNullEntry(NotNull(container, "container"));
    }

    // Whether two positions hold equal elements.
    template <std::ranges::forward_range R>
    static bool ContainsDuplicates(const R& container) {
        for (auto i = std::ranges::begin(container); i != std::ranges::end(container); ++i) {
            if (std::find(std::next(i), std::ranges::end(container), *i) != std::ranges::end(container)) {
                return true;
            }
        }
        return false;
    }
    template <class T>
    static bool ContainsDuplicates(const std::vector<T>* container) {
        return ContainsDuplicates(NotNull(container, "container"));
    }

    // The element at RandomRange(0, count); an empty container is an argument error.
    template <std::ranges::random_access_range R>
    static decltype(auto) GetRandom(R&& container) {
        const int count = Count(container);
        if (count == 0) {
            throw Engine::ArgumentError("The container is empty");
        }
        return std::ranges::begin(container)[Engine::Random::RandomRange(0, count)];
    }
    template <class T>
    static const T& GetRandom(const std::vector<T>* container) {
        return GetRandom(NotNull(container, "container"));
    }

private:
    template <class R>
    static int Count(R& range) {
        return static_cast<int>(std::ranges::distance(range));
    }

    template <class C>
    static C& NotNull(C* container, const char* name) {
        if (container == nullptr) {
            throw Engine::ArgumentNullError(std::string(name) + " is null");
        }
        return *container;
    }
};

} // namespace Korvo
