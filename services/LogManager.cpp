/*
 * Sets up the analytics file sender in Initialize and sends events through it. Send first echoes
 * the event to the engine log and then hands it to the sender list, so the echo appears even when
 * no sender is installed.
 */
#include "services/LogManager.h"

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

void LogManager::Initialize(std::string_view environment) {
    const std::filesystem::path folder = engine::Application::GetPersistentDataPath() / "analytics";
    if (!engine::storage::Files::MakeFolders(folder)) {
        engine::Debug::LogException("Analytics cannot start: no folder " + folder.string());
        // A null sender empties the list, so a failed repeat of Initialize also drops the sender
        // an earlier call installed.
        mSender.Initialize(nullptr);
        return;
    }
    mSender.Initialize(std::make_unique<AnalyticsServiceSender>(AnalyticsEventFile(folder / "events.jsonl"),
                                                                std::string(environment)));
}

void LogManager::Send(std::string_view eventName, const ValueMap& valueDic) {
    if (eventName.empty())
        return;
    // Echoed to the engine log for development; the record is the analytics file.
    std::string line = "[Analytics] ";
    line += eventName;
    for (const auto& [name, data] : valueDic)
        line += ' ' + name + '=' + data.mValuie;
    engine::Debug::Log(line);
    mSender.Send(eventName, valueDic);
}
