#include "bake/data.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "bake/data_folder.h"
#include "bake/error.h"
#include "bake/parallel.h"

namespace bake {
namespace {

constexpr std::string_view kIconSprite = "spr_AppIcon";

class DataBake {
 public:
  explicit DataBake(const DataOptions& dataOptions)
      : options(dataOptions),
        manifest(ParseManifest(ReadFile(options.assets / "manifest.txt"))),
        cache(options.cache),
        strips(manifest.sprites.size()),
        clips(manifest.sounds.size()) {}

  std::vector<std::string> Run() {
    FindStraySources();
    BakeSources();
    if (faults.empty() || options.draft) WriteData();
    cache.Prune();
    // Jobs report in whatever order they finish; sorting gives the same list each time.
    std::ranges::sort(faults);
    return faults;
  }

 private:
  fs::path SourceOf(const SpriteLine& sprite) const {
    return options.assets / "sprites" / sprite.group / (sprite.name + ".svg");
  }

  fs::path SourceOf(const SoundLine& sound) const {
    const fs::path recipe = options.assets / (sound.music ? "music" : "sounds") / (sound.name + ".csd");
    // A tune's .csd wins over its .abc. If both exist, the .abc is reported as not in the
    // manifest; if neither does, the .abc is reported as missing.
    return sound.music && !fs::exists(recipe) ? fs::path(recipe).replace_extension(".abc") : recipe;
  }

  void Report(const fs::path& source, const std::string& fault) {
    // Jobs on several threads may report at once.
    const std::scoped_lock lock(faultsMutex);
    faults.push_back(source.string() + ": " + fault);
  }

  void FindStraySources() {
    std::set<fs::path> named;
    for (const SpriteLine& sprite : manifest.sprites) named.insert(SourceOf(sprite));
    for (const SoundLine& sound : manifest.sounds) named.insert(SourceOf(sound));
    // What each folder may hold: its sources, and the files that recipes include.
    const std::pair<const char*, std::set<fs::path>> folders[] = {
        {"sprites", {".svg"}}, {"sounds", {".csd", ".inc"}}, {"music", {".abc", ".csd", ".inc"}}};
    for (const auto& [folder, kinds] : folders) {
      for (const fs::path& file : ListFiles(options.assets / folder)) {
        if (file.filename().string().starts_with('.')) continue;  // an editor's or a desktop's own
        // The comparison is exact, so a file ending in .SVG is reported as well.
        if (!kinds.contains(file.extension())) {
          Report(file, "is of a kind that the bake does not read here");
        } else if (file.extension() != ".inc" && !named.contains(file)) {
          Report(file, "is not in the manifest");
        }
      }
    }
  }

  // Whether the source is there and `work` found no fault in it.
  bool Attempt(const fs::path& source, const Job& work) {
    try {
      if (!fs::exists(source)) throw Error("is missing");
      work();
      return true;
    } catch (const Error& error) {
      // Just an Error counts as the source's fault. Others, such as the std::runtime_error of a
      // cache that cannot be written, pass on to the caller.
      Report(source, error.what());
      return false;
    }
  }

  void BakeSprite(const SpriteLine& sprite, Strip& strip) {
    const fs::path source = SourceOf(sprite);
    if (!Attempt(source, [&] { strip = BakeStrip(sprite, ReadFile(source), cache); }))
      strip = StandInStrip(sprite);
  }

  void BakeSound(const SoundLine& sound, Clip& clip) {
    const fs::path source = SourceOf(sound);
    const Studio studio{.includeFolder = options.assets / "sounds", .soundFont = options.soundFont};
    if (!Attempt(source, [&] { clip = BakeClip(sound, source, studio, cache); })) clip = StandInClip(sound);
  }

  // Sounds go first, since the music takes longest.
  void BakeSources() {
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < clips.size(); ++i) {
      // The vectors already have their full size and each job writes an element of its own, so no
      // lock is needed. The index is captured by value because the loop moves on.
      jobs.emplace_back([this, i] { BakeSound(manifest.sounds[i], clips[i]); });
    }
    for (std::size_t i = 0; i < strips.size(); ++i) {
      jobs.emplace_back([this, i] { BakeSprite(manifest.sprites[i], strips[i]); });
    }
    RunInParallel(jobs);
  }

  std::vector<std::string> BakePages(const Atlas& atlas) const {
    std::vector<std::string> pngs(atlas.pages.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < pngs.size(); ++i) {
      jobs.emplace_back([&, i] { pngs[i] = BakePage(atlas.pages[i], strips, cache); });
    }
    RunInParallel(jobs);
    return pngs;
  }

  void WriteData() const {
    const Atlas atlas = LayOutAtlas(manifest.sprites, strips);
    // Done before the output is opened, so a page that fails to bake leaves the folder untouched.
    const std::vector<std::string> pngs = BakePages(atlas);

    DataFolder data(options.output);
    for (std::size_t i = 0; i < pngs.size(); ++i) data.AddPage(atlas.pages[i], pngs[i]);
    data.AddSprites(manifest.sprites, strips, atlas);
    for (std::size_t i = 0; i < clips.size(); ++i) data.AddSound(manifest.sounds[i], clips[i]);
    data.AddFonts(options.fontFolder, options.assets / "fonts/OFL.txt");
    const auto icon = std::ranges::find(manifest.sprites, kIconSprite, &SpriteLine::name);
    // A manifest without that sprite gives data without an icon, and no fault.
    if (icon != manifest.sprites.end()) data.AddIcon(strips[icon - manifest.sprites.begin()]);
    data.Finish();
  }

  // Members are initialised in this order: the manifest is read through options, and strips and
  // clips take their sizes from the manifest. As a reference, options must outlive the bake.
  const DataOptions& options;
  const Manifest manifest;
  const Cache cache;
  std::vector<Strip> strips;  // one for each sprite of the manifest
  std::vector<Clip> clips;    // one for each sound
  std::vector<std::string> faults;
  std::mutex faultsMutex;
};

}  // namespace

std::vector<std::string> BakeData(const DataOptions& options) { return DataBake(options).Run(); }

}  // namespace bake
