#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// The browser build's command line: the page's query string, one flag per parameter.
// `?scene=play&level=3&autoplay=1&seed=7` gives `--scene play --level 3 --autoplay --seed 7`.
// A name the command line takes without a value is a switch: 1, true, yes, on or no value
// turn it on, 0, false, no or off leave it out. Names and values are percent-decoded ('+'
// is a space). Flags that name files or folders to write or read are refused: the page's
// file system is not the player's. --replay is handed on: the run reads it from the page's
// own files only.
struct QueryFlags {
  std::vector<std::string> args;
  std::string error;  // empty when the query can be handed to ParseCommandLine
  bool ok() const { return error.empty(); }
};

QueryFlags ArgsFromQuery(std::string_view query);

}  // namespace gs
