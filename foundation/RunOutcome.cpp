/*
 * Keeps one optional failure reason in a function-local static that all the methods share; while a
 * reason is held, further reports are dropped until Reset.
 */
#include "foundation/RunOutcome.h"

namespace GameCore::Utils {
namespace {

std::optional<std::string>& Failure() {
    static std::optional<std::string> failure;
    return failure;
}

}  // namespace

void RunOutcome::ReportFailure(std::string reason) {
    if (!Failure()) {
        Failure() = std::move(reason);
    }
}

const std::optional<std::string>& RunOutcome::GetFailure() {
    return Failure();
}

void RunOutcome::Reset() {
    Failure().reset();
}

}  // namespace GameCore::Utils
