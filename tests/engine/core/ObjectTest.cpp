/*
 * Drives game objects and components through the engine's public calls and checks what the rest of
 * a game would then observe: handles, lookups, placement, messages, scene loads and logged errors.
 * Destroys and scene loads take effect only as frames run, so tests look once before StepFrames
 * and again after it. Small Behaviour subclasses act as probes that count calls or throw on
 * purpose. Failures inside the engine are expected in the fixture's log, not as exceptions
 * reaching the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/RecordingBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Marker : public Behaviour {};

class ObjectTest : public testing::EngineFixture {
protected:
    // RecordingBehaviour keeps only a reference to this vector, so it has to live as long as any
    // component that writes to it.
    std::vector<std::string> mJournal;  // outlives the engine, whose end still records
};

TEST_F(ObjectTest, HandlesReadAsNullOnceTheDestroyTakesEffect) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<Marker> markerRef = child.AddComponent<Marker>();
    // A handle to a base type follows the same component, so it must turn null together with
    // markerRef.
    Ref<Component> asComponent = markerRef;
    const Ref<GameObject> copy = parentRef;

    Destroy(&parent);
    EXPECT_TRUE(parentRef);  // destroy waits for the end of the frame
    StepFrames(1);

    EXPECT_FALSE(parentRef);
    EXPECT_EQ(copy, nullptr);
    // Only the parent was passed to Destroy; the child and its component go with it.
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(markerRef, nullptr);
    EXPECT_EQ(asComponent, nullptr);
    // These two handles named different objects, yet compare equal now that both are gone.
    EXPECT_EQ(copy, childRef);  // every destroyed handle equals null
    EXPECT_FALSE(IsAlive(markerRef.Get()));
}

TEST_F(ObjectTest, DestroyAfterADelayWaitsForScaledTime) {
    Ref<GameObject> object = GameObject::Create("timed");
    Ref<Marker> marker = GameObject::Create("other").AddComponent<Marker>();
    Destroy(object.Get(), 0.5f);
    Destroy(marker.Get(), 0.25f);
    // A frame advances 1/60 s, so 15 frames make 0.25 s and 30 frames make 0.5 s. After 16 frames
    // the marker is due and the object is not; the 15 further frames below bring the total to 31,
    // past the second deadline.
    StepFrames(16);  // 0.25 s is reached in frame 15, whose end destroys
    EXPECT_TRUE(object);
    EXPECT_FALSE(marker);
    EXPECT_NE(GameObject::Find("other"), nullptr);  // only the component went
    StepFrames(15);
    EXPECT_FALSE(object);
}

TEST_F(ObjectTest, ComponentLookupsHonourActivityAndOrder) {
    GameObject& root = GameObject::Create("root");
    GameObject& hidden = GameObject::Create("hidden", &root);
    GameObject& shown = GameObject::Create("shown", &root);
    hidden.SetActive(false);
    Marker& hiddenMarker = hidden.AddComponent<Marker>();
    Marker& shownMarker = shown.AddComponent<Marker>();

    // GetComponent looks at the object itself and not at its children, and root carries no Marker.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &shownMarker);
    // Passing true includes inactive objects. The hidden child was attached first, so it now wins
    // over the shown one, and the lists below keep that same child order.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &hiddenMarker);
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(), ElementsAre(&shownMarker));
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(true), ElementsAre(&hiddenMarker, &shownMarker));
    // The search upwards starts at the component's own object.
    EXPECT_EQ(shownMarker.GetComponentInParent<Marker>(), &shownMarker);
    // The first call adds the renderer and the second has to return that same one, whichever of
    // the two is evaluated first.
    EXPECT_EQ(&root.GetOrAddComponent<Renderer>(), &root.GetOrAddComponent<Renderer>());
    EXPECT_EQ(FindObjectOfType<Marker>(), &shownMarker);
    // A disabled component is passed over like one on an inactive object, which leaves no Marker
    // to find.
    shownMarker.SetEnabled(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
}

TEST_F(ObjectTest, FindLooksAtActiveRootsAndSlashPathsBelowATransform) {
    GameObject& root = GameObject::Create("UI");
    GameObject& panel = GameObject::Create("panel", &root);
    GameObject& button = GameObject::Create("button", &panel);
    EXPECT_EQ(GameObject::Find("UI"), &root);
    // The global lookup matches roots only, so a nested object is missed even though it is active.
    EXPECT_EQ(GameObject::Find("panel"), nullptr);
    EXPECT_EQ(root.GetTransform().Find("panel/button"), &button.GetTransform());
    // Each path segment names a direct child; button is a grandchild of root and needs its full
    // path.
    EXPECT_EQ(root.GetTransform().Find("button"), nullptr);
    // A trailing slash asks for a child with an empty name, which does not resolve to panel
    // itself.
    EXPECT_EQ(root.GetTransform().Find("panel/"), nullptr);
    root.SetActive(false);
    EXPECT_EQ(GameObject::Find("UI"), nullptr);
    EXPECT_EQ(&button.GetRoot(), &root);
}

TEST_F(ObjectTest, ReparentingKeepsOrResetsThePlacement) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& kept = GameObject::Create("kept");
    GameObject& moved = GameObject::Create("moved");
    kept.GetTransform().SetPosition({4, 2, 0});
    moved.GetTransform().SetPosition({4, 2, 0});

    // The world placement is kept by default, so the local one is solved from it: x is (4 - 10) /
    // 2 = -3, y is 2 / 2 = 1, and the scale becomes 1 / 2.
    kept.GetTransform().SetParent(&parent.GetTransform());
    // With false the local values stay as they are and the world position follows the parent: x is
    // 10 + 2 * 4 = 18 and y is 2 * 2 = 4.
    moved.GetTransform().SetParent(&parent.GetTransform(), false);

    EXPECT_EQ(kept.GetTransform().GetPosition(), (Vector3{4, 2, 0}));
    EXPECT_EQ(kept.GetTransform().GetLocalPosition(), (Vector3{-3, 1, 0}));
    EXPECT_EQ(kept.GetTransform().GetLocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(moved.GetTransform().GetLocalPosition(), (Vector3{4, 2, 0}));
    EXPECT_EQ(moved.GetTransform().GetPosition(), (Vector3{18, 4, 0}));
    EXPECT_EQ(parent.GetChild(1), &moved);

    // moved is already a child of parent, so this would close a loop. The call logs an error and
    // leaves parent a root.
    parent.GetTransform().SetParent(&moved.GetTransform());  // a cycle is refused
    EXPECT_EQ(parent.GetParent(), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Error, "SetParent"));
}

TEST_F(ObjectTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    GameObject& object = GameObject::Create("a");
    object.AddComponent<testing::RecordingBehaviour>(mJournal);
    // The object's own active flag stays true; only its state in the hierarchy changes, and that
    // is what fires OnDisable. No frame runs in this test, so Start is absent from the journal.
    object.GetTransform().SetParent(&inactive.GetTransform());
    EXPECT_FALSE(object.IsActiveInHierarchy());
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_THAT(mJournal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
}

class Receiver : public Behaviour {
public:
    void Awake() override {
        // Handlers are registered in Awake, so a receiver can answer as soon as AddComponent has
        // woken it.
        RegisterMessage("Ping", [this] { ++mPings; });
        RegisterMessage("Fail", [] { throw std::runtime_error("handler failed"); });
    }
    int mPings = 0;
};

TEST_F(ObjectTest, MessagesReachReceiversWithoutRequiringOne) {
    GameObject& root = GameObject::Create("root");
    Receiver& own = root.AddComponent<Receiver>();
    GameObject& hidden = GameObject::Create("hidden", &root);
    Receiver& hiddenReceiver = hidden.AddComponent<Receiver>();
    // Deactivated only after its receiver woke and registered, so a count of zero proves that
    // inactive objects are skipped, not that the handler was missing.
    hidden.SetActive(false);
    Receiver& child = GameObject::Create("child", &root).AddComponent<Receiver>();

    // The broadcast reaches root and its active child, one ping each. SendMessage stays on root,
    // which brings own to 2 and leaves child at 1.
    root.BroadcastMessage("Ping", SendMessageOptions::DontRequireReceiver);
    root.SendMessage("Ping");
    root.BroadcastMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    // Checked before the two calls that are meant to log, so an earlier error cannot hide among
    // theirs.
    EXPECT_EQ(Log().Count(LogType::Error), 0u);
    root.SendMessage("Nobody");
    // The handler throws, yet the call returns normally and the exception ends up in the log.
    root.SendMessage("Fail");

    EXPECT_EQ(own.mPings, 2);
    EXPECT_EQ(child.mPings, 1);
    EXPECT_EQ(hiddenReceiver.mPings, 0);
    EXPECT_TRUE(Log().Contains(LogType::Error, "Nobody"));
    EXPECT_TRUE(Log().Contains(LogType::Exception, "handler failed"));
}

TEST_F(ObjectTest, ASceneLoadKeepsOnlyDontDestroyHierarchies) {
    GameObject& persistentRoot = GameObject::Create("persistent");
    GameObject& persistentChild = GameObject::Create("manager", &persistentRoot);
    DontDestroyOnLoad(&persistentChild);  // marks the root
    Ref<GameObject> kept = persistentChild;
    Ref<GameObject> dropped = GameObject::Create("old scene object");
    SceneManager::RegisterScene("Battle", [] { GameObject::Create("battle root"); });

    // The load is only queued here; the swap of scenes happens during the next frame.
    const AsyncOperation load = SceneManager::LoadSceneAsync("Battle");
    EXPECT_FALSE(load.IsDone());
    StepFrames(1);

    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(kept);
    EXPECT_TRUE(persistentRoot.IsDontDestroyOnLoad());
    EXPECT_FALSE(dropped);
    EXPECT_NE(GameObject::Find("battle root"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Battle");

    const AsyncOperation unload = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(unload.IsDone());
    // An unregistered scene logs an error and yields an operation that is already done, so nobody
    // waits on it forever. The current scene stays loaded, as the last check shows.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere").IsDone());
    EXPECT_TRUE(Log().Contains(LogType::Error, "Nowhere"));
    StepFrames(1);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_NE(GameObject::Find("battle root"), nullptr);
}

class Faulty : public Behaviour {
public:
    void Update() override {
        // Counted before the throw, so the total shows how often Update was entered.
        ++mUpdates;
        throw std::runtime_error("update failed");
    }
    int mUpdates = 0;
};

class Counter : public Behaviour {
public:
    void Update() override { ++mUpdates; }
    int mUpdates = 0;
};

TEST_F(ObjectTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Faulty& faulty = GameObject::Create("faulty").AddComponent<Faulty>();
    Counter& counter = GameObject::Create("counter").AddComponent<Counter>();
    StepFrames(3);
    // Throwing does not disable the behaviour: it is called again in each of the three frames and
    // logs each time.
    EXPECT_EQ(faulty.mUpdates, 3);
    EXPECT_EQ(counter.mUpdates, 3);
    // Asserted rather than expected, because front() below needs a non-empty log.
    ASSERT_EQ(Log().Count(LogType::Exception), 3u);
    EXPECT_EQ(Log().Entries().front().message, "update failed");
    EXPECT_EQ(Log().Entries().front().context, "faulty");
}

}  // namespace
}  // namespace engine
