/*
 * Gives each test its own GameTableManager reading from two in-memory file maps, one for the
 * bundle and one for the built-in side. A test adds files under short names and then calls the
 * store's loaders, which reach the maps through the sources set in SetUp.
 */
#pragma once

#include "tables/GameTableManager.h"
#include "tests/tables/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// A fresh table store per test whose built-in and bundle texts are files held in memory.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameTableManager::DestroyInstanceForTests();
        GameTableManager& store = GameTableManager::Instance();
        store.SetBundleTextSource(SourceOf(mBundleFiles));
        store.SetBuiltInTextSource(SourceOf(mBuiltInFiles));
    }
    void TearDown() override { GameTableManager::DestroyInstanceForTests(); }

    GameTableManager& Store() { return GameTableManager::Instance(); }
    // "card.csv" stands for "tables/card.csv" of the tables bundle.
    void Bundle(const std::string& file, std::string text) {
        (*mBundleFiles)["tables/" + file] = std::move(text);
    }
    void BuiltIn(const std::string& file, std::string text) {
        (*mBuiltInFiles)["tables/" + file] = std::move(text);
    }

    LogCapture mLog;

private:
    using Files = std::map<std::string, std::string, std::less<>>;
    // The returned source shares the map instead of copying it, so files added or replaced after
    // SetUp are seen by the next load. An unknown path gives nullopt, which is different from a
    // file with empty text.
    static TextAssetSource SourceOf(std::shared_ptr<Files> files) {
        return [files](std::string_view path) -> std::optional<std::string> {
            const auto found = files->find(path);
            if (found == files->end())
                return std::nullopt;
            return found->second;
        };
    }

    std::shared_ptr<Files> mBundleFiles = std::make_shared<Files>();
    std::shared_ptr<Files> mBuiltInFiles = std::make_shared<Files>();
};
