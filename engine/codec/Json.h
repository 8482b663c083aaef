#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::codec {

// A JSON document or a value inside one: configuration files, socket event data, small web answers.
// Reading never throws: Parse answers empty for bad text, and the typed getters answer their default for
// a value that is missing or of another kind. Numbers are read and written with "." whatever the locale.
// Values are held by value: GetMember and GetItems hand out copies. Object members are kept (and dumped)
// in key order.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T value) : Json() {
        if constexpr (std::is_signed_v<T>) {
            SetInteger(static_cast<std::int64_t>(value));
        } else {
            SetUnsigned(static_cast<std::uint64_t>(value));
        }
    }
    Json(double value);
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;  // leaves `other` null
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json MakeObject();
    static Json MakeArray();

    // Empty for text that is not one JSON value (trailing text included), or that nests deeper than
    // kMaxDepth arrays and objects.
    static constexpr int kMaxDepth = 128;
    static std::optional<Json> Parse(std::string_view text);
    // Compact with a negative indent, else pretty-printed with that many spaces.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Float; }
    bool IsBool() const { return GetKind() == Kind::Bool; }

    // This value as a type. Integers come only from integer numbers that fit; floats from any number.
    int AsInt(int defaultValue = 0) const;
    std::int64_t AsInt64(std::int64_t defaultValue = 0) const;
    float AsFloat(float defaultValue = 0) const;
    double AsDouble(double defaultValue = 0) const;
    bool AsBool(bool defaultValue = false) const;
    std::string AsString(std::string_view defaultValue = {}) const;

    // Object members. On a value that is not an object these answer as for a missing member.
    bool HasMember(std::string_view key) const;
    std::optional<Json> GetMember(std::string_view key) const;
    std::vector<std::string> GetMemberNames() const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Array items (0 for a value that is neither an array nor an object).
    std::size_t Size() const;
    std::optional<Json> GetItem(std::size_t index) const;
    std::vector<Json> GetItems() const;

    // Building. Set makes a null value an object and Append makes it an array; on another kind they
    // replace the value first.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);
    bool RemoveMember(std::string_view key);

    bool operator==(const Json& other) const;

private:
    struct Impl;
    explicit Json(std::unique_ptr<Impl> impl);
    void SetInteger(std::int64_t value);
    void SetUnsigned(std::uint64_t value);

    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::codec
