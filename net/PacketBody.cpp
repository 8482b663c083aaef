/*
 * Gives a body without its own GetSig an empty signature.
 */
#include "net/PacketBody.h"

std::string PacketBody::GetSig(const PacketContext&) const {
    return {};
}
