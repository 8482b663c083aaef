#include "shell/GameConfiguration.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/codec/Json.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "foundation/EnumUtil.h"
#include "net/WebManager.h"

template <>
struct GameCore::Utils::EnumNames<DomainType> {
    static constexpr GameCore::Utils::EnumName<DomainType> kEntries[] = {
        {"Dev", DomainType::Dev}, {"Alpha", DomainType::Alpha},           {"Beta", DomainType::Beta},
        {"Qa", DomainType::Qa},   {"Production", DomainType::Production},
    };
};

namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view ToString(DomainType type) {
    switch (type) {
        case DomainType::Dev:
            return "Dev";
        case DomainType::Alpha:
            return "Alpha";
        case DomainType::Beta:
            return "Beta";
        case DomainType::Qa:
            return "Qa";
        case DomainType::Production:
            return "Production";
    }
    return "Dev";
}

std::optional<GameConfiguration> GameConfiguration::Load() {
    const auto text = engine::Resources::LoadText(kAssetName);
    if (!text)
        return std::nullopt;
    return Parse(*text);
}

std::optional<GameConfiguration> GameConfiguration::Parse(std::string_view json) {
    const std::optional<engine::codec::Json> document = engine::codec::Json::Parse(json);
    if (!document || !document->IsObject())
        return std::nullopt;
    const engine::codec::Json& asset = *document;

    GameConfiguration configuration;
    if (const auto domain = asset.GetMember("mConnectDomainType")) {
        ::DomainType parsed = ::DomainType::Dev;
        const std::string text = domain->IsNumber() ? std::to_string(domain->AsInt()) : domain->AsString();
        if (GameCore::Utils::EnumUtil::TryParse(text, parsed)) {
            configuration.mConnectDomainType = parsed;
        } else {
            engine::Debug::LogWarning("GameConfiguration: unknown mConnectDomainType \"" + text +
                                      "\"; using Dev");
        }
    }
    const auto readText = [&asset](std::string_view key, std::string& field) {
        field = asset.GetString(key, field);
    };
    readText("mVideoURL", configuration.mVideoURL);
    readText("mSubtitlesPath", configuration.mSubtitlesPath);
    readText("mSubtitlesOpening", configuration.mSubtitlesOpening);
    readText("mGoogleStoreURL", configuration.mGoogleStoreURL);
    readText("mAPPStoreURL", configuration.mAPPStoreURL);
    readText("mPCStoreURL", configuration.mPCStoreURL);
    readText("mDevelopServerInfoBaseURL", configuration.mDevelopServerInfoBaseURL);
    readText("mProductionServerInfoBaseURL", configuration.mProductionServerInfoBaseURL);
    configuration.mFpsLog = asset.GetBool("mFpsLog", configuration.mFpsLog);
    configuration.mFrameRate = asset.GetInt("mFrameRate", configuration.mFrameRate);
    configuration.mRunInBackground = asset.GetBool("mRunInBackground", configuration.mRunInBackground);
    configuration.mIndicatorSec = asset.GetInt("mIndicatorSec", configuration.mIndicatorSec);
    configuration.mTimeOutSec = asset.GetInt("mTimeOutSec", configuration.mTimeOutSec);
    return configuration;
}

void GameConfiguration::Initialize() {
    engine::Application::SetNeverSleep(true);
    engine::Application::SetTargetFrameRate(mFrameRate);
    engine::Application::SetRunInBackground(mRunInBackground);
    mServerInfoURL = GetServerInfoBaseURL() + "/" + GetServerInfoDomainType();
}

std::string GameConfiguration::GetServerInfoDomainType() const {
    switch (mConnectDomainType) {
        case ::DomainType::Alpha:
            return "alpha";
        case ::DomainType::Beta:
            return "beta";
        case ::DomainType::Qa:
            return "qa";
        case ::DomainType::Production:
            return "production";
        default:
            return "develop";
    }
}

std::string GameConfiguration::GetServerInfoBaseURL() const {
    if (mConnectDomainType == ::DomainType::Production || mConnectDomainType == ::DomainType::Beta) {
        return mProductionServerInfoBaseURL;
    }
    if (const char* overridden = std::getenv(kServerInfoUrlVariable); overridden && *overridden) {
        return overridden;
    }
    return mDevelopServerInfoBaseURL;
}

