#include "engine/core/Debug.h"

int main() {
    engine::Debug::Log("client: engine started");
    return 0;
}
