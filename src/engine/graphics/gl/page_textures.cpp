#include "engine/graphics/gl/page_textures.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>

#include "engine/storage/damaged_data.h"

namespace engine {
namespace {

// Two minutes of play. Decoding a page takes a frame or two, so none is dropped lightly.
constexpr std::int64_t kIdleFrames = 2880;
// Beyond this, the stalest pages make way, though never one that the present frame needs.
constexpr std::size_t kBudget = std::size_t{96} << 20;
// Each holds a whole page in memory while it waits.
constexpr std::size_t kMostDecoders = 3;

// Leaning toward the larger level keeps outlines crisp.
float LevelBias(Filtering filtering) { return filtering == Filtering::Trilinear ? -0.5F : -0.3F; }

void FilterBoundTexture(Filtering filtering) {
  const GLint minifying = filtering == Filtering::Nearest    ? GL_NEAREST_MIPMAP_NEAREST
                          : filtering == Filtering::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                             : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  filtering == Filtering::Nearest ? GL_NEAREST : GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, LevelBias(filtering));
}

// The most texels of level 0 that a pixel steps over, along either axis of the picture, in the triangle
// that starts at index i.
double TexelsPerPixel(const DrawList& frame, std::uint32_t i, Vec2 texels) {
  const DrawVertex& a = frame.vertices[frame.indices[i]];
  const DrawVertex& b = frame.vertices[frame.indices[i + 1]];
  const DrawVertex& c = frame.vertices[frame.indices[i + 2]];
  const double x1 = b.x - a.x, y1 = b.y - a.y, x2 = c.x - a.x, y2 = c.y - a.y;
  const double area = x1 * y2 - x2 * y1;
  // A triangle with no area draws no pixel.
  if (std::abs(area) < 1e-9) return 0;
  const double u1 = (b.u - a.u) * texels.x, v1 = (b.v - a.v) * texels.y;
  const double u2 = (c.u - a.u) * texels.x, v2 = (c.v - a.v) * texels.y;
  const double acrossX = std::hypot(u1 * y2 - u2 * y1, v1 * y2 - v2 * y1) / std::abs(area);
  const double acrossY = std::hypot(u2 * x1 - u1 * x2, v2 * x1 - v1 * x2) / std::abs(area);
  return std::max(acrossX, acrossY);
}

// The mip levels are made here, since a software driver takes longer over them than the decoding does.
std::vector<Image> DecodeLevels(const Catalog::Page& page) {
  std::vector<Image> levels;
  levels.push_back(LoadPng(page.file));
  if (levels[0].width != page.width || levels[0].height != page.height) throw DamagedData(page.file);
  while ((page.tile || std::ssize(levels) <= Catalog::kAtlasMipLevels) &&
         levels.back().width * levels.back().height > 1) {
    levels.push_back(Halved(levels.back()));
  }
  return levels;
}

}  // namespace

std::size_t PageTextures::Page::Bytes() const {
  // The mip levels add a third.
  return static_cast<std::size_t>(source->width) * source->height * 4 * 4 / 3;
}

PageTextures::PageTextures(const Catalog& catalog) {
  for (const Catalog::Page& page : catalog.pages) pages_.push_back({.source = &page});
  for (const bool smooth : {false, true}) {
    for (const bool repeats : {false, true}) {
      GlObject& sampler = levelZero_[smooth][repeats] = GlObject::Sampler();
      const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
      const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, filter);
      glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, filter);
      glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, wrap);
      glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, wrap);
    }
  }
}

std::vector<PageTextures::Run> PageTextures::RunsOf(const DrawList& frame, const Batch& batch) const {
  // The level is chosen by the steps of texels per pixel, their logarithm less the bias. Nearest levels take
  // level 0 up to half a level beyond it, and blended ones blend in the next from the first step past it. A
  // little is kept in hand for the rasteriser's estimate of the steps.
  const double reach = filtering_ == Filtering::Trilinear ? 0 : 0.5;
  const double limit = 0.9 * std::exp2(reach - LevelBias(filtering_));
  const Catalog::Page& page = *pages_[batch.texture.index].source;
  const Vec2 texels{static_cast<double>(page.width), static_cast<double>(page.height)};
  const GLuint levelZero = levelZero_[filtering_ != Filtering::Nearest][page.tile].Name();

  std::vector<Run> runs;
  const std::uint32_t end = batch.firstIndex + batch.indexCount;
  for (std::uint32_t i = batch.firstIndex; i + 2 < end; i += 3) {
    const GLuint sampler = TexelsPerPixel(frame, i, texels) > limit ? 0 : levelZero;
    if (runs.empty() || runs.back().sampler != sampler) runs.push_back({.firstIndex = i, .sampler = sampler});
    runs.back().indexCount += 3;
  }
  return runs;
}

void PageTextures::SetFiltering(Filtering filtering) {
  filtering_ = filtering;
  for (const Page& page : pages_) {
    if (!page.texture) continue;
    glBindTexture(GL_TEXTURE_2D, page.texture.Name());
    FilterBoundTexture(filtering);
  }
}

void PageTextures::Prepare(const DrawList& frame) {
  ++frame_;
  for (const Batch& batch : frame.batches) {
    if (batch.texture.kind == TextureRef::Kind::Page) pages_[batch.texture.index].lastUsed = frame_;
  }
  std::vector<Page*> wanted;
  for (Page& page : pages_) {
    if (page.lastUsed == frame_ && !page.texture) wanted.push_back(&page);
    if (frame_ - page.lastUsed > kIdleFrames) page.texture = {};
  }
  if (!wanted.empty()) Load(wanted);
}

std::size_t PageTextures::LoadedBytes() const {
  std::size_t bytes = 0;
  for (const Page& page : pages_) bytes += page.texture ? page.Bytes() : 0;
  return bytes;
}

void PageTextures::MakeRoom(std::size_t bytes) {
  while (LoadedBytes() + bytes > kBudget) {
    Page* stalest = nullptr;
    for (Page& page : pages_) {
      if (page.texture && page.lastUsed < (stalest ? stalest->lastUsed : frame_)) stalest = &page;
    }
    if (!stalest) return;
    stalest->texture = {};
  }
}

// A room's first frame wants several pages at once, so they are decoded side by side.
void PageTextures::Load(std::span<Page* const> wanted) {
  std::deque<std::future<std::vector<Image>>> decoders;
  std::size_t begun = 0;
  for (Page* page : wanted) {
    while (begun < wanted.size() && decoders.size() < kMostDecoders) {
      decoders.push_back(std::async(std::launch::async, DecodeLevels, *wanted[begun++]->source));
    }
    Upload(*page, decoders.front().get());
    decoders.pop_front();
  }
}

void PageTextures::Upload(Page& page, const std::vector<Image>& levels) {
  MakeRoom(page.Bytes());
  page.texture = GlObject::Texture();
  FilterBoundTexture(filtering_);
  if (page.source->tile) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
  GLint level = 0;
  for (const Image& image : levels) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
  }
}

}  // namespace engine
