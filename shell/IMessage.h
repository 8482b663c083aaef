#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "net/RSLoginPacketBody.h"
#include "shell/GameSceneType.h"

// A message to the scene state machine: posted to the root's queue or sent to it at once.
class IMessage {
public:
    virtual ~IMessage() = default;
};

enum class PlayStateType : int32_t { Idle = 0, Pause = 1, Resume = 2, Suspend = 3, End = 4 };
enum class PlayStateParam : int32_t { Default = 0 };

struct ChangeSceneMsg final : IMessage {
    explicit ChangeSceneMsg(GameSceneType type) : sceneType(type) {}
    GameSceneType sceneType;
};

// The sign-in answer; the root takes the server time from it.
struct LoginPlayMsg final : IMessage {
    LoginPlayMsg(int16_t type, std::string id, RSLoginPacketBody body)
        : loginType(type), userId(std::move(id)), response(std::move(body)) {}
    int16_t loginType;
    std::string userId;
    RSLoginPacketBody response;
};

struct ChangePlayStateMsg final : IMessage {
    explicit ChangePlayStateMsg(PlayStateType type) : stateType(type), stateParam(PlayStateParam::Default) {}
    ChangePlayStateMsg(PlayStateType type, PlayStateParam param) : stateType(type), stateParam(param) {}
    PlayStateType stateType;
    PlayStateParam stateParam;
};

struct FirebaseSigninCallback final : IMessage {};

struct ErrorConnect final : IMessage {
    explicit ErrorConnect(int32_t errorCode) : code(errorCode) {}
    int32_t code;
};
