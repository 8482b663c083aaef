/*
 * Allocates the state that an operation and its copies share.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

AsyncOperation::AsyncOperation() : mState(std::make_shared<State>()) {}

}  // namespace engine
