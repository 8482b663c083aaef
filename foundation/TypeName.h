#pragma once

#include <string>
#include <typeinfo>

namespace GameCore::Utils {

// A class's name without its namespaces ("SoundManager" for GameCore::SoundManager).
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace GameCore::Utils
