#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/gl_object.h"
#include "engine/graphics/image.h"
#include "engine/storage/catalog.h"

namespace engine {

enum class Filtering {
  Nearest,
  // Smooth within one mip level: half the work of Trilinear for a software rasteriser.
  Bilinear,
  Trilinear,
};

// The catalog's pages as textures: loaded when a frame first draws from them, dropped when long unused.
class PageTextures {
 public:
  explicit PageTextures(const Catalog& catalog);

  void SetFiltering(Filtering filtering);
  // Loads what the frame needs. Throws FatalError for a damaged page.
  void Prepare(const DrawList& frame);
  GLuint Texture(int page) const { return pages_[page].texture.Name(); }
  // A run of a batch's triangles and the sampler to draw them with.
  struct Run {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    GLuint sampler = 0;
  };
  // The batch's triangles in runs, in their order. A run that never shrinks the page enough to reach a
  // smaller level is read through a sampler of the full-size level alone, as the page's own filtering would
  // read it: that spares the rasteriser the choice of level at every pixel. The others get 0, which leaves
  // the page's own filtering. So a few sprites drawn small no longer cost the large ones beside them that
  // choice.
  std::vector<Run> RunsOf(const DrawList& frame, const Batch& batch) const;
  std::size_t LoadedBytes() const;

 private:
  struct Page {
    const Catalog::Page* source = nullptr;
    GlObject texture;
    std::int64_t lastUsed = -1;

    std::size_t Bytes() const;
  };

  void MakeRoom(std::size_t bytes);
  void Load(std::span<Page* const> wanted);
  void Upload(Page& page, const std::vector<Image>& levels);

  std::vector<Page> pages_;
  Filtering filtering_ = Filtering::Trilinear;
  // Of the full-size level alone, by [smooth][repeats].
  std::array<std::array<GlObject, 2>, 2> levelZero_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
