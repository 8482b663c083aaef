#pragma once

#include <memory>
#include <string>

#include "tests/support/net/NodeServer.h"

namespace engine::testing {

// The content stand-in over the content the build published in the server layout, named as the web
// stand-in's resource address (its own and the running version's), so that a walk through the patch scene
// downloads from it. Throws as NodeServer::Start does, or when the web stand-in refuses the address.
std::unique_ptr<NodeServer> StartContentStandIn(const NodeServer& web);
// The same for a client of that version, where no engine runs in this process.
std::unique_ptr<NodeServer> StartContentStandIn(const NodeServer& web, const std::string& clientVersion);

}  // namespace engine::testing
