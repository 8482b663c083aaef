#pragma once

#include "ui/UIOnOff.h"

// Switches a two-faced control between its looks; a missing face is left alone.
namespace OnOffFaces {

// The on face when `on`, else the off face.
inline void Show(const UIOnOff& faces, bool on) {
    if (engine::GameObject* face = faces.on.Get()) {
        face->SetActive(on);
    }
    if (engine::GameObject* face = faces.off.Get()) {
        face->SetActive(!on);
    }
}

inline void Hide(const UIOnOff& faces) {
    for (const engine::Ref<engine::GameObject>& face : {faces.on, faces.off}) {
        if (engine::GameObject* shown = face.Get()) {
            shown->SetActive(false);
        }
    }
}

}  // namespace OnOffFaces
