/*
 * Builds the promotion panel on its own canvas and wires it to a Brax_Prromo component, which
 * holds the list of games and receives the image, icon and name slots to fill. The buttons only
 * forward presses to that component. No game is chosen here, so the picture, icon and name start
 * blank.
 */
#include "scenes/play/PromoPanel.h"

#include "ads/Brax_Prromo.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "content/Pictures.h"
#include "content/MenuExtrasTables.h"
#include "scenes/play/PlayLayout.h"
#include "engine/ui/StringTable.h"

namespace gs {

void PromoPanel::Build(const PromoTable& promos) {
  using ui::Place;
  GameObject* canvas = ui::CreateCanvas("Promotion", 60);
  PlayLayout::Fit(canvas);
  auto* promo = canvas->AddComponent<Brax_Prromo>();
  // One entry per game in table order; an empty table leaves ads empty, yet the panel is still
  // built.
  for (const PromoGameDef& g : promos.games)
    promo->ads.push_back({T("promo.game." + g.name), Pictures::Banner(g.motif, g.color, g.accent), Pictures::Icon(g.motif, g.color, g.accent),
                          g.packageId});
  GameObject* dim = ui::AddPanel(canvas, "PromoPanel", Place::Fill(), Color::Hex(0x0B132B, 0.8f))->gameObject();
  GameObject* card = ui::AddPanel(dim, "Card", Place::Centre({0, 0}, {1100, 760}), Color::Hex(0x1D3557))->gameObject();
  ui::AddText(card, "Title", Place::Top({0, -24}, {1000, 80}), T("promo.try_our_other_game"), 56, TextAnchor::MiddleCenter,
              Color::Hex(0xE9C46A));
  promo->adImageComponent = ui::AddImage(card, "Picture", Place::Top({0, -120}, {1000, 400}), nullptr);
  promo->adiconComponent = ui::AddImage(card, "Icon", Place::BottomLeft({40, 40}, {170, 170}), nullptr);
  // Between the icon and the button, so a long name never runs under either.
  promo->gameNameText =
      ui::AddText(card, "Name", Place::BottomLeft({230, 40}, {450, 130}), "", 52, TextAnchor::MiddleLeft);
  // The buttons capture a handle and test it, so a press after the component is gone does nothing.
  Handle<Brax_Prromo> p = promo;
  // On the 1100-wide card its left edge is at 1100 - 40 - 360 = 700, 20 clear of the name, which
  // ends at 230 + 450 = 680.
  ui::AddButton(card, "Download", Place::BottomRight({-40, 40}, {360, 130}), T("promo.download"),
                [p] { if (p) p->OnDownloadButtonClick(); }, Color::Hex(0x2A9D8F), 40);
  ui::AddButton(card, "Close", Place::TopRight({30, 30}, {110, 110}), T("promo.x"), [p] { if (p) p->HideAd(); },
                Color::Hex(0xE63946), 60);
  // The panel handed over is the dim backdrop, the card's parent, so hiding it hides the card too.
  promo->adPanel = dim;
}

}  // namespace gs
