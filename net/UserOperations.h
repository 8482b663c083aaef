/*
 * Declares the class that turns calls from the game into lobby requests and routes their replies.
 * The Request methods each take a callback for the outcome, while the private OnResponse handlers
 * serve both those requests and the messages bound by RegisterHandlers. The class holds only
 * references and keeps no record of what is under way, leaving that to LobbyRequests.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/LobbyRequests.h"
#include "net/PlayerStateWriter.h"
#include "net/SignInHost.h"

// The signed-in player's own requests and the system ones: nickname change, tutorial steps, push consent,
// the reload of the server's tables and the customer-service requests.
class UserOperations {
public:
    static constexpr float kReloadToastSeconds = 1.0f;

    // All three are kept by reference, and some reply handlers hold a pointer to this object. It
    // and they must therefore outlive every request still waiting for its reply.
    UserOperations(LobbyRequests& requests, PlayerStateWriter& state, SignInHost& host);

    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    void RequestUserNameChange(const std::string& nickName, LobbyRequests::ResponseCallback callback);
    void RequestTutorialComplete(const std::vector<int32_t>& tutorials,
                                 LobbyRequests::ResponseCallback responseCallback);
    // Both values are sent as given, with no range check here.
    void RequestPushAgree(int16_t push, int16_t night, LobbyRequests::ResponseCallback responseCallback);
    void RequestReloadServerCSV(LobbyRequests::ResponseCallback responseCallback);
    void RequestCustomerSatisfactionSend(int16_t type, const std::string& content, const std::string& email,
                                         LobbyRequests::ResponseCallback responseCallback);
    // Differs from the signed-in version in its path, in the added device facts and in being sent
    // bare.
    void RequestCustomerSatisfactionGuestSend(int16_t type, const std::string& content,
                                              const std::string& email,
                                              LobbyRequests::ResponseCallback responseCallback);

    // The content followed by the device's memory and disk figures.
    std::string CustomerSatisfactionText(const std::string& content) const;

private:
    void OnResponseUserNameChange(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseTutorialComplete(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseReloadServerCSV(const WebRequestEvent& request, engine::codec::ByteView data);

    LobbyRequests& mRequests;
    PlayerStateWriter& mState;
    SignInHost& mHost;
};
