#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine::testing {

// Runs a test's code inside a frame's Update.
class UpdateProbe : public Behaviour {
public:
    explicit UpdateProbe(std::function<void()> onUpdate) : mOnUpdate(std::move(onUpdate)) {}
    void Update() override {
        if (mOnUpdate) {
            mOnUpdate();
        }
    }

private:
    std::function<void()> mOnUpdate;
};

// A headless engine, a value to tween and a record of events stamped with the frame they happened in.
class TweenFixture : public EngineFixture {
protected:
    std::function<void(float)> SetValue() {
        return [this](float v) { value = v; };
    }
    std::function<float()> GetValue() {
        return [this] { return value; };
    }
    std::function<void()> Record(std::string event) {
        return [this, event = std::move(event)] {
            events.push_back(event + "@" + std::to_string(Time::FrameCount()));
        };
    }

    float value = 0;
    std::vector<std::string> events;
};

}  // namespace engine::testing
