#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceState;

// A handle to a sequence: tweens and callbacks on one timeline. The tweens placed in it leave the runner and
// play only through the sequence. Placing works until the sequence starts; later changes are ignored with a
// warning, as is a tween that has started, is in a sequence already, or holds this sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(SequenceState& state);

    // After everything placed so far.
    Sequence& Append(Tween tween);
    // Together with the tween placed last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    SequenceState* GetEditable(const char* operation) const;
    template <class Placement>
    Sequence& PlaceTween(const char* operation, Tween tween, Placement place);
};

}  // namespace engine
