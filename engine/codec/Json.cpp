#include "engine/codec/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine::codec {

struct Json::Impl {
    nlohmann::json value;
};

namespace {

using Document = nlohmann::json;

const Document* Member(const Document& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <class T>
std::optional<T> IntegerOf(const Document& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return static_cast<T>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max()) {
            return static_cast<T>(number);
        }
    }
    return std::nullopt;
}

std::optional<double> DoubleOf(const Document& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    return value.get<double>();
}

std::optional<bool> BoolOf(const Document& value) {
    if (!value.is_boolean()) {
        return std::nullopt;
    }
    return value.get<bool>();
}

std::optional<std::string> StringOf(const Document& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

// nlohmann parses without recursion but dumps and destroys recursively; bounding the nesting before
// parsing keeps a hostile document from exhausting the stack.
bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

Json::Json() : mImpl(std::make_unique<Impl>()) {}
Json::Json(std::nullptr_t) : Json() {}
Json::Json(bool value) : Json() {
    mImpl->value = value;
}
Json::Json(double value) : Json() {
    mImpl->value = value;
}
Json::Json(std::string_view text) : Json() {
    mImpl->value = std::string(text);
}
Json::Json(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}
Json::Json(const Json& other) : mImpl(std::make_unique<Impl>(*other.mImpl)) {}
Json::Json(Json&& other) noexcept : mImpl(std::make_unique<Impl>(Impl{std::move(other.mImpl->value)})) {
    other.mImpl->value = nullptr;
}

Json& Json::operator=(const Json& other) {
    if (this != &other) {
        mImpl->value = other.mImpl->value;
    }
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        mImpl->value = std::move(other.mImpl->value);
        other.mImpl->value = nullptr;
    }
    return *this;
}

Json::~Json() = default;

void Json::SetInteger(std::int64_t value) {
    mImpl->value = value;
}
void Json::SetUnsigned(std::uint64_t value) {
    mImpl->value = value;
}

Json Json::MakeObject() {
    return Json(std::make_unique<Impl>(Impl{Document::object()}));
}
Json Json::MakeArray() {
    return Json(std::make_unique<Impl>(Impl{Document::array()}));
}

std::optional<Json> Json::Parse(std::string_view text) {
    if (!NestsWithin(text, kMaxDepth)) {
        return std::nullopt;
    }
    try {
        Document document = Document::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (document.is_discarded()) {
            return std::nullopt;
        }
        return Json(std::make_unique<Impl>(Impl{std::move(document)}));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Text built from bad UTF-8 is written with replacement characters rather than thrown.
    return mImpl->value.dump(indent, ' ', false, Document::error_handler_t::replace);
}

Json::Kind Json::GetKind() const {
    switch (mImpl->value.type()) {
        case Document::value_t::boolean:
            return Kind::Bool;
        case Document::value_t::number_integer:
        case Document::value_t::number_unsigned:
            return Kind::Integer;
        case Document::value_t::number_float:
            return Kind::Float;
        case Document::value_t::string:
            return Kind::String;
        case Document::value_t::array:
            return Kind::Array;
        case Document::value_t::object:
            return Kind::Object;
        default:
            return Kind::Null;
    }
}

int Json::AsInt(int defaultValue) const {
    return IntegerOf<int>(mImpl->value).value_or(defaultValue);
}
std::int64_t Json::AsInt64(std::int64_t defaultValue) const {
    return IntegerOf<std::int64_t>(mImpl->value).value_or(defaultValue);
}
float Json::AsFloat(float defaultValue) const {
    const std::optional<double> value = DoubleOf(mImpl->value);
    return value ? static_cast<float>(*value) : defaultValue;
}
double Json::AsDouble(double defaultValue) const {
    return DoubleOf(mImpl->value).value_or(defaultValue);
}
bool Json::AsBool(bool defaultValue) const {
    return BoolOf(mImpl->value).value_or(defaultValue);
}
std::string Json::AsString(std::string_view defaultValue) const {
    std::optional<std::string> value = StringOf(mImpl->value);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool Json::HasMember(std::string_view key) const {
    return Member(mImpl->value, key) != nullptr;
}

std::optional<Json> Json::GetMember(std::string_view key) const {
    const Document* member = Member(mImpl->value, key);
    if (member == nullptr) {
        return std::nullopt;
    }
    return Json(std::make_unique<Impl>(Impl{*member}));
}

std::vector<std::string> Json::GetMemberNames() const {
    std::vector<std::string> names;
    if (mImpl->value.is_object()) {
        for (const auto& [name, value] : mImpl->value.items()) {
            names.push_back(name);
        }
    }
    return names;
}

int Json::GetInt(std::string_view key, int defaultValue) const {
    const Document* member = Member(mImpl->value, key);
    return member ? IntegerOf<int>(*member).value_or(defaultValue) : defaultValue;
}

std::int64_t Json::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    const Document* member = Member(mImpl->value, key);
    return member ? IntegerOf<std::int64_t>(*member).value_or(defaultValue) : defaultValue;
}

float Json::GetFloat(std::string_view key, float defaultValue) const {
    const Document* member = Member(mImpl->value, key);
    const std::optional<double> value = member ? DoubleOf(*member) : std::nullopt;
    return value ? static_cast<float>(*value) : defaultValue;
}

double Json::GetDouble(std::string_view key, double defaultValue) const {
    const Document* member = Member(mImpl->value, key);
    return member ? DoubleOf(*member).value_or(defaultValue) : defaultValue;
}

bool Json::GetBool(std::string_view key, bool defaultValue) const {
    const Document* member = Member(mImpl->value, key);
    return member ? BoolOf(*member).value_or(defaultValue) : defaultValue;
}

std::string Json::GetString(std::string_view key, std::string_view defaultValue) const {
    const Document* member = Member(mImpl->value, key);
    std::optional<std::string> value = member ? StringOf(*member) : std::nullopt;
    return value ? std::move(*value) : std::string(defaultValue);
}

std::size_t Json::Size() const {
    const Document& value = mImpl->value;
    return value.is_array() || value.is_object() ? value.size() : 0;
}

std::optional<Json> Json::GetItem(std::size_t index) const {
    const Document& value = mImpl->value;
    if (!value.is_array() || index >= value.size()) {
        return std::nullopt;
    }
    return Json(std::make_unique<Impl>(Impl{value[index]}));
}

std::vector<Json> Json::GetItems() const {
    std::vector<Json> items;
    if (mImpl->value.is_array()) {
        items.reserve(mImpl->value.size());
        for (const Document& item : mImpl->value) {
            items.push_back(Json(std::make_unique<Impl>(Impl{item})));
        }
    }
    return items;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!mImpl->value.is_object()) {
        mImpl->value = Document::object();
    }
    mImpl->value[std::string(key)] = std::move(value.mImpl->value);
    return *this;
}

Json& Json::Append(Json value) {
    if (!mImpl->value.is_array()) {
        mImpl->value = Document::array();
    }
    mImpl->value.push_back(std::move(value.mImpl->value));
    return *this;
}

bool Json::RemoveMember(std::string_view key) {
    if (!mImpl->value.is_object()) {
        return false;
    }
    return mImpl->value.erase(std::string(key)) > 0;
}

bool Json::operator==(const Json& other) const {
    return mImpl->value == other.mImpl->value;
}

}  // namespace engine::codec
