#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Keeps ready copies of an object template as inactive children of its own object, hands them out and takes
// them back, so showing an effect costs no instantiation in the common case. The copy given back last is
// handed out first; copies beyond the limit are destroyed when they come back.
class ObjectPoolBase : public engine::Behaviour {
public:
    static constexpr int kDefaultLimitSize = 5;

    // Makes mInitialSize copies in advance; false when there is no template.
    virtual bool Initialize();

    // An available copy, or a new one when none is left (also beyond the limit), active; null without a
    // template.
    engine::GameObject* GetObject();
    // Takes a copy back into the pool that made it, or destroys it when it is no pool copy or too many are
    // kept already.
    void ReturnObject(engine::GameObject* obj);
    // Takes back every handed-out copy still placed under the pool.
    void Reset();
    // Destroys every copy; with forgetTemplate the pool makes nothing afterwards.
    void Clear(bool forgetTemplate);

    // The registered template path the copies are built from; empty or unregistered means none.
    const std::string& GetObjectTemplate() const { return mObjectTemplate; }
    void SetObjectTemplate(std::string templatePath) { mObjectTemplate = std::move(templatePath); }
    int GetInitialSize() const { return mInitialSize; }
    void SetInitialSize(int size) { mInitialSize = size; }
    int GetLimitSize() const { return mLimitSize; }
    int GetAvailableCount();

protected:
    int mInitialSize = 0;
    int mLimitSize = kDefaultLimitSize;

private:
    bool HasTemplate() const;
    engine::GameObject* MakeCopy();
    void PruneDestroyed();
    bool StackHolds(const engine::GameObject& obj) const;
    void RemoveFromStack(const engine::GameObject& obj);

    std::string mObjectTemplate;
    std::vector<engine::Ref<engine::GameObject>> mPoolStack;  // back is the top
};
