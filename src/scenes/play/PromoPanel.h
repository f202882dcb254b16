#pragma once

namespace gs {

struct PromoTable;

// The promotion panel for one of our other games, shown by the play driver after some won
// levels: its picture, icon, name and a download button that opens its store page.
class PromoPanel {
 public:
  static void Build(const PromoTable& promos);
};

}  // namespace gs
