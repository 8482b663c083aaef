#pragma once

#include <cstdint>
#include <string>

#include "net/AuthErrorCode.h"

namespace client {

// Follows the sign-ins of a run, so that a run that was asked to sign in and did not never ends as a success,
// and the user reads why in words rather than as a code.
class SignInReport {
public:
    // Observes every sign-in through the login window's host; failures are printed as they happen.
    void Attach();

    bool HasSignedIn() const { return mSignedIn; }
    bool HasFailed() const { return mFailed; }

    // The words for a failed sign-in: the text of the server's result code, else of the failure.
    static std::string Reason(AuthErrorCode code, int32_t resultCode);

private:
    void OnOutcome(AuthErrorCode code);

    bool mSignedIn = false;
    bool mFailed = false;
};

}  // namespace client
