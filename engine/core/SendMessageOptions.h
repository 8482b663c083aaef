/*
 * A two-value choice; RequireReceiver is zero, so value-initialisation yields it.
 */
#pragma once

namespace engine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace engine
