#include "foundation/FormatArg.h"

#include "foundation/NumberFormatter.h"

namespace GameCore::Utils {

std::string FormatArg::ToString() const {
    struct Visitor {
        std::string operator()(const Integer& value) const { return *NumberFormatter::Format(value, ""); }
        std::string operator()(float value) const { return *NumberFormatter::Format(value, ""); }
        std::string operator()(double value) const { return *NumberFormatter::Format(value, ""); }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(const std::string& value) const { return value; }
    };
    return std::visit(Visitor{}, mValue);
}

}  // namespace GameCore::Utils
