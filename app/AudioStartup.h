#pragma once

namespace client {

// The sound output of a run: windowed runs sound through the mixer, headless runs keep the silent output
// (which still keeps each sound's time). A machine without a sound device stays silent too.
class AudioStartup {
public:
    static void Install(bool headless);
    // Closes the device while SDL is still up; the silent output takes over.
    static void Release();
};

}  // namespace client
