/*
 * Provides a component that logs its own lifecycle, for tests that assert the order of callbacks.
 * Several instances may share one journal, and the object name in front of each entry then tells
 * them apart.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

// Writes "<object>.<callback>" for each lifecycle callback into a shared journal.
class RecordingBehaviour : public Behaviour {
public:
    explicit RecordingBehaviour(std::vector<std::string>& journal) : mJournal(journal) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnGUI() override { Record("OnGUI"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    // The flag is folded into two names, so a test can tell both directions apart.
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* callback) { mJournal.push_back(GetName() + "." + callback); }

    // Held by reference and not owned: the vector must outlive the component, including its
    // OnDestroy.
    std::vector<std::string>& mJournal;
};

}  // namespace engine::testing
