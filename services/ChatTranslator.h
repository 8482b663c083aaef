#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class HttpClient;
}

// Where chat texts are translated: the service's endpoint and region come from the game configuration,
// the subscription key from the environment. The key is never logged.
struct TranslatorSettings {
    static constexpr const char* kKeyVariable = "CLIENT_TRANSLATOR_KEY";

    std::string endpoint;
    std::string region;
    std::string subscriptionKey;

    // The key from kKeyVariable; none when it is unset or empty.
    static std::optional<TranslatorSettings> FromEnvironment(std::string endpoint, std::string region);
    // Only https carries the key, except to this machine's loopback address.
    bool IsSafeEndpoint() const;
};

// Translates chat texts into the device language. Replies arrive through the HTTP client's polling, so
// every callback runs on the main thread; a failed request never calls back.
class ChatTranslator {
public:
    using Callback = std::function<void(const std::string& translated)>;
    static constexpr int kMaxInFlight = 3;

    ChatTranslator(TranslatorSettings settings, engine::HttpClient& http);
    // Replies call back into the translator that sent them.
    ChatTranslator(const ChatTranslator&) = delete;
    ChatTranslator& operator=(const ChatTranslator&) = delete;

    void InitTranslate() { mTranslatingCount = 0; }
    bool IsAvailableTranslate() const { return mTranslatingCount < kMaxInFlight; }
    int GetTranslatingCount() const { return mTranslatingCount; }

    // Sends the text for translation into `language`; the callback gets each translation of the reply, in
    // order. Nothing for an empty text or an endpoint that would carry the key in the clear.
    void RequestTranslate(std::string_view inputText, std::string_view language, Callback callback);

private:
    void Finish(const std::string& body, const Callback& callback);

    TranslatorSettings mSettings;
    engine::HttpClient& mHttp;
    int mTranslatingCount = 0;
};