std::string GameConfiguration::GetShopSigningKey() const {
    const char* key = std::getenv(kShopSigningKeyVariable);
    if (!key || !*key) {
        return {};
    }
    const std::string value(key);
    if (value.size() != kShopSigningKeyLength) {
        engine::Debug::LogWarning(std::string("GameConfiguration: ") + kShopSigningKeyVariable + " is not " +
                                  std::to_string(kShopSigningKeyLength) + " characters long");
    }
    return value;
}

bool GameConfiguration::SetDomainAndVesionCheck(std::optional<DomainInfo> info) {
    return SetDomainAndVesionCheck(std::move(info), engine::Application::GetVersion());
}

bool GameConfiguration::SetDomainAndVesionCheck(std::optional<DomainInfo> info, std::string_view appVersion) {
    mDomainInfo = std::move(info);
    if (!mDomainInfo)
        return false;
    const Version* match = FindVersion(*mDomainInfo, appVersion);
    if (!match)
        return false;
    mAppReview = match->isReview == 1;
    mResource = match->resource;
    WebManager::Instance()->SetDomain(mConnectDomainType, mDomainInfo->service);
    return true;
}

const Version* GameConfiguration::FindVersion(const DomainInfo& info, std::string_view appVersion) {
    const std::string_view wanted = Trim(appVersion);
    const auto found = std::find_if(info.versions.begin(), info.versions.end(), [&](const Version& entry) {
        return !entry.version.empty() && Trim(entry.version) == wanted;
    });
    return found == info.versions.end() ? nullptr : &*found;
}

std::string GameConfiguration::Join(std::string_view first, std::string_view second) {
    if (first.empty())
        return std::string(second);
    if (!second.empty() && second.front() == '/')
        return std::string(second);
    std::string joined(first);
    while (!joined.empty() && joined.back() == '/')
        joined.pop_back();
    joined += '/';
    joined += second;
    return joined;
}

std::string GameConfiguration::GetPatchPlatformUrl() const {
    if (mResource.empty())
        return {};
    return Join(mResource, "aos/");
}

std::string GameConfiguration::GetPatchVersionUrl() const {
    return Join(GetPatchPlatformUrl(), "version.txt");
}

std::string GameConfiguration::GetAssetManifestUrl() const {
    return Join(GetPatchPlatformUrl(), "Android");
}

std::string GameConfiguration::GetResourcePatchUrl(std::string_view path) const {
    // The test is on the chosen version's address; the address taken is the answer's own.
    if (!mDomainInfo || mResource.empty())
        return {};
    return Join(mDomainInfo->resource, std::string(path) + "/");
}

std::string GameConfiguration::GetVideoUrl() const {
    return Join(GetResourcePatchUrl("video"), "version.txt");
}

std::string GameConfiguration::GetVersionTitle() const {
    return GetVersionTitle(engine::Application::GetVersion());
}

std::string GameConfiguration::GetVersionTitle(std::string_view appVersion) const {
    std::string name(ToString(mConnectDomainType));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "V" + std::string(appVersion) + " (" + name + ")";
}

DomainType GameConfiguration::DomainType_Static() {
    const auto configuration = Load();
    return configuration ? configuration->mConnectDomainType : ::DomainType::Dev;
}

bool GameConfiguration::IsProductionEnv() {
    const ::DomainType type = DomainType_Static();
    return type == ::DomainType::Production || type == ::DomainType::Beta;
}

std::optional<std::string> GameConfiguration::AnalyticsEnvironmentOf(::DomainType type) {
    if (type == ::DomainType::Production || type == ::DomainType::Beta) {
        return std::nullopt;
    }
    return std::string(ToString(type));
}

std::vector<std::string> GameConfiguration::SubtitlesPath() const {
    std::vector<std::string> folders;
    std::string_view rest = mSubtitlesPath;
    while (true) {
        const auto comma = rest.find(',');
        folders.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return folders;
}
