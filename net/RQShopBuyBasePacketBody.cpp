/*
 * Signs both purchase bodies alike, but for the user key that goes in.
 */
#include "net/RQShopBuyBasePacketBody.h"

#include "net/PacketContext.h"
#include "net/PacketSignature.h"

std::string RQBShopBuyPacketBody::GetSig(const PacketContext& context) const {
    return PacketSignature::Sign(context.GetShopSigningKey(), context.GetUserKey(), productId);
}

std::string RQShopBuyOtherPacketBody::GetSig(const PacketContext& context) const {
    // payUser must be set before signing, as it is part of the signature.
    return PacketSignature::Sign(context.GetShopSigningKey(), payUser, productId);
}
