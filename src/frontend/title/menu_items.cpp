/*
 * Draws the items beside the slot list and answers taps on them, from one set each of service
 * icons, social icons and texts. Drawing and tapping read the same places and reaches, so a change
 * there moves the picture and its tap area together. A tap is offered to the service icons, then
 * the social icons, then the texts. Links and panels are opened here, while a page is handed back
 * for the caller to open.
 */
#include "frontend/title/menu_items.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/sprites.h"
#include "core/scores/achievements.h"
#include "core/scores/scores.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/texts.h"
#include "frontend/title/links.h"

namespace kelvoran {
namespace {

constexpr Vec2 kIconShadow{3, 3};

// Places and sizes are given at GUI scale 1.
struct ServiceIcon {
  Sprite sprite;
  Vec2 at;
  void (*show)();
};
constexpr ServiceIcon kServiceIcons[] = {
    {spr_Leaderboards, {100, 100}, ShowLeaderboards},
    {spr_Achievements, {100, 250}, ShowAchievements},
};
// The radius of the tap circle round an icon's centre, while the button marked in drawing is the
// square about that circle.
constexpr double kServiceReach = 100;

struct SocialIcon {
  // Under the options gear, which keeps the GUI scale, and beside the delete crosses rather than in the list.
  Vec2 At(const TitleLayout& layout) const { return {layout.w - 50 * layout.s, y * layout.s}; }

  Sprite sprite;
  double y;
  std::string_view link;
};
constexpr SocialIcon kSocialIcons[] = {{spr_SocialChat, 150, kChatLink}, {spr_SocialNews, 250, kNewsLink}};
// Half the side of the tap square. At GUI scale 1 the squares are 75 wide with centres 100 apart,
// which leaves a gap of 25 between them.
constexpr double kSocialReach = 37.5;

struct TextItem {
  std::string label;
  Vec2 at;
  // It opens one or the other, or is only there to be read.
  std::optional<std::string_view> link;
  std::optional<TitlePage> page;
  Color color = kWhite;
  bool smallPrint = false;
  double height = 50;
};
constexpr double kTextItemWidth = 300;

// Built anew on each call, because the places depend on the layout. The first two texts stand at a
// share of the display's height, and the others at a scaled distance from its foot.
std::array<TextItem, 7> TextItems(const TitleLayout& layout) {
  const double h = layout.h;
  const double s = layout.side;
  // Half a box inward from the column's edge, so that the tap box ends exactly on that edge. The
  // right column mirrors it.
  const double left = kSideColumnWidth * s - kTextItemWidth * s / 2;
  const double right = layout.w - left;
  return {{
      {.label = "Local#Leaderboard", .at = {left, h * 7 / 9}, .page = TitlePage::Leaderboard, .height = 100},
      {.label = "Credits", .at = {left, h * 8 / 9}, .page = TitlePage::Credits},
      {.label = "Version " + std::string(kVersion),
       .at = {left, h - 30 * s},
       .link = kReleaseNotesLink,
       .smallPrint = true},
      {.label = "Rate us !", .at = {right, h - 300 * s}, .link = kStoreLink},
      {.label = "Forums", .at = {right, h - 200 * s}, .link = kForumLink},
      {.label = "Community#Page", .at = {right, h - 100 * s}, .link = kCommunityLink, .color = kGreen},
      {.label = "A game by ULVARIN", .at = {right, h - 30 * s}, .smallPrint = true},
  }};
}

void TapServiceIcons(double s, Vec2 point) {
  if (!AchievementsAvailable()) {
    AchievementsLogin();
    return;
  }
  // Their circles overlap, and one panel is enough.
  const auto distance = [&](const ServiceIcon& icon) { return Distance(point, icon.at * s); };
  // At scale 1 a tap at (100, 180) is 80 from the first icon and 70 from the second, so the second
  // is taken, and 70 is within its reach of 100.
  const ServiceIcon& nearest = *std::ranges::min_element(kServiceIcons, {}, distance);
  if (distance(nearest) < kServiceReach * s) nearest.show();
}

}  // namespace

void DrawMenuItems(Canvas& canvas, const TitleLayout& layout) {
  const double s = layout.side;
  for (const ServiceIcon& icon : kServiceIcons) {
    DrawWithShadow(canvas, icon.sprite, icon.at * s, kIconShadow, {.scale = s});
    MarkPicture(canvas, icon.sprite, icon.at * s, s);
    canvas.MarkButton(Rect::Around(icon.at * s, 2 * kServiceReach * s, 2 * kServiceReach * s),
                      Canvas::Press::Reach);
    if (!AchievementsAvailable())
      DrawTextShadow(canvas, icon.at * s, "Unvailable", {.color = kRed, .scale = s});
  }
  for (const SocialIcon& icon : kSocialIcons) {
    DrawWithShadow(canvas, icon.sprite, icon.At(layout), kIconShadow,
                   {.scale = layout.s, .tint = LinkColor(icon.link)});
    canvas.MarkButton(
        Rect::Around(icon.At(layout), 2 * kSocialReach * layout.s, 2 * kSocialReach * layout.s));
  }
  for (const TextItem& item : TextItems(layout)) {
    TextLook look =
        item.smallPrint ? TextLook{.scale = s / 2, .font = font_Label} : TextLook{.scale = 1.5 * s};
    // An item without a link keeps its own colour. One whose link is present but empty goes
    // through LinkColor and turns grey, so the optional and its content are two separate tests.
    look.color = item.link ? LinkColor(*item.link, item.color) : item.color;
    DrawTextShadow(canvas, item.at, item.label, look);
    if (item.link || item.page)
      canvas.MarkButton(Rect::Around(item.at, kTextItemWidth * s, item.height * s), Canvas::Press::Reach);
  }
}

std::optional<TitlePage> TapMenuItems(const TitleLayout& layout, Vec2 point) {
  const double s = layout.side;
  TapServiceIcons(s, point);
  for (const SocialIcon& icon : kSocialIcons) {
    if (PointInSquare(point, icon.At(layout), kSocialReach * layout.s)) FollowLink(icon.link);
  }
  for (const TextItem& item : TextItems(layout)) {
    if (!PointInRomboid(point, item.at, kTextItemWidth * s, item.height * s)) continue;
    if (item.link) FollowLink(*item.link);
    // The first text hit ends the search. A link item has no page, so the caller gets the same
    // empty result for a followed link as for a miss.
    return item.page;
  }
  return std::nullopt;
}

}  // namespace kelvoran
