/*
 * Turns one frame's draw list into OpenGL calls. Draw first brings page, glyph and triangle data
 * up to date and sizes the surfaces, then PlanCopies decides whether the surfaces can be drawn
 * ahead of the picture. If so, DrawBatches runs once for the surfaces and once for the picture; if
 * not, it runs once over the batches in their own order. The plan lives in reads_, copySteps_ and
 * copyOrder_, which hold for one frame and must be ready before DrawBatches and TextureOf use
 * them. With anti-aliasing on, the picture goes to a multisampled target, which Resolve copies to
 * the output last.
 */
#include "engine/graphics/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string_view>

#include "engine/graphics/gl/hand_overs.h"
#include "engine/graphics/transform.h"

namespace engine {
namespace {

// Positions are in pixels from the picture's top left corner with y downward, and are turned into
// clip space with y upward. In a picture of 800 by 600, (400, 150) becomes (0.5 * 2 - 1, 0.25 * -2
// + 1), which is (0, 0.5).
constexpr const char* kVertexShader = R"(#version 330 core
uniform vec2 pictureSize;
uniform vec2 uvScale;
uniform vec2 uvOffset;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexInk;
noperspective out vec2 uv;
noperspective out vec4 ink;
// A ceiling must cover the very pixels of the triangles that it follows.
invariant gl_Position;
void main() {
  gl_Position = vec4(position / pictureSize * vec2(2, -2) + vec2(-1, 1), 0, 1);
  uv = vertexUv * uvScale + uvOffset;
  ink = vertexInk;
})";

constexpr const char* kFlatShader = R"(#version 330 core
noperspective in vec4 ink;
out vec4 color;
void main() { color = ink; })";

constexpr const char* kCeilingShader = R"(#version 330 core
uniform vec4 ceiling;
out vec4 color;
void main() { color = ceiling; })";

constexpr const char* kTexturedShader = R"(#version 330 core
uniform sampler2D image;
noperspective in vec2 uv;
noperspective in vec4 ink;
out vec4 color;
void main() { color = texture(image, uv) * ink; })";

// A null answer from the driver is read as an empty name, which holds none of the marks and so
// counts as hardware.
bool IsSoftwareRasteriser() {
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view name = text ? text : "";
  return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software"},
                             [name](std::string_view mark) { return name.find(mark) != name.npos; });
}

// OpenGL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Byte attributes are normalised, so an ink byte of 255 reaches the shader as 1.0. The call
// records whichever buffer is bound to GL_ARRAY_BUFFER, so the vertex buffer must be bound before
// it.
void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex), Offset(offset));
}

void SetBox(void (*call)(GLint, GLint, GLsizei, GLsizei), Vec2 corner, Vec2 size) {
  call(static_cast<GLint>(corner.x), static_cast<GLint>(corner.y), static_cast<GLsizei>(size.x),
       static_cast<GLsizei>(size.y));
}

// While the scissor test is on, this clears only the scissor box. Draw and DrawBatches use that to
// empty part of a framebuffer.
void Clear(Color color, float alpha) {
  constexpr float kFull = 255;
  glClearColor(color.red / kFull, color.green / kFull, color.blue / kFull, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

Vec2 SizeOf(const Rect& box) { return {box.Width(), box.Height()}; }

}  // namespace

// A uniform that a linked program does not use gets location -1, which OpenGL ignores when it is
// set. So Draw can treat the three programs alike.
GlRenderer::Program::Program(const char* fragmentShader)
    : object(GlObject::Program(kVertexShader, fragmentShader)),
      pictureSize(glGetUniformLocation(object.Name(), "pictureSize")),
      uvScale(glGetUniformLocation(object.Name(), "uvScale")),
      uvOffset(glGetUniformLocation(object.Name(), "uvOffset")),
      ceiling(glGetUniformLocation(object.Name(), "ceiling")) {}

GlRenderer::GlRenderer(const Catalog& catalog)
    : software_(IsSoftwareRasteriser()),
      flat_(kFlatShader),
      textured_(kTexturedShader),
      ceiling_(kCeilingShader),
      pages_(catalog) {
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples_);
  // The vertex array must be bound first, since it records the index buffer and the attributes set
  // below. These bindings are left in place, and UploadTriangles and DrawTriangles rely on them.
  glBindVertexArray(vertexArray_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  SetAttribute(0, 2, GL_FLOAT, offsetof(DrawVertex, x));
  SetAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, u));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, ink));
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
  Apply({});
}

