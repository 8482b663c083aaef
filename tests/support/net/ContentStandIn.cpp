#include "tests/support/net/ContentStandIn.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"

namespace engine::testing {

std::unique_ptr<NodeServer> StartContentStandIn(const NodeServer& web) {
    return StartContentStandIn(web, Application::GetVersion());
}

std::unique_ptr<NodeServer> StartContentStandIn(const NodeServer& web, const std::string& clientVersion) {
    std::unique_ptr<NodeServer> content =
        NodeServer::Start("content_server.js", {"--root", CLIENT_CONTENT_DIR});
    const std::string resource = content->HttpUrl("/");
    // The same address is given at the top level and in the single versions entry, which carries
    // the client's version.
    const nlohmann::json command = {
        {"set", "serverInfo"},
        {"fields",
         {{"resource", resource},
          {"versions",
           nlohmann::json::array(
               {{{"isReview", 0}, {"version", clientVersion}, {"resource", resource}}})}}}};
    // Throwing here also destroys the content server just started.
    if (!web.Control(command.dump()))
        throw std::runtime_error("the web stand-in refused the content stand-in's address");
    return content;
}

}  // namespace engine::testing
