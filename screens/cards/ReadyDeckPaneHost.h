#pragma once

// What the ready window's deck pane asks of the window around it.
class ReadyDeckPaneHost {
public:
    virtual ~ReadyDeckPaneHost() = default;

    // Lights (true) or dims the start button; with bSound the lighting is heard.
    virtual void DrawStartBtn(bool bActive, bool bSound) = 0;
};