int GlRenderer::AntiAliasingLevels() const {
  int levels = 0;
  // The levels are distinct powers of two, so their sum also tells which are offered: with at most
  // 4 samples it is 2 + 4 = 6.
  for (const int level : {2, 4, 8}) levels += !software_ && level <= mostSamples_ ? level : 0;
  return levels;
}

void GlRenderer::Apply(const GraphicsOptions& options) {
  // Needs mostSamples_, so the constructor asks the driver for it before it calls Apply.
  samples_ = std::clamp(options.antiAliasing, 0, mostSamples_);
  if (samples_ == 0) {
    multisampled_ = {};
    resolved_ = {};
  }
  const Filtering smooth = software_ ? Filtering::Bilinear : Filtering::Trilinear;
  pages_.SetFiltering(options.interpolation ? smooth : Filtering::Nearest);
}

void GlRenderer::Draw(const DrawList& frame, GLuint framebuffer, Vec2 outputSize) {
  // Preparing and uploading come before any drawing: they bind textures of their own, and
  // TextureOf later expects the pages and glyph sheets of this frame to be there.
  pages_.Prepare(frame);
  UploadGlyphs(frame);
  UploadTriangles(frame);
  FitSurfaces(frame);
  if (samples_ > 0) multisampled_.Fit(outputSize, samples_);

  const Vec2 size = SizeOf(frame.picture);
  // Uniforms belong to a program, so each of the three is given the size of this frame's picture.
  // The scale of 1 and offset of 0 are what DrawBatches returns to after reading a copy.
  for (const Program* program : {&flat_, &textured_, &ceiling_}) {
    glUseProgram(program->object.Name());
    glUniform2f(program->pictureSize, static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform2f(program->uvScale, 1, 1);
    glUniform2f(program->uvOffset, 0, 0);
  }
  // Framebuffer rows count from the bottom. With an output 1080 high and a picture whose bottom is
  // at 1020, the picture's corner lies at y = 60.
  const Layer picture{.framebuffer = samples_ > 0 ? multisampled_.Framebuffer() : framebuffer,
                      .corner = {frame.picture.left, outputSize.y - frame.picture.bottom}};
  const bool surfacesFirst = PlanCopies(frame);
  handOvers_.clear();
  if (software_) handOvers_ = HandOvers(frame);
  glEnable(GL_SCISSOR_TEST);
  if (surfacesFirst) DrawBatches(frame, picture, Pass::Surfaces);

  glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
  // The surfaces' pass may have left a small scissor box, and the first clear has to reach the
  // whole output. With bars, that clear is black and a second one fills the picture's box alone.
  glDisable(GL_SCISSOR_TEST);
  const bool hasBars = size != outputSize;
  Clear(hasBars ? Color{0, 0, 0} : frame.clear, 1);
  glEnable(GL_SCISSOR_TEST);
  if (hasBars) {
    SetBox(glScissor, picture.corner, size);
    Clear(frame.clear, 1);
  }
  DrawBatches(frame, picture, surfacesFirst ? Pass::Picture : Pass::Whole);
  // Blits obey the scissor test, so it must be off before Resolve or only the last batch's box
  // would be copied.
  glDisable(GL_SCISSOR_TEST);
  if (samples_ > 0) Resolve(framebuffer, outputSize);
}

void GlRenderer::UploadGlyphs(const DrawList& frame) {
  glyphs_.resize(frame.glyphSheets.size());
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    GlyphTexture& held = glyphs_[i];
    const std::shared_ptr<const GlyphSheet>& sheet = frame.glyphSheets[i];
    // The held shared pointer keeps its sheet alive, so no other sheet can take the same address
    // and be mistaken for it here.
    if (held.sheet == sheet && held.revision == sheet->revision) continue;
    if (!held.texture) {
      held.texture = GlObject::Texture();
      // Coverage reads as premultiplied white.
      constexpr GLint kAllRed[] = {GL_RED, GL_RED, GL_RED, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, kAllRed);
    }
    glBindTexture(GL_TEXTURE_2D, held.texture.Name());
    const auto& rows = sheet->rowRevisions;
    // The range sent runs from the first newer row to the last, with any unchanged rows between
    // them. If revision 7 is held and the rows are at 5, 8, 6 and 9, rows 1 to 3 are sent.
    const auto newer = [&](std::uint64_t row) { return row > held.revision; };
    const auto first = std::ranges::find_if(rows, newer);
    // Revisions of two different sheets cannot be compared, so a new sheet is sent whole. This
    // also gives a new texture its storage, which the partial update needs.
    if (held.sheet != sheet) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphSheet::kSize, GlyphSheet::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                   sheet->coverage.data());
    } else if (first != rows.end()) {
      // Texts that grow or shrink add glyphs every frame: only the rows that changed are sent.
      const auto last = std::ranges::find_if(rows.rbegin(), rows.rend(), newer).base();
      const auto top = first - rows.begin();
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(top), GlyphSheet::kSize,
                      static_cast<GLsizei>(last - first), GL_RED, GL_UNSIGNED_BYTE,
                      sheet->coverage.data() + top * GlyphSheet::kSize);
    }
    held.sheet = sheet;
    held.revision = sheet->revision;
  }
}

