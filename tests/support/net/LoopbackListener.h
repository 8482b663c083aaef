#pragma once

#include <cstdint>
#include <vector>

namespace engine::testing {

// A TCP listener on a free loopback port for connect tests that must never leave the machine. It never
// accepts: the kernel completes handshakes while its queue has room. Unresponsive fills the queue first,
// so that further connects hang until their time-out.
class LoopbackListener {
public:
    enum class Mode { Listening, Unresponsive };

    explicit LoopbackListener(Mode mode = Mode::Listening);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::uint16_t Port() const { return mPort; }

    // A loopback port that nothing listens on at the moment of the call: connects are refused.
    static std::uint16_t ClosedPort();

private:
    void FillQueue();

    int mSocket = -1;
    std::uint16_t mPort = 0;
    std::vector<int> mFillers;
};

}  // namespace engine::testing
