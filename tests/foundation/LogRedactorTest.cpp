/*
 * Runs LogRedactor::Redact over a table of log lines and compares the whole result, so both the
 * masking and the untouched rest of each line are checked. The rows cover query strings, headers,
 * plain pairs and JSON.
 */
#include "foundation/LogRedactor.h"

#include <gtest/gtest.h>

namespace {

using GameCore::Utils::LogRedactor;

TEST(LogRedactorTest, MasksSecretValuesInEveryForm) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // Names decide what is masked: "key" is secret, while "monkey", "keyboard" and "mUserKey" are
    // not. A quoted value keeps its quotes and runs to the closing quote, past an escaped one, or
    // to the end of the line if none follows. An unquoted value ends at a separator such as &, a
    // comma or a semicolon, but the Authorization value is masked with its space. A name with
    // nothing after it stays as it is.
    const Case cases[] = {
        {"GET /login?id=neo&password=hunter2&lang=en", "GET /login?id=neo&password=***&lang=en"},
        {"pw=abc token=xyz", "pw=*** token=***"},
        {"Authorization: Bearer abc.def", "Authorization: ***"},
        {"session: 1234, user: 5", "session: ***, user: 5"},
        {R"({"mSessionId":"s-1","mUserKey":7,"mSignature":"c2ln"})",
         R"({"mSessionId":"***","mUserKey":7,"mSignature":"***"})"},
        {R"({"access_token" : "a\"b", "name": "x"})", R"({"access_token" : "***", "name": "x"})"},
        {R"({"sessionid": 99887, "pass": 1})", R"({"sessionid": ***, "pass": 1})"},
        {"key='k-1' sign=ff", "key='***' sign=***"},
        {"refreshToken=r1;accessToken=a1", "refreshToken=***;accessToken=***"},
        {"https://host/path?q=1", "https://host/path?q=1"},
        {"monkey=1 keyboard=2 token", "monkey=1 keyboard=2 token"},
        {"password=", "password="},
        {R"({"password":"unterminated)", R"({"password":"***)"},
        // A secret key with an empty value does not shield the secret entry after it.
        {R"(auth= "mSessionId":s-1, x=1)", R"(auth= "***":***, x=1)"},
        {"passwd= sessionId: s-1 x=1", "passwd= *** ***"},
        // The welcome's session key is a credential; the user key beside it only names the player.
        {R"({"socketid":"a1","sessionKey":7081,"userKey":100001})",
         R"({"socketid":"a1","sessionKey":***,"userKey":100001})"},
        {"mSessionKey=7081 session_key: 7081", "mSessionKey=*** session_key: ***"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogRedactor::Redact(c.line), c.expected) << c.line;
    }
}

}  // namespace
