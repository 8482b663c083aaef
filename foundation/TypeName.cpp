/*
 * Demangles a type's name through the C++ ABI and keeps what follows the last "::" outside angle
 * brackets. If demangling fails, the raw type_info name goes through the same cut.
 */
#include "foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace GameCore::Utils {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with std::free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // The last "::" outside template arguments starts the simple name.
    size_t start = 0;
    // Counts open angle brackets: "a::Box<b::Item>" is cut after "a::" only, giving
    // "Box<b::Item>".
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') {
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') {
            start = i + 2;
        }
    }
    return full.substr(start);
}

}  // namespace GameCore::Utils
