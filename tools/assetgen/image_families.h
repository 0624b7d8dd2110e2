// Each family of pictures the game loads, written into the sink.
#pragma once

#include "asset_sink.h"

namespace assetgen {

void make_bullets(AssetSink& out);
void make_player(AssetSink& out);  // ship, shot, hit mark
// The ship, level and nose up, centred at `centre` (it fills a 60 x 60 cell); flame 0..1.
void ship_picture(Image& img, Vec2 centre, double flame);
void make_icons(AssetSink& out);  // the game's icon, for the window and the desktop
void make_enemies(AssetSink& out);
void make_boss(AssetSink& out);  // boss and its HP gauge strips
void make_items(AssetSink& out);
// One item's picture as the game loads it, for the instruction pages.
enum class ItemPicture { SmallPower, Heart, LargePower };
Image item_picture(ItemPicture which);
void make_backgrounds(AssetSink& out);
void make_effects(AssetSink& out);
void make_hud(AssetSink& out);    // digits, board pieces, gauges
void make_menus(AssetSink& out);  // title pictures, menu labels, loading screen
void make_pages(AssetSink& out);  // the five instruction pages

}  // namespace assetgen