void GlRenderer::UploadTriangles(const DrawList& frame) {
  const auto upload = [](GLenum buffer, const auto& items) {
    // Replacing the whole store, rather than writing into it, lets the driver keep the old one for
    // draws still under way.
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(),
                 GL_STREAM_DRAW);
  };
  upload(GL_ARRAY_BUFFER, frame.vertices);
  upload(GL_ELEMENT_ARRAY_BUFFER, frame.indices);
}

void GlRenderer::FitSurfaces(const DrawList& frame) {
  for (const Batch& batch : frame.batches) {
    if (batch.operation != Batch::Operation::Clear) continue;
    // Layers count from 1 and the vector from 0, so layer 3 needs three entries and uses the last.
    // A batch that clears must therefore name a layer of 1 or more.
    if (std::ssize(surfaces_) < batch.layer) surfaces_.resize(batch.layer);
    surfaces_[batch.layer - 1].Fit(SizeOf(frame.picture));
  }
}

// Laying down a surface makes this rasteriser finish all that was drawn before it, while the calling thread
// waits and the threads then wait for the calling thread, even once the surface itself is finished. A
// texture that was never drawn on keeps it from waiting. So the surfaces are all drawn first, and the box of
// each use of one, from its emptying up to the next, is copied before a later use empties a box that meets
// it or another surface is drawn with it; its laying down reads the copy. A use draws nothing outside its
// box, so uses of one surface whose boxes are apart are drawn together and copied after them: each copy
// waits for all that was drawn before it, and the first of a row of copies waits for the others too.
// False, and nothing planned, where the batches do not fit: they are then drawn in their order.
bool GlRenderer::PlanCopies(const DrawList& frame) {
  // An entry of -1 makes TextureOf read the surface itself.
  reads_.assign(frame.batches.size(), -1);
  copySteps_.clear();
  // The textures are kept from frame to frame; only their reservations end here.
  for (Copy& copy : copies_) copy.taken = false;
  struct Use {
    Rect box;
    // Of its copy, once laid down.
    std::ptrdiff_t step = -1;
    // Once set, the copy's place in the order is fixed, so a later call of end cannot move it past
    // the first batch that needs it.
    bool ended = false;
  };
  std::vector<std::optional<Use>> uses;
  // By surface, its earlier uses that are not copied yet.
  std::vector<std::vector<Use>> waiting;
  // Clears the order too, which may still hold the steps of the frame before. DrawBatches then
  // finds no copies to make.
  const auto fail = [this] {
    std::ranges::fill(reads_, -1);
    copySteps_.clear();
    copyOrder_.clear();
    return false;
  };
  // A use that was never laid down has no step, so nothing is copied for it.
  const auto end = [&](Use& use, std::size_t before) {
    if (use.step >= 0 && !use.ended) copySteps_[use.step].before = before;
    use.ended = true;
  };
  const auto meet = [](const Rect& a, const Rect& b) { return HasArea(Intersection(a, b)); };
  for (std::size_t i = 0; i < frame.batches.size(); ++i) {
    const Batch& batch = frame.batches[i];
    if (batch.layer > 0) {
      if (std::ssize(uses) < batch.layer) {
        uses.resize(batch.layer);
        waiting.resize(batch.layer);
      }
      std::optional<Use>& use = uses[batch.layer - 1];
      if (batch.operation == Batch::Operation::Clear) {
        std::vector<Use>& earlier = waiting[batch.layer - 1];
        // Say batch 0 empties a surface, batch 2 lays it on the picture and batch 3 empties it
        // again. If the boxes meet, the copy is due before batch 3; if they are apart, the first
        // use waits here and its copy may come after the last batch.
        if (use && !use->ended) earlier.push_back(*use);
        std::erase_if(earlier, [&](Use& held) {
          if (!meet(held.box, batch.clip)) return false;
          end(held, i);
          return true;
        });
        use = Use{.box = batch.clip};
      } else if (!use || use->step >= 0) {
        // Drawn on after it was laid down, or never emptied: its copy would not hold what was laid.
        return fail();
      }
    }
    if (batch.texture.kind != TextureRef::Kind::Surface) continue;
    const int layer = batch.texture.index;
    if (std::ssize(uses) < layer || !uses[layer - 1]) return fail();
    Use& use = *uses[layer - 1];
    // Laying the same use down again shares its one step and copy. Until end sets an earlier
    // batch, the copy is due after the last one.
    if (use.step < 0) {
      use.step = std::ssize(copySteps_);
      copySteps_.push_back(
          {.before = frame.batches.size(), .layer = layer, .box = use.box, .copy = CopyFor(use.box)});
    }
    // Laid on another surface, it is copied before that is drawn on.
    if (batch.layer > 0) end(use, i);
    reads_[i] = use.step;
  }
  copyOrder_.resize(copySteps_.size());
  std::iota(copyOrder_.begin(), copyOrder_.end(), 0);
  // Sorts indices rather than the steps, since reads_ refers to steps by position. Steps due
  // before batches 9, 4 and 9 give the order 1, 0, 2.
  std::ranges::stable_sort(copyOrder_, {}, [this](std::size_t step) { return copySteps_[step].before; });
  return true;
}

