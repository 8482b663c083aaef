#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "tests/engine/core/RecordingBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public testing::EngineFixture {
protected:
    std::vector<std::string> mJournal;
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrderAcrossCreationFramesDeactivationAndDestroy) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<testing::RecordingBehaviour>(mJournal);
    EXPECT_THAT(mJournal, ElementsAre("a.Awake", "a.OnEnable"));

    mJournal.clear();
    StepFrames(2);
    EXPECT_THAT(mJournal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnGUI", "a.Update",
                                      "a.LateUpdate", "a.OnGUI"));

    mJournal.clear();
    object.SetActive(false);
    StepFrames(1);
    object.SetActive(true);
    EXPECT_THAT(mJournal, ElementsAre("a.OnDisable", "a.OnEnable"));

    mJournal.clear();
    Destroy(&object);
    EXPECT_THAT(mJournal, IsEmpty());  // deferred to the end of the frame
    StepFrames(1);
    EXPECT_THAT(mJournal, ElementsAre("a.Update", "a.LateUpdate", "a.OnGUI", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnItsFirstActivationAndStartsBeforeItsFirstUpdate) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("child", &parent);
    child.AddComponent<testing::RecordingBehaviour>(mJournal);
    StepFrames(2);
    EXPECT_THAT(mJournal, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(mJournal, ElementsAre("child.Awake", "child.OnEnable"));
    StepFrames(1);
    EXPECT_THAT(mJournal, ElementsAre("child.Awake", "child.OnEnable", "child.Start", "child.Update",
                                      "child.LateUpdate", "child.OnGUI"));
}

TEST_F(LifecycleTest, ADisabledBehaviourWakesButEnablesAndStartsOnlyWhenEnabled) {
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    auto& behaviour = object.AddComponent<testing::RecordingBehaviour>(mJournal);
    behaviour.SetEnabled(false);
    object.SetActive(true);
    StepFrames(1);
    EXPECT_THAT(mJournal, ElementsAre("a.Awake"));

    behaviour.SetEnabled(true);
    StepFrames(1);
    EXPECT_THAT(mJournal,
                ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"));
}

// Creates an object in its first Update, and destroys it in its second.
class Spawner : public Behaviour {
public:
    explicit Spawner(std::vector<std::string>& journal) : mJournal(journal) {}
    void Update() override {
        if (++mUpdates == 1) {
            mSpawned = &GameObject::Create("spawned");
            mSpawned->AddComponent<testing::RecordingBehaviour>(mJournal);
        } else {
            Destroy(mSpawned.Get());
        }
    }
    std::vector<std::string>& mJournal;
    Ref<GameObject> mSpawned;
    int mUpdates = 0;
};

TEST_F(LifecycleTest, AnObjectCreatedDuringUpdateStartsOnTheNextFrame) {
    GameObject::Create("spawner").AddComponent<Spawner>(mJournal);
    StepFrames(1);
    EXPECT_THAT(mJournal, ElementsAre("spawned.Awake", "spawned.OnEnable"));
    mJournal.clear();
    StepFrames(1);
    EXPECT_THAT(mJournal, ElementsAre("spawned.Start", "spawned.Update", "spawned.LateUpdate",
                                      "spawned.OnGUI", "spawned.OnDisable", "spawned.OnDestroy"));
}

// Notes its destruction only: it has no frame callbacks.
class DestroyNote : public Behaviour {
public:
    explicit DestroyNote(std::vector<std::string>& journal) : mJournal(journal) {}
    void OnDestroy() override { mJournal.push_back(GetName() + ".OnDestroy"); }
    std::vector<std::string>& mJournal;
};

// Destroys its target in its first Update, and has no late update or GUI.
class UpdateDestroyer : public Behaviour {
public:
    void Update() override {
        if (target) {
            Destroy(target.Get());
            target = {};
        }
    }
    Ref<GameObject> target;
};

TEST_F(LifecycleTest, LateUpdatesGuisAndDestroysComeBackAfterTheLastOfThemWent) {
    GameObject& first = GameObject::Create("first");
    first.AddComponent<testing::RecordingBehaviour>(mJournal);
    StepFrames(1);
    Destroy(&first);
    StepFrames(1);  // nothing with a late update or a GUI is left, and nothing to destroy
    mJournal.clear();

    // A destroy asked for by an Update.
    GameObject& doomed = GameObject::Create("doomed");
    doomed.AddComponent<DestroyNote>(mJournal);
    GameObject::Create("destroyer").AddComponent<UpdateDestroyer>().target = Ref<GameObject>(&doomed);
    StepFrames(1);
    EXPECT_THAT(mJournal, ElementsAre("doomed.OnDestroy"));
    StepFrames(1);

    // A delayed destroy asked for between frames, and a late update and a GUI that come later.
    mJournal.clear();
    GameObject& later = GameObject::Create("later");
    later.AddComponent<DestroyNote>(mJournal);
    Destroy(&later, 0.05f);
    StepFrames(6);
    EXPECT_THAT(mJournal, ElementsAre("later.OnDestroy"));
    StepFrames(1);
    GameObject::Create("late").AddComponent<testing::RecordingBehaviour>(mJournal);
    mJournal.clear();
    StepFrames(1);
    EXPECT_THAT(mJournal, ElementsAre("late.Start", "late.Update", "late.LateUpdate", "late.OnGUI"));
}

TEST_F(LifecycleTest, InstantiateWakesTheTemplateOnlyOnceItIsBuilt) {
    std::vector<std::string> seen;
    struct Reader : Behaviour {
        explicit Reader(std::vector<std::string>& seen) : mSeen(seen) {}
        void Awake() override {
            mSeen.push_back(GetTransform().GetChildCount() == 1 ? "child present" : "no child");
        }
        std::vector<std::string>& mSeen;
    };
    Resources::RegisterTemplate("ui/Window", [&](GameObject& root) {
        root.AddComponent<Reader>(seen);
        GameObject::Create("body", &root);
    });
    GameObject& parent = GameObject::Create("canvas");

    GameObject* window = Instantiate("ui/Window", &parent);

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetName(), "Window");
    EXPECT_EQ(window->GetParent(), &parent);
    EXPECT_THAT(seen, ElementsAre("child present"));
    EXPECT_EQ(Instantiate("ui/Missing"), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Error, "ui/Missing"));
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveBehaviours) {
    GameObject::Create("a").AddComponent<testing::RecordingBehaviour>(mJournal);
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<testing::RecordingBehaviour>(mJournal);
    mJournal.clear();

    GetEngine().SetPaused(true);
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    Application::Quit();
    EXPECT_EQ(GetEngine().RunFrames(10), 1);
    GetEngine().Shutdown();

    EXPECT_THAT(mJournal, ElementsAre("a.Pause", "a.Resume", "a.Start", "a.Update", "a.LateUpdate", "a.OnGUI",
                                      "a.Quit"));
}

TEST_F(LifecycleTest, DestroyingTheEngineDestroysEveryObject) {
    GameObject::Create("a").AddComponent<testing::RecordingBehaviour>(mJournal);
    StepFrames(1);
    mJournal.clear();
    TearDown();
    EXPECT_THAT(mJournal, ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(Engine::Current(), nullptr);
    SetUp();
}

}  // namespace
}  // namespace engine
