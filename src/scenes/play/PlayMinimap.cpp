/*
 * Builds the minimap as one image with its markers and the creature's arrow as children, and hands
 * the pieces to a MinimapMarkers component. The minimap camera must already be in gm.MiniMapCam,
 * since it is looked up once here. The finished map is stored in gm.MiniMap and left inactive.
 */
#include "scenes/play/PlayMinimap.h"

#include "engine/render/MinimapCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "play/GameManager.h"
#include "play/MinimapMarkers.h"
#include "scenes/play/PlayLayout.h"
#include "scenes/play/PlayPrefabs.h"

namespace gs {

GameObject* PlayMinimap::Build(GameObject* canvas, GameManager& gm) {
  Image* map = ui::AddImage(canvas, "MiniMap", ui::Place::TopRight({-80, -240}, {300, 300}), nullptr);
  GameObject* g = map->gameObject();
  auto* marks = g->AddComponent<MinimapMarkers>();
  marks->map = g->GetComponent<RectTransform>();
  // Without the camera object or its component the map is still built, but with no picture and
  // with marks->minimap unset.
  auto* camera = gm.MiniMapCam ? gm.MiniMapCam->GetComponent<MinimapCamera>() : nullptr;
  if (camera) {
    PlayPrefabs::ShowMinimap(*map, *camera);
    marks->minimap = camera;
  }
  // The 24 markers are made up front and start inactive; each record keeps the rectangle, shape
  // and letter of one marker.
  for (int i = 0; i < kMarkers; ++i) {
    Image* shape = ui::AddImage(g, "Marker", ui::Place::Centre({}, {34, 34}), nullptr);
    shape->raycastTarget = false;
    shape->gameObject()->AddComponent<Outline>()->effectColor = Color(0, 0, 0, 0.8f);
    Text* letter = ui::AddText(shape->gameObject(), "Letter", ui::Place::Fill(), "", 24, TextAnchor::MiddleCenter);
    letter->bold = true;
    PlayLayout::Legible(letter);
    shape->gameObject()->SetActive(false);
    marks->markers.push_back({shape->GetComponent<RectTransform>(), shape, letter});
  }
  // The creature, over the markers, pointing where it faces.
  Image* arrow = ui::AddImage(g, "Creature", ui::Place::Centre({}, {46, 46}), Sprite::Named("marker_arrow"),
                              Color::white());
  // Like the marker shapes, the arrow takes no part in touch hits.
  arrow->raycastTarget = false;
  auto* edge = arrow->gameObject()->AddComponent<Outline>();
  edge->effectColor = Color(0.05f, 0.05f, 0.1f, 1);
  edge->effectDistance = {3, -3};
  marks->arrow = arrow->GetComponent<RectTransform>();
  g->SetActive(false);
  gm.MiniMap = g;
  return g;
}

}  // namespace gs
