#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One supported application version in the server-information document.
struct Version {
    int16_t isReview = 0;  // 1 while that version is under store review
    std::string version;
    std::string resource;  // patch base address for that version
};

// The server-information document: a MessagePack map keyed by these field names.
struct DomainInfo {
    int32_t state = 0;  // 0: down for maintenance until endDown
    int32_t timeout = 0;
    int64_t beginDown = 0;
    int64_t endDown = 0;
    int64_t serverclosetime = 0;
    std::string service;
    std::string apk;
    std::string resource;
    std::vector<Version> versions;
    int16_t lastStage = 0;
};
