#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// The base sorting order of everything under its object: templates instantiated there later come with
// orders relative to it, so a card drawn again stays in its band.
class SortingBand : public engine::Behaviour {
public:
    int GetBase() const { return mBase; }
    // Moves every renderer under the object by the change.
    void SetBase(int base);
    // Gives a newly built object's renderers the base of the band it was built under, if any.
    static void Join(engine::GameObject& built);

private:
    int mBase = 0;
};
