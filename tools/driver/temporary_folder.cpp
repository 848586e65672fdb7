/*
 * Makes the folder first and then hands its path to the private constructor, since the base class
 * needs it from the start.
 */
#include "driver/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace kelvoran {
namespace {

std::filesystem::path MakeFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kelvoran-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
  return name;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : TemporaryFolder(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kelvoran