int GlRenderer::CopyFor(const Rect& box) {
  // In steps, so that a box that moves and grows a little finds its texture again.
  constexpr double kStep = 64;
  const Vec2 size{std::ceil(box.Width() / kStep) * kStep, std::ceil(box.Height() / kStep) * kStep};
  // Takes the first free texture that is large enough, even if it is far larger, so readers must
  // scale by the held size and not by the box. A box of 100 by 64 asks for 128 by 64.
  auto copy = std::ranges::find_if(copies_, [&](const Copy& held) {
    return !held.taken && held.size.x >= size.x && held.size.y >= size.y;
  });
  if (copy == copies_.end()) {
    copy = copies_.emplace(copies_.end());
    copy->texture = GlObject::Texture();
    copy->size = size;
    // As a surface is, it is only ever laid down pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  copy->taken = true;
  // An index stays valid when a later call makes the vector grow, where a pointer or reference
  // would not.
  return static_cast<int>(copy - copies_.begin());
}

void GlRenderer::DrawBatches(const DrawList& frame, const Layer& picture, Pass pass) {
  const Vec2 size = SizeOf(frame.picture);
  auto next = copyOrder_.begin();
  // Continues from where the last call stopped, which works because copyOrder_ is sorted by the
  // batch each copy must precede.
  const auto copyUpTo = [&](std::size_t batch) {
    for (; next != copyOrder_.end() && copySteps_[*next].before <= batch; ++next) {
      const CopyStep& step = copySteps_[*next];
      glBindFramebuffer(GL_READ_FRAMEBUFFER, surfaces_[step.layer - 1].Framebuffer());
      glBindTexture(GL_TEXTURE_2D, copies_[step.copy].texture.Name());
      // The box's bottom left corner lands at the texture's origin. Its row is counted from the
      // bottom: in a picture 600 high, a box whose bottom is at 250 starts at row 350.
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(step.box.left),
                          static_cast<GLint>(size.y - step.box.bottom),
                          static_cast<GLsizei>(step.box.Width()), static_cast<GLsizei>(step.box.Height()));
    }
  };

  auto handOver = handOvers_.begin();
  const Batch* previous = nullptr;
  for (std::size_t i = 0; i < frame.batches.size(); ++i) {
    const Batch& batch = frame.batches[i];
    if ((pass == Pass::Surfaces && batch.layer == 0) || (pass == Pass::Picture && batch.layer > 0)) continue;
    // The list is ascending and names only batches of the picture, so none of its entries is
    // skipped by the test above in the passes that use it.
    if (pass != Pass::Surfaces && handOver != handOvers_.end() && *handOver == i) {
      glFlush();
      ++handOver;
    }
    if (pass == Pass::Surfaces && next != copyOrder_.end() && copySteps_[*next].before <= i) {
      copyUpTo(i);
      // Copying changed the framebuffer bound for reading; forgetting the previous batch makes the
      // bindings and boxes below be set afresh.
      previous = nullptr;
    }
    const Layer layer = batch.layer == 0 ? picture : Layer{surfaces_[batch.layer - 1].Framebuffer()};
    if (!previous || previous->layer != batch.layer || previous->clip.left != batch.clip.left ||
        previous->clip.top != batch.clip.top || SizeOf(previous->clip) != SizeOf(batch.clip)) {
      glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
      // The viewport spans the whole picture for any clip, so positions keep their meaning and the
      // scissor box alone cuts the drawing down.
      SetBox(glViewport, layer.corner, size);
      SetBox(glScissor, layer.corner + Vec2{batch.clip.left, size.y - batch.clip.bottom}, SizeOf(batch.clip));
    }
    previous = &batch;
    if (batch.operation == Batch::Operation::Clear) {
      Clear({0, 0, 0}, 0);
      continue;
    }

    if (batch.operation == Batch::Operation::Ceiling) {
      DrawCeiling(batch);
      continue;
    }

    const bool textured = batch.texture.kind != TextureRef::Kind::None;
    glUseProgram((textured ? textured_ : flat_).object.Name());
    if (textured) glBindTexture(GL_TEXTURE_2D, TextureOf(batch.texture, i));
    if (batch.operation == Batch::Operation::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // Colours are premultiplied by their alpha, so the source is added unscaled. A cut-out adds
      // nothing and only fades what is there: an alpha of 0.25 leaves three quarters of it.
      glBlendFunc(batch.operation == Batch::Operation::CutOut ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (reads_[i] >= 0) {
      // The copy holds only the box, from its corner.
      const CopyStep& step = copySteps_[reads_[i]];
      const Vec2 texels = copies_[step.copy].size;
      // In a picture 800 wide, with a box from x = 100 and a copy 256 wide, the scale is 3.125 and
      // the offset -0.390625. The box's left edge, at u = 0.125, then comes to 0.
      glUniform2f(textured_.uvScale, static_cast<float>(size.x / texels.x),
                  static_cast<float>(size.y / texels.y));
      glUniform2f(textured_.uvOffset, static_cast<float>(-step.box.left / texels.x),
                  static_cast<float>(-(size.y - step.box.bottom) / texels.y));
      glBindSampler(0, 0);
      DrawTriangles(batch.firstIndex, batch.indexCount);
      // Glyphs and pages are drawn with the same program and need the plain coordinates back.
      glUniform2f(textured_.uvScale, 1, 1);
      glUniform2f(textured_.uvOffset, 0, 0);
      continue;
    }
    if (batch.texture.kind != TextureRef::Kind::Page) {
      // Takes off any sampler that an earlier page left bound, as it would override the texture's
      // own filtering.
      glBindSampler(0, 0);
      DrawTriangles(batch.firstIndex, batch.indexCount);
      continue;
    }
    // A page's triangles are drawn in consecutive runs, since the sampler can differ from one
    // triangle to the next.
    for (const PageTextures::Run& run : pages_.RunsOf(frame, batch)) {
      glBindSampler(0, run.sampler);
      DrawTriangles(run.firstIndex, run.indexCount);
    }
  }
  // Copies due after the last batch are not reached in the loop. The picture's pass reads them, so
  // they must be made before this one ends.
  if (pass == Pass::Surfaces) copyUpTo(frame.batches.size());
}

void GlRenderer::DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) {
  // The offset is in bytes: a first index of 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 Offset(firstIndex * sizeof(std::uint32_t)));
}

void GlRenderer::DrawCeiling(const Batch& batch) {
  constexpr float kFull = 255;
  glUseProgram(ceiling_.object.Name());
  glUniform4f(ceiling_.ceiling, batch.ceiling.red / kFull, batch.ceiling.green / kFull,
              batch.ceiling.blue / kFull, batch.ceiling.alpha / kFull);
  glEnable(GL_BLEND);
  // Takes the lesser of source and target in each channel and ignores the blend factors: under a
  // ceiling of 0.5, 0.9 becomes 0.5 and 0.3 stays. Other batches set only the factors, so adding
  // must be restored afterwards.
  glBlendEquation(GL_MIN);
  DrawTriangles(batch.firstIndex, batch.indexCount);
  glBlendEquation(GL_FUNC_ADD);
}

GLuint GlRenderer::TextureOf(TextureRef texture, std::size_t batch) const {
  switch (texture.kind) {
    case TextureRef::Kind::Page:
      return pages_.Texture(texture.index);
    case TextureRef::Kind::Glyphs:
      return glyphs_[texture.index].texture.Name();
    case TextureRef::Kind::Surface:
      // A planned batch goes from its step to the copy's texture. The surface itself may have been
      // emptied and drawn again by the time the picture is drawn.
      return reads_[batch] >= 0 ? copies_[copySteps_[reads_[batch]].copy].texture.Name()
                                : surfaces_[texture.index - 1].Texture();
    case TextureRef::Kind::None:
      break;
  }
  return 0;
}

// In two steps, since samples can only be resolved into their own format, which a window need not have.
void GlRenderer::Resolve(GLuint framebuffer, Vec2 outputSize) {
  const auto width = static_cast<GLint>(outputSize.x);
  const auto height = static_cast<GLint>(outputSize.y);
  const auto copy = [&](GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Source and target boxes are equal, as resolving samples requires.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  };
  resolved_.Fit(outputSize);
  copy(multisampled_.Framebuffer(), resolved_.Framebuffer());
  copy(resolved_.Framebuffer(), framebuffer);
}

}  // namespace engine
