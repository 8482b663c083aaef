#include "services/LogManager.h"

#include "engine/core/Debug.h"

void LogManager::Initialize() {}

void LogManager::Send(std::string_view eventName, const ValueMap& valueDic) {
    std::string line = "[Analytics] ";
    line += eventName;
    for (const auto& [name, data] : valueDic) {
        line += ' ';
        line += name;
        line += '=';
        line += data.mValuie;
    }
    engine::Debug::Log(line);
}
