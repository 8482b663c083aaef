#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "net/Decoder.h"
#include "net/Encoder.h"
#include "net/Parser.h"
#include "net/SocketIOException.h"

namespace SocketIO {
namespace {

using engine::codec::Json;

Json ParseJson(std::string_view text) {
    std::optional<Json> json = Json::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    return json.value_or(Json());
}

TEST(SocketIODecoderTest, ReadsEngineAndSocketParts) {
    struct Case {
        std::string frame;
        EnginePacketType engine;
        SocketPacketType socket;
        std::string nsp;
        int32_t id;
        std::optional<std::string> json;  // as dumped
    };
    const Case cases[] = {
        {"2", EnginePacketType::PING, SocketPacketType::SPT_UNKNOWN, "/", -1, std::nullopt},
        {"3", EnginePacketType::PONG, SocketPacketType::SPT_UNKNOWN, "/", -1, std::nullopt},
        {"1", EnginePacketType::CLOSE, SocketPacketType::SPT_UNKNOWN, "/", -1, std::nullopt},
        {"0{\"pingInterval\":25000,\"pingTimeout\":5000}", EnginePacketType::OPEN,
         SocketPacketType::SPT_UNKNOWN, "/", -1, "{\"pingInterval\":25000,\"pingTimeout\":5000}"},
        {"40", EnginePacketType::MESSAGE, SocketPacketType::SPT_CONNECT, "/", -1, std::nullopt},
        {"42[\"RSConnected\",\"gqE=\"]", EnginePacketType::MESSAGE, SocketPacketType::SPT_EVENT, "/", -1,
         "[\"RSConnected\",\"gqE=\"]"},
        {"42/chat,[\"a\"]", EnginePacketType::MESSAGE, SocketPacketType::SPT_EVENT, "/chat", -1, "[\"a\"]"},
        {"4317[\"ack\"]", EnginePacketType::MESSAGE, SocketPacketType::SPT_ACK, "/", 17, "[\"ack\"]"},
        {"42/admin,5[\"x\",{}]", EnginePacketType::MESSAGE, SocketPacketType::SPT_EVENT, "/admin", 5,
         "[\"x\",{}]"},
    };
    const Decoder decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const Decoder::Result result = decoder.Decode(c.frame);
        EXPECT_EQ(result.packet.enginePacketType, c.engine);
        EXPECT_EQ(result.packet.socketPacketType, c.socket);
        EXPECT_EQ(result.packet.nsp, c.nsp);
        EXPECT_EQ(result.packet.id, c.id);
        ASSERT_EQ(result.packet.json.has_value(), c.json.has_value());
        if (c.json) {
            EXPECT_EQ(*result.packet.json, ParseJson(*c.json));
        }
        EXPECT_TRUE(result.jsonError.empty());
    }
}

TEST(SocketIODecoderTest, RefusesFramesThatAreNotPacketsWithoutQuotingThem) {
    const Decoder decoder;
    for (const std::string frame :
         {"", "x42[\"secret-token\"]", "4", "4x[\"secret-token\"]", "4299999999999[\"secret-token\"]"}) {
        SCOPED_TRACE(frame);
        try {
            decoder.Decode(frame);
            ADD_FAILURE() << "decoded";
        } catch (const SocketIOException& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("Packet decoding failed: ", 0), 0u) << message;
            EXPECT_EQ(message.find("secret-token"), std::string::npos) << message;
            EXPECT_NE(message.find(std::to_string(frame.size()) + " characters"), std::string::npos)
                << message;
        }
    }
}

TEST(SocketIODecoderTest, BadJsonLeavesThePacketWithoutJsonAndReportsOnlyTheLength) {
    const std::string frame = "42[\"secret-token\"";
    const Decoder::Result result = Decoder().Decode(frame);
    EXPECT_EQ(result.packet.socketPacketType, SocketPacketType::SPT_EVENT);
    EXPECT_FALSE(result.packet.json.has_value());
    EXPECT_NE(result.jsonError.find(std::to_string(frame.size()) + " characters"), std::string::npos)
        << result.jsonError;
    EXPECT_EQ(result.jsonError.find("secret-token"), std::string::npos);
}

TEST(SocketIOParserTest, EventsOfANameAndAtMostOneValue) {
    const Parser parser;
    const SocketIOEvent withText = parser.Parse(ParseJson("[\"RSConnected\",\"gqE=\"]"));
    EXPECT_EQ(withText.name, "RSConnected");
    ASSERT_TRUE(withText.data.has_value());
    EXPECT_EQ(withText.data->AsString(), "gqE=");

    const SocketIOEvent nameOnly = parser.Parse(ParseJson("[\"RSKickPacket\"]"));
    EXPECT_EQ(nameOnly.name, "RSKickPacket");
    EXPECT_FALSE(nameOnly.data.has_value());

    const SocketIOEvent withObject = parser.Parse(ParseJson("[\"x\",{\"a\":1}]"));
    ASSERT_TRUE(withObject.data.has_value());
    EXPECT_TRUE(withObject.data->IsObject());
}

TEST(SocketIOParserTest, RefusesOtherShapesWithTheirTexts) {
    const struct {
        std::string json;
        std::string message;
    } cases[] = {
        {"[]", "Invalid number of parameters received: 0"},
        {"[\"a\",\"b\",\"c\"]", "Invalid number of parameters received: 3"},
        {"{\"a\":1}", "Invalid number of parameters received: 0"},
        {"[7,\"b\"]", "Invalid parameter type. NUMBER received while expecting STRING"},
        {"[\"a\",7]", "Invalid argument type. NUMBER received while expecting OBJECT"},
        {"[\"a\",[1]]", "Invalid argument type. ARRAY received while expecting OBJECT"},
    };
    const Parser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            parser.Parse(ParseJson(c.json));
            ADD_FAILURE() << "parsed";
        } catch (const SocketIOException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(SocketIOEncoderTest, WritesFramesAsTheServerReadsThem) {
    const Encoder encoder;
    Packet binary(EnginePacketType::MESSAGE, SocketPacketType::SPT_BINARY_EVENT, ParseJson("[\"b\"]"));
    binary.attachments = 1;
    binary.nsp = "/room";
    binary.id = 9;
    Packet pingWithProbe(EnginePacketType::PING);
    pingWithProbe.json = Json("probe");

    EXPECT_EQ(encoder.Encode(Packet(EnginePacketType::PING)), "2");
    EXPECT_EQ(encoder.Encode(Packet(EnginePacketType::PONG)), "3");
    EXPECT_EQ(encoder.Encode(Packet(EnginePacketType::CLOSE)), "1");
    EXPECT_EQ(encoder.Encode(Packet(EnginePacketType::MESSAGE, SocketPacketType::SPT_DISCONNECT, Json())),
              "41");
    EXPECT_EQ(encoder.Encode(Packet(EnginePacketType::MESSAGE, SocketPacketType::SPT_EVENT,
                                    ParseJson("[\"RQLoginPacket\",\"AAEC+/8=\"]"))),
              "42[\"RQLoginPacket\",\"AAEC+/8=\"]");
    EXPECT_EQ(encoder.Encode(binary), "451-/room,9[\"b\"]");
    EXPECT_EQ(encoder.Encode(pingWithProbe), "2\"probe\"");
}

TEST(SocketIOEncoderTest, RefusesAPacketWithoutAType) {
    const Encoder encoder;
    EXPECT_THROW(encoder.Encode(Packet()), SocketIOException);
    EXPECT_THROW(encoder.Encode(Packet(EnginePacketType::MESSAGE)), SocketIOException);
}

}  // namespace
}  // namespace SocketIO
