#pragma once
// NumberPlaceholder: puts a whole number into a label's finished text in place of "%i", grouped
// as the display culture groups its digits (Formatting::FormatNumber). The label helper stores
// right-to-left text reversed, so there the placeholder reads "i%" and the number goes in
// reversed too. A text without the placeholder stays as it is.

#include <cstdint>
#include <string>

namespace Zemlo::UI {

std::string ReplaceNumberPlaceholder(std::string text, std::int64_t value, bool rightToLeft);

} // namespace Zemlo::UI
