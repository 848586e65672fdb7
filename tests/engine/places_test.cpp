#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/random.h"
#include "probe.h"

namespace engine {
namespace {

// Whether some point of the area lies within the body's reach, taken `stretch` times, of its centre.
bool Reaches(const Instance& body, Rect area, double stretch = 1) {
  const Vec2 nearest{std::clamp(body.x, area.left, area.right), std::clamp(body.y, area.top, area.bottom)};
  return Distance(nearest, body.Position()) <= stretch * PlaceIndex::Reach(body);
}

// A class of bodies that some questions pass over.
struct Rock : Instance {};

bool IsNoRock(const Instance& body) { return !body.Is<Rock>(); }

class Places : public ProbeTest {
 protected:
  Instance& Body(Random& random) {
    const Vec2 at{random.Real(-3000, 3000), random.Real(-3000, 3000)};
    Instance& body = random.Whole(0, 2) == 0 ? TheWorld().Create<Rock>(at) : TheWorld().Create<Instance>(at);
    // Mostly small, some as wide as a cell or a few, a huge one now and then.
    const int size = random.Pick({4, 20, 60, 115, 250, 600, 3000});
    body.sprite.originX = random.Whole(0, size);
    body.sprite.originY = random.Whole(0, size);
    body.SetScale(random.Real(0.2, 2));
    return body;
  }

  // Ids of those that reach the area, by the plain walk and through the places, in the order met; with
  // `butRocks`, of those that are no rocks.
  std::vector<InstanceId> Walked(Rect area, double stretch = 1, bool butRocks = false) {
    std::vector<InstanceId> ids;
    for (const Instance& body : TheWorld().All<Instance>()) {
      if (Reaches(body, area, stretch) && !(butRocks && body.Is<Rock>())) ids.push_back(body.Id());
    }
    return ids;
  }
  enum class Asked { All, ButRocks, OnlyNoRocks };
  std::vector<InstanceId> Found(Rect area, double stretch = 1, Asked asked = Asked::All) {
    std::vector<InstanceId> ids;
    const auto near = asked == Asked::ButRocks ? TheWorld().AroundBut<Instance, Rock>(area, stretch)
                      : asked == Asked::OnlyNoRocks
                          ? TheWorld().AroundOnly<Instance, &IsNoRock>(area, stretch)
                          : TheWorld().Around<Instance>(area, stretch);
    for (const Instance* body : near) {
      EXPECT_TRUE(body->IsInPlay());
      if (Reaches(*body, area, stretch)) ids.push_back(body->Id());
    }
    return ids;
  }
};

TEST_F(Places, TheNeighbourhoodHoldsWhatThePlainWalkFindsInItsOrder) {
  for (const double seed : {1.0, 2.0, 17.0, 404.0, 90210.0}) {
    SCOPED_TRACE(seed);
    TheWorld().RemoveAll<Instance>();
    driver.Step();
    Random random(seed);
    for (int i = 0; i < 400; ++i) Body(random);
    for (int round = 0; round < 12; ++round) {
      for (int question = 0; question < 20; ++question) {
        const Vec2 at{random.Real(-3500, 3500), random.Real(-3500, 3500)};
        const Rect area = Rect::Around(at, random.Real(0, 600), random.Real(0, 600));
        // Some questions count each body's size several times over.
        const double stretch = random.Pick({1.0, 1.0, 1.4, 5.0});
        ASSERT_EQ(Found(area, stretch), Walked(area, stretch))
            << "round " << round << ", question " << question;
        ASSERT_EQ(Found(area, stretch, Asked::ButRocks), Walked(area, stretch, true))
            << "round " << round << ", question " << question << ", no rocks";
        ASSERT_EQ(Found(area, stretch, Asked::OnlyNoRocks), Walked(area, stretch, true))
            << "round " << round << ", question " << question << ", those that are no rocks";
      }
      // Between questions the crowd changes as a frame changes it: bodies move a little or jump, grow or
      // shrink, leave play, come back, go and are born; now and then the whole room shifts, as at a wrap.
      const auto bodies = TheWorld().Instances();
      for (const auto& body : bodies) {
        switch (random.Whole(0, 9)) {
          case 0:
            body->MoveBy({random.Real(-30, 30), random.Real(-30, 30)});
            break;
          case 1:
            body->MoveTo({random.Real(-3000, 3000), random.Real(-3000, 3000)});
            break;
          case 2:
            body->SetScale(random.Real(0.2, 3));
            break;
          case 3:
            body->SetActive(!body->IsInPlay() && !body->IsRemoved());
            break;
          case 4:
            if (random.Whole(0, 4) == 0) body->Remove();
            break;
          default:
            break;
        }
      }
      if (round % 4 == 3) {
        for (const auto& body : bodies) body->MoveBy({80000, -80000});
        for (const auto& body : bodies) body->MoveBy({-80000, 80000});
      }
      for (int i = 0; i < 20; ++i) Body(random);
      if (round % 3 == 2) driver.Step();
    }
  }
}

TEST_F(Places, AWideAreaOrOneAtNoNumberMeetsEveryone) {
  Random random(5);
  for (int i = 0; i < 50; ++i) Body(random);
  TheWorld().First<Instance>()->MoveTo({std::nan(""), 0});
  for (const Rect area : {Rect{-1e9, -1e9, 1e9, 1e9}, Rect{0, 0, std::nan(""), 0}}) {
    EXPECT_EQ(TheWorld().Around<Instance>(area).size(), 50u);
  }
  EXPECT_EQ(Found({-1e9, -1e9, 1e9, 1e9}), Walked({-1e9, -1e9, 1e9, 1e9}));
}

}  // namespace
}  // namespace engine
