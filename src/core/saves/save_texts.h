#pragma once

#include <string>
#include <string_view>

#include "engine/storage/ini_document.h"

namespace kelvoran {

using engine::IniDocument;

// A slot's two texts, as its file holds them. Both are empty for a new game.
struct SlotTexts {
  std::string SaveString;
  std::string SaveStringItems;

  bool operator==(const SlotTexts&) const = default;
};

// All the progress of the running game, in memory and kept parsed. It reaches the disk with SecureSave alone.
class SaveTexts {
 public:
  void Load(const SlotTexts& texts);
  SlotTexts ToTexts() const;

  // The game state, the changes to the world, research and abilities.
  IniDocument save;
  // The inventory.
  IniDocument items;
};

// Access to one of the running game's texts for the length of a scope. Opening and closing cost nothing, a
// write holds at once, and scopes may nest.
//
//   SaveOpen save;
//   save->WriteNumber("map", "SectorHacked" + key, 1);
class OpenText {
 public:
  OpenText(const OpenText&) = delete;
  OpenText& operator=(const OpenText&) = delete;

  IniDocument* operator->() const { return &document_; }
  IniDocument& operator*() const { return document_; }

 protected:
  explicit OpenText(IniDocument& document) : document_(document) {}
  ~OpenText() = default;

 private:
  IniDocument& document_;
};

class SaveOpen : public OpenText {
 public:
  SaveOpen();
};

class SaveOpenItems : public OpenText {
 public:
  SaveOpenItems();
};

// The key of one of a series: "Scrap" and 4 give "Scrap4".
inline std::string Numbered(std::string_view key, int index) {
  return std::string(key) + std::to_string(index);
}

}  // namespace kelvoran
