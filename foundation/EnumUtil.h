/*
 * Parses text into enumeration values through a name table that each enumeration supplies by
 * specialising a template. TryParse trims the text and lets its first character choose between the
 * numeric path and the name list. Names are looked up one by one and their values combined, so a
 * single name is just a list of one.
 */
#pragma once

#include <cctype>
#include <charconv>
#include <concepts>
#include <string_view>
#include <type_traits>

namespace GameCore::Utils {

template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// An enumeration joins the name parse by specialising this with its members:
//   template <> struct GameCore::Utils::EnumNames<SortingLayerType> {
//       static constexpr GameCore::Utils::EnumName<SortingLayerType> kEntries[] = {
//           {"Default", SortingLayerType::Default}, {"Top", SortingLayerType::Top}};
//   };
template <class E>
struct EnumNames;

// An enumeration without a specialisation fails this test, because EnumNames is then incomplete,
// and TryParse is not available for it.
template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::kEntries[0].name } -> std::convertible_to<std::string_view>;
};

class EnumUtil {
public:
    // A member name ignoring case, a decimal number, or a comma list of names (their values or-ed). Any
    // failure gives false and a zero result.
    template <RegisteredEnum E>
    static bool TryParse(std::string_view value, E& result) {
        // Cleared first so that each early return leaves zero; names gather in a separate
        // variable, so a list failing halfway leaves no partial value.
        result = E{};
        value = Trim(value);
        if (value.empty()) {
            return false;
        }
        using Underlying = std::underlying_type_t<E>;
        if (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-' || value[0] == '+') {
            Underlying number{};
            if (!ParseNumber(value, number)) {
                return false;
            }
            // The number is not checked against the table, so a value that no member has is
            // accepted too.
            result = static_cast<E>(number);
            return true;
        }
        Underlying combined{};
        while (true) {
            const size_t comma = value.find(',');
            // With members A = 1 and C = 4, "a, C" gives 1, then 1 | 4 = 5. An empty piece, as in
            // "a,", fails the lookup and with it the whole parse.
            const std::string_view name = Trim(value.substr(0, comma));
            const E* member = Find<E>(name);
            if (!member) {
                return false;
            }
            combined = static_cast<Underlying>(combined | static_cast<Underlying>(*member));
            if (comma == std::string_view::npos) {
                break;
            }
            value = value.substr(comma + 1);
        }
        result = static_cast<E>(combined);
        return true;
    }

private:
    static std::string_view Trim(std::string_view text) {
        const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
        while (!text.empty() && isSpace(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && isSpace(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i]))) {
                return false;
            }
        }
        return true;
    }

    template <class E>
    static const E* Find(std::string_view name) {
        if (name.empty()) {
            return nullptr;
        }
        // The first matching entry wins if names repeat. The pointer leads into the table itself,
        // so it stays valid after the return.
        for (const auto& entry : EnumNames<E>::kEntries) {
            if (EqualsIgnoreCase(entry.name, name)) {
                return &entry.value;
            }
        }
        return nullptr;
    }

    template <class Integer>
    static bool ParseNumber(std::string_view text, Integer& number) {
        // from_chars takes no leading plus, so it is removed here; the digit test then keeps "+-5"
        // from passing as -5.
        if (text.front() == '+') {
            text.remove_prefix(1);
            if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) {
                return false;
            }
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be consumed, so "12x" fails, as does a number outside the underlying
        // type's range, such as 300 for an unsigned 8-bit one.
        return error == std::errc() && end == text.data() + text.size();
    }
};

}  // namespace GameCore::Utils
