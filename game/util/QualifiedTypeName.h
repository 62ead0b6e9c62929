#pragma once
// QualifiedTypeName<T>(): the assembly-qualified name the packed save data uses for a type
// argument of a generic class (text, 32-bit integers, or the game's described classes), as in
// "SerializableDictionary`2[[System.String, mscorlib, ...],[GameModeSavedData, Assembly-CSharp, ...]]".

#include <cstdint>
#include <string>

template <class T>
std::string QualifiedTypeName() {
    constexpr const char* Mscorlib = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string("System.String") + Mscorlib;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return std::string("System.Int32") + Mscorlib;
    } else {
        return std::string(T::TypeName) + ", Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    }
}
