#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/DomainInfo.h"
#include "net/DomainType.h"

std::string_view ToString(DomainType type);

// The built-in configuration asset "game_conf": the server environment, a few process settings, and every
// address derived from the server-information answer.
class GameConfiguration {
public:
    static constexpr std::string_view kAssetName = "game_conf";
    // Replaces the development base address, so a test stand or a developer can point the client elsewhere.
    static constexpr const char* kServerInfoUrlVariable = "CLIENT_SERVER_INFO_URL";
    // The key shared with the web server for purchase signatures. It is the operator's secret, so it is
    // given to the process by its environment and never shipped in the asset.
    static constexpr const char* kShopSigningKeyVariable = "CLIENT_SHOP_SIGNING_KEY";
    static constexpr std::size_t kShopSigningKeyLength = 9;

    // Reads the asset from the built-in resources; none when it is missing or does not parse.
    static std::optional<GameConfiguration> Load();
    // Parses the asset text; fields it does not name keep their construction values.
    static std::optional<GameConfiguration> Parse(std::string_view json);

    void Initialize();

    const std::string& ServerInfoURL() const { return mServerInfoURL; }
    std::string GetServerInfoDomainType() const;
    std::string GetServerInfoBaseURL() const;
    // Empty when the deployment gives none (purchases are then refused by the server); a key of another
    // length than the server's is reported.
    std::string GetShopSigningKey() const;

    bool SetDomainAndVesionCheck(std::optional<DomainInfo> info);
    bool SetDomainAndVesionCheck(std::optional<DomainInfo> info, std::string_view appVersion);
    // The first entry whose trimmed version equals the trimmed application version; none without a match.
    static const Version* FindVersion(const DomainInfo& info, std::string_view appVersion);

    std::string GetPatchPlatformUrl() const;
    std::string GetPatchVersionUrl() const;
    std::string GetAssetManifestUrl() const;
    std::string GetResourcePatchUrl(std::string_view path) const;
    std::string GetVideoUrl() const;
    std::string GetVersionTitle() const;
    std::string GetVersionTitle(std::string_view appVersion) const;

    ::DomainType DomainType() const { return mConnectDomainType; }
    static ::DomainType DomainType_Static();
    static bool IsProductionEnv();
    // The analytics environment of a domain: its name for the test domains, none (the service's default)
    // for Beta and Production.
    static std::optional<std::string> AnalyticsEnvironmentOf(::DomainType type);

    std::vector<std::string> SubtitlesPath() const;
    const std::string& SubtitlesOpening() const { return mSubtitlesOpening; }
    int32_t IndicatorSec() const { return mIndicatorSec; }

    // Address joining: an empty first part gives the second, a second part starting with "/" replaces the
    // first, otherwise exactly one "/" goes between them.
    static std::string Join(std::string_view first, std::string_view second);

    ::DomainType mConnectDomainType = ::DomainType::Dev;
    std::string mServerInfoURL;
    std::string mVideoURL = "https://video.cardclient.example/v1";
    bool mFpsLog = true;
    int32_t mFrameRate = -1;
    bool mRunInBackground = true;
    int32_t mIndicatorSec = 3;
    int32_t mTimeOutSec = 10;
    std::string mSubtitlesPath;
    std::string mSubtitlesOpening;
    std::string mGoogleStoreURL;
    std::string mAPPStoreURL;
    std::string mPCStoreURL;
    std::optional<DomainInfo> mDomainInfo;
    std::string mResource;
    bool mAppReview = true;
    int32_t mWebRequestTimeOut = 0;
    // The two server-information base addresses; settings of the build.
    std::string mDevelopServerInfoBaseURL = "http://127.0.0.1:18080/serverinfo";
    std::string mProductionServerInfoBaseURL = "https://info.cardclient.example/serverinfo";
};
