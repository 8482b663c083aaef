#pragma once

#include "tables/GameTableManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"
#include "ui/UIEvent.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"

namespace engine::testing {

// A headless engine with the sample data's template tables, a fresh event hub, window manager and
// silent host, and the framework's templates registered.
class UIFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetUIState();
        GameTableManager& tables = LoadSampleBundleTables();
        tables.LoadResourcesTablesNow("en");
        UIManager::Instance().Initialize();
    }

    void TearDown() override {
        ResetUIState();
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

private:
    static void ResetUIState() {
        UIManager::DestroyInstanceForTests();
        UIEvent::ResetForTests();
        UIHost::Set(nullptr);
    }
};

}  // namespace engine::testing
