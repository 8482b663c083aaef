/*
 * Lets callers build a sequence through a handle while guarding what may go into it. Each public
 * call first asks GetEditable for a state that may still change; calls that place a tween go
 * through PlaceTween, which checks the child, takes it from the TweenRunner and hands its
 * ownership to the SequenceState. A refused call changes nothing and still returns the handle, so
 * a chain goes on.
 */
#include "engine/tween/Sequence.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

void WarnIgnored(const char* operation, const char* reason) {
    Debug::LogWarning(std::string("tween: sequence ") + operation + " ignored: " + reason);
}

}  // namespace

Sequence::Sequence(SequenceState& state) : Tween(state) {}

// An inactive handle gives null silently, a nested sequence is reported by GetControllable, and a
// started one is reported here. The started check protects SequenceState, which walks its items by
// index while callbacks run.
SequenceState* Sequence::GetEditable(const char* operation) const {
    TweenState* state = GetControllable(operation);
    if (!state) {
        return nullptr;
    }
    if (state->IsStarted()) {
        WarnIgnored(operation, "the sequence has started");
        return nullptr;
    }
    // Only a SequenceState is ever wrapped by this handle.
    return static_cast<SequenceState*>(state);
}

// The checks run from the child's own state to its relation with this sequence, and the first that
// fails gives the one warning. Ownership moves last, so a refused child stays where it was.
// `place` is the only part that differs between Append, Join and Insert.
template <class Placement>
Sequence& Sequence::PlaceTween(const char* operation, Tween tween, Placement place) {
    SequenceState* sequence = GetEditable(operation);
    if (!sequence) {
        return *this;
    }
    TweenState* child = tween.GetState();
    if (!child) {
        WarnIgnored(operation, "the tween is not active");
    } else if (child->IsNested()) {
        // Tested before the started check, so a child already playing inside another sequence gets
        // the more telling reason.
        WarnIgnored(operation, "the tween is in a sequence already");
    } else if (child->IsStarted()) {
        WarnIgnored(operation, "the tween has started");
    } else if (child == sequence) {
        // Needs its own test, because Contains looks only at the items held, not at the sequence
        // itself. Without it the sequence would be released into its own item list.
        WarnIgnored(operation, "a sequence cannot hold itself");
    } else if (auto* childSequence = dynamic_cast<SequenceState*>(child);
               childSequence && childSequence->Contains(*sequence)) {
        WarnIgnored(operation, "the tween holds this sequence");
    } else if (std::unique_ptr<TweenState> owned =
                   TweenRunner::Find() ? TweenRunner::Find()->Release(*child) : nullptr) {
        // The item list now owns the child. SequenceState marks it as nested, after which its old
        // handles refuse settings and controls.
        place(*sequence, std::move(owned));
    } else {
        WarnIgnored(operation, "the tween is not run by the tween runner");
    }
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    return PlaceTween("Append", tween, [](SequenceState& sequence, std::unique_ptr<TweenState> child) {
        sequence.Append(std::move(child));
    });
}

Sequence& Sequence::Join(Tween tween) {
    return PlaceTween("Join", tween, [](SequenceState& sequence, std::unique_ptr<TweenState> child) {
        sequence.Join(std::move(child));
    });
}

// The time counts from the start of the sequence's cycle; SequenceState raises a negative one to
// 0.
Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    return PlaceTween("Insert", tween,
                      [atSeconds](SequenceState& sequence, std::unique_ptr<TweenState> child) {
                          sequence.Insert(atSeconds, std::move(child));
                      });
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceState* sequence = GetEditable("AppendInterval")) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceState* sequence = GetEditable("AppendCallback")) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceState* sequence = GetEditable("InsertCallback")) {
        sequence->InsertCallback(atSeconds, std::move(callback));
    }
    return *this;
}

}  // namespace engine
