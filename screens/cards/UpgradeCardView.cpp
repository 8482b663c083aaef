#include "screens/cards/UpgradeCardView.h"

#include "battle_view/CardArtDrawing.h"
#include "screens/cards/CardViewPanelOrder.h"

UICardItem3D* UpgradeCardView::BuildUnder(engine::GameObject* holder) {
    engine::GameObject* view =
        holder ? CardArtDrawing::InstantiateUnder(*holder, UICardItem3D::kTemplate) : nullptr;
    if (!view)
        return nullptr;
    CardViewPanelOrder::Take(*view);
    return view->GetComponent<UICardItem3D>();
}
