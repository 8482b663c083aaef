/*
 * Decodes one input as one of the many message types servers send. The first byte selects an entry
 * in a table of function pointers, and the remaining bytes go to that entry's decoder, either
 * through the reply envelope or directly as the bare type. Decoded values are discarded and no
 * property is checked, so a failure shows only as a crash, an escaped exception or a sanitizer
 * report. Runs share nothing but the constant table.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "net/AccountPacketBodies.h"
#include "net/CardPacketBodies.h"
#include "net/GSEncryptionLoginPacket.h"
#include "net/GamePacketBodies.h"
#include "net/MailPacketBodies.h"
#include "net/MatchPacketBodies.h"
#include "net/ProgressionPacketBodies.h"
#include "net/RSConnected.h"
#include "net/RSLoginPacketBody.h"
#include "net/SocialPacketBodies.h"
#include "net/SystemPacketBodies.h"
#include "net/UserPacketBodies.h"
#include "net/WebExtensions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

namespace {

using Decode = void (*)(engine::codec::ByteView);

// Replies of the web server arrive in their envelope; the game server's messages and both welcomes bare.
template <class T>
void DecodeReply(engine::codec::ByteView bytes) {
    (void)WebExtensions::OnResponsePacket<T>(bytes);
}

// Has the same signature as DecodeReply, so instantiations of both fit one array of Decode
// pointers whatever the message type is.
template <class T>
void DecodeBare(engine::codec::ByteView bytes) {
    (void)WebExtensions::ToDeserialize<T>(bytes);
}

// Position decides which first byte reaches a type, so inserting, removing or reordering entries
// changes what saved inputs decode as. Even appending does: with 75 entries byte 75 wraps to index
// 0, with 76 it would select the new last entry. One byte selects at most 256 entries; any beyond
// that could not be reached.
constexpr Decode kDecoders[] = {
    &DecodeReply<RSFindLoginPacketBody>,
    &DecodeReply<RSAccountAllPacketBody>,
    &DecodeReply<RSBAccountLinkPacketBody>,
    &DecodeReply<RSBAccountUnlinkPacketBody>,
    &DecodeReply<RSKickPacket>,
    &DecodeReply<RSAccountDevice>,
    &DecodeReply<RSGetAllCardListPacketBody>,
    &DecodeReply<RSGetWalletDataPacketBody>,
    &DecodeReply<RSCardLockPacketBody>,
    &DecodeReply<RSCardPackBuyPacketBody>,
    &DecodeReply<RSCardDeckSlotOpenPacketBody>,
    &DecodeReply<RSCardDeckSlotSavePacketBody>,
    &DecodeReply<RSCardDeckChangeNamePacketBody>,
    &DecodeReply<RSCardUpgradPacketBody>,
    &DecodeReply<RSCardUpgradCompletePacketBody>,
    &DecodeReply<RSCollectionRewardPacketBody>,
    &DecodeReply<RSMailListPacketBody>,
    &DecodeReply<RSMailOpenPacketBody>,
    &DecodeReply<RSMatchingPacketBody>,
    &DecodeReply<RSMatchingCancelPacketBody>,
    &DecodeReply<RSSoloGamePacketBody>,
    &DecodeReply<RSSoloGameResultPacket>,
    &DecodeReply<RSCrashErrorGameResultPacket>,
    &DecodeReply<RSReplayGamePacket>,
    &DecodeReply<RSMatchingNoticePacketBody>,
    &DecodeReply<RSGetAllDailyQuestDataPacketBody>,
    &DecodeReply<RSDailyQuestRewardPacketBody>,
    &DecodeReply<RSGetAllAchievementQuestDataPacketBody>,
    &DecodeReply<RSAchievementQuestRewardPacketBody>,
    &DecodeReply<RSGetAllProfilePacketBody>,
    &DecodeReply<RSIndicateBadgeNoticePacketBody>,
    &DecodeReply<RSGetDailyInitDataPacketBody>,
    &DecodeReply<RSGetArenaSeasonInitDataPacketBody>,
    &DecodeReply<RSGetAllPotDataPacketBody>,
    &DecodeReply<RSGetPotRewardHistoryDetailDataPacketBody>,
    &DecodeReply<RSGetRankTabDataPacketBody>,
    &DecodeReply<RSGetSelectPageRankDataPacketBody>,
    &DecodeReply<RSGetArenaBattleLogDataPacketBody>,
    &DecodeReply<RSGetUserDeckBattleLogDataPacketBody>,
    &DecodeReply<RSConnected>,
    &DecodeReply<RSLoginPacketBody>,
    &DecodeReply<RSShopBuyBasePacketBody>,
    &DecodeReply<RSBShopBuyPacketBody>,
    &DecodeReply<RSShopBuyOtherPacketBody>,
    &DecodeReply<RSFriendAllPacketBody>,
    &DecodeReply<RSFriendRecommendPacketBody>,
    &DecodeReply<RSBFriendHeartSendPacketBody>,
    &DecodeReply<RSFriendFindPacketBody>,
    &DecodeReply<RSServerTime>,
    &DecodeReply<RSResourceDownloadLogBody>,
    &DecodeReply<RSLoginUserDataPacketBody>,
    &DecodeReply<RSUserNameChangePacketBody>,
    &DecodeReply<RSTutorialCompletePacketBody>,
    &DecodeReply<RSUserFindPacketBody>,
    &DecodeReply<RSUserTimeZonePacketBody>,
    &DecodeReply<RSCouponUsePacketBody>,
    &DecodeBare<GSLoginPacket>,
    &DecodeBare<GSEncryptionLoginPacket>,
    &DecodeBare<GSIamReadyNotice>,
    &DecodeBare<GSMulliganSelectPacket>,
    &DecodeBare<GSGamePlayActionPacket>,
    &DecodeBare<GSGamePlayActionCompletePacket>,
    &DecodeBare<GSGameDataSyncReConfirmPacket>,
    &DecodeBare<GSGameRoomStatusPacket>,
    &DecodeBare<GSGameResultPacket>,
    &DecodeBare<GSGameEscapeNoticePacket>,
    &DecodeBare<GSGameStartNoticePacket>,
    &DecodeBare<GSGamePlayActionNoticePacket>,
    &DecodeBare<GSGamePlayActionAllPlayerCompleteNoticePacket>,
    &DecodeBare<GSDataSyncErrorReConfirmNoticePacket>,
    &DecodeBare<GSDataSyncErrorNoticePacket>,
    &DecodeBare<GSNetworkErrorNoticePacket>,
    &DecodeBare<GSNetworkErrorResolvedNoticePacket>,
    &DecodeBare<GSGameEndNotice>,
    &DecodeBare<GSGameRoomExplodeNotice>,
};

}  // namespace

// Every message body a server sends, from the same bytes: the first byte picks the record type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, and size - 1 would wrap round to a huge length.
    if (size == 0)
        return 0;
    // The modulo keeps any byte within the table. With 75 entries, byte 56 picks GSLoginPacket,
    // the first bare type, and so does 131, as 131 - 75 = 56. The selector is cut off before
    // decoding, so a one-byte input hands the decoder an empty view.
    kDecoders[data[0] % std::size(kDecoders)](fuzz::AsByteView(data + 1, size - 1));
    return 0;
}
