#pragma once
// The text form of the serialisable vector records: components joined by ", ", each written
// in the shortest form that reads back as the same float ("1", "0.1", "-2.5", "1e+20").

#include <initializer_list>
#include <string>

namespace Korvo::Detail {

std::string SerialisableText(std::initializer_list<float> components);

} // namespace Korvo::Detail
