#include <iostream>
#include <string>
#include <vector>

#include "bake/headers.h"

int main(int argc, char** argv) try {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 3 || args[0] != "header") return 2;
  bake::WriteHeaders(bake::ParseManifest(bake::ReadFile(bake::fs::path(args[1]) / "manifest.txt")), args[2]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
