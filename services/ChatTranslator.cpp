/*
 * Sends one text per request to the translation endpoint as a JSON array and hands the strings of
 * the reply to the callback. RequestTranslate raises the in-flight count before sending, and
 * Finish lowers it when the reply arrives, whatever it holds. RequestTranslate does not test the
 * limit itself; IsAvailableTranslate tells the caller whether there is room. The reply handler
 * keeps a plain pointer to the translator, which therefore has to outlive its pending requests.
 */
#include "services/ChatTranslator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/UrlEncode.h"
#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"

using engine::codec::Json;

namespace {

constexpr std::chrono::seconds kRequestTimeout{15};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also returns false for different lengths. The casts matter
    // because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The reply's member names are matched without regard to letter case.
std::optional<Json> Member(const Json& object, std::string_view name) {
    for (const std::string& key : object.GetMemberNames()) {
        if (EqualsIgnoringCase(key, name))
            return object.GetMember(key);
    }
    return std::nullopt;
}

// Every translation of every result in order; none when the reply is not that shape.
std::optional<std::vector<std::string>> ReadTranslations(const std::string& body) {
    const std::optional<Json> reply = Json::Parse(body);
    if (!reply || !reply->IsArray())
        return std::nullopt;
    std::vector<std::string> texts;
    for (const Json& result : reply->GetItems()) {
        const std::optional<Json> translations =
            result.IsObject() ? Member(result, "Translations") : std::nullopt;
        if (!translations || !translations->IsArray())
            return std::nullopt;
        for (const Json& translation : translations->GetItems()) {
            const std::optional<Json> text =
                translation.IsObject() ? Member(translation, "Text") : std::nullopt;
            // One malformed result discards the texts already read, so the callback does not get
            // part of a reply.
            if (!text || text->GetKind() != Json::Kind::String)
                return std::nullopt;
            texts.push_back(text->AsString());
        }
    }
    return texts;
}

}  // namespace

std::optional<TranslatorSettings> TranslatorSettings::FromEnvironment(std::string endpoint,
                                                                      std::string region) {
    const char* key = std::getenv(kKeyVariable);
    if (!key || !*key)
        return std::nullopt;
    return TranslatorSettings{std::move(endpoint), std::move(region), key};
}

bool TranslatorSettings::IsSafeEndpoint() const {
    if (endpoint.starts_with("https://"))
        return true;
    constexpr std::string_view loopback = "http://127.0.0.1";
    return endpoint.starts_with(loopback) &&
           (endpoint.size() == loopback.size() || endpoint[loopback.size()] == ':' ||
            endpoint[loopback.size()] == '/');
}

ChatTranslator::ChatTranslator(TranslatorSettings settings, engine::HttpClient& http)
    : mSettings(std::move(settings)), mHttp(http) {}

void ChatTranslator::RequestTranslate(std::string_view inputText, std::string_view language,
                                      Callback callback) {
    if (inputText.empty())
        return;
    if (!mSettings.IsSafeEndpoint()) {
        engine::Debug::LogWarning("Chat translation refused: its endpoint is not https");
        return;
    }
    // Counted only after the early returns, since neither of them leads to a Finish that would
    // lower the count again.
    ++mTranslatingCount;
    Json item = Json::MakeObject();
    item.Set("Text", inputText);
    Json body = Json::MakeArray();
    body.Append(std::move(item));

    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    // The language is escaped because it becomes part of the query string; the text itself travels
    // in the body.
    request.url = mSettings.endpoint + "/translate?api-version=3.0&to=" + engine::codec::UrlEncode(language);
    request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    request.headers.emplace_back("Ocp-Apim-Subscription-Key", mSettings.subscriptionKey);
    request.headers.emplace_back("Ocp-Apim-Subscription-Region", mSettings.region);
    request.body = body.Dump();
    request.timeout = kRequestTimeout;
    mHttp.Send(std::move(request),
               [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                   // A network error is passed on as an empty body, which is not valid JSON, so
                   // Finish lowers the count but calls nobody back.
                   Finish(response.IsNetworkError() ? std::string() : response.body, callback);
               });
}

void ChatTranslator::Finish(const std::string& body, const Callback& callback) {
    // InitTranslate may have zeroed the count while requests were pending; the floor keeps their
    // late replies from driving it below 0.
    mTranslatingCount = std::max(0, mTranslatingCount - 1);
    // A reply with an error member is dropped before parsing. Quotes inside a translated text are
    // escaped in JSON, so a text that mentions the word does not match.
    if (body.find("\"error\":") != std::string::npos)
        return;
    const std::optional<std::vector<std::string>> texts = ReadTranslations(body);
    if (!texts || !callback)
        return;
    for (const std::string& text : *texts)
        callback(text);
}
