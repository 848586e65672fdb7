#pragma once

#include <memory>
#include <string>

#include "engine/services.h"

namespace engine {

struct ProgramName {
  // These two name the user's data folder.
  std::string maker;
  std::string product;
  // Of the window.
  std::string title;
  // Of the folders under share/ and share/doc/ that an installed copy keeps its data and documents in.
  std::string install;
};

// The real services: a window, the sound device, the baked data and the user's data folder.
class Desktop {
 public:
  // Throws FatalError when the data, the window or OpenGL is not to be had. Without sound it runs silent.
  explicit Desktop(const ProgramName& name);
  ~Desktop();

  // They last as long as the desktop.
  Services Lend();

 private:
  struct Owned;
  std::unique_ptr<Owned> owned_;
};

// Tells the player on the terminal and, if there is a display, in a message box.
void ReportFailure(const std::string& title, const std::string& message);

}  // namespace engine
