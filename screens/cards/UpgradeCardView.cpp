/*
 * Builds a card view from its template under a holder and returns its component, or null.
 */
#include "screens/cards/UpgradeCardView.h"

#include "battle_view/CardArtDrawing.h"

UICardItem3D* UpgradeCardView::BuildUnder(engine::GameObject* holder) {
    engine::GameObject* view =
        holder ? CardArtDrawing::InstantiateUnder(*holder, UICardItem3D::kTemplate) : nullptr;
    return view ? view->GetComponent<UICardItem3D>() : nullptr;
}
