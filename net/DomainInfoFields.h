/*
 * Binds wire names to members for the two types of the server-information document, so the codec
 * can walk them at compile time. DomainInfo holds a vector of Version, so decoding the outer map
 * reaches the Version table as well.
 */
#pragma once

#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/DomainInfo.h"

// The server-information document is a MessagePack map keyed by these field names.
template <>
struct engine::codec::Fields<Version> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("isReview", &Version::isReview),
                                                    engine::codec::Field("version", &Version::version),
                                                    engine::codec::Field("resource", &Version::resource));
};

// The string is the wire key and the member pointer its target, so renaming a member leaves the
// format alone, while changing a string such as "serverclosetime" breaks it.
template <>
struct engine::codec::Fields<DomainInfo> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("state", &DomainInfo::state),
        engine::codec::Field("timeout", &DomainInfo::timeout),
        engine::codec::Field("beginDown", &DomainInfo::beginDown),
        engine::codec::Field("endDown", &DomainInfo::endDown),
        engine::codec::Field("serverclosetime", &DomainInfo::serverclosetime),
        engine::codec::Field("service", &DomainInfo::service), engine::codec::Field("apk", &DomainInfo::apk),
        engine::codec::Field("resource", &DomainInfo::resource),
        engine::codec::Field("versions", &DomainInfo::versions),
        engine::codec::Field("lastStage", &DomainInfo::lastStage));
};
