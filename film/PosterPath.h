// Where a film's poster is looked for: beside its .Film file, under the same name.
#pragma once

#include <string>

namespace velorine {

// The film path without its last four characters, followed by "jpg", whatever the name:
// "D:\x\a.Film" gives "D:\x\a.jpg" and "D:\x\abc.txt" gives "D:\x\abcjpg". Characters are UTF-8
// code points (a byte that is not part of a valid sequence counts as one); a path of four
// characters or fewer gives "jpg".
std::string BuildPosterPath(const std::string& filmPath);

}  // namespace velorine
